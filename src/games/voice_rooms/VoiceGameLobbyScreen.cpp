/*
 * Runs the voice-game lobby as a screen, which opens other screens and listens for module updates
 * and gift notices while shown, and a view, which drives the home, game-centre, profile and footer
 * panels. OnShowing waits for the base class, subscribes, then initialises the view, which asks
 * the screen for the home panel's callbacks and hands them down. Presses come back through weak
 * references to the screen, while most profile actions call the statistics and openers directly.
 * OnHiding undoes the subscriptions and clears the view before the base class hides. The room
 * cell, room grid and hashtag filter are components defined here as well.
 */
#include "games/voice_rooms/VoiceGameLobbyScreen.h"

#include <utility>

#include "analytics/Statistic.h"
#include "data/config/ModulesConfig.h"
#include "data/config/ModulesController.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "net/records/VipRecords.h"
#include "ui/widgets/player/PlayerView.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameLobbyWidgets.h"
#include "games/voice_rooms/VoiceGameTasksScreen.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::HorizontalPager);
// The room cells' parts (the cells are declared with the lobby's tabs).
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(HashTagLineItemView);

VORL_SCREEN_RESOURCE(VoiceGameLobbyScreen, "VoiceGameLobbyScreen", VoiceGameLobbyScreenView)

namespace {
// Sample rooms for the gallery, with titles picked to strain the cell: markup and an ampersand,
// Cyrillic with an emoji, and one too long to fit.
std::vector<Config::SpeakersRoomShort> VoiceLobbyGalleryRooms() {
  std::vector<Config::SpeakersRoomShort> rooms;
  const char* titles[] = {"Evening talks", "<b>Music</b> & chill", "Поговорим 🎙️", "A room with a very long title that does not fit"};
  int id = 1;
  for (const char* title : titles) {
    Config::SpeakersRoomShort r;
    r.roomId = id;
    r.title = title;
    // The post-increment moves on after the id has been used for both fields, so rooms 1 to 4 get
    // 4, 8, 12 and 16 users.
    r.userCount = 4 * id++;
    rooms.push_back(r);
  }
  return rooms;
}
}  // namespace

// The samples differ in the type held by the parameter: rooms, a room tab or a footer tab.
// OnShowing tells them apart by that type.
VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "default", [] { return std::any(VoiceGameLobbyParameter{VoiceLobbyGalleryRooms()}); })
VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "all_tab", [] { return std::any(VoiceGameLobbyParameter{VoiceGameLobbyTab::All}); })
VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "explore_tab", [] { return std::any(VoiceGameLobbyParameter{VoiceGameLobbyTab::Explore}); })
VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "game_centre", [] { return std::any(VoiceGameLobbyParameter{VoiceGameFooterPanelTab::GameCenter}); })
VORL_GALLERY_SAMPLE(VoiceGameLobbyScreen, "profile", [] { return std::any(VoiceGameLobbyParameter{VoiceGameFooterPanelTab::Profile}); })

namespace {
void VoiceLobbyOpen(const std::string& name, std::any parameter) {
  VoiceRoomsOpenScreen("VoiceGameLobbyScreen", name, std::move(parameter));
}
}  // namespace

// ---- Rooms

void VoiceGameRoomItemView::Initialize(const Config::SpeakersRoomShort& data,
                                       std::function<void(const Config::SpeakersRoomShort&)> onRoomItemPressed) {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_title) _title->SetText(data.title);
  if (_userCount) _userCount->SetText(std::to_string(data.userCount));
  // Reloads only when the address differs from the cell's last one, so refreshing the same room
  // does not make its picture flicker. The address is remembered even if the picture is not
  // allowed, so a refused one is not tried again until it changes.
  if (_remoteRawImage && data.iconUrl != _iconUrl) {
    _iconUrl = data.iconUrl;
    // A reused cell drops the last room's picture first.
    _remoteRawImage->Reset();
    if (VoiceRoomsPictureAllowed("VoiceGameRoomItemView", data.iconUrl)) _remoteRawImage->Load(data.iconUrl, 0.3f);
  }
  if (_hashTagItemView) {
    // The room's first hashtag, when the configuration knows it; a reused cell never keeps the
    // hashtag of the room it showed before.
    const std::vector<Config::HashTag> tags = SpeakersRoomHashTagsOf(data);
    // Emptiness is tested first because front() on an empty vector is undefined. If the room lists
    // 7 first but the looked-up tags start with 9, the ids differ and the view is hidden, not
    // filled with a second choice.
    const bool known = !data.hashTags.empty() && !tags.empty() && tags.front().id == data.hashTags.front();
    _hashTagItemView->sceneObject()->SetActive(known);
    if (known) _hashTagItemView->Initialize(tags.front());
  }
  if (!_button) return;
  // Cells are reused, so the earlier listener has to go first; otherwise one press would also
  // enter the rooms this cell showed before.
  _button->onClick.RemoveAllListeners();
  // The listener owns a copy of the room, since `data` is a reference that may be gone by the time
  // of the press.
  _button->onClick.AddListener([data, onRoomItemPressed = std::move(onRoomItemPressed)] {
    if (onRoomItemPressed) onRoomItemPressed(data);
  });
}

