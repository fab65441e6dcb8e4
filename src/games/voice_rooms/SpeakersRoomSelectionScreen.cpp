/*
 * Shows speakers rooms on two pages, all and favourites, and lets the player filter them by
 * hashtag, enter one or create their own. The screen class decides from its parameter whether to
 * load the list, take a given one or open the creation panel, then hands rooms to the view. The
 * view keeps the full list and derives both pages from it on each change of tags or page. Answers
 * that come later are routed through weak references, since screen and view can be gone by then. A
 * page listener lives from the view's initialisation until the screen hides.
 */
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"



VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::HashTagLineElement);

namespace Vorl {

VORL_PART_BINDING(Widgets::HorizontalPager);

VORL_SCREEN_RESOURCE(SpeakersRoomSelectionScreen, "SpeakersRoomSelectionScreen", SpeakersRoomSelectionScreenView)

namespace {
std::vector<Config::SpeakersRoomShort> SpeakersGalleryRooms() {
  std::vector<Config::SpeakersRoomShort> rooms;
  const char* titles[] = {"Evening talks", "<b>Music</b> & chill", "Поговорим 🎙️"};
  int id = 1;
  for (const char* title : titles) {
    Config::SpeakersRoomShort r;
    r.roomId = id;
    r.title = title;
    r.description = "Come in and take a slot";
    // Points have to be set before the next line advances the id. The three rooms get ids 1, 2, 3
    // with points 40, 80, 120 and user counts 3, 6, 9.
    r.points = 40 * id;
    r.userCount = 3 * id++;
    rooms.push_back(r);
  }
  return rooms;
}
}  // namespace

// The first sample passes a ready list, so showing it asks no controller for rooms; the second
// opens the creation panel alone.
VORL_GALLERY_SAMPLE(SpeakersRoomSelectionScreen, "default",
                    [] { return std::any(SpeakersRoomSelectionParameter{SpeakersGalleryRooms()}); })
VORL_GALLERY_SAMPLE(SpeakersRoomSelectionScreen, "create",
                    [] { return std::any(SpeakersRoomSelectionParameter{SpeakersRoomSelectionShowParameters{true, "gallery"}}); })

void SpeakersRoomListItem::Bind() {
  // Initialize calls this for every room the row takes on. Without the flag each reuse would add
  // one more listener, and a single press would enter the room several times.
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The row is reused for other rooms: its press reads the room it shows now.
  if (_enterButton)
    _enterButton->onClick.AddListener([self = weak<SpeakersRoomListItem>()] {
      if (auto* item = self.get(); item && item->_onRoomEnter) item->_onRoomEnter(item->_roomId);
    });
}

// Fills the row for one room and may be called again with another. A null room returns before
// anything changes, so the row keeps its former content and callback. Each part is optional in the
// template and is skipped when absent.
void SpeakersRoomListItem::Initialize(const Config::SpeakersRoomShort* room, std::function<void(int32_t)> onRoomEnter) {
  if (!room) return;
  Bind();
  _roomId = room->roomId;
  _onRoomEnter = std::move(onRoomEnter);
  if (_title) _title->SetText(room->title);
  if (_description) _description->SetText(room->description);
  if (_points) _points->SetText(std::to_string(room->points));
  if (_userCount) _userCount->SetText(std::to_string(room->userCount));
  if (_hashTagLine) _hashTagLine->AddHashTags(*room);
  // The address is compared with the one last taken, so binding the same room again, as each
  // rebuild of the pages does, neither blanks the picture nor loads it a second time.
  if (_icon && room->iconUrl != _iconUrl) {
    _iconUrl = room->iconUrl;
    // A reused row drops the last room's picture; the stub under it shows until this one comes.
    _icon->Reset();
    if (VoiceRoomsPictureAllowed("SpeakersRoomListItem", room->iconUrl)) _icon->Load(room->iconUrl, 0.3f);
  }
}

// The index must be a valid position in _data. The row gets a pointer to the element there
// together with the list's shared enter callback; the row itself supplies the room id on a press.
void SpeakersRoomSelectionListAdapter::BindRow(engine::SceneObject* row, int index) {
  SpeakersRoomSelectionViewsHolder* holder = HolderFor(row, index);
  if (holder->item) holder->item->Initialize(&_data[static_cast<size_t>(index)], _onElementPressed);
}

// Filters rather than sorts: rooms 4, 7, 9 with 4 and 9 marked give 4, 9.
std::vector<Config::SpeakersRoomShort> SpeakersRoomSelectionScreen::SortRoomsByFavorite(const std::vector<Config::SpeakersRoomShort>& rooms) {
  std::vector<Config::SpeakersRoomShort> favorites;
  for (const auto& room : rooms)
    if (room.isFavorite) favorites.push_back(room);
  return favorites;
}

engine::Routine SpeakersRoomSelectionScreen::OnHiding(UI::ProgressStatePtr state) {
  // The page listener goes before the base class starts hiding, so page changes during the hiding
  // send no statistics and rebuild no lists.
  if (auto* view = _view()) view->Clear();
  co_await AScreenWith::OnHiding(std::move(state));
}

engine::Routine SpeakersRoomSelectionScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Falls back to the loading case first, so that a list or a creation request left from an
  // earlier opening cannot steer the checks below.
  _parameter = std::string();
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  if (const auto* show = std::get_if<ShowParameters>(&_parameter); show && show->isCreateRoom) {
    // The creation panel alone: the list is not loaded.
    Statistic::Send("speakers_room_screen_open", "all_rooms", show->fromPlc);
    if (auto* view = _view()) view->Initialize(true);
    co_return;
  }
  if (auto* view = _view()) view->Initialize(false);
  // A list passed in is shown without asking the controller, and without any narrowing other than
  // the tags switched on.
  if (const auto* rooms = std::get_if<std::vector<Config::SpeakersRoomShort>>(&_parameter)) {
    if (auto* view = _view()) view->SetRooms(*rooms);
    co_return;
  }
  SpeakersRoomController* speakers = controller();
  if (!speakers) co_return;
  auto load = std::make_shared<Merovint::Utils::ProgressState>();
  co_await speakers->GetRoomList(load);
  // The screen may be destroyed while the list loads; after this wait no member may be touched
  // until the weak pointer has been checked.
  if (self.expired()) co_return;
  // A failed load is shown as an empty list, which also brings up the empty text, rather than
  // leaving rooms from an earlier showing.
  if (auto* view = _view()) view->SetRooms(load->isFailed() ? std::vector<Config::SpeakersRoomShort>{}
                                                                                     : speakers->roomList());
}

