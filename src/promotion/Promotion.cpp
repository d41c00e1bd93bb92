// The feed client. Sections: store key names, the singleton and its server, requests, responses (the
// two feeds), picture batches, download callbacks (the error-count rule).
#include "promotion/Promotion.h"

#include <algorithm>

#include "common/Platform.h"
#include "engine/Log.h"
#include "promotion/getData.h"

namespace {

std::string& serverAddress() {
    static std::string address = BC_PROMO_SERVER;
    return address;
}

bc::Services* services() {
    bc::Director* director = bc::Director::current();
    return director ? director->services() : nullptr;
}

// Every write goes through here so a missing director (no engine running) is harmless.
bc::KeyValueStore* store() {
    bc::Services* s = services();
    return s ? s->store.get() : nullptr;
}

constexpr const char kRequestLabel[] = "Get Response";
constexpr double kFeedConnectTimeoutSeconds = 4.0;
// Names of the picture files: fixed, never taken from a feed.
constexpr const char kBannerFileNames[2][16] = {"gameName0.jpg", "gameName1.jpg"};

std::string moreFileName(int i) {
    return std::string(kMoreNameKeyPrefix) + std::to_string(i) + ".jpg";
}

}  // namespace

std::string moreNameKey(int i) {
    return kMoreNameKeyPrefix + std::to_string(i);
}
std::string moreLinkKey(int i) {
    return kMoreLinkKeyPrefix + std::to_string(i);
}
std::string morePathKey(int i) {
    return kMorePathKeyPrefix + std::to_string(i) + ".jpg";
}
std::string bannerPathKey(int i) {
    return kBannerPathKeyPrefix + std::to_string(i) + ".png";
}
std::string moreDoneKey(int i) {
    return kMoreDoneKeyPrefix + std::to_string(i);
}
std::string bannerDoneKey(int i) {
    return kBannerDoneKeyPrefix + std::to_string(i);
}

Promotion* Promotion::instance() {
    // Never destroyed: the downloader's callbacks point at it for the rest of the process.
    static Promotion* const client = new Promotion();
    return client;
}

void Promotion::setServer(const std::string& baseAddress) {
    std::string address = baseAddress;
    while (!address.empty() && address.back() == '/') address.pop_back();
    serverAddress() = address;
}

const std::string& Promotion::server() {
    return serverAddress();
}

void Promotion::resetInstance() {
    // The object stays where it is (callbacks may still point at it); only its state starts over.
    Promotion* client = instance();
    client->completionCount_ = 0;
    client->bannerNames_.clear(), client->bannerPortraits_.clear();
    client->bannerLandscapes_.clear(), client->bannerLinks_.clear();
    client->moreNames_.clear(), client->moreImages_.clear(), client->moreLinks_.clear();
}

std::vector<std::string> Promotion::getData(const std::string& text, std::string tag) {
    return ::getData(text, std::move(tag));
}

// --- requests ---

void Promotion::callForLinks() {
    bc::KeyValueStore* kv = store();
    if (!kv || kv->getBool(kDownloadBigBannerKey, false)) return;
    request(kBigBannerFeedPath, &Promotion::onHttpRequestCompletedBigBanner);
}

void Promotion::callforMoreApps() {
    bc::log("11.1");
    bc::KeyValueStore* kv = store();
    if (kv && !kv->getBool(kDownloadMoreAppsKey, false)) {
        bc::log("11.2");
        request(kMoreAppsFeedPath, &Promotion::onHttpRequestCompletedMoreApps);
        bc::log("11.4");
    }
    bc::log("11.3");
}

void Promotion::request(const char* path,
                        void (Promotion::*onCompleted)(bc::HttpClient&, const bc::HttpResponse&)) {
    bc::Services* s = services();
    // No server configured (the browser build's default): nothing is asked for and the built-in
    // pictures stay.
    if (!s || !s->http || server().empty()) return;
    bc::HttpRequest request;
    request.url = server() + path;
    request.tag = kRequestLabel;
    request.callback = [this, onCompleted](bc::HttpClient& client, const bc::HttpResponse& response) {
        (this->*onCompleted)(client, response);
    };
    s->http->send(std::move(request));
    s->http->setConnectTimeout(kFeedConnectTimeoutSeconds);
}