void VoiceGameRoomGridAdapter::Initialize(std::function<void(const Config::SpeakersRoomShort&)> onRoomEnter,
                                          std::function<void()> onBottomReached) {
  Initialization(std::move(onRoomEnter));
  _onBottomReached = std::move(onBottomReached);
  _bottomReachedFired = false;
}

// Replaces the whole list and allows the next page to be asked for again, as the new list has an
// end of its own.
void VoiceGameRoomGridAdapter::SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  ClearData();
  SetData(rooms);
  _bottomReachedFired = false;
}

void VoiceGameRoomGridAdapter::AppendRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  // An empty page leaves the fired flag set. Without this return, a grid resting at its end would
  // ask for another page on each step although there are no more rooms.
  if (rooms.empty()) return;
  InsertItemsAtEnd(rooms);
  _bottomReachedFired = false;
}

// LateStep calls this again and again while the grid is visible, so the flag is what limits the
// requests: at 0.04 the first call asks, and later ones return until SetRooms or AppendRooms
// clears it.
void VoiceGameRoomGridAdapter::OnScrollPositionChanged(double normPos) {
  // 1 at the start, 0 at the end: within 5 % of the end the next page is asked for, once.
  if (count() == 0 || _bottomReachedFired || normPos > 0.05) return;
  // Set before the callback runs: if the callback delivers rooms at once, AppendRooms clears the
  // flag, and setting it afterwards would block the following page.
  _bottomReachedFired = true;
  if (_onBottomReached) _onBottomReached();
}

void VoiceGameRoomGridAdapter::LateStep() {
  SimpleBaseOsaListAdapter::LateStep();
  // A grid on a hidden tab is skipped, so it does not load pages the player cannot see.
  if (_list && sceneObject()->isActiveInTree()) OnScrollPositionChanged(_list->normalizedPosition());
}

// ---- Screen

engine::Routine VoiceGameLobbyScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Drops the parameter of the previous showing. A plain string matches none of the types tested
  // below, so a showing without a usable parameter falls back to the last footer tab.
  _parameter = std::string();
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  ListenToGiftNotices(true);
  // Removes the registration of an earlier showing from the controller it was made with, so a
  // second showing without a hide between them does not handle updates twice.
  if (_modulesFrom) _modulesFrom->onModulesUpdated.RemoveRegistration(_modulesUpdates);
  _modulesFrom = links() ? links()->modulesController : nullptr;
  _modulesUpdates = 0;
  if (_modulesFrom)
    _modulesUpdates = _modulesFrom->onModulesUpdated.Add(
        [self = std::weak_ptr<UI::IScreenViewModel>(weak_from_this()), this](const std::vector<std::string>& types) {
          // `this` is captured as a plain pointer and is only used after the weak pointer shows
          // that the screen still exists.
          if (!self.expired()) OnModulesUpdated(types);
        });
  auto* view = _view();
  if (!view) co_return;
  // A named tab opens on it; a place or rooms keep the tab the lobby was left on.
  const auto* tab = std::get_if<VoiceGameFooterPanelTab>(&_parameter);
  const bool procedural = std::holds_alternative<VoiceGameLobbyProceduralFooter>(_parameter);
  // Must be set before the view's Initialize, which calls GetHomePanelParameters, and that reads
  // the flag to hide the task button.
  _useProceduralFooter = procedural;
  // A named room tab is the one the showing selects (once).
  if (const auto* roomTab = std::get_if<VoiceGameLobbyTab>(&_parameter)) view->SetCurrentTab(*roomTab);
  // A named footer tab wins, the procedural footer forces Home, and anything else reopens
  // footerTab(). A room tab has to be asked for before this call, because Initialize is what
  // consumes the request.
  view->Initialize(tab ? *tab : procedural ? VoiceGameFooterPanelTab::Home : view->footerTab());
  view->UseProceduralFooter(procedural ? VoiceGameLobbyProceduralController(_links) : nullptr);
  // Given rooms go in last, once Initialize has set up the home panel whose tabs receive them.
  if (const auto* rooms = std::get_if<std::vector<Config::SpeakersRoomShort>>(&_parameter)) view->ShowRooms(*rooms);
}

