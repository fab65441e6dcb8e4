#pragma once
// The achievement medals screen in its least form: the ratings open it on a tab with a medal
// type picked, and its back button returns.

#include <cstdint>

#include "net/records/ProfileConfigRecords.h"
#include "ui/framework/PendingScreen.h"

namespace Vorl {

class AchievementMedalsScreenView : public UI::PendingScreenView {};

class AchievementMedalsScreen : public UI::PendingScreenModel<AchievementMedalsScreenView> {
 public:
  VORL_UI_MODEL(AchievementMedalsScreen)
  struct OpenParameters {
    int32_t openTabIdx = 0;
    MedalTypes medalType = MedalTypes::none;
  };
};

}  // namespace Vorl
