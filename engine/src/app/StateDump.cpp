/*
 * Turns the running scene and the key-value store into one JSON text. stateDumpJson() gathers the
 * parts, nodeJson() walks the node tree depth first, and className() supplies the type names for
 * both the nodes and the screen. Nothing here changes the scene or the store.
 */
#include "StateDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace bc {
namespace {

using nlohmann::json;

json nodeJson(const Node& node) {
    Rect box = node.worldBoundingBox();
    json children = json::array();
    for (const auto& child : node.children()) children.push_back(nodeJson(*child));
    // Pairs that start with a string make this a JSON object, while the four numbers of "box"
    // become an array: left, bottom, right, top in world space.
    json out = {{"name", node.name()},
                {"type", className(node)},
                {"x", node.position().x},
                {"y", node.position().y},
                {"scaleX", node.scaleX()},
                {"scaleY", node.scaleY()},
                {"opacity", node.opacity()},
                {"visible", node.isVisible()},
                {"box", {box.minX(), box.minY(), box.maxX(), box.maxY()}},
                {"children", std::move(children)}};
    // The picture a sprite shows, by the file name it was set from (absent for other nodes).
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) out["picture"] = sprite->picture();
    return out;
}

}  // namespace

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // rfind from position 0 tests the prefix alone: "bc::Sprite" becomes "Sprite", and a "bc::"
    // further in stays.
    if (name.rfind("bc::", 0) == 0) name.erase(0, 4);
    return name;
}

std::string runningScreenName(const Director& director) {
    const Scene* scene = director.runningScene();
    // A scene without children gives "" too, which keeps front() off an empty list.
    if (!scene || scene->children().empty()) return "";
    return className(*scene->children().front());
}

std::string stateDumpJson(const Director& director, const KeyValueStore& store) {
    json dump;
    dump["time"] = director.time();
    dump["screen"] = runningScreenName(director);
    const Scene* scene = director.runningScene();
    dump["nodes"] = scene ? nodeJson(*scene) : json(nullptr);
    json values = json::object();
    for (const auto& entry : store.keys()) {
        // By name, not a structured binding: the browser build's compiler cannot capture those.
        const std::string& key = entry.first;
        // Each stored alternative keeps its own JSON type, so a new one in the store's variant
        // must be convertible to json.
        std::visit([&](const auto& v) { values[key] = v; }, entry.second);
    }
    dump["store"] = std::move(values);
    // Store strings are byte strings: replace invalid UTF-8 rather than fail the dump.
    return dump.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace bc
