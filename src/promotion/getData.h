// Tag search over the promotion feeds: the feeds are not parsed as XML, only searched for elements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All values of the elements named `tag` in `text`, in document order.
///
/// An element is "<" + tag (anything may follow up to the next ">"), its value, and "</" + tag.
/// The opening tag is matched as a prefix, so `names` also matches `name`. Values are raw text up to
/// the first closing tag (no nesting, trimming or entity decoding). The search ends at the first
/// opening tag that is not followed by ">" or has no closing tag after it.
std::vector<std::string> getData(const std::string& text, std::string tag);

/// The response body as the feed client reads it: the text up to the first zero byte.
std::string feedText(const std::vector<char>& body);
