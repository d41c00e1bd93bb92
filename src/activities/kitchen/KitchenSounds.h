// The sounds the kitchen stages play, each named once.
#pragma once

namespace kitchen {

// Holds the paths of the sound files as compile-time constants, so that the stages pass a name to
// playEffect instead of repeating a string. Being inline, each constant is one object shared by
// all the sources that include the header. The text must match the file on disk exactly, extension
// included: kHandShower is a .wav while the others are .mp3.
inline constexpr const char kPutinbasket[] = "sounds/putinbasket.mp3";
inline constexpr const char kItemPutInBin[] = "sounds/item-put-in-bin.mp3";
inline constexpr const char kBasketCollectItems[] = "sounds/basket-collect-items.mp3";
inline constexpr const char kNewItemCome[] = "sounds/new-item-come.mp3";
inline constexpr const char kCompletion[] = "sounds/completion-sound-1.mp3";
inline constexpr const char kCleaningWithSponge[] = "sounds/cleaning-with-sponge.mp3";
inline constexpr const char kHandShower[] = "sounds/hand-shower.wav";
inline constexpr const char kWashDishes[] = "sounds/wash-dishes.mp3";
inline constexpr const char kShower[] = "sounds/shower.mp3";
inline constexpr const char kEggsLove[] = "sounds/eggs-love.mp3";
inline constexpr const char kPouringLiquid[] = "sounds/pouring-liquid.mp3";
inline constexpr const char kVaccumeCleaning[] = "sounds/vaccume-cleaning.mp3";
inline constexpr const char kTea[] = "sounds/tea.mp3";
inline constexpr const char kDustPutInBin[] = "sounds/dust-put-in-bin.mp3";
inline constexpr const char kBreakfastStart[] = "sounds/breakfast-start.mp3";
inline constexpr const char kEating[] = "sounds/eating.mp3";
inline constexpr const char kDrinking[] = "sounds/drinking.mp3";

}  // namespace kitchen
