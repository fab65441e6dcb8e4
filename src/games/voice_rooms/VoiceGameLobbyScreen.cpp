#include "games/voice_rooms/VoiceGameLobbyScreen.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(VoiceGameLobbyScreen, "VoiceGameLobbyScreen", VoiceGameLobbyScreenView)

namespace {
std::vector<Config::SpeakersRoomShort> VoiceLobbyGalleryRooms() {
  std::vector<Config::SpeakersRoomShort> rooms;
  const char* titles[] = {"Evening talks", "<b>Music</b> & chill", "Поговорим 🎙️", "A room with a very long title that does not fit"};
  int id = 1;
  for (const char* title : titles) {
    Config::SpeakersRoomShort r;
    r.roomId = id;
    r.title = title;
    r.userCount = 4 * id++;
    rooms.push_back(r);
  }
  return rooms;
}
}  // namespace

VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "default", [] { return std::any(VoiceGameLobbyParameter{VoiceLobbyGalleryRooms()}); })

namespace {
void VoiceLobbyOpen(const std::string& name, std::any parameter) {
  VoiceRoomsOpenScreen("VoiceGameLobbyScreen", name, std::move(parameter));
}
}  // namespace

// ---- Rooms

void VoiceGameRoomItemView::Initialize(const Config::SpeakersRoomShort& data,
                                       std::function<void(const Config::SpeakersRoomShort&)> itemPressed) {
  auto* root = sceneObject();
  Widgets::BindPart(_title, root, "_title");
  Widgets::BindPart(_userCount, root, "_userCount");
  Widgets::BindPart(_button, root, "_button");
  if (_title) _title->SetText(data.title);
  if (_userCount) _userCount->SetText(std::to_string(data.userCount));
  if (!_button) return;
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener([data, itemPressed = std::move(itemPressed)] {
    if (itemPressed) itemPressed(data);
  });
}

void VoiceGameRoomGridAdapter::Initialize(std::function<void(const Config::SpeakersRoomShort&)> onRoomEnter,
                                          std::function<void()> onBottomReached) {
  Initialization(std::move(onRoomEnter));
  _onBottomReached = std::move(onBottomReached);
  _bottomReachedFired = false;
}

void VoiceGameRoomGridAdapter::SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  ClearData();
  SetData(rooms);
  _bottomReachedFired = false;
}

void VoiceGameRoomGridAdapter::AppendRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  if (rooms.empty()) return;
  InsertItemsAtEnd(rooms);
  _bottomReachedFired = false;
}

void VoiceGameRoomGridAdapter::OnScrollPositionChanged(double normPos) {
  // 1 at the start, 0 at the end: within 5 % of the end the next page is asked for, once.
  if (count() == 0 || _bottomReachedFired || normPos > 0.05) return;
  _bottomReachedFired = true;
  if (_onBottomReached) _onBottomReached();
}

void VoiceGameRoomGridAdapter::LateStep() {
  SimpleBaseOsaListAdapter::LateStep();
  if (_list && sceneObject()->isActiveInTree()) OnScrollPositionChanged(_list->normalizedPosition());
}

// ---- Screen

engine::Routine VoiceGameLobbyScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  _parameter = std::string();
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  ListenToGiftNotices(true);
  auto* view = _view();
  if (!view) co_return;
  view->Initialize();
  if (const auto* rooms = std::get_if<std::vector<Config::SpeakersRoomShort>>(&_parameter)) view->ShowRooms(*rooms);
}

engine::Routine VoiceGameLobbyScreen::OnHiding(UI::ProgressStatePtr state) {
  ListenToGiftNotices(false);
  co_await AScreenWith::OnHiding(std::move(state));
}

void VoiceGameLobbyScreen::ListenToGiftNotices(bool listen) {
  if (_giftNoticesFrom) _giftNoticesFrom->onGlobalNotification.RemoveRegistration(_giftNotices);
  _giftNoticesFrom = nullptr;
  _giftNotices = 0;
  VoiceGameController* controller = listen ? voiceGameController() : nullptr;
  if (!controller) return;
  _giftNoticesFrom = controller;
  _giftNotices = controller->onGlobalNotification.Add(
      [self = std::weak_ptr<UI::IScreenViewModel>(weak_from_this()), this](const Network::Events::VoiceGameGlobalGiftNotificationEvent& event) {
        if (!self.expired()) OnGlobalNotification(event);
      });
}

void VoiceGameLobbyScreen::OnGlobalNotification(const Network::Events::VoiceGameGlobalGiftNotificationEvent& event) {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  ISpeakersRoomToasts* toasts = links && links->speakersRoomController ? links->speakersRoomController->inGameNotificationController() : nullptr;
  if (toasts) toasts->ShowVoiceGameGlobalGift(&event.notifies);
}

VoiceGameController* VoiceGameLobbyScreen::voiceGameController() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->voiceGameController : nullptr;
}

std::shared_ptr<Config::SpeakersRoomShort> VoiceGameLobbyScreen::myRoom() const {
  auto* controller = voiceGameController();
  return controller ? controller->myRoom() : nullptr;
}

void VoiceGameLobbyScreen::OnRoomEnterPressed(int32_t roomId) { GoToSpeakersRoomScreen(SpeakersRoomIdData{roomId, PLACE_STAT}); }

void VoiceGameLobbyScreen::OnMyRoomPressed() {
  if (auto room = myRoom()) {
    GoToSpeakersRoomScreen(SpeakersRoomIdData{room->roomId, "myRoom"});
    return;
  }
  GoToSpeakersRoomSelectionScreenScreen("myRoom");
}

