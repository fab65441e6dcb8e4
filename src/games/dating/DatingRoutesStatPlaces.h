#pragma once
// The statistics places the routes send with the screens and links they open.

namespace Vorl::DatingRoutesStatPlaces {

// The routes screen's own navigation (its room, voice-room and coins buttons, the room after the
// feature turned off).
inline constexpr const char* fromDatingRoutes = "fromDatingRoutes";
// A quest panel's button following its link.
inline constexpr const char* fromDSQuests = "fromDSQuests";
// An intro scene's quest following its link.
inline constexpr const char* fromIntroScene = "fromIntroScene";
// The triple offer's banner over the screen.
inline constexpr const char* fromScreenBanner = "fromScreenBanner";

}  // namespace Vorl::DatingRoutesStatPlaces
