// The JSON state dump of --dump and the harness: time, screen, node tree, store.
#pragma once

#include <string>

namespace bc {

class Director;
class KeyValueStore;
class Node;

/// The class name of `node` as written in the code, without the engine's namespace ("Sprite", "MainMenu").
std::string className(const Node& node);

/// Class name of the running screen: the first child of the running scene ("" without a scene).
std::string runningScreenName(const Director& director);

/// The dump as JSON text (see docs/command-line.md).
std::string stateDumpJson(const Director& director, const KeyValueStore& store);

}  // namespace bc