void VoiceGameLobbyScreen::GoToSpeakersRoomScreen(const SpeakersRoomIdData& roomData) {
  VoiceLobbyOpen("SpeakersRoomScreen", std::any(roomData));
}

void VoiceGameLobbyScreen::GoToSpeakersRoomSelectionScreenScreen(const std::string& myRoomStatName) {
  // Without an own room the player makes one: the room list opens on its creation panel alone.
  VoiceLobbyOpen("SpeakersRoomSelectionScreen", std::any(SpeakersRoomSelectionShowParameters{true, myRoomStatName}));
}

void VoiceGameLobbyScreen::GoToBottleGame() {
  Statistic::Send("game_center_screen_button_click", "bottle_game", PLACE_STAT);
  VoiceLobbyOpen("LobbyScreen", {});
}

// ---- View

void VoiceGameLobbyScreenView::Initialize() {
  for (bool& loaded : _loaded) loaded = false;
  auto self = weak<VoiceGameLobbyScreenView>();
  for (auto tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related}) {
    VoiceGameRoomGridAdapter* grid = GridOf(tab);
    if (!grid) continue;
    grid->Initialize(
        [self](const Config::SpeakersRoomShort& room) {
          if (auto* v = self.get())
            if (auto* m = v->_viewModel()) m->OnRoomEnterPressed(room.roomId);
        },
        [self, tab] {
          if (auto* v = self.get()) v->LoadList(tab, false);
        });
  }
  auto* model = _viewModel();
  auto room = model ? model->myRoom() : nullptr;
  if (_myRoomTitle) _myRoomTitle->SetText(room ? room->title : std::string("Create your room"));
  SelectTab(_currentTab);
}

void VoiceGameLobbyScreenView::ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  for (auto tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related}) {
    _loaded[static_cast<int>(tab)] = true;
    if (auto* grid = GridOf(tab)) grid->SetRooms(rooms);
  }
}

void VoiceGameLobbyScreenView::ClearTabs() {
  for (bool& loaded : _loaded) loaded = false;
  for (auto tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related})
    if (auto* grid = GridOf(tab)) grid->SetRooms({});
}

void VoiceGameLobbyScreenView::SelectTab(VoiceGameLobbyTab tab) {
  if (tab != _currentTab) {
    static const char* kTabNames[] = {"explore", "all", "related"};
    Statistic::Send("voice_game_lobby_screen_open", kTabNames[static_cast<int>(tab)], VoiceGameLobbyScreen::PLACE_STAT);
  }
  _currentTab = tab;
  if (_exploreTab) _exploreTab->SetActive(tab == VoiceGameLobbyTab::Explore);
  if (_allTab) _allTab->SetActive(tab == VoiceGameLobbyTab::All);
  if (_relatedTab) _relatedTab->SetActive(tab == VoiceGameLobbyTab::Related);
  LazyInit(tab);
}

void VoiceGameLobbyScreenView::LazyInit(VoiceGameLobbyTab tab) {
  if (_loaded[static_cast<int>(tab)]) return;
  LoadList(tab, true);
}

VoiceGameRoomGridAdapter* VoiceGameLobbyScreenView::GridOf(VoiceGameLobbyTab tab) const {
  switch (tab) {
    case VoiceGameLobbyTab::Explore: return _hotGridAdapter;
    case VoiceGameLobbyTab::All: return _popularGridAdapter;
    case VoiceGameLobbyTab::Related: return _recentGridAdapter;
  }
  return nullptr;
}

void VoiceGameLobbyScreenView::LoadList(VoiceGameLobbyTab tab, bool isClearData) {
  auto* model = _viewModel();
  VoiceGameController* controller = model ? model->voiceGameController() : nullptr;
  if (!controller) return;
  auto self = weak<VoiceGameLobbyScreenView>();
  // A first page shows the controller's whole list; a later one is appended.
  auto loaded = [self, tab, controller](const std::vector<Config::SpeakersRoomShort>& rooms, bool isFirst) {
    auto* v = self.get();
    if (!v) return;
    VoiceGameRoomGridAdapter* grid = v->GridOf(tab);
    if (!grid) return;
    if (!isFirst) {
      grid->AppendRooms(rooms);
      return;
    }
    const VoiceGameRoomListOffsetData* held = tab == VoiceGameLobbyTab::Explore ? controller->hotRoomList()
                                              : tab == VoiceGameLobbyTab::All   ? controller->popularRoomList()
                                                                                : controller->recentRoomList();
    grid->SetRooms(held ? held->rooms : std::vector<Config::SpeakersRoomShort>{});
    v->_loaded[static_cast<int>(tab)] = true;
  };
  if (isClearData)
    if (auto* grid = GridOf(tab)) grid->SetRooms({});
  switch (tab) {
    case VoiceGameLobbyTab::Explore: controller->GetHotRooms(loaded, {}, isClearData); break;
    case VoiceGameLobbyTab::All: controller->GetPopularRooms(loaded, isClearData); break;
    case VoiceGameLobbyTab::Related: controller->GetRecentRooms(loaded, isClearData); break;
  }
}

void VoiceGameLobbyScreenView::OnMyRoom() {
  if (auto* m = _viewModel()) m->OnMyRoomPressed();
}

void VoiceGameLobbyScreenView::OnBottle() {
  if (auto* m = _viewModel()) m->GoToBottleGame();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVoiceGameLobbyViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameRoomItemView>("VoiceGameRoomItemView");
  engine::ComponentRegistry::Register<Vorl::VoiceGameRoomGridAdapter>("VoiceGameRoomGridAdapter");
  return true;
}();
}  // namespace
