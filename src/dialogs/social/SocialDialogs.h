#pragma once
// Social dialogs in their least form (see PendingDialog.h): what the facade files.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/DatingButtonModel.h"
#include "data/config/RelationsConfigRecords.h"
#include "net/records/DatingRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/ProductBasic.h"
#include "net/backend/RoomStatus.h"
#include "dialogs/PendingDialog.h"
#include "dialogs/social/AboutStartDialog.h"
#include "dialogs/social/ChangePhotoDialog.h"
#include "dialogs/social/ChangePhotoVerifiedDialog.h"
#include "dialogs/social/ChangeProfileDialogs.h"
#include "dialogs/social/DatingRoutesOnboardingPartnerTasksDialog.h"
#include "dialogs/social/DatingRoutesQuestDialogs.h"
#include "dialogs/social/DatingSimChangeDialogs.h"
#include "dialogs/social/FactsDialogs.h"
#include "dialogs/social/FreeMentorsInviteDialog.h"
#include "dialogs/social/RelationsOnboardingDialog.h"
#include "ui/framework/TutorialRoomViews.h"
#include "data/player/ProfileAboutModel.h"
#include "data/player/ProfileFactsModel.h"

namespace Vorl::FeatureDialogs {

// The free mentors programme's rules, opened over the mentors' screens: it never waits behind them.
VORL_PENDING_DIALOG_BEGIN(FreeMentorsRulesDialog)
  bool queued() const override { return false; }
VORL_PENDING_DIALOG_END

// The dating routes' partner onboarding at the table: choosing a partner, and the tasks with one.



}  // namespace Vorl::FeatureDialogs
