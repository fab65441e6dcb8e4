#pragma once
// The voice game's lobby: three room tabs (Explore with the hot rooms, All with the popular rooms,
// Related with the player's own room and the recent rooms), each a virtualising list that asks
// the voice-game controller for its next page when it is scrolled near its end. A tap on a room
// enters it.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class VoiceGameController;
class ISpeakersRoomToasts;
struct SpeakersRoomIdData;
namespace Network::Events {
struct VoiceGameGlobalGiftNotificationEvent;
}

class VoiceGameRoomItemView : public engine::Component, public Widgets::IItemView<Config::SpeakersRoomShort> {
 public:
  void Initialize(const Config::SpeakersRoomShort& data, std::function<void(const Config::SpeakersRoomShort&)> itemPressed) override;

 private:
  engine::Text* _title = nullptr;
  engine::Text* _userCount = nullptr;
  engine::Button* _button = nullptr;
};

// One room list: its rooms and, once the list stands within 5 % of its end, one call of the
// bottom-reached action until more rooms arrive.
class VoiceGameRoomGridAdapter : public Widgets::SimpleBaseOsaListAdapter<Config::SpeakersRoomShort> {
 public:
  void Initialize(std::function<void(const Config::SpeakersRoomShort&)> onRoomEnter, std::function<void()> onBottomReached);
  // Replaces the rooms.
  void SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  void AppendRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  void OnScrollPositionChanged(double normPos);

 protected:
  void LateStep() override;

 private:
  std::function<void()> _onBottomReached;
  bool _bottomReachedFired = false;
};

enum class VoiceGameLobbyTab { Explore = 0, All = 1, Related = 2 };

// The place the lobby was opened from (its lists are loaded), or rooms to show as they stand.
using VoiceGameLobbyParameter = std::variant<std::string, std::vector<Config::SpeakersRoomShort>>;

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
  // Without an own room the room list opens to create one; with one, that room opens.
  void OnMyRoomPressed();
  void GoToSpeakersRoomScreen(const SpeakersRoomIdData& roomData);
  void GoToSpeakersRoomSelectionScreenScreen(const std::string& myRoomStatName);
  // Every gift notice of the event becomes a toast.
  void OnGlobalNotification(const Network::Events::VoiceGameGlobalGiftNotificationEvent& event);
  void GoToBottleGame();

 private:
  // The voice game's gift notices become toasts while the lobby shows.
  void ListenToGiftNotices(bool listen);
  VoiceGameController* _giftNoticesFrom = nullptr;
  uint64_t _giftNotices = 0;
};

class VoiceGameLobbyScreenView : public UI::AScreenView<VoiceGameLobbyScreen> {
 public:
  void Initialize();
  void SelectTab(VoiceGameLobbyTab tab);
  VoiceGameLobbyTab currentTab() const { return _currentTab; }
  // Rooms as they stand in every list, loading nothing.
  void ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  // Clears every list, so the next showing loads them anew.
  void ClearTabs();

 private:
  VORL_PART(VoiceGameRoomGridAdapter, _hotGridAdapter);
  VORL_PART(VoiceGameRoomGridAdapter, _popularGridAdapter);
  VORL_PART(VoiceGameRoomGridAdapter, _recentGridAdapter);
  VORL_PART(engine::SceneObject, _exploreTab);
  VORL_PART(engine::SceneObject, _allTab);
  VORL_PART(engine::SceneObject, _relatedTab);
  VORL_OPTIONAL_PART(engine::Text, _myRoomTitle);
  VORL_BUTTON(_exploreTabButton, SelectTab(VoiceGameLobbyTab::Explore));
  VORL_BUTTON(_allTabButton, SelectTab(VoiceGameLobbyTab::All));
  VORL_BUTTON(_relatedTabButton, SelectTab(VoiceGameLobbyTab::Related));
  VORL_BUTTON(_myRoomButton, OnMyRoom());
  VORL_BUTTON(_backButton, OnBottle());
  void OnMyRoom();
  void OnBottle();
  void LazyInit(VoiceGameLobbyTab tab);
  void LoadList(VoiceGameLobbyTab tab, bool isClearData);
  VoiceGameRoomGridAdapter* GridOf(VoiceGameLobbyTab tab) const;

  VoiceGameLobbyTab _currentTab = VoiceGameLobbyTab::Explore;
  bool _loaded[3] = {};
};

}  // namespace Vorl