bool SpeakersRoomSelectionScreen::ignoringInScreensStory() const {
  const auto* show = std::get_if<ShowParameters>(&_parameter);
  return show && show->isCreateRoom;
}

// Null when the screen has no links or the links carry no voice room collaborators; callers have
// to check.
SpeakersRoomController* SpeakersRoomSelectionScreen::controller() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->speakersController : nullptr;
}

VoiceGameController* SpeakersRoomSelectionScreen::voiceGameController() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->voiceGameController : nullptr;
}

// Gives 0 when the controller or the player's stats are missing, so any room with a positive cost
// then counts as too expensive.
int64_t SpeakersRoomSelectionScreen::coins() const {
  SpeakersRoomController* speakers = controller();
  PlayerStats* player = speakers ? speakers->playerStats() : nullptr;
  return player ? static_cast<int64_t>(player->money().value()) : 0;
}

void SpeakersRoomSelectionScreen::OpenRoom(int32_t roomId, const std::string& fromPlace) {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(SpeakersRoomIdData{roomId, fromPlace}));
}

void SpeakersRoomSelectionScreen::GetPhoto() {
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  // Looks the view up when the answer arrives, not when the picker opens. It gives null once the
  // screen is gone or has no view, and the answer is then dropped.
  auto viewOf = [self]() -> SpeakersRoomSelectionScreenView* {
    auto held = std::static_pointer_cast<SpeakersRoomSelectionScreen>(self.lock());
    return held ? held->_view() : nullptr;
  };
  PickAndUploadSpeakersRoomIcon(
      controller(),
      [viewOf](const Network::SpeakersRoomAddIconResponse& answer) {
        if (auto* view = viewOf()) view->OnAddIconComplete(answer);
      },
      [viewOf] {
        if (auto* view = viewOf()) view->OnAddIconFailed();
      });
}

