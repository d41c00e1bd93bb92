// Root: the game's side of the host application's advertisements.
#pragma once

/// The host application's activity class whose static methods show the advertisements.
inline constexpr const char kHostActivityClass[] = "com/plumvale/brightchores/HostActivity";
/// Host methods, each taking one integer ad kind and returning nothing.
inline constexpr const char kHostLoadAdMethod[] = "loadAd";
inline constexpr const char kHostShowAdMethod[] = "showAd";
inline constexpr const char kHostHideAdMethod[] = "hideAd";

/// Ad kind of the title menu and the promotion layers (hidden while a layer is open, shown on closing).
inline constexpr int kPromotionAdKind = 1;
/// Ad kind of the interstitial overlay (loaded as it comes up, shown a few seconds later).
inline constexpr int kInterstitialAdKind = 2;

/// Forwards ad requests to the host. One per process, created on first use, never destroyed.
/// A host without the method (the desktop) makes every call a no-op.
class Root {
  public:
    /// The single instance, created on first use.
    static Root* getInstance();

    /// Asks the host to load an ad of `kind`.
    void loadAds(int kind);
    /// Asks the host to show an ad of `kind`.
    void showAds(int kind);
    /// Asks the host to hide the ad of `kind`.
    void hideAds(int kind);

  private:
    Root() = default;
    void callHost(const char* method, int kind);
};