// --- responses ---

bool Promotion::takeFeed(const bc::HttpResponse& response, const char* textKey, std::string& text,
                         bool logSteps) {
    const std::string body = feedText(response.body);
    if (logSteps) bc::log("p 2");
    bc::KeyValueStore* kv = store();
    if (!kv || !response.succeeded || body.empty()) return false;
    kv->setString(textKey, body);
    // Parsed as read back from the store, so what was stored is exactly what was used.
    text = kv->getString(textKey, "");
    return true;
}

void Promotion::onHttpRequestCompletedBigBanner(bc::HttpClient& client, const bc::HttpResponse& response) {
    (void)client;
    std::string text;
    if (!takeFeed(response, kBigBannerResponseKey, text, false)) return;

    bannerNames_ = getData(text, "name");
    bannerPortraits_ = getData(text, "portrait");
    bannerLandscapes_ = getData(text, "landscape");
    bannerLinks_ = getData(text, "link");
    if (bannerNames_.empty() || bannerPortraits_.empty() || bannerLandscapes_.empty() || bannerLinks_.empty())
        return;

    bc::KeyValueStore& kv = *store();
    // The names are only kept for reference; a feed with a single name still has a full banner.
    kv.setString(kBannerName0Key, bannerNames_[0]);
    if (bannerNames_.size() > 1) kv.setString(kBannerName1Key, bannerNames_[1]);
    kv.setString(kBannerLinkKey, bannerLinks_[0]);
    kv.setBool(kDownloadBigBannerKey, false);
    downloadImageFromUrlForNewClient({bannerPortraits_[0], bannerLandscapes_[0]},
                                     {kBannerFileNames[0], kBannerFileNames[1]});
}

void Promotion::onHttpRequestCompletedMoreApps(bc::HttpClient& client, const bc::HttpResponse& response) {
    (void)client;
    bc::log("p 1");
    std::string text;
    if (!takeFeed(response, kMoreAppsResponseKey, text, true)) return;
    bc::log("p 21");

    moreNames_ = getData(text, "name");
    moreImages_ = getData(text, "image");
    moreLinks_ = getData(text, "link");
    if (moreNames_.empty() || moreImages_.empty() || moreLinks_.empty()) return;
    bc::log("p 22");

    bc::KeyValueStore& kv = *store();
    // Only the apps the layer can show are stored: a feed of any length adds at most eleven names
    // and eleven links to the store, never one key per name it holds.
    const size_t stored = std::min(moreNames_.size(), static_cast<size_t>(kMoreAppPictureCount));
    // Slots past the names have no link in this feed: empty them so a picture of this feed never
    // opens a link left over from a longer earlier one.
    for (int i = static_cast<int>(stored); i < kMoreAppPictureCount; ++i) kv.setString(moreLinkKey(i), "");
    for (size_t i = 0; i < stored; ++i) {
        const int index = static_cast<int>(i);
        bc::log("p 22 %d", index);
        kv.setString(moreNameKey(index), moreNames_[i]);
        // A name without a link gets an empty link rather than one left over from an earlier feed.
        kv.setString(moreLinkKey(index), i < moreLinks_.size() ? moreLinks_[i] : std::string());
        bc::log("p 222 %d", index);
    }
    bc::log("p 23");

    // Only the pictures the feed has; slots beyond them keep their placeholders (their path keys
    // are emptied so no picture of an earlier feed shows under this feed's links).
    const int pictures = std::min(static_cast<int>(moreImages_.size()), kMoreAppPictureCount);
    std::vector<std::string> urls(moreImages_.begin(), moreImages_.begin() + pictures);
    std::vector<std::string> names;
    for (int i = 0; i < pictures; ++i) names.push_back(moreFileName(i));
    for (int i = pictures; i < kMoreAppPictureCount; ++i) kv.setString(morePathKey(i), "");

    kv.setBool(kDownloadMoreAppsKey, false);
    bc::log("Set True False 1");
    downloadImageMoreAppFromUrl(std::move(urls), std::move(names));
}

