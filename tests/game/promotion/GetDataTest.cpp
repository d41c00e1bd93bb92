/*
 * Checks the tag search that turns feed text into lists of values, and the step before it that
 * cuts a raw response body at its first zero byte. A table of small texts fixes the search rules,
 * including malformed input, where the search must stop without inventing a value. The remaining
 * tests chain the two functions as a feed would pass through them and run the search over texts of
 * a mebibyte.
 */
#include "promotion/getData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;

struct SearchCase {
    const char* what;
    std::string text;
    const char* tag;
    Values expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.what;
}

class GetDataTable : public testing::TestWithParam<SearchCase> {};

TEST_P(GetDataTable, FindsTheValuesInDocumentOrder) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(getData(c.text, c.tag), c.expected) << c.what;
}

using namespace std::string_literals;

// A value runs from the end of an opening tag to the next closing tag, and the search goes on
// behind that. So "<link>x<link>y</link></link>" gives the single value "x<link>y", and the second
// closing tag is left over without an opening one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetDataTable,
    testing::Values(
        SearchCase{"plain elements", "<link>a</link> text <link>b</link>", "link", {"a", "b"}},
        SearchCase{"attributes are skipped and names matches name as a prefix",
                   R"(<name lang="en" id='1'>A</name><names>B</names>)",
                   "name",
                   {"A", "B"}},
        SearchCase{
            "other elements are ignored", "<showAd>1</showAd><name>A</name><image>i</image>", "image", {"i"}},
        SearchCase{"a missing closing tag drops the element and ends the search",
                   "<image>a</image><image>b<name>x</name>",
                   "image",
                   {"a"}},
        SearchCase{
            "empty values are kept", "<name></name><name>x</name><name></name>", "name", {"", "x", ""}},
        SearchCase{"values are verbatim: no trimming, no entity decoding",
                   "<link> https://a.example/?x=1&amp;y=2\n</link>",
                   "link",
                   {" https://a.example/?x=1&amp;y=2\n"}},
        SearchCase{
            "nested elements are not interpreted", "<link>x<link>y</link></link>", "link", {"x<link>y"}},
        SearchCase{"an opening tag without any > after it ends the search",
                   "<name>a</name></name<name",
                   "name",
                   {"a"}},
        SearchCase{"a closing tag before the opening one is not a value", "</name><name", "name", {}},
        SearchCase{
            "zero bytes inside the text are ordinary characters", "<name>a\0b</name>"s, "name", {"a\0b"s}},
        SearchCase{"no element at all", "just text", "name", {}}, SearchCase{"empty text", "", "name", {}}));

TEST(FeedText, EndsAtTheFirstZeroByte) {
    // The s suffix keeps the zero byte and what follows; a plain literal would end there. The
    // search itself accepts zero bytes, so it is feedText that hides the second name.
    const std::string raw = "<name>A</name>\0<name>B</name>"s;
    const std::vector<char> body(raw.begin(), raw.end());
    EXPECT_EQ(feedText(body), "<name>A</name>");
    EXPECT_EQ(getData(feedText(body), "name"), Values{"A"});
    EXPECT_EQ(feedText({}), "");
    EXPECT_EQ(feedText({'\0', 'x'}), "");
}

TEST(GetDataLarge, SearchesAOneMebibyteFeedInOnePass) {
    std::string feed;
    int count = 0;
    while (feed.size() < (1u << 20)) {
        feed += "<app><name>App " + std::to_string(count) + "</name><image>http://127.0.0.1/p" +
                std::to_string(count) + ".jpg</image></app>\n";
        ++count;
    }
    const Values names = getData(feed, "name");
    ASSERT_EQ(names.size(), static_cast<size_t>(count));
    EXPECT_EQ(names.front(), "App 0");
    EXPECT_EQ(names.back(), "App " + std::to_string(count - 1));

    // A mebibyte of opening tags with one closing tag at the very end yields one value.
    std::string opens;
    while (opens.size() < (1u << 20)) opens += "<name>";
    // The first opening tag pairs with the only closing one, so all later opening tags become part
    // of the value.
    const Values one = getData(opens + "x</name>", "name");
    ASSERT_EQ(one.size(), 1u);
    // The value lacks the first "<name>" (6 characters) and gains the "x": 174763 tags make
    // 1048578 characters, so its length is 1048573.
    EXPECT_EQ(one[0].size(), opens.size() - 6 + 1);
}

}  // namespace
