#include "engine/SceneReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

namespace bc {
namespace {

// Embedding deeper than this is almost certainly a mistake, and it bounds the recursion.
constexpr size_t kMaxEmbedDepth = 16;

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = buffer.str();
    return true;
}

// Lays the fields the file wrote over `node`; unwritten fields keep what the node already has (its
// defaults, or the embedded file's values).
void applyWrittenFields(Node& node, const SceneNodeDesc& d) {
    if (d.name) node.setName(*d.name);
    if (d.x) node.setPositionX(*d.x);
    if (d.y) node.setPositionY(*d.y);
    if (d.anchor) node.setAnchorPoint(*d.anchor);
    if (d.size) node.setContentSize(*d.size);
    if (d.scale) node.setScale(d.scale->x, d.scale->y);
    if (d.rotation) node.setRotation(*d.rotation);
    if (d.opacity) node.setOpacity(*d.opacity);
    if (d.color) node.setColor(*d.color);
    if (d.visible) node.setVisible(*d.visible);
    if (d.z) node.setLocalZOrder(*d.z);
    if (d.tag) node.setTag(*d.tag);
    if (d.additive) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setAdditive(*d.additive);
        if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) particles->setAdditive(*d.additive);
    }
}

}  // namespace

SceneReader::SceneReader(PathResolver resolver) : resolver_(std::move(resolver)) {}

SceneReader& SceneReader::of(Director* director) {
    if (!director) {
        static SceneReader fallback;
        return fallback;
    }
    if (SceneReader* reader = director->attached<SceneReader>()) return *reader;
    // The director owns the reader, so the resolver may hold the director's address.
    auto reader = std::make_shared<SceneReader>([director](const std::string& name) -> std::string {
        Services* services = director->services();
        if (services && services->files) return services->files->fullPathForFilename(name);
        return name;
    });
    director->attach(reader);
    return *reader;
}

SceneReader& SceneReader::current() {
    return of(Director::current());
}

std::shared_ptr<Node> SceneReader::createNode(const std::string& fileName) {
    return current().readNode(fileName);
}

std::shared_ptr<Timeline> SceneReader::createTimeline(const std::string& fileName) {
    return current().readTimeline(fileName);
}

std::shared_ptr<const SceneFileDesc> SceneReader::load(const std::string& fileName) {
    auto miss = [&](const std::string& why) {
        if (reported_.insert(fileName).second) logMiss(fileName, why, "scene file");
        return nullptr;
    };
    const std::string path = resolver_ ? resolver_(fileName) : fileName;
    if (path.empty()) return miss("");
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::string text;
    if (!readWholeFile(path, text)) return miss("");
    std::string error;
    // A failure is not cached: the file is read again next time (and found once it is there).
    auto parsed = parseSceneFile(text, &error);
    if (!parsed) return miss(error);
    auto desc = std::make_shared<const SceneFileDesc>(std::move(*parsed));
    cache_[path] = desc;
    return desc;
}

std::shared_ptr<Node> SceneReader::readNode(const std::string& fileName) {
    std::vector<std::string> openFiles;
    return buildFile(fileName, openFiles);
}

std::shared_ptr<Timeline> SceneReader::readTimeline(const std::string& fileName) {
    return Timeline::create(load(fileName), fileName);
}

std::shared_ptr<Node> SceneReader::buildFile(const std::string& fileName,
                                             std::vector<std::string>& openFiles) {
    // A file that (indirectly) embeds itself would never end; it is cut off where it repeats.
    if (std::find(openFiles.begin(), openFiles.end(), fileName) != openFiles.end() ||
        openFiles.size() >= kMaxEmbedDepth) {
        logMiss(fileName, "embeds itself", "scene file");
        return Node::create();
    }
    auto desc = load(fileName);
    if (!desc) return Node::create();
    openFiles.push_back(fileName);
    auto node = build(desc->root, openFiles);
    openFiles.pop_back();
    node->setSourceFile(fileName);
    return node;
}

Node* sceneChild(Node* parent, const std::string& name) {
    Node* child = parent ? parent->getChildByName(name) : nullptr;
    if (!child) {
        // Name the file the lookup expected the child in: the nearest scene-file root at or above `parent`.
        std::string file;
        for (Node* n = parent; n && file.empty(); n = n->parent()) file = n->sourceFile();
        logMiss(file.empty() ? "(no scene file)" : file, name, "child");
    }
    return child;
}

std::shared_ptr<Node> SceneReader::build(const SceneNodeDesc& desc, std::vector<std::string>& openFiles) {
    std::shared_ptr<Node> node;
    switch (desc.kind) {
        case SceneNodeKind::Group:
            node = Node::create();
            break;
        case SceneNodeKind::Sprite:
            node = desc.picture.empty() ? Sprite::create() : Sprite::create(desc.picture);
            break;
        case SceneNodeKind::Particle:
            node = ParticleSystem::create(desc.file);
            if (!desc.anchor) node->setAnchorPoint({0, 0});
            break;
        case SceneNodeKind::File:
            node = buildFile(desc.file, openFiles);
            break;
    }
    applyWrittenFields(*node, desc);
    for (const auto& child : desc.children) node->addChild(build(child, openFiles));
    return node;
}

}  // namespace bc
