#pragma once
#include <cstdint>

namespace Vorl::UI {

// Places inside the app that server content and features point at (13 and 14 do not exist).
enum class InternalLinkType : int32_t {
  Nothing = 0,
  RoomScreen = 1,
  MyProfileScreen = 2,
  DatingSimChangeNameDialog = 3,
  DatingSimChangeAgeDialog = 4,
  DatingSimChangePhotoDialog = 5,
  LeaguesScreen = 6,
  VorlPassGiftDialog = 7,
  DatingRoutesPhotoGallery = 8,
  VipSystemScreen = 9,
  SpeakersRoomScreen = 10,
  WeddingScreen = 11,
  ProfileScreen = 12,
  MentorStatsScreen = 15,
  VorlPassScreen = 16,
  MutualVorlHowToGet = 17,
};

}  // namespace Vorl::UI
