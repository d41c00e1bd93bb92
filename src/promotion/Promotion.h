// Promotion: the cross-promotion feed client.
//
// Fetches the big-banner feed and the more-apps feed from the promotion server, keeps what the
// promotion layers need in the key-value store and downloads the promoted apps' pictures into the
// writable directory. Everything it learns reaches the layers through the store keys below.
#pragma once

#include <string>
#include <vector>

namespace bc {
class HttpClient;
struct HttpResponse;
struct DownloadTask;
}  // namespace bc

// --- store keys of the feed client (names exactly as the layers and the host read them) ---

/// bool: the banner pictures are on disk; while true no big-banner request is sent.
inline constexpr const char kDownloadBigBannerKey[] = "downloadBigBanner";
/// bool: the more-apps pictures are on disk; while true no more-apps request is sent.
inline constexpr const char kDownloadMoreAppsKey[] = "downloadmoreapps";
/// string: the last big-banner feed text ("NULL" after the error rule).
inline constexpr const char kBigBannerResponseKey[] = "rulesloadBiggerBannerResponce";
/// string: the last more-apps feed text ("NULL" after the error rule).
inline constexpr const char kMoreAppsResponseKey[] = "rulesloadMoreAppResponce";
/// string: names of the big-banner app.
inline constexpr const char kBannerName0Key[] = "gameName0";
inline constexpr const char kBannerName1Key[] = "gameName1";
/// string: store link of the big banner.
inline constexpr const char kBannerLinkKey[] = "BiggBannerlinkget0";
/// string: full path of the banner's landscape picture (the key says .png, the file is .jpg).
inline constexpr const char kBannerLandscapePathKey[] = "ImagePathgameName1.png";
/// bool: a picture batch has been started.
inline constexpr const char kLoadingImagesKey[] = "laodingImages";
/// bool: set on every successful picture download.
inline constexpr const char kInternetOffKey[] = "internetoff";

/// Prefixes of the indexed keys; the index follows in decimal without leading zeros.
inline constexpr const char kMoreNameKeyPrefix[] = "moregameName";
inline constexpr const char kMoreLinkKeyPrefix[] = "moregamelinkget";
inline constexpr const char kMorePathKeyPrefix[] = "ImagePathmoregameName";  // + i + ".jpg"
inline constexpr const char kBannerPathKeyPrefix[] = "ImagePathgameName";    // + i + ".png"
inline constexpr const char kMoreDoneKeyPrefix[] = "downloadCompletemoregameName";
inline constexpr const char kBannerDoneKeyPrefix[] = "downloadComplete1gameName";

/// "moregameName" + i.
std::string moreNameKey(int i);
/// "moregamelinkget" + i.
std::string moreLinkKey(int i);
/// "ImagePathmoregameName" + i + ".jpg".
std::string morePathKey(int i);
/// "ImagePathgameName" + i + ".png".
std::string bannerPathKey(int i);
/// "downloadCompletemoregameName" + i.
std::string moreDoneKey(int i);
/// "downloadComplete1gameName" + i.
std::string bannerDoneKey(int i);

/// Paths of the two feeds on the promotion server.
inline constexpr const char kBigBannerFeedPath[] = "/mobileGameAd.xml";
inline constexpr const char kMoreAppsFeedPath[] = "/mobileGameAd2.xml";
/// Number of more-apps pictures (and of the more-apps layer's slots).
inline constexpr int kMoreAppPictureCount = 11;

class Promotion {
  public:
    /// The single feed client, created on first use and kept until the process ends.
    static Promotion* instance();
    /// Replaces the promotion server's base address (the build setting BC_PROMO_SERVER by default).
    static void setServer(const std::string& baseAddress);
    /// The promotion server's base address, without a trailing separator.
    static const std::string& server();
    /// Starts over as a fresh process would (count and lists; the callbacks live on each engine run's
    /// own downloader); for a new engine run in the same process, e.g. one test after another.
    static void resetInstance();

    /// Requests the big-banner feed unless "downloadBigBanner" is true.
    void callForLinks();
    /// Requests the more-apps feed unless "downloadmoreapps" is true.
    void callforMoreApps();
    /// Completion of the big-banner request: stores the feed and starts the banner pictures.
    void onHttpRequestCompletedBigBanner(bc::HttpClient& client, const bc::HttpResponse& response);
    /// Completion of the more-apps request: stores names and links and starts the pictures.
    void onHttpRequestCompletedMoreApps(bc::HttpClient& client, const bc::HttpResponse& response);

    /// All values of the elements named `tag` in `text` (see promotion/getData.h).
    static std::vector<std::string> getData(const std::string& text, std::string tag);

    /// Starts the banner batch: urls[i] is stored as names[i] in the writable directory.
    void downloadImageFromUrlForNewClient(std::vector<std::string> urls, std::vector<std::string> names);
    /// Starts the more-apps batch: urls[i] is stored as names[i] in the writable directory.
    void downloadImageMoreAppFromUrl(std::vector<std::string> urls, std::vector<std::string> names);

    /// Picture downloads finished (either way) since the client was created, over both batches.
    int completionCount() const { return completionCount_; }

  private:
    Promotion() = default;
    void request(const char* path, void (Promotion::*onCompleted)(bc::HttpClient&, const bc::HttpResponse&));
    bool takeFeed(const bc::HttpResponse& response, const char* textKey, std::string& text, bool logSteps);
    void onBannerPictureDone(const bc::DownloadTask& task);
    void onMorePictureDone(const bc::DownloadTask& task);
    void onPictureFailed(const char* pairLog);

    int completionCount_ = 0;
    std::vector<std::string> bannerNames_, bannerPortraits_, bannerLandscapes_, bannerLinks_;
    std::vector<std::string> moreNames_, moreImages_, moreLinks_;
};
