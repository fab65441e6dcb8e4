#pragma once

#include <utility>

#include "core/mapping/RecordMacros.h"

namespace Vorl {

// A place inside the app that server content and features point at, such as the screen or dialog
// a message's button opens (13 and 14 do not exist).
enum class InternalLinkType {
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
VORL_ENUM_NAMES(InternalLinkType, Nothing, RoomScreen, MyProfileScreen, DatingSimChangeNameDialog,
                DatingSimChangeAgeDialog, DatingSimChangePhotoDialog, LeaguesScreen, VorlPassGiftDialog,
                DatingRoutesPhotoGallery, VipSystemScreen, SpeakersRoomScreen, WeddingScreen, ProfileScreen,
                MentorStatsScreen, VorlPassScreen, MutualVorlHowToGet)

}  // namespace Vorl
