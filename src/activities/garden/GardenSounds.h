// The sounds the garden stages play, each named once.
#pragma once

namespace garden {

inline constexpr const char kBinDropSound[] = "sounds/item-put-in-bin.mp3";
inline constexpr const char kDoneSound[] = "sounds/completion-sound-1.mp3";
inline constexpr const char kCutterSound[] = "sounds/grass-machine.mp3";
inline constexpr const char kBrushSound[] = "sounds/cleaning-brush.mp3";
inline constexpr const char kDiggingSound[] = "sounds/paint-brush.mp3";
inline constexpr const char kSeedsSound[] = "sounds/put-seedsstr.mp3";
/// A flower item planted: the same plop as litter into the bin.
inline constexpr const char* kPlantSound = kBinDropSound;
inline constexpr const char kWaterSound[] = "sounds/give-water.mp3";
inline constexpr const char kShowerSound[] = "sounds/shower.mp3";
inline constexpr const char kBloomSound[] = "sounds/when-flowers-bloom.mp3";

}  // namespace garden
