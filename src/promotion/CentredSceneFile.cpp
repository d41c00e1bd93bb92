/*
 * Loads a scene file as a centred child; the parent must hold the root before the local owner
 * goes.
 */
#include "promotion/CentredSceneFile.h"

#include "engine/Node.h"
#include "engine/SceneReader.h"

bc::Node* addCentredSceneFile(bc::Node& parent, const char* file, float globalZ) {
    auto root = bc::SceneReader::createNode(file);
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setGlobalZOrder(globalZ);
    parent.addChild(root, 0);
    return root.get();
}