void SpeakersRoomSelectionScreen::CreateRoom(const CreateEditSpeakersRoomData& data, std::function<void()> done,
                                             std::function<void(const std::string&)> failed) {
  SpeakersRoomController* speakers = controller();
  if (!speakers) {
    // Without a controller the failure is reported at once, inside this call, so the caller has to
    // be ready for it before the call returns.
    failed("no voice rooms");
    return;
  }
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  speakers->CreateEditRoom(
      data,
      [self, done](const Network::SpeakersRoomEditResponse& answer) {
        auto held = std::static_pointer_cast<SpeakersRoomSelectionScreen>(self.lock());
        if (auto* view = held ? held->_view() : nullptr) view->OnCreateRoomComplete(answer);
        // Called even when the view is gone or refuses the answer, because it marks the end of the
        // request, not its success. It comes after the view's handling, which may already have
        // opened the new room.
        done();
      },
      std::move(failed));
}

void SpeakersRoomSelectionScreen::GoBack() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void SpeakersRoomSelectionScreenView::SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  _rooms = rooms;
  ShowPages();
}

std::string SpeakersRoomSelectionScreenView::currentTabName() const {
  // Any page but 0 counts as favourites; without a pager the answer is the all-rooms page.
  return _pager && _pager->currentPage() != 0 ? "favorite_rooms" : "all_rooms";
}

std::vector<int32_t> SpeakersRoomSelectionScreenView::SelectedTagIds() const {
  std::vector<int32_t> ids;
  if (_hashTags)
    for (auto* tag : _hashTags->hashTagsInGroupList())
      if (tag->isOn()) ids.push_back(tag->id());
  return ids;
}

// One shared tag is enough. With 2 and 5 selected, a room tagged 5 and 8 stays, while a room
// tagged only 8 is left out.
std::vector<Config::SpeakersRoomShort> SpeakersRoomSelectionScreenView::FindHashTagIdsMatch(const std::vector<Config::SpeakersRoomShort>& rooms,
                                                                                           const std::vector<int32_t>& selectedIds) {
  if (selectedIds.empty()) return rooms;
  std::vector<Config::SpeakersRoomShort> matching;
  for (const auto& room : rooms)
    if (std::any_of(room.hashTags.begin(), room.hashTags.end(),
                    [&](int32_t id) { return std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end(); }))
      matching.push_back(room);
  return matching;
}

// Rebuilds both pages from _rooms, which is never narrowed itself, so switching a tag off brings
// rooms back without another load.
void SpeakersRoomSelectionScreenView::ShowPages() {
  const std::vector<int32_t> selected = SelectedTagIds();
  _shownAll = FindHashTagIdsMatch(_rooms, selected);
  _shownFavorites = FindHashTagIdsMatch(SpeakersRoomSelectionScreen::SortRoomsByFavorite(_rooms), selected);
  // Follows the all-rooms page after filtering, so tags that match no room show the text too.
  // Favourites being empty while other rooms remain does not show it.
  if (_emptyText) _emptyText->sceneObject()->SetActive(_shownAll.empty());
  // The page name is read at the press, so the room is opened with the page the player is on then,
  // not the one shown when the rows were bound.
  auto enter = [self = weak<SpeakersRoomSelectionScreenView>()](int32_t roomId) {
    if (auto* v = self.get())
      if (auto* m = v->_viewModel()) m->OpenRoom(roomId, v->currentTabName());
  };
  if (_roomsList) {
    // Has to come before SetData: it starts the list afresh without rooms.
    _roomsList->Initialize(enter);
    _roomsList->SetData(_shownAll);
  }
  if (_favoriteRoomsList) {
    _favoriteRoomsList->Initialize(enter);
    _favoriteRoomsList->SetData(_shownFavorites);
  }
}

void SpeakersRoomSelectionScreenView::OnTagPressed(int32_t tagId) {
  // During a tab press the tags are switched off by code, not by the player, so those changes are
  // kept out of the statistics.
  if (!_isTabPressed) Statistic::Send("speakers_room_button_click", SpeakersRoomSelectionScreen::tagCLicked, currentTabName(), std::to_string(tagId));
  ShowPages();
}

void SpeakersRoomSelectionScreenView::SelectPage(int page) {
  // Pressing the tab of the page already shown does nothing, so the chosen tags stay on.
  if (!_pager || _pager->currentPage() == page) return;
  // Raised only around the scroll call, so that a page change reported within it is recognised as
  // coming from a tab.
  _isTabPressed = true;
  _pager->ScrollTo(page);
  _isTabPressed = false;
}

