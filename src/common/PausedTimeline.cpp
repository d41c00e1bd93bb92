/*
 * Prepares a scene file's animation for later play: bound to its node first, then posed at frame
 * 0.
 */
#include "common/PausedTimeline.h"

#include "engine/SceneReader.h"
#include "engine/Timeline.h"

std::shared_ptr<bc::Timeline> pausedTimeline(const std::string& file, bc::Node* node) {
    auto timeline = bc::SceneReader::createTimeline(file);
    timeline->runOn(node);
    timeline->gotoFrameAndPause(0);
    return timeline;
}
