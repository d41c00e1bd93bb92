// What the renderer keeps of a decoded picture: its scan (opaque, a single colour) and its frame-order
// copy, shared by every texture of the same pixels, within the budget and gone with the picture.
#include <gtest/gtest.h>

#include "../../../engine/src/render/PictureFacts.h"

namespace bc::test {
namespace {

std::shared_ptr<const Image> picture(int width, int height, Rgba colour) {
    return std::make_shared<const Image>(Image::filled(width, height, colour));
}

TEST(PictureFacts, ScanFindsOpaqueAndSingleColourPictures) {
    // 130 pixels: two whole blocks of the scan and a remainder, so a change in each part is seen.
    struct Case {
        const char* what;
        size_t changed;  // which pixel differs from the rest, or none
        Rgba changedTo;
        bool opaque, solid;
    };
    const Rgba red{200, 10, 10, 255};
    const Case cases[] = {
        {"one opaque colour", SIZE_MAX, {}, true, true},
        {"first pixel see-through", 0, {200, 10, 10, 254}, false, false},
        {"a pixel of the second block another colour", 100, {200, 10, 11, 255}, true, false},
        {"last pixel see-through", 129, {200, 10, 10, 0}, false, false},
        {"last pixel another colour", 129, {0, 10, 10, 255}, true, false},
    };
    for (const Case& c : cases) {
        Image image = Image::filled(130, 1, red);
        if (c.changed != SIZE_MAX) {
            uint8_t* p = image.pixels.data() + c.changed * 4;
            p[0] = c.changedTo.r, p[1] = c.changedTo.g, p[2] = c.changedTo.b, p[3] = c.changedTo.a;
        }
        const PictureFacts::Facts facts = classifyPicture(image);
        EXPECT_EQ(facts.opaque, c.opaque) << c.what;
        EXPECT_EQ(facts.solid, c.solid) << c.what;
        if (c.solid) {
            EXPECT_EQ(facts.colour, red) << c.what;
        }
    }
    const PictureFacts::Facts clear = classifyPicture(Image::filled(3, 3, {0, 0, 0, 0}));
    EXPECT_FALSE(clear.opaque);
    EXPECT_TRUE(clear.solid);
}

TEST(PictureFacts, FrameOrderCopyIsMadeOncePerPictureAndSwapsRedAndBlue) {
    PictureFacts facts(1 << 20);
    const auto pixels = picture(4, 4, {1, 2, 3, 255});
    const auto copy = facts.inFrameOrder(pixels);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy[0], 3);
    EXPECT_EQ(copy[1], 2);
    EXPECT_EQ(copy[2], 1);
    EXPECT_EQ(copy[3], 255);
    // A second texture of the same pixels (a screen entered again) gets the same copy.
    EXPECT_EQ(facts.inFrameOrder(pixels).get(), copy.get());
    EXPECT_EQ(facts.keptBytes(), 64u);
    // Other pixels of the same colour are another picture.
    EXPECT_NE(facts.inFrameOrder(picture(4, 4, {1, 2, 3, 255})).get(), copy.get());
}

TEST(PictureFacts, CopiesStayWithinTheBudgetAndGoWithTheirPicture) {
    PictureFacts facts(2 * 64);  // two copies of 4 x 4 pixels
    const auto a = picture(4, 4, {1, 0, 0, 255}), b = picture(4, 4, {2, 0, 0, 255}), c = picture(4, 4, {3, 0, 0, 255});
    const auto held = facts.inFrameOrder(a);
    facts.inFrameOrder(b);
    facts.inFrameOrder(a);  // b is now the least recently used
    facts.inFrameOrder(c);
    EXPECT_EQ(facts.keptBytes(), 2u * 64);
    EXPECT_EQ(facts.inFrameOrder(a).get(), held.get());  // kept
    const auto again = facts.inFrameOrder(b);            // let go, so made again
    EXPECT_EQ(again[2], 2);
    EXPECT_EQ(facts.keptBytes(), 2u * 64);
    // A picture larger than the whole budget is still converted, and kept alone.
    const auto large = picture(8, 8, {4, 0, 0, 255});
    EXPECT_EQ(facts.inFrameOrder(large)[2], 4);
    EXPECT_EQ(facts.keptBytes(), 256u);

    // Once no one holds a picture, its copy's bytes are given back.
    PictureFacts owned(1 << 20);
    auto gone = picture(4, 4, {5, 0, 0, 255});
    owned.of(gone);
    owned.inFrameOrder(gone);
    gone.reset();
    owned.forgetReleased();
    EXPECT_EQ(owned.keptBytes(), 0u);
}

}  // namespace
}  // namespace bc::test
