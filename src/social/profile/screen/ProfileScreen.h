#pragma once
// The one screen that shows a player's full profile: the signed-in player's own and any other
// player's. The model resolves what it is opened with into a profile, records the visit, keeps the
// profiles walked through inside the screen (to an admirer and back), follows the events that
// change the shown profile, and carries the actions started from the profile.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/records/Profile.h"
#include "net/records/RelationsRecords.h"
#include "ui/framework/GiftShopTypes.h"
#include "ui/framework/Framework.h"

namespace Vorl::Network {
struct FileVorl;
namespace Events {
struct RoomUpdateLeaguePoints;
}
}  // namespace Vorl::Network

namespace Vorl {

class PlayerStats;
class ProfileScreenView;
class RelationsService;

// When the user comes back to a history entry, the admirers top opens again.
struct ProfileHistoryOpenParams {
  bool showTopAdmirersDialog = false;
};

// A profile left inside the screen.
struct ProfileHistory {
  std::shared_ptr<Profile> user;
  std::optional<ProfileHistoryOpenParams> openParams;
};

// The rich opening parameter. The player travels as a copy of the card: the screen's back
// history keeps the parameter long after the caller's view of the player is gone.
struct ProfileScreenShowParameters {
  std::shared_ptr<const ShortProfile> user;
  bool openGiftShop = false;
  std::string shopCategory;
};

// What the screen is opened with: a player to fetch, a full profile to show as it is, or an entry
// of the screen's own history.
using ProfileScreenParameter = std::variant<ProfileScreenShowParameters, std::shared_ptr<Profile>, ProfileHistory>;

class ProfileScreen : public UI::AScreenWith<ProfileScreenParameter, ProfileScreenView> {
 public:
  VORL_UI_MODEL(ProfileScreen)
  static constexpr const char* FROM_PLACE = "fromProfile";

  using ShowParameters = ProfileScreenShowParameters;
  // The user id a profile screen's parameter is about; none for anything else.
  static std::optional<uint64_t> UserIdOf(const std::any& parameter);

  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;

  // ---- Loading and history
  engine::Routine ReloadProfile(UI::ProgressStatePtr state, std::any parameter);
  engine::Routine LoadProfile(UI::ProgressStatePtr state, uint64_t userId);
  void ShowAnotherProfile(std::shared_ptr<const ShortProfile> player, std::optional<ProfileHistoryOpenParams> params);
  void ShowAnotherProfileWithAdmirersTopAfterReturn(std::shared_ptr<const ShortProfile> newUser);
  void CheckPreviousScreen();
  void ShowPreviousScreen();
  void AddGuest(uint64_t userId);
  void CheckProfileGifts(const Profile& profile);
  void OnTourPointsChanged(const Network::Events::RoomUpdateLeaguePoints& event);
  void CheckDatingRoutesQuestHint();

  // The profile shown now (none until the first load ends) and whether it is the player's own.
  const std::shared_ptr<Profile>& profile() const { return _profile; }
  bool IsMe(uint64_t userId) const;
  bool isMyProfile() const { return _profile && IsMe(_profile->userId); }
  size_t historyDepth() const { return _profilesHistory.size(); }

  bool isAchievementsEnabled() const;
  bool isEventContestGeoEnabled() const;
  bool isRelationshipEnabled() const;
  bool isGenAvatarsEnabled() const;
  bool isFollowersEnabled() const;
  bool isAboutEnabled() const;
  bool isFactsEnabled() const;
  bool isMessagesLockActive() const;
  bool isRoomTutorial() const;
  bool IsInContacts(uint64_t userId) const;
  bool hasContactsList() const;
  PlayerStats* playerStats() const;
  RelationsService* relationsService() const;
  // The signed-in player's own counts as the server last told them (none without the feature).
  std::shared_ptr<UserSubscriptionInfo> ownSubscriptionInfo() const;

  // ---- Actions
  void ShowSettingsScreen();
  void OpenPersonalDialog();
  void OpenComplainForm();
  void ShowPeekGuestsScreen();
  void ShowUserSubscriptionScreen();
  void GoToVipSystemScreen();
  void OpenWheelOfFortuneScreen();
  void ShowPetsScreen();
  void GoToAchievementsScreen();
  void GoToEventContestGeoScreen(uint32_t groupId);
  void OpenLoveHouseScreen();
  void OpenTopRelationshipUsersScreen();
  void OpenTargetWeddingScreen();
  void LinkSocialAccount();
  // The robber is offered on another player's profile with the module on and a league high enough.
  bool IsAllowRobberButton() const;
  void SendRobber(uint64_t userId);
  void SendRobberComfirmed(uint64_t userId);
  // Admiring the shown player for `cost` coins; the server takes them.
  // `answered` hears whether the courtship started (not when there is nothing to ask).
  void AdmireTryStart(int cost, std::function<void(bool)> answered = nullptr);
  // The own admirers top, in its dialog; a chosen admirer's profile opens with the way back to it.
  void GetAdmirersTop();
  void ShowAdmirersTop();
  const std::vector<ZivEriDuvu>& topAdmirers() const { return _topAdmirers; }
  void UnlockMessengerDialog();
  void SubscribeOnUser(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed);
  void DeleteSubscription(uint64_t userId, const std::string& userName, std::function<void()> onCompleted);
  void ToggleContacts();
  void AddToContacts(const Profile& profile);
  void DeleteFromContacts(const Profile& profile);
  void BlockUser();
  void AddToBlackList();
  void OnEditAboutPressed();
  void OnEditFactsPressed();
  void OpenPhotoGalleryDialog(int index);
  // The shop for the shown profile; the callbacks hear of the gifts bought and of a send that
  // failed after it was shown.
  void ShowGiftsAndCollectionsShop(const std::string& placeFrom, GiftsSentCallback onGiftsSent,
                                   GiftsSentCallback onGiftsSendFailed, const std::string& category);
  // The change-photo flow of the own profile.
  void ChangePhoto();
  // The picture from the login network's albums, from the device gallery, or a choice of both.
  void ChangePhotoImpl();
  void ShowPhotoAlbumsScreen();
  void ShowPhotoSelectDialog();
  void GetPhotoFromGallery();
  engine::Routine SendPhoto(Network::FileVorl photoData, bool isGifData);
  engine::Routine UpdatePhotoTask();
  // The change-photo dialog's end: the own profile is read again.
  void UpdatePhoto(bool isDefault);

 private:
  void Subscribe();
  void Unsubscribe();
  void ReloadUnderLoadingScreen(std::any parameter);
  void ShowErrors(int32_t errorType) const;
  // "me", or the shown player's love-house partners as comma-joined ids.
  std::string LoveHouseStatisticValue(bool mine) const;

  std::shared_ptr<Profile> _profile;
  std::vector<ProfileHistory> _profilesHistory;
  std::optional<std::string> _pendingGiftShop;
  // Each load takes the next number; a load that ends after a newer one has started is dropped,
  // so the profile on screen is always the one asked for last.
  uint64_t _loadGeneration = 0;
  // The last admirers top received, so that coming back from an admirer shows it again.
  std::vector<ZivEriDuvu> _topAdmirers;
  bool _subscribed = false;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