// --- picture batches ---

void Promotion::downloadImageFromUrlForNewClient(std::vector<std::string> urls,
                                                 std::vector<std::string> names) {
    bc::Services* s = services();
    if (!s || !s->store || !s->downloader || !s->files) return;
    bc::KeyValueStore& kv = *s->store;
    kv.setBool(kLoadingImagesKey, true);
    const std::string writable = s->files->writablePath();
    const size_t count = std::min(urls.size(), names.size());
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        kv.setBool(bannerDoneKey(index), false);
        kv.setString(bannerPathKey(index), writable + names[i]);
        s->downloader->addFileTask(urls[i], writable + names[i], "");
    }
    s->downloader->setFileSuccessCallback(
        [this](const bc::DownloadTask& task) { onBannerPictureDone(task); });
    s->downloader->setErrorCallback([this](const bc::DownloadTask&) { onPictureFailed("Set True False 0"); });
}

void Promotion::downloadImageMoreAppFromUrl(std::vector<std::string> urls, std::vector<std::string> names) {
    bc::Services* s = services();
    if (!s || !s->store || !s->downloader || !s->files) return;
    bc::KeyValueStore& kv = *s->store;
    bc::log("d 1");
    kv.setBool(kLoadingImagesKey, true);
    bc::log("d 2");
    const std::string writable = s->files->writablePath();
    bc::log("d 3");
    const size_t count = std::min(urls.size(), names.size());
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        bc::log("d 4 :: %d ", index);
        bc::log("d 5 NP::   || ");
        kv.setBool(moreDoneKey(index), false);
        bc::log("d 55 NP::   || ");
        kv.setString(morePathKey(index), writable + names[i]);
        bc::log("d 6");
        bc::log("dd :: url : %s  , namne : %s%s", urls[i].c_str(), writable.c_str(), names[i].c_str());
        s->downloader->addFileTask(urls[i], writable + names[i], "");
        bc::log("d 7");
        // Installed after every task, so this pair handles the batch from its first task on (and
        // every download of the other batch that finishes later).
        s->downloader->setFileSuccessCallback(
            [this](const bc::DownloadTask& task) { onMorePictureDone(task); });
        s->downloader->setErrorCallback(
            [this](const bc::DownloadTask&) { onPictureFailed("Set True False 3"); });
    }
}

// --- download callbacks ---

void Promotion::onBannerPictureDone(const bc::DownloadTask&) {
    ++completionCount_;
    bc::log("d 8");
    bc::KeyValueStore* kv = store();
    if (!kv) return;
    // Any one success marks the whole pair, whichever task it was.
    kv->setBool(bannerDoneKey(1), true);
    kv->setBool(bannerDoneKey(2), true);
    kv->setBool(kInternetOffKey, true);
    kv->setBool(kDownloadBigBannerKey, true);
}

void Promotion::onMorePictureDone(const bc::DownloadTask& task) {
    ++completionCount_;
    bc::log("d 8");
    bc::log("Set True");
    bc::KeyValueStore* kv = store();
    if (!kv) return;
    kv->setBool(kDownloadMoreAppsKey, true);
    bc::log("fName : %s", task.storagePath.c_str());
    for (int i = 0; i < kMoreAppPictureCount; ++i) kv->setBool(moreDoneKey(i), true);
    kv->setBool(kInternetOffKey, true);
}

void Promotion::onPictureFailed(const char* pairLog) {
    ++completionCount_;
    bc::log("Error !!");
    bc::KeyValueStore* kv = store();
    if (!kv) return;
    // The first and second completion of the process stand for the two feeds, whichever batch the
    // failed download belonged to; later errors only count.
    if (completionCount_ == 1) {
        kv->setString(kBigBannerResponseKey, "NULL");
        kv->setBool(kDownloadBigBannerKey, false);
    } else if (completionCount_ == 2) {
        kv->setString(kMoreAppsResponseKey, "NULL");
        kv->setBool(kDownloadMoreAppsKey, false);
        bc::log("%s", pairLog);
    }
}
