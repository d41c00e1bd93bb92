// Small fixtures shared by the core tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace bc::testing {

/// A node that draws one solid quad whose red channel is its id, so draw order can be read back.
class Marker : public Node {
  public:
    explicit Marker(uint8_t id) : id_(id) { setContentSize({10, 10}); }
    static std::shared_ptr<Marker> make(uint8_t id) { return std::make_shared<Marker>(id); }
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B) override {
        list.addRect(world, Rect(0, 0, 10, 10), {id_, 0, 0}, opacity);
    }

  private:
    uint8_t id_;
};

/// The ids of the markers in `list`, in draw order (one per quad).
inline std::vector<int> drawOrder(const DrawList& list) {
    std::vector<int> ids;
    for (const auto& c : list.commands())
        for (size_t i = 0; i < c.vertices.size(); i += 6) ids.push_back(c.vertices[i].r);
    return ids;
}

/// A director at 30 fps running a fresh scene.
struct Stage {
    Director director;
    std::shared_ptr<Scene> scene;
    Stage() {
        director.setAnimationInterval(1.0 / 30.0);
        scene = Scene::create();
        director.runWithScene(scene);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) director.tick();
    }
};

}  // namespace bc::testing
