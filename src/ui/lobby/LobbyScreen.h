#pragma once
// The lobby, the home screen between rooms. The model refreshes the view's counters when the
// lobby shows, runs the show-time dialog checks, follows the feature controllers and the
// "widget.change" push while it is shown, and offers the navigation that the view's buttons call.
// `LobbyScreenBase<T>` serves every lobby (the main one and the mini-games one); `LobbyScreen` is
// the main lobby.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/RoomStateRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/lobby/LobbyCollaborators.h"

namespace Vorl::RX {
template <class T>
class ReadOnlyReactiveProperty;
}

namespace Vorl::Network::Events {
struct ChangeWidget;
}

namespace Vorl {
class Profile;
}  // namespace Vorl

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::UI {

using Widgets::PlayerIcon;
class LobbyScreenView;

// What every lobby model offers its view.
class IScreenLobbyViewModel {
 public:
  virtual ~IScreenLobbyViewModel() = default;
  virtual bool IsRelationsLobbyButtonAvailable() const = 0;
  virtual bool IsRelationsWidgetAvailable() const = 0;
  virtual bool IsMentorsLobbyButtonAvailable() const = 0;
  virtual void GoToDialogsList() = 0;
  virtual void GoToUserSubscriptionsScreen() = 0;
  virtual void GoToContacts() = 0;
  virtual void GoToGuests() = 0;
  virtual void GoToWheelScreen() = 0;
  virtual void GoToLoveHouse() = 0;
  virtual void GoToWedding() = 0;
  virtual void GoToMyProfile() = 0;
  virtual void GoToInventoryScreen() = 0;
  virtual void GoToVipScreen() = 0;
  virtual void GoToAlbumsScreen() = 0;
  virtual void GoToFreeMentorsScreen() = 0;
  virtual void GoToMastersScreen() = 0;
  virtual void GoToRelationsScreen() = 0;
  virtual void ShowSettingsScreen() = 0;
  virtual void GoToClanSearchScreen() = 0;
  virtual void GoToRatingsScreen() = 0;
  virtual void GoToHallOfFameScreen() = 0;
  virtual void GoToPets(const std::string& place) = 0;
  virtual void GoToCoinsShop(const std::string& fromPlace) = 0;
  virtual void GoToVipSystemScreen(const std::string& placeFrom) = 0;
  virtual void GoToClanScreen(const std::string& placeFrom) = 0;
  virtual void ShowMagicBoxDialog(const std::string& place, bool needUpdateTime) = 0;
  virtual void OpenTasksList(std::any buttonCanvas) = 0;
  virtual void SendToDTutorialCompleted(int hintType) = 0;
};

// The model half every lobby shares; the view type only types `_view()`.
class LobbyScreenModel : public IScreenLobbyViewModel {
 public:
  static constexpr const char* _placeStatistic = "fromMeta";

  bool IsRelationsLobbyButtonAvailable() const override;
  bool IsRelationsWidgetAvailable() const override;
  bool IsMentorsLobbyButtonAvailable() const override;
  void GoToDialogsList() override;
  void GoToUserSubscriptionsScreen() override;
  void GoToContacts() override;
  void GoToGuests() override;
  void GoToWheelScreen() override;
  void GoToLoveHouse() override;
  void GoToWedding() override;
  void GoToMyProfile() override;
  void GoToInventoryScreen() override;
  void GoToVipScreen() override;
  void GoToAlbumsScreen() override;
  void GoToFreeMentorsScreen() override;
  void GoToMastersScreen() override;
  void GoToRelationsScreen() override;
  void ShowSettingsScreen() override;
  void GoToClanSearchScreen() override;
  void GoToRatingsScreen() override;
  void GoToHallOfFameScreen() override;
  void GoToPets(const std::string& place) override;
  void GoToCoinsShop(const std::string& fromPlace) override;
  void GoToVipSystemScreen(const std::string& placeFrom) override;
  void GoToClanScreen(const std::string& placeFrom) override;
  void ShowMagicBoxDialog(const std::string& place, bool needUpdateTime) override;
  void OpenTasksList(std::any buttonCanvas) override;
  void SendToDTutorialCompleted(int hintType) override;

  // Screens and dialogs by name, through the facade (or the links' stand-ins in tests).
  static void OpenScreenNamed(const std::string& name, std::any parameter = {});
  static void OpenDialogNamed(const std::string& name, std::any parameter = {});

  bool IsShowMentorHint() const;
  // The mentors service has statistics: the mentor screens and counts use them.
  bool IsMentorsStatisticEnabled() const;
  void SetMentorsHintShown();
  bool IsTodIntroTutorialAvailable() const;
  void GoToRoom(bool bottleVoiceRoom, RoomPlayTypeEnum roomPlayType);

  // The shared record the screen framework hands the model; none in the gallery, where the
  // lobby shows its sample without features.
  virtual const LobbyCollaborators* lobbyGame() const = 0;

  // Live registrations of the show (tests).
  size_t subscriptionCount() const { return _subscriptions.size(); }
  bool isFollowingWidgetChange() const { return _widgetChangeListening; }

 protected:
  virtual IScreenLobbyView* lobbyView() const = 0;
  // The lobby's own step of a show, before its checks; false skips the checks (a gallery sample).
  virtual bool OnLobbyShowing() { return true; }
  // The show's steps, in their order; they finish within one step.
  void RunShowing();
  void RunHiding();

 private:
  void CheckAlbumsBtn();
  void DisableAlbums();
  void TryUpdateClanButton(int64_t userId);
  void UpdateRelationsCount(int count);
  void UpdateRelationButtonState(int amountToUnlock);
  void UpdateMentorsButton(int amount);
  void CheckTodIntroAndProfileUpdate();
  void OnChangeWidgetReceived(const Network::Events::ChangeWidget& data);
  // A registration of this show, removed by the hide.
  template <class... A, class F>
  void Follow(Utils::Event<A...>& event, F handler);
  // Calls at once with the current value, then on each change, until the hide.
  void Observe(const RX::ReadOnlyReactiveProperty<int>& value, std::function<void(const int&)> handler);

  std::vector<std::function<void()>> _subscriptions;
  // The record's lifetime: its controllers' events are left alone once it is gone.
  std::weak_ptr<char> _gameLife;
  bool _widgetChangeListening = false;
  bool _isMentorsHintWasShown = false;
};

template <class T>
class LobbyScreenBase : public AScreenViewModel<T>, public LobbyScreenModel {
 public:
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override {
    if (OnLobbyShowing()) RunShowing();
    if (state) state->Complete();
    co_return;
  }
  engine::Routine OnHiding(ProgressStatePtr state) override {
    RunHiding();
    co_return;
  }

 public:
  const LobbyCollaborators* lobbyGame() const override { return LobbyCollaborators::Of(this->_links); }

 protected:
  IScreenLobbyView* lobbyView() const override { return this->_view(); }
};

// The profile facts the main lobby shows, read from the player state (or the gallery's sample).
struct LobbyScreenFacts {
  std::string name;
  uint64_t coins = 0;
  uint32_t level = 0;
  std::string photoUrl;
};

class LobbyScreen : public AScreenWith<LobbyScreenFacts, LobbyScreenView, LobbyScreenBase<LobbyScreenView>> {
 public:
  VORL_UI_MODEL(LobbyScreen)
  ~LobbyScreen() override;
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(ProgressStatePtr state) override;

  void ShowEventContestDialog();
  void ShowWinStreakDialog(const std::string& plc);
  void ShowEventGallery(const std::string& plc);
  void ShowLeaguePass(const std::string& place);
  void GoToTripleOffer(const std::string& place);
  void ShowGiftsAndCollectionsShopForUsers(const std::string& placeFrom);
  void GoToLeagueScreen(const std::string& placeFrom);
  void GoToContestScreen(const std::string& placeFrom);
  void ShowMagicVorlPromo();
  using LobbyScreenModel::GoToVipScreen;
  void GoToVipScreen(const std::string& place);
  void GoToVorlPass(const std::string& placeFrom, bool fromSlider);
  void GoToSpeakersRoomSelection();
  void ShowRewardedAds();
  void OnSaleSlideScroll(int tab);
  void ShowRelationsSummary();

  using Facts = LobbyScreenFacts;
  const Facts& facts() const { return _facts; }
  // Shown with the gallery's sample facts rather than the player state.
  bool isSample() const { return _sample; }
  static Facts ReadPlayer();

 protected:
  // Sample facts: the gallery's, shown instead of the player state's.
  void OnParameter(const Facts& sample) override;
  bool OnLobbyShowing() override;

 private:
  // A new player's real record arrives after start-up: the lobby follows the player state.
  void Follow();
  void Unfollow();
  void Refresh();
  Facts _facts;
  bool _sample = false;
  uint64_t _profileSubscription = 0;
  uint64_t _moneySubscription = 0;
};

}  // namespace Vorl::UI
