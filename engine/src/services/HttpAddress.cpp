// Which addresses the HTTP client and the downloader fetch, on every platform.
#include <cctype>

#include "engine/Http.h"

namespace bc {

bool isHttpAddress(const std::string& url) {
    auto lower = [](std::string s) {
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string head = lower(url.substr(0, 8));
    size_t hostStart = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
    return hostStart != 0 && url.size() > hostStart && url[hostStart] != '/';
}

}  // namespace bc
