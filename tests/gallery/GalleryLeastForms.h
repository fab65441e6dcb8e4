// Screens and dialogs that are still least forms (a title and nothing else): the gallery shows
// no picture of them until their features are built. Each line names the feature that fills it.
// The gallery fails on a registered type with neither a sample nor a line here, and on a line
// whose type gained a sample or is no longer registered.
#pragma once
#include <string_view>

namespace vorlgallery {
inline constexpr std::string_view kLeastForms[][2] = {
    {"AlbumsPromoDialog", "leagues, the season pass and tasks"},
    {"BottleRoomIntroDialog", "room games"},
    {"ChangePhotoVerifiedDialog", "profiles and social lists"},
    {"ClanLeaguePromoDialog", "leagues, the season pass and tasks"},
    {"CombinedSalesX2Dialog", "purchases, offers and sales"},
    {"ContestRewardsDialog", "leagues, the season pass and tasks"},
    {"DailyTasksListDialog", "leagues, the season pass and tasks"},
    {"InterviewDialog", "room games"},
    {"LandingPageReceiveItemsDialog", "leagues, the season pass and tasks"},
    {"LeaguePromoDialog", "leagues, the season pass and tasks"},
    {"LeagueRewardDialog", "leagues, the season pass and tasks"},
    {"FruitRouletteBetHistoryDialog", "room, mini-game and pet dialogs"},
    {"FruitRouletteDailyWinnersTopDialog", "room, mini-game and pet dialogs"},
    {"FruitRouletteFaqDialog", "room, mini-game and pet dialogs"},
    {"MessageStickersPromoDialog", "room games"},
    {"NewLeagueLevelsUnlockedDialog", "leagues, the season pass and tasks"},
    {"PetsStorageDialog", "room games"},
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
    {"RatingRewardsDialog", "leagues, the season pass and tasks"},
    {"RewardTrackNotInClanDialog", "progression and event dialogs"},
    {"RewardTrackRewardsDialog", "progression and event dialogs"},
    {"SalesX2Dialog", "purchases, offers and sales"},
    {"TaskFinishedDialog", "leagues, the season pass and tasks"},
    {"TasksListDialog", "leagues, the season pass and tasks"},
    {"VorlPassCongratsDialog", "progression and event dialogs"},
    {"VorlPassEndDialog", "leagues, the season pass and tasks"},
    {"VorlPassEndIsNearBuyInPastDialog", "leagues, the season pass and tasks"},
    {"VorlPassEndIsNearLevelsDialog", "leagues, the season pass and tasks"},
    {"VorlPassEndIsNearNeverBuyDialog", "leagues, the season pass and tasks"},
    {"VorlPassFullScreenPromoDialog", "leagues, the season pass and tasks"},
    {"VorlPassLevelsRewardDialog", "progression and event dialogs"},
    {"VorlPassPointsRewardDialog", "leagues, the season pass and tasks"},
    {"VorlPassPromoMultipageDialog", "leagues, the season pass and tasks"},
    {"VorlPassRewardPromoDialog", "progression and event dialogs"},
    {"VorlesLimitForLeagueDialog", "leagues, the season pass and tasks"},
    {"WinStreakDialog", "progression and event dialogs"},
    {"WinStreakLoseDialog", "progression and event dialogs"},
    {"WinStreakStartDialog", "progression and event dialogs"},
    {"WinStreakWinDialog", "progression and event dialogs"},
};
}  // namespace vorlgallery
