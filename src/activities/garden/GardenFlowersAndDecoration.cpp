// The garden's last stages, in playing order: 5 three flower items onto the dug hole, then the
// flowers grow; 6 decoration from a paged grid of pictures in three categories, ended by the done
// button and the finish. The grid is built here too.
//
// Decoration buttons, page arrows and thumbnails answer only while visible in the tree: the done tap
// and the photo camera hide the grid or the whole panel without touching the children's own flags.
#include "activities/StageDrag.h"
#include "activities/garden/GamePlaySceneGardenCleaning.h"
#include "activities/garden/GardenSizes.h"
#include "activities/garden/GardenSounds.h"
#include "common/HitTest.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

using namespace garden;

namespace {

// Index of the flower item that dropFlower treats as watering. Items 0 and 1 are planted and hand
// over to item k + 1; item 2 has no successor and leads on to the decoration.
constexpr int kWateringItem = 2;

// Thumbnail slots in the grid's space, and the z-order the thumbnails take in it.
constexpr bc::Vec2 kSlotPoints[GamePlaySceneGardenCleaning::kSlots] = {
    {85.92f, 45.62f}, {192.74f, 45.62f}, {299.55f, 45.62f}};
constexpr int kThumbnailZ = 2;

// Categories count from 0 in the code and from 1 on disk, and pictures do too: smallPicture(1, 4)
// gives "GardenDeco/Applieditem2/Small/5.png".
std::string categoryFolder(int c) {
    return "GardenDeco/Applieditem" + std::to_string(c + 1) + "/";
}
/// Picture n (0 to 5) of category c: the thumbnail, or the full-size picture its place shows.
std::string smallPicture(int c, int n) {
    return categoryFolder(c) + "Small/" + std::to_string(n + 1) + ".png";
}
std::string fullPicture(int c, int n) {
    return categoryFolder(c) + std::to_string(n + 1) + ".png";
}

}  // namespace

// --- the grid ---

void GamePlaySceneGardenCleaning::buildGrid() {
    // Without a grid the thumbnail table is left as it is, which is why the show and hide loops
    // below test each entry for null.
    if (!grid) return;
    for (int c = 0; c < kCategories; ++c)
        for (int p = 0; p < kPages; ++p)
            for (int j = 0; j < kSlots; ++j) {
                // Numbers run on across the pages: page 1, slot 2 gives 1 * 3 + 2 = 5, the last of
                // the six pictures. decorationTouchBegan uses the same formula to get back from a
                // slot to its picture.
                const int n = p * kSlots + j;
                auto thumb = bc::Sprite::create(smallPicture(c, n));
                thumb->setName("thumb" + std::to_string(c + 1) + "-" + std::to_string(n + 1));  // for dumps
                thumb->setPosition(kSlotPoints[j]);
                grid->addChild(thumb, kThumbnailZ, n);
                // The table holds plain pointers only; the sprites belong to the grid they were
                // just added to, so an entry is good only while its sprite stays there.
                thumbnails[c][p][j] = thumb.get();
            }
}

// Shows one page by hiding the thumbnails of every category and page first, so it works from
// whatever was shown before. Set currentCategory and currentPage before calling it.
void GamePlaySceneGardenCleaning::gridFun() {
    for (auto& category : thumbnails)
        for (auto& page : category)
            for (bc::Sprite* thumb : page)
                if (thumb) thumb->setVisible(false);
    for (bc::Sprite* thumb : thumbnails[currentCategory][currentPage])
        if (thumb) thumb->setVisible(true);
    // This silences all effects, so a caller that wants a click heard has to play it after
    // gridFun, as openCategory does.
    stopAllEffect();
}

// Closes the grid for a picked thumbnail and for the done tap. It leaves gridOpen alone, so both
// callers clear that flag themselves.
void GamePlaySceneGardenCleaning::gridFunOut() {
    for (auto& category : thumbnails)
        for (auto& page : category)
            for (bc::Sprite* thumb : page)
                if (thumb) thumb->setVisible(false);
    if (grid) grid->setVisible(false);
}

// --- stage 5, flowers ---

void GamePlaySceneGardenCleaning::pickUpFlower(int k) {
    playEffect(kActivityClickSound);
    replay(flowerTimeline, "floweritemEmpty" + std::to_string(k), false);
    flowerItems.pickUp(k);
}

