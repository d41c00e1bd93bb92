// Text form of the key-value store's file (see docs/store-format.md).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/KeyValueStore.h"

namespace bc {

/// Escapes every byte outside '!'..'~', and '%' itself, as %XX so a field never holds a space,
/// a line break or a byte that is not printable ASCII.
std::string escapeStoreField(const std::string& bytes);
/// Reverses escapeStoreField; nullopt on a malformed escape.
std::optional<std::string> unescapeStoreField(const std::string& text);

/// The whole file for `values`.
std::string formatStore(const std::map<std::string, StoreValue>& values);
/// Parses a whole file; nullopt (with `error` set) when it is not a complete, well-formed store.
std::optional<std::map<std::string, StoreValue>> parseStore(const std::string& text, std::string& error);

}  // namespace bc