VoiceGameLobbyHomePanel::InitParameters VoiceGameLobbyScreen::GetHomePanelParameters() {
  // The actions hold the lobby weakly: a press after it went does nothing.
  std::weak_ptr<UI::IScreenViewModel> weakSelf = weak_from_this();
  // Locks at the moment of the press and returns a shared_ptr, so the screen also stays alive
  // while the action runs.
  auto self = [weakSelf] { return std::static_pointer_cast<VoiceGameLobbyScreen>(weakSelf.lock()); };
  auto enter = [self](int32_t roomId) {
    if (auto screen = self()) screen->OnRoomEnterPressed(roomId);
  };
  // Read once and handed to the three tabs as a plain pointer; it is null when there are no
  // collaborators.
  VoiceGameController* controller = voiceGameController();
  auto config = Config::Current::speakersRoomConfig();
  VoiceGameLobbyHomePanel::InitParameters home;
  home.onTasksButtonPressed = [self] {
    if (auto screen = self()) screen->OpenTasksScreen();
  };
  home.isHideTaskButton = _useProceduralFooter;
  // Without a configuration the tag list is empty, and VoiceGameHashTagPanel then builds nothing
  // and can try again on a later showing.
  home.exploreParameters = {enter, controller, config ? config->hashTags : std::vector<Config::HashTag>{}};
  // The myRoom() value passed below is a snapshot for the tab, while this press looks the room up
  // again, so a room created in the meantime is the one that opens.
  home.relatedParameters = {[self] {
                              if (auto screen = self()) screen->OnMyRoomPressed();
                            },
                            myRoom(), enter, controller};
  home.allParameters = {enter, controller};
  return home;
}

engine::Routine VoiceGameLobbyScreen::OnHiding(UI::ProgressStatePtr state) {
  ListenToGiftNotices(false);
  // Goes to the remembered controller, not to the one links() gives now, since the registration
  // number means something only to the event that issued it.
  if (_modulesFrom) _modulesFrom->onModulesUpdated.RemoveRegistration(_modulesUpdates);
  _modulesFrom = nullptr;
  _modulesUpdates = 0;
  if (auto* view = _view()) {
    // The procedural bottom bar was built for this showing: it goes with it.
    if (view->proceduralFooterShown())
      if (ProceduralUIController* procedural = VoiceGameLobbyProceduralController(_links)) procedural->Reset();
    view->OnHide();
  }
  co_await AScreenWith::OnHiding(std::move(state));
}

// Starts by removing the current registration in either case, so calling it twice with true still
// leaves one listener. With false, or without a controller, it ends with nothing registered.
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
  ISpeakersRoomToasts* toasts = links && links->speakersController ? links->speakersController->inGameNotificationController() : nullptr;
  // The toast gets a pointer into the event, which belongs to the caller, so anything shown after
  // this call returns needs its own copy.
  if (toasts) toasts->ShowVoiceGameGlobalGift(&event.notifies);
}

// Null until the screen has links with collaborators; the accessors below pass that null on, so
// their callers test the result.
const VoiceRoomsCollaborators* VoiceGameLobbyScreen::links() const {
  return _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
}

VoiceGameController* VoiceGameLobbyScreen::voiceGameController() const {
  const auto* l = links();
  return l ? l->voiceGameController : nullptr;
}

std::shared_ptr<Config::SpeakersRoomShort> VoiceGameLobbyScreen::myRoom() const {
  auto* controller = voiceGameController();
  return controller ? controller->myRoom() : nullptr;
}