// Runs on each page change, but switches tags off only when a tab caused it; a page turned in
// another way keeps the selection. The statistics name the page turned to and then the one left,
// which holds for two pages.
void SpeakersRoomSelectionScreenView::ClearHashTagsSort(int pageIndex) {
  if (pageIndex != 0)
    Statistic::Send("speakers_room_screen_open", "favorite_rooms", "all_rooms");
  else
    Statistic::Send("speakers_room_screen_open", "all_rooms", "favorite_rooms");
  // Switched off one by one: each reaches OnTagPressed, which sends nothing meanwhile.
  if (_isTabPressed && _hashTags)
    for (auto* tag : _hashTags->hashTagsInGroupList())
      if (tag->isOn()) tag->SetIsOn(false);
  // The page turned to binds its rows anew once it is in sight.
  ShowPagesNextFrame();
}

// Zero stands for no listener, so calling this twice, or before any listener was added, does
// nothing.
void SpeakersRoomSelectionScreenView::Clear() {
  if (_pager && _pageListener) _pager->onPageChanged.RemoveRegistration(_pageListener);
  _pageListener = 0;
}

void SpeakersRoomSelectionScreenView::OnBack() {
  if (auto* m = _viewModel()) m->GoBack();
}

void SpeakersRoomSelectionScreenView::OnShow() {
  _requests.Restore();
  // A list binds only the rows it shows: rooms set while the screen was away are set again once
  // it shows.
  ShowPagesNextFrame();
}

void SpeakersRoomSelectionScreenView::ShowPagesNextFrame() {
  // The weak reference is a parameter, not a capture, on purpose: a coroutine copies its
  // parameters into its own frame, whereas captures stay in the lambda object, which is destroyed
  // at the end of this statement, before the next frame resumes the routine.
  StartRoutine([](engine::Weak<SpeakersRoomSelectionScreenView> self) -> engine::Routine {
    co_await engine::NextFrame();
    if (auto* v = self.get()) v->ShowPages();
  }(weak<SpeakersRoomSelectionScreenView>()));
}

void SpeakersRoomSelectionScreenView::Initialize(bool isCreateRoomNeed) {
  // The panel-only opening stops here: no tags are bound, no page listener is added and the create
  // button is not checked.
  if (isCreateRoomNeed) {
    CreateRoom(true);
    return;
  }
  if (_createRoomView) _createRoomView->SetActive(false);
  if (_hashTags && !_tagsBound) {
    auto config = Config::Current::speakersRoomConfig();
    if (config && !config->hashTags.empty()) {
      // Set only once tags were really there, so a config that is missing or has no tags now is
      // tried again at the next opening. Afterwards the subscription is not repeated, which would
      // handle each press twice.
      _tagsBound = true;
      _hashTags->Initialize(config->hashTags);
      _hashTags->SubscribeOnValueChanged(std::function<void(int32_t)>([self = weak<SpeakersRoomSelectionScreenView>()](int32_t id) {
        if (auto* v = self.get()) v->OnTagPressed(id);
      }));
    }
  }
  // Drops the listener of an earlier call before adding a new one, so a repeated Initialize does
  // not handle each page change twice.
  Clear();
  if (_pager)
    _pageListener = _pager->onPageChanged.Add([self = weak<SpeakersRoomSelectionScreenView>()](const int& page) {
      if (auto* v = self.get()) v->ClearHashTagsSort(page);
    });
  CheckCreateButton();
}

// Shows one of the two buttons, never both. A personal room id of 0 means the player has no room,
// and a missing config is treated the same, which leaves the create button visible.
void SpeakersRoomSelectionScreenView::CheckCreateButton() {
  auto config = Config::Current::speakersRoomConfig();
  const bool hasOwnRoom = config && config->personalRoomId != 0;
  if (_createRoomButton) _createRoomButton->sceneObject()->SetActive(!hasOwnRoom);
  if (_myRoomButton) _myRoomButton->sceneObject()->SetActive(hasOwnRoom);
}

