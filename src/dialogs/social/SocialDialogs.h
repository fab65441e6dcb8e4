#pragma once
// The social dialogs the facade and the features open, in one include.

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
#include "dialogs/social/AboutStartDialog.h"
#include "dialogs/social/ChangePhotoDialog.h"
#include "dialogs/social/ChangePhotoVerifiedDialog.h"
#include "dialogs/social/ChangeProfileDialogs.h"
#include "dialogs/social/DatingRoutesOnboardingPartnerTasksDialog.h"
#include "dialogs/social/DatingRoutesQuestDialogs.h"
#include "dialogs/social/DatingSimChangeDialogs.h"
#include "dialogs/social/FactsDialogs.h"
#include "dialogs/social/FreeMentorsInviteDialog.h"
#include "dialogs/social/FreeMentorsRulesDialog.h"
#include "dialogs/social/RelationsOnboardingDialog.h"
#include "ui/framework/TutorialRoomViews.h"
#include "data/player/ProfileAboutModel.h"
#include "data/player/ProfileFactsModel.h"