void VoiceGameLobbyScreen::OnRoomEnterPressed(int32_t roomId) { GoToSpeakersRoomScreen(SpeakersRoomIdData{roomId, PLACE_STAT}); }

// Sends "myRoom" as the place in both branches, where entering a room from a list sends
// PLACE_STAT.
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

void VoiceGameLobbyScreen::OnModulesUpdated(const std::vector<std::string>& moduleTypes) {
  // An update can name several module types; the slider is rebuilt only if its own is among them.
  if (std::find(moduleTypes.begin(), moduleTypes.end(), "voice_game_sliders") == moduleTypes.end()) return;
  if (auto* view = _view()) view->UpdateSlider();
}

void VoiceGameLobbyScreen::OnSlidePressed(VoiceGameSlideType type) {
  // The contest and value-offer slides report the slider as their place, while the sale slide
  // passes PLACE_STAT, the same as GoToCoinsShop.
  constexpr const char* kSliderPlace = "voice_game_lobby_slider";
  switch (type) {
    case VoiceGameSlideType::EventContest:
      if (const auto* l = links(); l && l->showEventContestDialog) l->showEventContestDialog(kSliderPlace);
      break;
    case VoiceGameSlideType::HallOfFame: VoiceLobbyOpen("LeaguesScreen", std::any(UI::LeaguesScreenParameters{1})); break;
    case VoiceGameSlideType::Sale:
      // When the bank cannot show, the slide does nothing, unlike GoToCoinsShop, which opens
      // another dialog instead.
      if (FeatureDialogs::BankDialog::CanShow() && UI::Openers::hasInstance())
        UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::BankDialog>(std::string(PLACE_STAT));
      break;
    case VoiceGameSlideType::ValueOffer:
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::ValueOffersDialogKey>(std::string(kSliderPlace));
      break;
  }
}

void VoiceGameLobbyScreen::GoToCoinsShop() {
  if (!UI::Openers::hasInstance()) return;
  // A press on the coins always gets an answer once openers exist: the bank if it can show,
  // otherwise the dialog about purchases not being ready.
  if (FeatureDialogs::BankDialog::CanShow())
    UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::BankDialog>(std::string(PLACE_STAT));
  else
    UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::IapsNotInitializedDialog>();
}

// std::any keeps the exact type put into it, so the place is made a std::string first; a bare
// literal would be stored as const char* and fail a cast to std::string.
void VoiceGameLobbyScreen::OpenDialogsScreen() { VoiceLobbyOpen("DialogsScreen", std::any(std::string(PLACE_STAT))); }

void VoiceGameLobbyScreen::OpenTasksScreen() {
  // The task screen sends its own statistic.
  VoiceLobbyOpen("VoiceGameTasksScreen", std::any(VoiceGameTasksShowParameters{0, PLACE_STAT}));
}

// ---- Hashtag filter

void VoiceGameHashTagToggleView::Initialize(const Config::HashTag& data, std::function<void()> onPressed) {
  // The tag and action are replaced on each call, before the one-time toggle setup below. The
  // listener reaches both through the view, so it needs no renewal.
  _hashTagData = data;
  _onPressed = std::move(onPressed);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Doubles as the guard against a second listener: once the toggle is found, later calls skip
  // this block.
  if (!_toggle) {
    _toggle = sceneObject()->FindComponent<engine::Toggle>();
    if (_toggle)
      _toggle->onValueChanged.AddListener([self = weak<VoiceGameHashTagToggleView>()](bool) {
        if (auto* v = self.get()) v->OnChanged();
      });
  }
  // The options' own text: its tags style, never shown as letters.
  if (_hashTagText) _hashTagText->SetMarkup(Widgets::RichText::GameText(data.title));
}

void VoiceGameHashTagToggleView::OnChanged() {
  // The toggle already holds its new value here, so a handler that reads selectedTags() sees the
  // change that caused the call.
  if (_onPressed) _onPressed();
  // The text's colour follows the state.
  if (_hashTagText) _hashTagText->SetColor(isOn() ? _selectedColorText : _unSelectedColorText);
}

// A view without a toggle counts as off, so its tag is never among the selected ones.
bool VoiceGameHashTagToggleView::isOn() const { return _toggle && _toggle->isOn(); }

