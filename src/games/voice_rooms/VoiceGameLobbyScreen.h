#pragma once
// The voice game's lobby: three room tabs (Explore with the hot rooms, All with the popular rooms,
// Related with the player's own room and the recent rooms), each a virtualising list that asks
// the voice-game controller for its next page when it is scrolled near its end. A tap on a room
// enters it.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Geometry.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "games/voice_rooms/VoiceGameLobbyProfilePanel.h"
#include "games/voice_rooms/VoiceGameLobbySlider.h"
#include "games/voice_rooms/VoiceGameLobbyTabs.h"
#include "games/voice_rooms/VoiceGameMyRoom.h"
#include "games/voice_rooms/VoiceGameLobbyWidgets.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl {

class ISpeakersRoomToasts;
class ProceduralUIController;
namespace Config {
class ModulesController;
}
namespace Widgets {
class HorizontalPager;
}
struct SpeakersRoomIdData;
namespace Network::Events {
struct VoiceGameGlobalGiftNotificationEvent;
}


// The place the lobby was opened from (its lists are loaded), rooms to show as they stand, the
// footer tab to show, or a room tab to show on the home panel.
// Opened from a procedural home screen: the lobby starts on its home tab with the procedural
// bottom bar in place of its own.
struct VoiceGameLobbyProceduralFooter {
  std::string plc;
};
using VoiceGameLobbyParameter = std::variant<std::string, std::vector<Config::SpeakersRoomShort>, VoiceGameFooterPanelTab, VoiceGameLobbyTab,
                                             VoiceGameLobbyProceduralFooter>;

// The procedural controller the app gives the screens that host procedural blocks; none in the
// gallery or while the links are gone.
ProceduralUIController* VoiceGameLobbyProceduralController(const UI::AppLinks* links);

class VoiceGameLobbyScreenView;
class VoiceGameLobbyScreen : public UI::AScreenWith<VoiceGameLobbyParameter, VoiceGameLobbyScreenView> {
 public:
  VORL_UI_MODEL(VoiceGameLobbyScreen)
  static constexpr const char* PLACE_STAT = "voice_game_lobby_screen";
  bool destroyingOnHide() const override { return false; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  VoiceGameController* voiceGameController() const;
  std::shared_ptr<Config::SpeakersRoomShort> myRoom() const;
  void OnRoomEnterPressed(int32_t roomId);
  // What the home panel is built from, anew at each call: the tabs' actions, the controller, the
  // configured hashtags, the own room, and the tasks button hidden under the procedural bottom bar.
  VoiceGameLobbyHomePanel::InitParameters GetHomePanelParameters();
  bool useProceduralFooter() const { return _useProceduralFooter; }
  // Without an own room the room list opens to create one; with one, that room opens.
  void OnMyRoomPressed();
  void GoToSpeakersRoomScreen(const SpeakersRoomIdData& roomData);
  void GoToSpeakersRoomSelectionScreenScreen(const std::string& myRoomStatName);
  // Every gift notice of the event becomes a toast.
  void OnGlobalNotification(const Network::Events::VoiceGameGlobalGiftNotificationEvent& event);
  void GoToBottleGame();
  // The task screen, its first page, with the lobby as its place.
  void OpenTasksScreen();
  // The bank with the lobby's place, or the notice that the store has not started.
  void GoToCoinsShop();
  void OpenDialogsScreen();
  const VoiceRoomsCollaborators* links() const;
  // A slide of the All tab: the event's dialog, the hall of fame, the coin shop or the value offer.
  void OnSlidePressed(VoiceGameSlideType type);
  // A module update naming the sliders rebuilds the slider.
  void OnModulesUpdated(const std::vector<std::string>& moduleTypes);

 private:
  // The voice game's gift notices become toasts while the lobby shows.
  void ListenToGiftNotices(bool listen);
  VoiceGameController* _giftNoticesFrom = nullptr;
  uint64_t _giftNotices = 0;
  bool _useProceduralFooter = false;
  Config::ModulesController* _modulesFrom = nullptr;
  uint64_t _modulesUpdates = 0;
};

class VoiceGameLobbyScreenView : public UI::AScreenView<VoiceGameLobbyScreen> {
 public:
  // The footer starts on `tab`.
  void Initialize(VoiceGameFooterPanelTab tab);
  // The home panel for Home, the game centre for GameCenter; Dialogs opens the messages and
  // leaves Home as the tab to come back to. A tab other than the current one is counted.
  void FooterPanelOnTabSelected(VoiceGameFooterPanelTab tab);
  VoiceGameFooterPanelTab footerTab() const { return _footerTab; }
  VoiceGameFooterPanel* footerPanel() const { return _footerPanel; }
  VoiceGameGameCenterPanel* gameCenter() const { return _gameCenter; }
  VoiceGameLobbyProfilePanel* profilePanel() const { return _profilePanel; }
  // Rebuilds the profile tab's actions and values.
  void UpdateProfilePanel();
  VoiceGameTopPanel* topPanel() const { return _topPanel; }
  VoiceGameLobbyWidgetsPanel* widgetsPanel() const { return _widgetsPanel; }
  VoiceGameLobbySlider* slider() const { return _slider; }
  // The All tab's slides from the current configuration.
  void UpdateSlider();
  void SelectTab(VoiceGameLobbyTab tab);
  // A room tab the next initialisation selects after the home panel's own first selection (the
  // All tab); without one the lobby shows the All tab.
  void SetCurrentTab(VoiceGameLobbyTab tab) { _askedTab = tab; }
  VoiceGameLobbyTab currentTab() const { return _currentTab; }
  // Rooms as they stand in every list, loading nothing.
  void ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  // Clears every list, so the next showing loads them anew.
  void ClearTabs();
  // The list a tab shows now: Explore the hot rooms; All the popular rooms on its first page and
  // the recommended on its second; Related the recent rooms, then the rooms the player follows.
  VoiceGameController::RoomList CurrentListOf(VoiceGameLobbyTab tab) const;
  // A paged tab turned to `page`: that page's list loads once per showing.
  void OnPageChanged(VoiceGameLobbyTab tab, int page);
  // The hashtags switched on or off reload the hot rooms from their first page.
  void OnTagsChanged();
  VoiceGameHashTagPanel* hashTagPanel() const;
  VoiceGameRoomGridAdapter* GridOf(VoiceGameController::RoomList list) const;
  bool isLoaded(VoiceGameController::RoomList list) const;
  int pageOf(VoiceGameLobbyTab tab) const;
  VoiceGameLobbyHomePanel* homePanel() const { return _homePanel; }
  // Unsubscribes the pagers (the lobby hides).
  void Clear();
  // The lobby hides: the pagers, the footer's handler and its dot controller go.
  void OnHide();
  // With a controller the lobby's own footer hides and the procedural bottom bar is built in its
  // place; without one the lobby's footer shows again.
  void UseProceduralFooter(ProceduralUIController* controller);
  bool proceduralFooterShown() const { return _proceduralFooterShown; }

