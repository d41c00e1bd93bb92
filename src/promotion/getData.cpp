#include "promotion/getData.h"

#include <algorithm>

std::vector<std::string> getData(const std::string& text, std::string tag) {
    const std::string open = "<" + tag;
    const std::string close = "</" + tag;
    std::vector<std::string> values;
    std::size_t position = 0;
    for (;;) {
        const std::size_t start = text.find(open, position);
        if (start == std::string::npos) break;
        // Without a ">" after the opening tag no whole closing tag ("</" + tag + ">") can follow either,
        // so nothing from here on is an element. Taking the value from the start of the text instead
        // would hand back earlier text and could find the same closing tag for ever.
        const std::size_t gt = text.find('>', start);
        if (gt == std::string::npos) break;
        const std::size_t valueStart = gt + 1;
        const std::size_t end = text.find(close, valueStart);
        if (end == std::string::npos) break;
        values.push_back(text.substr(valueStart, end - valueStart));
        position = end;
    }
    return values;
}

std::string feedText(const std::vector<char>& body) {
    const auto zero = std::find(body.begin(), body.end(), '\0');
    return std::string(body.begin(), zero);
}