void VoiceGameHashTagToggleView::SetIsOn(bool on) {
  if (_toggle) _toggle->SetIsOn(on);
}

void VoiceGameHashTagPanel::Initialize(const std::vector<Config::HashTag>& hashTags, std::function<void()> onChanged) {
  // The handler is renewed on every call, but the toggles are built once: after a successful
  // build, a later list of tags is ignored and the player's selection survives.
  _onChanged = std::move(onChanged);
  if (_isInitialized || hashTags.empty()) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_toggleTemplate");
  if (!tmpl) {
    Logg::LogError("VoiceGameHashTagPanel: no toggle template");
    return;
  }
  _items.clear();
  for (const auto& tag : hashTags) {
    // Copies go under the tags container when the template declares one, otherwise directly under
    // the panel.
    engine::SceneObject* made = engine::Instantiate(tmpl, _tagsContent ? _tagsContent.get() : sceneObject());
    auto* toggle = made ? made->FindComponent<VoiceGameHashTagToggleView>() : nullptr;
    if (!toggle) continue;
    // A copy takes over the template's active flag, so one made from a hidden template has to be
    // switched on.
    made->SetActive(true);
    toggle->Initialize(tag, [self = weak<VoiceGameHashTagPanel>()] {
      if (auto* panel = self.get()) panel->OnHashTagPressed();
    });
    _items.push_back(toggle);
  }
  if (_items.empty()) Logg::LogError("VoiceGameHashTagPanel: no toggle made of " + std::to_string(hashTags.size()) + " tags");
  // Stays false when no toggle could be made, so the next Initialize tries again.
  _isInitialized = !_items.empty();
}

// Ids come in the order the tags were given, not the order of pressing; the result is empty when
// nothing is selected or nothing was built.
std::vector<int32_t> VoiceGameHashTagPanel::selectedTags() const {
  std::vector<int32_t> ids;
  for (auto* item : _items)
    if (item->isOn()) ids.push_back(item->id());
  return ids;
}

void VoiceGameHashTagPanel::OnHashTagPressed() {
  if (_onChanged) _onChanged();
}

// ---- View

void VoiceGameLobbyScreenView::Initialize(VoiceGameFooterPanelTab tab) {
  auto self = weak<VoiceGameLobbyScreenView>();
  if (_gameCenter)
    _gameCenter->Initialize({[self] {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->GoToBottleGame();
    }});
  auto* model = _viewModel();
  // Without a screen model the home panel still gets initialised, with empty callbacks.
  VoiceGameLobbyHomePanel::InitParameters home = model ? model->GetHomePanelParameters() : VoiceGameLobbyHomePanel::InitParameters{};
  // The home panel is the one part used without a null test here and in the methods below, so the
  // template has to provide it.
  _homePanel->Initialize(std::move(home));
  _currentTab = _homePanel->currentTab();
  // The request is emptied as it is read, so it applies to this showing only. It comes after
  // _currentTab has been taken from the home panel, so the asked tab wins.
  if (_askedTab) SelectTab(*std::exchange(_askedTab, std::nullopt));
  UpdateSlider();
  UpdateProfilePanel();
  if (_topPanel) {
    _topPanel->SetupStatisticPlace(VoiceGameLobbyScreen::PLACE_STAT);
    _topPanel->Setup(model ? model->links() : nullptr);
  }
  if (_widgetsPanel) {
    const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
    _widgetsPanel->Setup(links);
    _widgetsPanel->Initialize(links ? links->ratings : nullptr);
  }
  if (_footerPanel) {
    _footerPanel->Setup(model ? model->links() : nullptr);
    // Initialize runs on every showing; without removing the old listener, one tab press would be
    // handled twice.
    if (_footerListener) _footerPanel->onTabSelected.RemoveRegistration(_footerListener);
    _footerListener = _footerPanel->onTabSelected.Add([self](const VoiceGameFooterPanelTab& selected) {
      if (auto* v = self.get()) v->FooterPanelOnTabSelected(selected);
    });
    // Comes after the listener is added, so that the tab set here reaches
    // FooterPanelOnTabSelected, which shows the right panel. Without a footer that method is
    // called directly instead.
    _footerPanel->SetActiveTab(tab);
  } else {
    FooterPanelOnTabSelected(tab);
  }
}

