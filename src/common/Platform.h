// The platform services the game reaches through the director that is running it.
#pragma once

#include "engine/Director.h"
#include "engine/Services.h"

/// The director stepping the game now.
inline bc::Director& gameDirector() {
    return *bc::Director::current();
}
/// The persistent key-value store.
inline bc::KeyValueStore& gameStore() {
    return *gameDirector().services()->store;
}
/// Background music and sound effects.
inline bc::AudioEngine& gameAudio() {
    return *gameDirector().services()->audio;
}
/// Hands addresses to the operating system.
inline bc::LinkOpener& gameLinks() {
    return *gameDirector().services()->links;
}
/// Resource lookup and the writable directory.
inline bc::FileUtils& gameFiles() {
    return *gameDirector().services()->files;
}
