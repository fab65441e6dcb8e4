/*
 * Declares the records that become the JSON details of a page answer, and the helper that chooses
 * and fills them. One record serves the ways of leaving a page, and fields that do not apply keep
 * their defaults; another lists the matched players on show. The helper keeps nothing between
 * calls but a pointer to the player state.
 */
#pragma once
// The details texts that the first-run page answers carry: what a page showed and how it was left.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/first_run/DatingAppModel.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "net/records/ClansContactsRecords.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::UI::DatingAppScreen {

class ADatingAppPage;

struct ActionResult {
  std::string actionName;
};
VORL_RECORD(ActionResult, VORL_FIELD(actionName))

struct ActionDetails {
  // Holds the chosen room's id as text.
  std::string details;
};
VORL_RECORD(ActionDetails, VORL_FIELD(details))

struct PageHideStatsData {
  // Filled in only for the age popup; 0 also when there is no player state.
  int32_t ageConfirmed = 0;
  std::string nameConfirmed;
  ActionResult actionResult;
  ActionDetails actionDetails;
  // 0 when no player was chosen, or when the chosen one came without a profile.
  uint64_t selectedUserId = 0;
  // This count and the next are set only for the photo verification popup.
  int32_t successfulVerifications = 0;
  int32_t unsuccessfulVerifications = 0;
};
// A new field must be added to this list as well as to the struct to become part of the record.
VORL_RECORD(PageHideStatsData, VORL_FIELD(ageConfirmed), VORL_FIELD(nameConfirmed), VORL_FIELD(actionResult),
            VORL_FIELD(actionDetails), VORL_FIELD(selectedUserId), VORL_FIELD(successfulVerifications),
            VORL_FIELD(unsuccessfulVerifications))

struct MatchedProfileStatData {
  // Position in the list, from 0.
  int32_t id = 0;
  uint64_t userId = 0;
  int32_t roomId = 0;
  int32_t matchedPercent = 0;
};
VORL_RECORD(MatchedProfileStatData, VORL_FIELD(id), VORL_FIELD(userId), VORL_FIELD(roomId), VORL_FIELD(matchedPercent))

struct MatchedProfilesStatData {
  std::vector<MatchedProfileStatData> profiles;
};
VORL_RECORD(MatchedProfilesStatData, VORL_FIELD(profiles))

class DatingAppStatisticHelper {
 public:
  // The pointer is not owned and may be null; names then come out empty and ages as 0.
  explicit DatingAppStatisticHelper(Vorl::PlayerStats* playerStats) : _playerStats(playerStats) {}

  std::string GetPageShowStatDetailsByPageView(const ADatingAppPage* view) const;
  std::string GetCommonPageHideStatDetails(const ADatingAppPage* view, const std::optional<DatingApp::ButtonModel>& button) const;
  std::string GetHideStatDataByPopupType(const ADatingAppPage& popupView) const;
  std::string GetProfilesPageHideStatDetails(const Network::MatchedProfileData* profile) const;
  static std::string GetProfilePageDetails(const std::vector<Network::MatchedProfileData>& profiles);
  // Not a matched-players, popup or sign-in page.
  static bool IsCommonPageView(const ADatingAppPage& view);

 private:
  Vorl::PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl::UI::DatingAppScreen