namespace {
// A press of the profile tab: its statistic (when it has one), then the target screen.
std::function<void()> VoiceLobbyProfileGo(const char* statKey, const char* statValue, const char* screen, std::any parameter = {}) {
  // The text arguments are captured as bare pointers, so they must be string literals or live as
  // long as the action. The parameter is copied at each press, so the action can be used
  // repeatedly.
  return [statKey, statValue, screen, parameter] {
    if (statKey) Statistic::Send(statKey, statValue, VoiceGameLobbyScreen::PLACE_STAT);
    VoiceLobbyOpen(screen, parameter);
  };
}
}  // namespace

// Gathers the actions and data sources of the three profile panels and passes them down in one
// call. The actions look up the player and openers when pressed, not now, so they follow changes
// made while the tab is open.
void VoiceGameLobbyScreenView::UpdateProfilePanel() {
  if (!_profilePanel) return;
  auto* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  const std::string place = VoiceGameLobbyScreen::PLACE_STAT;
  VoiceGameLobbyProfileInfoPanel::InitParameters info;
  VoiceGameLobbyProfileWidgetsPanel::InitParameters widgets;
  VoiceGameProfileButtonsPanel::InitParameters buttons;
  info.onProfilePressed = [] {
    Statistic::Send("profile_open", "", VoiceGameLobbyScreen::PLACE_STAT);
    auto player = UI::PlayerView();
    const ProfileReadOnly* own = player ? player->profile() : nullptr;
    // The statistic has already been sent by now, so it counts the press even if no valid own
    // profile is there to open.
    if (own && own->isValid() && UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(*own);
  };
  info.onSettingsPressed = VoiceLobbyProfileGo("profile_settings_click", "", "ProfileSettingsScreen");
  widgets.onGuestButtonPressed = [] {
    Statistic::Send("guests_screen_click", "", VoiceGameLobbyScreen::PLACE_STAT);
    auto player = UI::PlayerView();
    // Super VIPs see their guests; others are led to the VIP screen. Both presses count under the
    // same statistic.
    if (player && player->isSuperVip()) {
      VoiceLobbyOpen("GuestsScreen", {});
    } else if (UI::Openers::hasInstance()) {
      UI::Openers::instance()->ShowVipScreen(VoiceGameLobbyScreen::PLACE_STAT, "");
    }
  };
  widgets.onVorlPassPressed = [place] {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(place);
  };
  widgets.onVipSystemPressed = [] {
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    // Checked at the press, before the statistic, so a press while the VIP system is off neither
    // counts nor opens anything.
    if (!config || !config->vipSystemEnabled()) return;
    auto vip = config->vipSystemConfig();
    // Level 0 is sent when the system is on but its configuration has not arrived.
    Statistic::Send("vip_system_screen_click", std::to_string(vip ? vip->currentLevel : 0), VoiceGameLobbyScreen::PLACE_STAT);
    VoiceLobbyOpen("VipSystemScreen", {});
  };
  buttons.onPetsButtonPressed = VoiceLobbyProfileGo("pets_screen_click", "my_location", "PetsScreen");
  buttons.onInventoryButtonPressed = VoiceLobbyProfileGo("inventory_screen_click", "", "InventoryScreen");
  buttons.onSuperVipButtonPressed = [place] {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen(place, "");
  };
  buttons.onClubButtonPressed = [place] {
    auto player = UI::PlayerView();
    const ProfileReadOnly* own = player ? player->profile() : nullptr;
    // Membership is read at the press, so the button leads to the right screen even after the
    // player joined or left a clan with the tab open.
    if (own && own->isInClan()) {
      Statistic::Send("clan_screen_click", "", place);
      VoiceLobbyOpen("ClanScreen", {});
      return;
    }
    Statistic::Send("clan_search_screen_click", "", place);
    if (UI::Openers::hasInstance()) UI::Openers::instance()->TryOpenClanSearchScreen("");
  };
  // A null key means no statistic is sent from here; the place travels to the album screen as a
  // std::string.
  buttons.onAlbumButtonPressed = VoiceLobbyProfileGo(nullptr, "", "AlbumScreen", std::any(place));
  buttons.onWheelButtonPressed = VoiceLobbyProfileGo("wheel_screen_click", "", "WheelOfFortuneScreen");
  // Without collaborators the sources below stay empty functions, while the press actions above
  // are set regardless.
  if (links) {
    buttons.petsController = links->arePetsEnabled;
    buttons.albumsController = {links->isAlbumsEnabled, links->collectedAlbums, links->watchAlbums};
    buttons.isSuperVipSaleActive = links->isSuperVipSaleActive;
    info.userSubscriptionsController = links->ownSubscriptionInfo;
    buttons.clansService = links->watchClanLeaves;
    // Listed in the member order of VipSystem: the on/off flag, the level, the end date.
    widgets.vipSystemController = {links->isVipSystemEnabled, links->vipSystemLevel, links->vipSystemEndDate};
  }
  _profilePanel->Initialize(std::move(info), std::move(widgets), std::move(buttons));
}

void VoiceGameLobbyScreenView::UpdateSlider() {
  if (!_slider) return;
  auto* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  auto config = Config::ModulesConfig::instance().GetModuleConfig<Config::VoiceGameSliderConfig>();
  // Three steps in this order: there are collaborators, the check function is set, and it says the
  // contest runs. Calling an unset function would throw.
  const bool eventOn = links && links->isEventContestActive && links->isEventContestActive();
  // The image is asked for only while the contest runs; otherwise the slider gets an empty
  // address.
  const std::string eventImage = eventOn && links->eventContestImageUrl ? links->eventContestImageUrl("EventContestVoiceGameLobbySlider") : std::string();
  _slider->Initialize(config ? &config->sliders : nullptr,
                      [self = weak<VoiceGameLobbyScreenView>()](VoiceGameSlideType type) {
                        if (auto* v = self.get())
                          if (auto* m = v->_viewModel()) m->OnSlidePressed(type);
                      },
                      eventOn, eventImage);
}

void VoiceGameLobbyScreenView::FooterPanelOnTabSelected(VoiceGameFooterPanelTab tab) {
  // Reopening the lobby on the tab it was left on sends nothing. A tab set by the showing itself
  // counts like a press if it differs from the last one.
  if (tab != _footerTab) Statistic::Send("voice_game_footer_click", VoiceGameFooterTabName(tab), "");
  _footerTab = tab;
  // The panels follow one comparison each, so at most one is visible. Dialogs matches none of them
  // and leaves the three hidden beneath the messages screen.
  _homePanel->SetActive(tab == VoiceGameFooterPanelTab::Home);
  if (_gameCenter) _gameCenter->SetActive(tab == VoiceGameFooterPanelTab::GameCenter);
  if (_profilePanel) _profilePanel->SetActive(tab == VoiceGameFooterPanelTab::Profile);
  if (tab != VoiceGameFooterPanelTab::Dialogs) return;
  // The messages open over the lobby; coming back shows Home.
  _footerTab = VoiceGameFooterPanelTab::Home;
  if (auto* m = _viewModel()) m->OpenDialogsScreen();
}

// The counterpart of Initialize: clears the home, widgets and profile panels, then unhooks and
// clears the footer if there is one.
void VoiceGameLobbyScreenView::OnHide() {
  Clear();
  if (_widgetsPanel) _widgetsPanel->Clear();
  if (_profilePanel) _profilePanel->Clear();
  if (!_footerPanel) return;
  if (_footerListener) _footerPanel->onTabSelected.RemoveRegistration(_footerListener);
  // Zero marks that nothing is registered, so the next Initialize does not try to remove a number
  // that is no longer valid.
  _footerListener = 0;
  _footerPanel->Clear();
}

void VoiceGameLobbyScreenView::Clear() { _homePanel->Clear(); }

// The same rooms go to all three tabs, so whichever one the player switches to shows them; a tab
// the template lacks is skipped.
void VoiceGameLobbyScreenView::ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  for (VoiceGameLobbyTab tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related})
    if (auto* t = _homePanel->TabOf(tab)) t->ShowRooms(rooms);
}

