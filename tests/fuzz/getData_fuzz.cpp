// Fuzz target for the promotion feeds' tag search.
//
// Input layout: the first line (up to 16 bytes) is an extra tag to search for; the rest is the response
// body. Every fixed feed tag is searched too. The checks are the search's own promises: each value is
// a piece of the text that holds no closing tag of its element.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "promotion/getData.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

void searchAndCheck(const std::string& text, const std::string& tag) {
    const std::vector<std::string> values = getData(text, tag);
    const std::string close = "</" + tag;
    std::size_t opens = 0;
    for (std::size_t at = text.find("<" + tag); at != std::string::npos; at = text.find("<" + tag, at + 1))
        ++opens;
    check(values.size() <= opens);
    for (const std::string& value : values) {
        check(value.size() <= text.size());
        check(value.find(close) == std::string::npos);
        check(text.find(value) != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> raw(reinterpret_cast<const char*>(data),
                                reinterpret_cast<const char*>(data) + size);
    std::size_t newline = 0;
    while (newline < raw.size() && newline < 16 && raw[newline] != '\n') ++newline;
    const bool hasTag = newline < raw.size() && raw[newline] == '\n';
    const std::string extraTag =
        hasTag ? std::string(raw.begin(), raw.begin() + newline) : std::string("name");
    const std::vector<char> body(hasTag ? raw.begin() + newline + 1 : raw.begin(), raw.end());

    const std::string text = feedText(body);
    check(text.find('\0') == std::string::npos);
    for (const char* tag : {"name", "portrait", "landscape", "link", "image", "showAd"})
        searchAndCheck(text, tag);
    searchAndCheck(text, extraTag);
    return 0;
}