 private:
  VORL_PART(VoiceGameLobbyHomePanel, _homePanel);
  VORL_OPTIONAL_PART(VoiceGameGameCenterPanel, _gameCenter);
  VORL_OPTIONAL_PART(VoiceGameLobbyProfilePanel, _profilePanel);
  VORL_OPTIONAL_PART(VoiceGameFooterPanel, _footerPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeFooterContainer);
  bool _proceduralFooterShown = false;
  VORL_OPTIONAL_PART(VoiceGameTopPanel, _topPanel);
  VORL_OPTIONAL_PART(VoiceGameLobbyWidgetsPanel, _widgetsPanel);
  VORL_OPTIONAL_PART(VoiceGameLobbySlider, _slider);
  VoiceGameFooterPanelTab _footerTab = VoiceGameFooterPanelTab::Home;
  uint64_t _footerListener = 0;
  VORL_OPTIONAL_BUTTON(_popularPageButton, TurnPage(VoiceGameLobbyTab::All, 0));
  VORL_OPTIONAL_BUTTON(_recommendedPageButton, TurnPage(VoiceGameLobbyTab::All, 1));
  VORL_OPTIONAL_BUTTON(_recentPageButton, TurnPage(VoiceGameLobbyTab::Related, 0));
  VORL_OPTIONAL_BUTTON(_followingPageButton, TurnPage(VoiceGameLobbyTab::Related, 1));
  void TurnPage(VoiceGameLobbyTab tab, int page);
  AVoiceGameLobbyPagedTab* PagedTabOf(VoiceGameLobbyTab tab) const;
  VORL_BUTTON(_exploreTabButton, SelectTab(VoiceGameLobbyTab::Explore));
  VORL_BUTTON(_allTabButton, SelectTab(VoiceGameLobbyTab::All));
  VORL_BUTTON(_relatedTabButton, SelectTab(VoiceGameLobbyTab::Related));
  VORL_BUTTON(_myRoomButton, OnMyRoom());
  VORL_BUTTON(_backButton, OnBottle());
  // The player's coins in the top bar: a press opens the bank.
  VORL_OPTIONAL_BUTTON(_coinsButton, CoinsPanelPressed());
  void OnMyRoom();
  void OnBottle();
  void CoinsPanelPressed();

  VoiceGameLobbyTab _currentTab = VoiceGameLobbyTab::All;
  std::optional<VoiceGameLobbyTab> _askedTab;
};

}  // namespace Vorl