void VoiceGameLobbyScreenView::ClearTabs() {
  for (VoiceGameLobbyTab tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related})
    if (auto* t = _homePanel->TabOf(tab)) t->ClearLists();
}

VoiceGameController::RoomList VoiceGameLobbyScreenView::CurrentListOf(VoiceGameLobbyTab tab) const {
  auto* t = _homePanel->TabOf(tab);
  // A missing tab reports the Hot list, so callers always get a valid value and cannot tell the
  // two cases apart.
  return t ? t->currentList() : VoiceGameController::RoomList::Hot;
}

int VoiceGameLobbyScreenView::pageOf(VoiceGameLobbyTab tab) const {
  auto* t = _homePanel->TabOf(tab);
  return t ? t->currentPage() : 0;
}

// Explore has no pages and gives null, which makes TurnPage and OnPageChanged do nothing for it.
AVoiceGameLobbyPagedTab* VoiceGameLobbyScreenView::PagedTabOf(VoiceGameLobbyTab tab) const {
  if (tab == VoiceGameLobbyTab::All) return _homePanel->allTab();
  if (tab == VoiceGameLobbyTab::Related) return _homePanel->relatedTab();
  return nullptr;
}

void VoiceGameLobbyScreenView::SelectTab(VoiceGameLobbyTab tab) {
  // Kept in step with the home panel by hand, so a tab change that bypasses this method needs to
  // update the field too.
  _currentTab = tab;
  _homePanel->SelectTab(tab);
}

