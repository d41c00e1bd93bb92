#include "engine/SceneViewer.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneReader.h"
#include "engine/Timeline.h"

namespace bc {

std::shared_ptr<Scene> makeViewerScene(const std::string& fileName, const std::string& animation, bool loop) {
    auto scene = Scene::create();
    auto root = SceneReader::createNode(fileName);
    // A full-screen file centred this way sits exactly where the game lays it out; a file made to be
    // embedded (no size, children around its origin) gets its origin at the centre.
    const Vec2 centre{kDesignSize.width / 2, kDesignSize.height / 2};
    if (root->contentSize().width > 0 && root->contentSize().height > 0) root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(centre);
    scene->addChild(root);

    auto timeline = SceneReader::createTimeline(fileName);
    timeline->runOn(root.get());
    timeline->gotoFrameAndPause(0);
    if (!animation.empty()) timeline->play(animation, loop);
    return scene;
}

}  // namespace bc
