// The sounds the washing stages play, each named once.
#pragma once

namespace washing {

// Each constant is a path the washing stages hand to playEffect; the two pouring sounds, the
// machine, the hand shower and the iron are started looping, so they run on until a stopAllEffect,
// which cuts off other effects too.
inline constexpr const char kPutClothesInMachine[] = "sounds/put-clothesinmachine.mp3";
// Shared by three moments: a garment dropped into the machine, clean clothes coming out, and a
// garment laid for ironing.
inline constexpr const char kPutInBasket[] = "sounds/put-in-basket.mp3";
inline constexpr const char kCompletion[] = "sounds/completion-sound-1.mp3";
inline constexpr const char kWaterInMachine[] = "sounds/water-in-machine.mp3";
inline constexpr const char kWaterPipe[] = "sounds/water-pipe.mp3";
inline constexpr const char kPowderPour[] = "sounds/surfandwhite-loop.mp3";
inline constexpr const char kWashingMachine[] = "sounds/washing-machine.mp3";
inline constexpr const char kOpenDoor[] = "sounds/open-door-machine.mp3";
inline constexpr const char kDryClothesNow[] = "sounds/dryclothesnow.mp3";
inline constexpr const char kPickTheCloth[] = "sounds/pick-the-cloth.mp3";
inline constexpr const char kIronDresses[] = "sounds/iron-dresses.mp3";
inline constexpr const char kHandShower[] = "sounds/hand-shower.wav";
inline constexpr const char kIronSound[] = "sounds/iron-sound.mp3";

}  // namespace washing
