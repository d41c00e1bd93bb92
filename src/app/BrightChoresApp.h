// The application object: sets up the view, the clock, the design space and the search paths,
// resets the promotion flags of a new run and starts on the loading screen.
#pragma once

#include "engine/Application.h"
#include "engine/Types.h"

/// Resource folders searched after the asset root, in this order.
inline constexpr const char* kSearchFolders[] = {"Armatures", "misc",     "scenes",
                                                 "sounds",    "starsPop", "promotion"};

/// Name of the view (the window's title on the desktop).
inline constexpr const char kViewName[] = "thisGame";

class BrightChoresApp : private bc::Application {
  public:
    /// Design size read once at start-up.
    static const bc::Size designSize;

    BrightChoresApp() = default;

    /// The object as the runner sees it (the engine base is private: only the runner uses it).
    static std::unique_ptr<bc::Application> make();

  private:
    bc::SurfaceAttributes surfaceAttributes() const override;
    /// The loading screen's scene file: a resource root without it is not the game's.
    std::string requiredResource() const override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