// The drop happens during the move, as soon as the held item meets the hole, without waiting for
// the finger to lift. releaseFlower handles the other case, an item let go elsewhere.
void GamePlaySceneGardenCleaning::moveFlower(bc::Vec2 point) {
    if (followFinger(flowerItems.held().node, point, digHole)) dropFlower(flowerItems.selected);
}

// Takes item k out of the child's hand and runs the scene on by a timed chain. stageBusy stays set
// while the chain plays and is cleared by the step that gives control back.
void GamePlaySceneGardenCleaning::dropFlower(int k) {
    acceptDrop(flowerItems[k]);
    stageBusy = true;
    flowerTimeline->play("floweritemDrop" + std::to_string(k), false);

    if (k < kWateringItem) {
        // Planting: two rounds of patting the soil, a cheer, then the next item with its voice.
        const char* nextVoice = k == 0 ? kSeedsSound : kWaterSound;
        // The planting chain takes 0.5 + 2 + 0.5 + 2 + 1.5 = 6.5 seconds. It captures k and
        // nextVoice by value because it runs long after dropFlower returned; nextVoice points to a
        // constant array, so it stays valid.
        bc::runOn(this, bc::steps()
                            .wait(0.5)
                            .then([this] { playEffect(kPlantSound, true); })
                            .wait(2)
                            .then([this] { stopAllEffect(); })
                            .wait(0.5)
                            .then([this] { playEffect(kPlantSound, true); })
                            .wait(2)
                            .then([this] {
                                // stopAllEffect hits every sound, so it must come before the cheer
                                // and not after it.
                                stopAllEffect();
                                cheer();
                            })
                            .wait(1.5)
                            .then([this, k, nextVoice] {
                                playEffect(nextVoice);
                                stageBusy = false;
                                flowerTimeline->play("floweritemAni" + std::to_string(k + 1), true);
                                // The next item goes live only here, at the end of the chain, so
                                // the order is fixed: item 0 enables 1, and item 1 enables 2.
                                flowerItems[k + 1].enabled = true;
                            }));
        return;
    }

    // Watering: the shower, a cheer, the flowers grow, the boy leaves and the decoration comes in.
    bc::runOn(this, bc::steps()
                        .wait(0.5)
                        .then([this] { playEffect(kShowerSound, true); })
                        .wait(5)
                        .then([this] {
                            stopAllEffect();
                            cheer();
                        })
                        .wait(2)
                        .then([this] {
                            flowerTimeline->play("flowerGrowing", false);
                            playEffect(kBloomSound);
                        })
                        .wait(7)
                        .then([this] {
                            // Touches are let through from 14.5 seconds on, but the category
                            // buttons wait for categoryEnabled, filled two seconds later when
                            // their entrance has played.
                            stageBusy = false;
                            flowerTimeline->play("flowerAni", true);
                            rootTimeline->play("BoyOut", false);
                        })
                        .wait(1)
                        .then([this] { decoTimeline->play("BUttonComing", false); })
                        .wait(1)
                        .then([this] {
                            // Counterpart of tapDone, which scales the camera button to 0.
                            if (cameraButton) cameraButton->setScale(1);
                            stageBusy = false;
                            decoTimeline->play("ButtonAni", true);
                            categoryEnabled.fill(true);
                        }));
}

void GamePlaySceneGardenCleaning::releaseFlower() {
    // The index is copied because the hint is restarted by a delayed step, which should not depend
    // on what the group has selected by then.
    const int k = flowerItems.selected;
    stopAllEffect();
    stageBusy = true;
    snapBack(flowerItems[k], kGlideHome);
    // The wait equals the glide time, so no new touch can take the item while it is still on its
    // way home.
    bc::runOn(this, bc::steps().wait(kGlideHome).then([this, k] {
        stageBusy = false;
        flowerTimeline->play("floweritemAni" + std::to_string(k), true);
    }));
}

// --- stage 6, decoration ---

