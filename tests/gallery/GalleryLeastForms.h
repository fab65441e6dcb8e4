// Screens and dialogs that are still least forms (a title and nothing else): the gallery shows
// no picture of them until their features are built. Each line names the feature that fills it.
// The gallery fails on a registered type with neither a sample nor a line here, and on a line
// whose type gained a sample or is no longer registered.
#pragma once
#include <string_view>

namespace vorlgallery {
inline constexpr std::string_view kLeastForms[][2] = {
    {"DailyTasksListDialog", "leagues, the season pass and tasks"},
    {"LeaguePromoDialog", "leagues, the season pass and tasks"},
    {"NewLeagueLevelsUnlockedDialog", "leagues, the season pass and tasks"},
    {"PetsStorageWelcomeDialog", "room games"},
    {"PetsVPBonusDialog", "room games"},
    {"PetsWelcomeDialog", "room games"},
    {"TemporaryPetWelcomeDialog", "room games"},
    {"TemporaryPetLeaveDialog", "room games"},
    {"PetsRebalanceDialog", "room games"},
    {"PetsConversionDialog", "room games"},
    {"PetsNewPromoDialog", "room games"},
    {"PetInfoDialog", "room games"},
    {"PetsTutorMultipageDialog", "room games"},
    {"RewardTrackNotInClanDialog", "progression and event dialogs"},
    {"RewardTrackRewardsDialog", "progression and event dialogs"},
    {"SalesX2Dialog", "purchases, offers and sales"},
    {"TaskFinishedDialog", "leagues, the season pass and tasks"},
    {"WinStreakDialog", "progression and event dialogs"},
    {"WinStreakStartDialog", "progression and event dialogs"},
};
}  // namespace vorlgallery
