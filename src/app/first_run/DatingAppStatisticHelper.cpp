/*
 * Builds the JSON details for page answers from the page view, the pressed button and the player
 * state. On show, only the matched-players page has details. On leaving, the page type decides:
 * common pages give a record of defaults, sign-in the button's type, and popups a result by popup
 * kind. The matched-players page has its own method for leaving, as it needs the chosen player.
 */
#include "app/first_run/DatingAppStatisticHelper.h"

#include "app/first_run/DatingAppPages.h"
#include "core/mapping/RecordImpl.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"

namespace Vorl::UI::DatingAppScreen {

VORL_RECORD_IMPL(ActionResult, ActionDetails, PageHideStatsData, MatchedProfileStatData, MatchedProfilesStatData)

using DatingApp::PageType;

namespace {
// A view without a model counts as a single-button page, and so as a common one.
PageType TypeOf(const ADatingAppPage& view) {
  const auto& model = view.GetPageModel();
  return model ? model->GetPageType() : PageType::SingleButton;
}
}  // namespace

bool DatingAppStatisticHelper::IsCommonPageView(const ADatingAppPage& view) {
  const PageType type = TypeOf(view);
  return type != PageType::Profiles && type != PageType::Popup && type != PageType::Auth;
}

std::string DatingAppStatisticHelper::GetProfilePageDetails(const std::vector<Network::MatchedProfileData>& profiles) {
  MatchedProfilesStatData data;
  for (size_t i = 0; i < profiles.size(); ++i) {
    const auto& p = profiles[i];
    // A player without a profile keeps the place in the list with user id 0, so the ids still
    // match the positions shown: the third player has id 2.
    data.profiles.push_back({static_cast<int32_t>(i), p.profile ? p.profile->userId : 0, p.roomId, p.matchPercent});
  }
  return Records::WriteJson(data);
}

std::string DatingAppStatisticHelper::GetPageShowStatDetailsByPageView(const ADatingAppPage* view) const {
  // The cast of a null view gives null, so no view and a view of another kind both end in an empty
  // text.
  if (auto* profiles = dynamic_cast<const ProfilesPageView*>(view)) return GetProfilePageDetails(profiles->GetProfilesData());
  return {};
}

std::string DatingAppStatisticHelper::GetCommonPageHideStatDetails(const ADatingAppPage* view,
                                                                   const std::optional<DatingApp::ButtonModel>& button) const {
  if (!view) return {};
  if (IsCommonPageView(*view)) return Records::WriteJson(PageHideStatsData{});
  switch (TypeOf(*view)) {
    case PageType::Auth: {
      // Sign-in left without a button has no action to name, so the text is empty.
      if (!button) return {};
      PageHideStatsData data;
      data.actionResult.actionName = Records::EnumName(button->type);
      return Records::WriteJson(data);
    }
    case PageType::Popup: return GetHideStatDataByPopupType(*view);
    // The matched-players page ends here, since the chosen player is not known in this method.
    default: return {};
  }
}

std::string DatingAppStatisticHelper::GetHideStatDataByPopupType(const ADatingAppPage& popupView) const {
  auto* view = dynamic_cast<const PopupPageView*>(&popupView);
  auto model = std::dynamic_pointer_cast<DatingApp::PopupPageModel>(popupView.GetPageModel());
  // Both are needed: the kind comes from the model, the photo results from the view.
  if (!view || !model) return {};
  PageHideStatsData data;
  switch (model->pagePopupType) {
    case DatingApp::PagePopupType::Name:
      // The name and age come from the player state, not the popup, so they are whatever that
      // state holds at the time of this call.
      data.nameConfirmed = _playerStats ? _playerStats->profile().firstName : std::string();
      break;
    case DatingApp::PagePopupType::Age:
      data.ageConfirmed = _playerStats ? _playerStats->profile().age : 0;
      break;
    case DatingApp::PagePopupType::Photo:
      data.actionResult.actionName = view->isDefault() ? "skipped" : "uploaded";
      break;
    case DatingApp::PagePopupType::PhotoVerification:
      data.actionResult.actionName = view->actionResult();
      data.successfulVerifications = view->successfulVerifications();
      data.unsuccessfulVerifications = view->unsuccessfulVerifications();
      break;
    default: return {};
  }
  return Records::WriteJson(data);
}

// Null means that the page was left without choosing a player, which gives a record of defaults. A
// player with user id 9103 in room 703 gives the details "703" and the selected user 9103.
std::string DatingAppStatisticHelper::GetProfilesPageHideStatDetails(const Network::MatchedProfileData* profile) const {
  PageHideStatsData data;
  if (profile) {
    data.actionDetails.details = std::to_string(profile->roomId);
    data.selectedUserId = profile->profile ? profile->profile->userId : 0;
  }
  return Records::WriteJson(data);
}

}  // namespace Vorl::UI::DatingAppScreen
