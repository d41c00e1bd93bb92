/*
 * Turns a map of bool, int and string values into line-based text and reads that text back,
 * refusing text that is damaged or cut short. formatStore writes a header, one entry per key and a
 * closing line with the entry count; parseStore walks the same lines in order and stops at the
 * first one that does not fit. Keys and strings pass through the escape pair in both directions,
 * which leaves spaces and line breaks free to act as separators. No state is kept between calls.
 */
#include "StoreFormat.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace bc {
namespace {

constexpr const char kHeader[] = "brightchores-store 1";
constexpr const char kHex[] = "0123456789ABCDEF";

// Lower-case digits are accepted too, although the writer produces upper case only; -1 marks a
// character that is not a hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decimal as std::to_string writes it: digits with no leading zero, a '-' only in front of a
// non-zero value; no '+', no spaces. Anything else is not a number the store wrote.
std::optional<long long> parseInteger(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    // The largest long long, 9223372036854775807, has 19 digits, so longer text is out of range
    // whatever its digits are.
    if (digits.empty() || digits.size() > 19) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
    // strtoll reports overflow through errno and does not clear it on success, so a value left by
    // an earlier call would reject a good number.
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    return value;
}

}  // namespace

std::string escapeStoreField(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Unsigned, because a byte of 0x80 or above would be negative in a signed char and c >> 4
    // would index before kHex.
    for (unsigned char c : bytes) {
        if (c > ' ' && c < 0x7F && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::optional<std::string> unescapeStoreField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '%') {
            // The writer escapes every byte outside '!'..'~': a raw one is damage, not data.
            const auto byte = static_cast<unsigned char>(c);
            if (byte <= ' ' || byte >= 0x7F) return std::nullopt;
            out += c;
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string formatStore(const std::map<std::string, StoreValue>& values) {
    std::string out = std::string(kHeader) + "\n";
    // The map is ordered, so equal stores give identical text. With "a b" true and "n" -5, the
    // lines after the header are "b a%20b 1", "i n -5" and "end 2".
    for (const auto& [key, value] : values) {
        if (const bool* b = std::get_if<bool>(&value))
            out += "b " + escapeStoreField(key) + (*b ? " 1\n" : " 0\n");
        else if (const int* i = std::get_if<int>(&value))
            out += "i " + escapeStoreField(key) + " " + std::to_string(*i) + "\n";
        else
            out += "s " + escapeStoreField(key) + " " + escapeStoreField(std::get<std::string>(value)) + "\n";
    }
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

std::optional<std::map<std::string, StoreValue>> parseStore(const std::string& text, std::string& error) {
    std::map<std::string, StoreValue> values;
    size_t pos = 0, lineNumber = 0, entries = 0;
    bool ended = false;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) return fail("unterminated line");
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        if (ended) return fail("text after the end line");
        if (lineNumber == 1) {
            if (line != kHeader) return fail("not a store file");
            continue;
        }
        if (line.rfind("end ", 0) == 0) {
            auto count = parseInteger(line.substr(4));
            // entries counts entry lines, not distinct keys: a repeated key counts twice here,
            // while its later value replaces the earlier one in the map.
            if (!count || *count != static_cast<long long>(entries))
                return fail("entry count does not match");
            ended = true;
            continue;
        }
        // "<type> <key> <value>": the fields hold no spaces, so two separators split them.
        if (line.size() < 2 || line[1] != ' ') return fail("malformed entry");
        size_t keyEnd = line.find(' ', 2);
        if (keyEnd == std::string::npos) return fail("malformed entry");
        auto key = unescapeStoreField(line.substr(2, keyEnd - 2));
        std::string field = line.substr(keyEnd + 1);
        if (!key || field.find(' ') != std::string::npos) return fail("malformed entry");
        switch (line[0]) {
            case 'b':
                if (field != "0" && field != "1") return fail("bad bool");
                values[*key] = field == "1";
                break;
            case 'i': {
                auto number = parseInteger(field);
                // Compared as long long, before the cast to int that could not hold a value such
                // as 2147483648.
                if (!number || *number < INT_MIN || *number > INT_MAX) return fail("bad integer");
                values[*key] = static_cast<int>(*number);
                break;
            }
            case 's': {
                auto value = unescapeStoreField(field);
                if (!value) return fail("bad string");
                values[*key] = std::move(*value);
                break;
            }
            default:
                return fail("unknown type");
        }
        ++entries;
    }
    if (lineNumber == 0) return fail("empty file");
    // A file cut off at a line boundary still has only well-formed lines; the absent end line is
    // what gives it away.
    if (!ended) return fail("missing end line");
    return values;
}

}  // namespace bc
