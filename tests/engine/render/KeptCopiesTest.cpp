// The kept copies: one per kind of copy, kept once it is made again, within the budget, least recently
// used out first, and gone with their picture.
#include <gtest/gtest.h>

#include "../../../engine/src/render/KeptCopies.h"

namespace bc::test {
namespace {

using Key = KeptCopies::Key;

// A copy of 4 x 4 pixels marked with `mark`, made twice, as a copy that is kept is.
void keep(KeptCopies& kept, const Key& key, uint8_t mark) {
    for (int time = 0; time < 2; ++time) {
        KeptCopies::Copy& copy = kept.make(key, 4, 4);
        ASSERT_EQ(copy.pixels.size(), 64u);
        copy.pixels[0] = mark;
    }
}

int markOf(KeptCopies& kept, const Key& key) {
    const KeptCopies::Copy* copy = kept.find(key);
    return copy ? copy->pixels[0] : -1;
}

TEST(KeptCopies, ACopyIsKeptTheSecondTimeItIsMade) {
    KeptCopies kept(1 << 20);
    // A sprite scaling in: a new size every frame, none of them kept.
    for (int size = 10; size < 20; ++size) kept.make(Key{1, 0, 0, 4, 4, size, size}, size, size);
    EXPECT_EQ(kept.bytes(), 0u);
    const Key still{1, 0, 0, 4, 4, 20, 20};
    kept.make(still, 20, 20);
    EXPECT_EQ(kept.find(still), nullptr);
    kept.make(still, 20, 20).pixels[0] = 9;
    ASSERT_NE(kept.find(still), nullptr);
    EXPECT_EQ(kept.find(still)->pixels[0], 9);
    EXPECT_EQ(kept.bytes(), 20u * 20 * 4);
}

TEST(KeptCopies, EveryPartOfTheKeyTellsCopiesApart) {
    const Key base{7, 1, 2, 30, 40, 60, 80, 1, 2};
    std::vector<Key> keys(9, base);
    keys[0].picture = 8;
    keys[1].sourceX = 0;
    keys[2].sourceY = 0;
    keys[3].sourceWidth = 31;
    keys[4].sourceHeight = 41;
    keys[5].width = 61;
    keys[6].height = 81;
    keys[7].turns = 3;
    keys[8].flip = 1;
    KeptCopies kept(1 << 20);
    keep(kept, base, 100);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(markOf(kept, keys[i]), -1) << i;
        keep(kept, keys[i], uint8_t(i));
    }
    EXPECT_EQ(markOf(kept, base), 100);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(markOf(kept, keys[i]), int(i)) << i;
}

TEST(KeptCopies, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    KeptCopies kept(3 * 64);  // three copies of 4 x 4
    const Key a{1}, b{2}, c{3}, d{4};
    keep(kept, a, 1);
    keep(kept, b, 2);
    keep(kept, c, 3);
    EXPECT_EQ(markOf(kept, a), 1);  // a is now the most recent; b the least
    keep(kept, d, 4);
    EXPECT_EQ(kept.bytes(), 3u * 64);
    EXPECT_EQ(markOf(kept, b), -1);
    EXPECT_EQ(markOf(kept, a), 1);
    EXPECT_EQ(markOf(kept, c), 3);
    EXPECT_EQ(markOf(kept, d), 4);

    // Larger than the whole budget: usable once, never kept, and nothing else goes for it.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(kept.make(Key{5}, 8, 8).pixels.size(), 256u);
    EXPECT_EQ(kept.find(Key{5}), nullptr);
    EXPECT_EQ(markOf(kept, a), 1);
}

TEST(KeptCopies, APicturesCopiesGoWithIt) {
    KeptCopies kept(1 << 20);
    const Key first{1, 0, 0, 4, 4, 8, 8}, turned{1, 0, 0, 4, 4, 8, 8, 1}, other{2, 0, 0, 4, 4, 8, 8};
    keep(kept, first, 1);
    keep(kept, turned, 2);
    keep(kept, other, 3);
    kept.forget(1);
    EXPECT_EQ(markOf(kept, first), -1);
    EXPECT_EQ(markOf(kept, turned), -1);
    EXPECT_EQ(markOf(kept, other), 3);
    EXPECT_EQ(kept.bytes(), 64u);
}

}  // namespace
}  // namespace bc::test