void VoiceGameLobbyScreenView::TurnPage(VoiceGameLobbyTab tab, int page) {
  if (auto* paged = PagedTabOf(tab)) paged->TurnPage(page);
}

void VoiceGameLobbyScreenView::OnPageChanged(VoiceGameLobbyTab tab, int page) {
  if (auto* paged = PagedTabOf(tab)) paged->OnPageChanged(page);
}

// Returns the grid of the first tab that holds the list, trying Explore, then All, then Related.
VoiceGameRoomGridAdapter* VoiceGameLobbyScreenView::GridOf(VoiceGameController::RoomList list) const {
  for (VoiceGameLobbyTab tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related})
    if (auto* t = _homePanel->TabOf(tab))
      if (auto* grid = t->GridOf(list)) return grid;
  return nullptr;
}

// The first tab with a grid for the list decides, even if its answer is false, so the result
// speaks of the same grid GridOf returns.
bool VoiceGameLobbyScreenView::isLoaded(VoiceGameController::RoomList list) const {
  for (VoiceGameLobbyTab tab : {VoiceGameLobbyTab::Explore, VoiceGameLobbyTab::All, VoiceGameLobbyTab::Related})
    if (auto* t = _homePanel->TabOf(tab); t && t->GridOf(list)) return t->isLoaded(list);
  return false;
}

VoiceGameHashTagPanel* VoiceGameLobbyScreenView::hashTagPanel() const {
  auto* explore = _homePanel->exploreTab();
  return explore ? explore->hashTagPanel() : nullptr;
}

void VoiceGameLobbyScreenView::OnTagsChanged() {
  if (auto* explore = _homePanel->exploreTab()) explore->OnTagsChanged();
}

void VoiceGameLobbyScreenView::OnMyRoom() {
  VoiceGameLobbyRelatedTab* related = _homePanel->relatedTab();
  // Goes through the related tab's own-room piece when there is one, so it acts like a press on
  // it; otherwise the screen is asked directly.
  if (VoiceGameMyRoom* room = related ? related->myRoom() : nullptr) room->OnPressed();
  else if (auto* m = _viewModel()) m->OnMyRoomPressed();
}

void VoiceGameLobbyScreenView::OnBottle() {
  if (auto* m = _viewModel()) m->GoToBottleGame();
}

void VoiceGameLobbyScreenView::CoinsPanelPressed() {
  if (auto* m = _viewModel()) m->GoToCoinsShop();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation, so the components are known by name before any
// lobby is built. Nothing reads the constant, hence maybe_unused. A new component class of this
// kind needs its own line here.
[[maybe_unused]] const bool kVoiceGameLobbyViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameRoomItemView>("VoiceGameRoomItemView");
  engine::ComponentRegistry::Register<Vorl::VoiceGameRoomGridAdapter>("VoiceGameRoomGridAdapter");
  engine::ComponentRegistry::Register<Vorl::VoiceGameHashTagToggleView>("VoiceGameHashTagToggleView");
  engine::ComponentRegistry::Register<Vorl::VoiceGameHashTagPanel>("VoiceGameHashTagPanel");
  return true;
}();
}  // namespace
