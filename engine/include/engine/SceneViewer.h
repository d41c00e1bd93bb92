// The scene-file viewer behind the command line's --view FILE [--play ANIMATION] [--loop].
#pragma once

#include <memory>
#include <string>

namespace bc {

class Scene;

/// A scene showing scene file `fileName` alone, centred in design space, with the file's timeline
/// running on it. A non-empty `animation` plays (looped when `loop`); otherwise frame 0 is shown.
/// Missing files and animations are logged as misses; the scene is then empty or still.
std::shared_ptr<Scene> makeViewerScene(const std::string& fileName, const std::string& animation = "",
                                       bool loop = false);

}  // namespace bc