bool GamePlaySceneGardenCleaning::decorationTouchBegan(const bc::Touch& touch, bc::Vec2 point) {
    // Two forms of the touch position are in use: the raw location for every hit test, and `point`
    // for placing the dragged picture.
    const bc::Vec2 at = touch.location;
    if (doneEnabled && hitsSeenButton(doneButton, at)) tapDone();  // the tests go on

    for (int c = 0; c < kCategories; ++c) {
        if (categoryEnabled[c] && hitsSeenButton(categoryButtons[c], at)) {
            openCategory(c);
            return false;
        }
    }
    // The arrows have no enabled flag; being visible is their only condition. Arrow 0 goes
    // forward, arrow 1 back.
    if (hitsSeenButton(gridArrows[0], at)) {
        turnPage(1);
        return false;
    }
    if (hitsSeenButton(gridArrows[1], at)) {
        turnPage(-1);
        return false;
    }
    // Pages share the same slot points, so visibility decides which picture is meant: with page 1
    // shown, a touch on slot 1 passes over hidden picture 1 and picks 1 * 3 + 1 = 4.
    if (gridOpen) {
        for (int p = 0; p < kPages; ++p)
            for (int j = 0; j < kSlots; ++j)
                if (hitsSeenButton(thumbnails[currentCategory][p][j], at)) {
                    pickThumbnail(p * kSlots + j, point);
                    return true;
                }
    }
    return true;
}

// The page is not reset, so a category opens on the page last shown, even if that was in another
// category.
void GamePlaySceneGardenCleaning::openCategory(int c) {
    currentCategory = c;
    grid->setVisible(true);
    gridFun();
    playEffect(kActivityClickSound);
    gridOpen = true;
}

void GamePlaySceneGardenCleaning::turnPage(int by) {
    // Adding kPages keeps the left side of % from going negative: with two pages, going back from
    // page 0 gives (0 - 1 + 2) % 2 = 1.
    currentPage = (currentPage + by + kPages) % kPages;
    gridFun();
}

// Swaps the grid for a single dragged picture. The number is kept in selectedThumb because
// moveThumbnail later needs it to load the full-size version of the same picture.
void GamePlaySceneGardenCleaning::pickThumbnail(int n, bc::Vec2 point) {
    const int c = currentCategory;
    gridOpen = false;
    selectedThumb = n;
    dragThumb->setPicture(smallPicture(c, n));
    dragThumb->setPosition(point);
    dragThumb->setVisible(true);
    thumbDragging = true;
    handTimeline->play("HandAni" + std::to_string(c), true);
    gridFunOut();
}

void GamePlaySceneGardenCleaning::moveThumbnail(bc::Vec2 point) {
    const int c = currentCategory;
    if (!followFinger(dragThumb, point, decoTargets[c])) return;
    handTimeline->play("HandEmpty" + std::to_string(c), false);
    stageBusy = true;
    thumbDragging = false;
    dragThumb->setVisible(false);
    // Each category has one place, so a later pick from the same category replaces the picture
    // shown there.
    decoTargets[c]->setPicture(fullPicture(c, selectedThumb));
    playEffect(kDoneSound);
    bc::runOn(this, bc::steps().wait(1).then([this] {
        playEffect(kDoneSound);
        cheer();
        stageBusy = false;
        // Done is offered a second after a picture lands, and again after each further one, so the
        // child may keep decorating or stop.
        doneButton->setVisible(true);
        doneEnabled = true;
    }));
}

// A picture let go away from its place simply disappears and the place keeps what it had. The grid
// is closed by now, so another try starts with a category button.
void GamePlaySceneGardenCleaning::releaseThumbnail() {
    thumbDragging = false;
    dragThumb->setVisible(false);
    handTimeline->play("HandEmpty" + std::to_string(currentCategory), false);
}

// Ends the decoration without setting stageBusy: the cleared flags and the hidden grid keep the
// controls from answering during the three seconds before finishActivity.
void GamePlaySceneGardenCleaning::tapDone() {
    doneButton->setVisible(false);
    if (cameraButton) cameraButton->setScale(0);
    dragThumb->setVisible(false);
    categoryEnabled.fill(false);
    thumbDragging = false;
    gridFunOut();
    gridOpen = false;  // with the grid hidden, no thumbnail may be picked (and so no second done)
    decoTimeline->play("ButtonOut", false);
    doneEnabled = false;
    bc::runOn(this, bc::steps()
                        .wait(1)
                        .then([this] {
                            playEffect(kDoneSound);
                            cheer();
                        })
                        .wait(2)
                        .then([this] { finishActivity(); }));
}