void SpeakersRoomSelectionScreenView::CreateRoom(bool leaveWithPanel) {
  if (!_createRoomView) return;
  auto config = Config::Current::speakersRoomConfig();
  _createRoomView->SetActive(true);
  auto self = weak<SpeakersRoomSelectionScreenView>();
  std::function<void()> onHide;
  // Opened alone, the panel has no list behind it to return to, so hiding it leaves the screen.
  // Opened over the list, it gets an empty callback and the screen stays.
  if (leaveWithPanel)
    onHide = [self] {
      if (auto* v = self.get()) v->OnBack();
    };
  _createRoomView->Initialize(
      [self](const CreateEditSpeakersRoomData& data) {
        if (auto* v = self.get()) v->OnConfirmCreatePressed(data);
      },
      [self] {
        if (auto* v = self.get()) v->OnChooseIconPressed();
      },
      config ? config->hashTags : std::vector<Config::HashTag>{}, std::move(onHide));
}

void SpeakersRoomSelectionScreenView::OnCreateRoomPressed() {
  Statistic::Send("speakers_room_screen_open", "CreateSpeakersRoomView", "");
  CreateRoom(false);
}

void SpeakersRoomSelectionScreenView::OnMyRoomPressed() {
  auto config = Config::Current::speakersRoomConfig();
  // The config is read again at the press, as it may have changed since the button was shown; an
  // id of 0 opens nothing.
  if (auto* m = _viewModel(); m && config && config->personalRoomId != 0) m->OpenRoom(config->personalRoomId, "home_button");
}

void SpeakersRoomSelectionScreenView::OnChooseIconPressed() {
  if (auto* m = _viewModel()) m->GetPhoto();
}

// The room is paid from the coins the server last told; the server charges them and answers
// with the balance it keeps. One press sends one request.
void SpeakersRoomSelectionScreenView::OnConfirmCreatePressed(const CreateEditSpeakersRoomData& data) {
  auto* model = _viewModel();
  if (!model || !_createRoomView) return;
  auto config = Config::Current::speakersRoomConfig();
  const int64_t cost = config ? config->roomCreateCost : 0;
  const int64_t coins = model->coins();
  // Having exactly the cost is enough. With a cost of 500 and 320 coins the dialog is told 180 are
  // lacking and no request starts. Without a config the cost is 0 and the request goes ahead.
  if (coins < cost) {
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::CreateSpeakerRoom), cost - coins);
    return;
  }
  StartSpeakersRoomEditRequest(_requests, _createRoomView->confirmButton(), *model, *this, &SpeakersRoomSelectionScreen::CreateRoom,
                               data);
}

void SpeakersRoomSelectionScreenView::OnAddIconComplete(const Network::SpeakersRoomAddIconResponse& answer) {
  // The upload is counted only when the panel accepts the answer.
  if (ShowSpeakersRoomIconAnswer(_createRoomView, answer))
    Statistic::Send("speakers_room_button_click", CreateSpeakersRoomView::chooseIconButtonClicked, "", "loaded");
}

void SpeakersRoomSelectionScreenView::OnAddIconFailed() {
  if (_createRoomView) _createRoomView->StopIconWait();
}

void SpeakersRoomSelectionScreenView::OnCreateRoomComplete(const Network::SpeakersRoomEditResponse& answer) {
  // The lines below dereference answer.room, so nothing that uses it may move above this check.
  if (!SpeakersRoomEditAnswerAccepted(answer, true)) return;
  // Keeps the new id in the shared config, where the my-room button and the choice between the two
  // buttons read it.
  if (auto config = Config::Current::speakersRoomConfig()) config->SetPersonalRoomId(answer.room->roomId);
  auto* model = _viewModel();
  if (VoiceGameController* voiceGame = model ? model->voiceGameController() : nullptr)
    voiceGame->SetMyRoom(std::make_shared<Config::SpeakersRoomShort>(*answer.room));
  // The panel is switched off before the new room opens, so that it does not lie over the list
  // when the player returns here.
  if (_createRoomView) _createRoomView->SetActive(false);
  if (model) model->OpenRoom(answer.room->roomId, SpeakersRoomSelectionScreen::fromRoomSelection);
}

}  // namespace Vorl

namespace {
// The lambda runs once while the program's static objects are set up; the constant exists only to
// trigger it. The types are registered under string names, so renaming a class does not change the
// name it is found by.
[[maybe_unused]] const bool kSpeakersSelectionViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomListItem>("SpeakersRoomListItem");
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomSelectionListAdapter>("SpeakersRoomSelectionListAdapter");
  return true;
}();
}  // namespace
