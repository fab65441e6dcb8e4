/*
 * Drives the lobby's tabs and the loading of their room lists. The home panel hands the tabs to
 * the tab bar, and the bar's choice reaches a tab through OnSelected, which shows it, lets
 * LazyInit ask for the list in view and counts the opening. Loads pass through LoadList to the
 * controller, whose answer comes back in a callback that fills the list and, for a first page,
 * marks it in _loaded. Those marks decide whether a selection loads again: Clear and InitLists
 * drop them, so the next selection asks anew. Parts are bound on first use, which lets the
 * accessors work before Initialize.
 */
#include "games/voice_rooms/VoiceGameLobbyTabs.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/VoiceGameMyRoom.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::VoiceGameHashTagPanel);
VORL_PART_BINDING(Vorl::VoiceGameLobbyAllTab);
VORL_PART_BINDING(Vorl::VoiceGameLobbyExploreTab);
VORL_PART_BINDING(Vorl::VoiceGameLobbyRelatedTab);
VORL_PART_BINDING(Vorl::VoiceGameLobbyTopTabsPanel);
VORL_PART_BINDING(Vorl::VoiceGameMyRoom);
VORL_PART_BINDING(Vorl::VoiceGameRoomGridAdapter);
VORL_PART_BINDING(Vorl::Widgets::HorizontalPager);

namespace Vorl {

// ---- A room list

void VoiceGameRoomListAdapter::Bind() const {
  // The mark is set before the search and stays set, so a grid not found at the first call is not
  // looked for again.
  if (_bound) return;
  _bound = true;
  _osaGridAdapter = sceneObject()->FindComponentInChildren<VoiceGameRoomGridAdapter>(true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

VoiceGameRoomGridAdapter* VoiceGameRoomListAdapter::grid() const {
  Bind();
  return _osaGridAdapter;
}

void VoiceGameRoomListAdapter::ShowSpinner() {
  Bind();
  if (_osaGridAdapter) _osaGridAdapter->SetRooms({});
  // The grid is empty here because its rooms are still to come, so the stub for a list without
  // rooms must not show beside the spinner.
  if (_emptyStubPanel) _emptyStubPanel->SetActive(false);
  if (_loadingSpinner) _loadingSpinner->SetActive(true);
}

void VoiceGameRoomListAdapter::SetData(const std::vector<Config::SpeakersRoomShort>& rooms) {
  Bind();
  if (_loadingSpinner) _loadingSpinner->SetActive(false);
  if (_osaGridAdapter) _osaGridAdapter->SetRooms(rooms);
  if (_emptyStubPanel) _emptyStubPanel->SetActive(rooms.empty());
}

// An empty page still goes to the grid but leaves the stub as it stands. The spinner is not
// touched here; SetData is what hides it.
void VoiceGameRoomListAdapter::InsertItemsAtEnd(const std::vector<Config::SpeakersRoomShort>& rooms) {
  Bind();
  if (_osaGridAdapter) _osaGridAdapter->AppendRooms(rooms);
  if (_emptyStubPanel && !rooms.empty()) _emptyStubPanel->SetActive(false);
}

bool VoiceGameRoomListAdapter::isSpinnerShown() const {
  Bind();
  return _loadingSpinner && _loadingSpinner->isActive();
}

bool VoiceGameRoomListAdapter::isEmptyStubShown() const {
  Bind();
  return _emptyStubPanel && _emptyStubPanel->isActive();
}

// ---- A tab

VoiceGameRoomListAdapter* AVoiceGameLobbyTab::ListOf(RoomList list) const {
  // Only the grid's direct parent is looked at. With another object between the two this gives
  // null, and callers then work on the grid alone, without spinner or stub.
  VoiceGameRoomGridAdapter* grid = GridOf(list);
  engine::SceneObject* around = grid ? grid->sceneObject()->parent() : nullptr;
  return around ? around->FindComponent<VoiceGameRoomListAdapter>() : nullptr;
}

void AVoiceGameLobbyTab::OnSelected(bool value) {
  SetActive(value);
  // A deselected tab only hides. Its rooms and loaded marks stay, so coming back to it asks for
  // nothing that is already loaded.
  if (!value) return;
  LazyInit();
  SendOpenStatistic();
}

void AVoiceGameLobbyTab::SetActive(bool value) { sceneObject()->SetActive(value); }

// Drops the marks but leaves the rooms in their grids until the next first page is asked for.
void AVoiceGameLobbyTab::Clear() {
  for (bool& loaded : _loaded) loaded = false;
}

void AVoiceGameLobbyTab::ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  for (RoomList list : lists()) {
    // Marking the list as loaded keeps a later selection from replacing these rooms with the
    // controller's.
    _loaded[static_cast<int>(list)] = true;
    if (auto* around = ListOf(list)) around->SetData(rooms);
    else if (auto* grid = GridOf(list)) grid->SetRooms(rooms);
  }
}

void AVoiceGameLobbyTab::ClearLists() {
  for (RoomList list : lists()) {
    _loaded[static_cast<int>(list)] = false;
    // The grid is emptied directly, so a spinner or stub around it keeps its state.
    if (auto* grid = GridOf(list)) grid->SetRooms({});
  }
}

// Each Initialize of a tab comes through here and drops the loaded marks, so lists shown under the
// earlier parameters are asked for again.
void AVoiceGameLobbyTab::InitLists(VoiceGameController* controller, std::function<void(int32_t)> onRoomEnterPressed) {
  _voiceGameController = controller;
  _onRoomEnterPressed = std::move(onRoomEnterPressed);
  for (bool& loaded : _loaded) loaded = false;
  // The grids keep these callbacks, so they hold the tab weakly and do nothing once it is gone.
  // The enter action is read from the tab at the press, not captured.
  auto self = weak<AVoiceGameLobbyTab>();
  for (RoomList list : lists()) {
    VoiceGameRoomGridAdapter* grid = GridOf(list);
    if (!grid) continue;
    grid->Initialize(
        [self](const Config::SpeakersRoomShort& room) {
          if (auto* tab = self.get(); tab && tab->_onRoomEnterPressed) tab->_onRoomEnterPressed(room.roomId);
        },
        [self, list] {
          if (auto* tab = self.get()) tab->LoadList(list, false);
        });
  }
}

// The loaded mark is set only when the page arrives, so the controller's own loading state has to
// cover the time between asking and answer. Without that check, selecting the All tab while its
// popular rooms are on the way would ask for them twice.
void AVoiceGameLobbyTab::LoadFirstPage(RoomList list) {
  // Loaded, or its first page on the way (the All tab's first initialisation, then its selection).
  if (_loaded[static_cast<int>(list)] || (_voiceGameController && _voiceGameController->IsLoading(list))) return;
  LoadList(list, true);
}

void AVoiceGameLobbyTab::LoadList(RoomList list, bool isClearData) {
  VoiceGameController* controller = _voiceGameController;
  if (!controller) return;
  auto self = weak<AVoiceGameLobbyTab>();
  // The callback holds the tab weakly but the controller by plain pointer, so the controller must
  // still be alive when it runs.
  auto loaded = [self, list, controller](const std::vector<Config::SpeakersRoomShort>& rooms, bool isFirst) {
    auto* tab = self.get();
    VoiceGameRoomGridAdapter* grid = tab ? tab->GridOf(list) : nullptr;
    // With the tab gone or the list's grid absent, the answer is dropped and the list is not
    // marked as loaded.
    if (!grid) return;
    VoiceGameRoomListAdapter* around = tab->ListOf(list);
    // Whether a page is the first is taken from the controller's answer, not from the isClearData
    // of the request.
    if (!isFirst) {
      if (around) around->InsertItemsAtEnd(rooms);
      else grid->AppendRooms(rooms);
      return;
    }
    // For a first page the rooms passed in are not used; the list held by the controller is shown
    // instead. If it holds none, an empty list is shown, and the list still counts as loaded.
    const VoiceGameRoomListOffsetData* held = nullptr;
    switch (list) {
      case RoomList::Hot: held = controller->hotRoomList(); break;
      case RoomList::Popular: held = controller->popularRoomList(); break;
      case RoomList::Recommended: held = controller->recommendedRoomList(); break;
      case RoomList::Recent: held = controller->recentRoomList(); break;
      case RoomList::Followers: held = controller->followersRoomList(); break;
    }
    // A copy, so the rooms being shown do not depend on the controller's list while the grid takes
    // them.
    const std::vector<Config::SpeakersRoomShort> shown = held ? held->rooms : std::vector<Config::SpeakersRoomShort>{};
    if (around) around->SetData(shown);
    else grid->SetRooms(shown);
    tab->_loaded[static_cast<int>(list)] = true;
  };
  // A first page empties the list; its spinner stays until the page comes (a failed load keeps it,
  // and selecting the list again asks anew).
  if (isClearData) {
    // This has to come before the request: if the controller answered within the call, showing the
    // spinner afterwards would empty the grid just filled.
    if (auto* around = ListOf(list)) around->ShowSpinner();
    else if (auto* grid = GridOf(list)) grid->SetRooms({});
  }
  switch (list) {
    // The tags on now, read at each page.
    case RoomList::Hot: controller->GetHotRooms(loaded, selectedTags(), isClearData); break;
    case RoomList::Popular: controller->GetPopularRooms(loaded, isClearData); break;
    case RoomList::Recommended: controller->GetRecommendedRooms(loaded, isClearData); break;
    case RoomList::Recent: controller->GetRecentRooms(loaded, isClearData); break;
    case RoomList::Followers: controller->GetFollowersRooms(loaded, isClearData); break;
  }
}

// ---- Explore

void VoiceGameLobbyExploreTab::Bind() const {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

VoiceGameHashTagPanel* VoiceGameLobbyExploreTab::hashTagPanel() const {
  Bind();
  return _hashTagPanel;
}

VoiceGameRoomGridAdapter* VoiceGameLobbyExploreTab::GridOf(RoomList list) const {
  Bind();
  // Null for every other list is part of the contract: callers check the grid before they use it.
  return list == RoomList::Hot ? _hotGridAdapter.get() : nullptr;
}

std::vector<int32_t> VoiceGameLobbyExploreTab::selectedTags() const {
  Bind();
  // Without a tag panel the hot rooms are asked for with no tags.
  return _hashTagPanel ? _hashTagPanel->selectedTags() : std::vector<int32_t>{};
}

void VoiceGameLobbyExploreTab::Initialize(InitParameters parameters) {
  Bind();
  // The controller is set before the tag panel gets its callback, since a tag change loads through
  // it. Nothing is loaded here; that waits for a selection or a tag change.
  InitLists(parameters.voiceGameController, std::move(parameters.onRoomEnterPressed));
  if (_hashTagPanel)
    _hashTagPanel->Initialize(parameters.hashTags, [self = weak<VoiceGameLobbyExploreTab>()] {
      if (auto* tab = self.get()) tab->OnTagsChanged();
    });
}

void VoiceGameLobbyExploreTab::LazyInit() { LoadFirstPage(RoomList::Hot); }

void VoiceGameLobbyExploreTab::SendOpenStatistic() const { Statistic::Send("voice_game_lobby_screen_open", "explore", "hot_rooms"); }

// With tags 3 and 7 on, the statistic gets "3,7". The load goes straight to LoadList, because
// LoadFirstPage would skip a hot list already loaded with the earlier tags.
void VoiceGameLobbyExploreTab::OnTagsChanged() {
  std::string joined;
  for (int32_t id : selectedTags()) joined += (joined.empty() ? "" : ",") + std::to_string(id);
  Statistic::Send("home_screen_button_click", "room_tags", joined);
  LoadList(RoomList::Hot, true);
}

// ---- The paged tabs

void AVoiceGameLobbyPagedTab::Bind() const {
  if (_bound) return;
  _bound = true;
  // The parts must be bound before the three lines below, which copy the pointers that the derived
  // tab's part methods return.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _horizontalPager = pagerPart();
  _firstGrid = firstGridPart();
  _secondGrid = secondGridPart();
}

VoiceGameRoomGridAdapter* AVoiceGameLobbyPagedTab::GridOf(RoomList list) const {
  Bind();
  if (list == firstList()) return _firstGrid;
  if (list == secondList()) return _secondGrid;
  return nullptr;
}

void AVoiceGameLobbyPagedTab::ListenToPager() {
  Bind();
  if (!_horizontalPager) return;
  // A registration of 0 means none. Without the removal, a second Initialize would leave two
  // handlers on the pager.
  if (_pageListener) _horizontalPager->onPageChanged.RemoveRegistration(_pageListener);
  _pageListener = _horizontalPager->onPageChanged.Add([self = weak<AVoiceGameLobbyPagedTab>()](const int& page) {
    if (auto* tab = self.get()) tab->OnPageChanged(page);
  });
}

// After this the tab no longer follows its pager until Initialize listens again. The page number
// is kept, so the next selection loads the list of the page last stood on.
void AVoiceGameLobbyPagedTab::Clear() {
  AVoiceGameLobbyTab::Clear();
  // No Bind is needed: a registration exists only after ListenToPager has bound the pager.
  if (_horizontalPager && _pageListener) _horizontalPager->onPageChanged.RemoveRegistration(_pageListener);
  _pageListener = 0;
}

// Page 1 means the second list; any other number falls back to the first.
void AVoiceGameLobbyPagedTab::InitByPage(int page) { LoadFirstPage(page == 1 ? secondList() : firstList()); }

void AVoiceGameLobbyPagedTab::OnPageChanged(int page) {
  // The pager tells the page it stands on when it first shows: no turn, nothing counted.
  if (page == _page) {
    InitByPage(page);
    return;
  }
  // The page is stored before the load, so that currentList and currentPage already agree with it.
  // On the All tab, a turn from 0 to 1 loads the recommended rooms if needed and counts
  // "recommended"; a second report of 1 counts nothing.
  _page = page;
  InitByPage(page);
  SendPageStatistic(page);
}

void AVoiceGameLobbyPagedTab::TurnPage(int page) {
  Bind();
  // With a pager this only starts the scroll, and the tab's page changes when the pager reports
  // the turn. Without one the change is made directly.
  if (_horizontalPager) _horizontalPager->ScrollTo(page);
  else OnPageChanged(page);
}

void AVoiceGameLobbyPagedTab::SendPageStatistic(int page) const {
  Statistic::Send("voice_game_lobby_screen_open", statisticValue(), page != 0 ? secondPlace() : firstPlace());
}

void VoiceGameLobbyAllTab::Initialize(InitParameters parameters) {
  InitLists(parameters.voiceGameController, std::move(parameters.onRoomEnterPressed));
  ListenToPager();
  // A later Initialize renews the controller, the callbacks and the pager's handler but starts no
  // load, leaving that to the next selection.
  if (_isInitialized) return;
  _isInitialized = true;
  LoadFirstPage(RoomList::Popular);
}

void VoiceGameLobbyAllTab::LazyInit() {
  // The bar selects this tab before its controller is first set. That selection shows the tab and
  // counts its opening, and the load follows from Initialize.
  if (_isInitialized) AVoiceGameLobbyPagedTab::LazyInit();
}

VoiceGameMyRoom* VoiceGameLobbyRelatedTab::myRoom() const {
  Bind();
  return _myRoom;
}

void VoiceGameLobbyRelatedTab::Initialize(InitParameters parameters) {
  // No list is asked for here; the recent or followed rooms load when the tab is selected or its
  // pager reports a page.
  InitLists(parameters.voiceGameController, std::move(parameters.onRoomEnterPressed));
  if (VoiceGameMyRoom* room = myRoom()) room->Initialize(std::move(parameters.onMyRoomPressed), parameters.myRoomData);
  ListenToPager();
}

// ---- Tab bar and home panel

void VoiceGameLobbyTopTabsPanel::Initialize(std::vector<AVoiceGameLobbyTab*> tabsContainers) {
  _tabsContainers = std::move(tabsContainers);
  OnTabChanged(kFirstSelectedTab);
}

void VoiceGameLobbyTopTabsPanel::OnTabChanged(int idx) {
  // An index outside the tabs keeps the current one, yet the loop below still hides every tab.
  // Index 1 of three deselects 0 and 2, then selects 1.
  if (idx >= 0 && idx < static_cast<int>(_tabsContainers.size())) _currentIdx = idx;
  // Every other tab hides first, so that only the chosen one asks for its list.
  for (size_t i = 0; i < _tabsContainers.size(); ++i)
    if (static_cast<int>(i) != idx && _tabsContainers[i]) _tabsContainers[i]->OnSelected(false);
  if (idx >= 0 && idx < static_cast<int>(_tabsContainers.size()) && _tabsContainers[static_cast<size_t>(idx)])
    _tabsContainers[static_cast<size_t>(idx)]->OnSelected(true);
}

void VoiceGameLobbyHomePanel::Bind() const {
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

VoiceGameLobbyExploreTab* VoiceGameLobbyHomePanel::exploreTab() const {
  Bind();
  return _exploreTab;
}

VoiceGameLobbyAllTab* VoiceGameLobbyHomePanel::allTab() const {
  Bind();
  return _allTab;
}

VoiceGameLobbyRelatedTab* VoiceGameLobbyHomePanel::relatedTab() const {
  Bind();
  return _relatedTab;
}

VoiceGameLobbyTopTabsPanel* VoiceGameLobbyHomePanel::topTabsPanel() const {
  Bind();
  return _topTabsPanel;
}

AVoiceGameLobbyTab* VoiceGameLobbyHomePanel::TabOf(VoiceGameLobbyTab tab) const {
  switch (tab) {
    case VoiceGameLobbyTab::Explore: return exploreTab();
    case VoiceGameLobbyTab::All: return allTab();
    case VoiceGameLobbyTab::Related: return relatedTab();
  }
  // Reached only for a value outside the enum's three tabs.
  return nullptr;
}

void VoiceGameLobbyHomePanel::Initialize(InitParameters parameters) {
  Bind();
  _onTasksButtonPressed = std::move(parameters.onTasksButtonPressed);
  if (_tasksButton) {
    _tasksButton->sceneObject()->SetActive(!parameters.isHideTaskButton);
    // The earlier listener goes first, so that initialising the panel again does not make one
    // press open the tasks twice.
    _tasksButton->onClick.RemoveAllListeners();
    _tasksButton->onClick.AddListener([self = weak<VoiceGameLobbyHomePanel>()] {
      if (auto* panel = self.get(); panel && panel->_onTasksButtonPressed) panel->_onTasksButtonPressed();
    });
  }
  // The bar's buttons stand in the tabs' order; the bar selects the All tab before any tab is
  // initialised (its first initialisation then loads its list).
  if (_topTabsPanel) _topTabsPanel->Initialize({_exploreTab, _allTab, _relatedTab});
  // A tab missing from the template keeps its null place in the bar's list, so the other indices
  // do not shift.
  if (_exploreTab) _exploreTab->Initialize(std::move(parameters.exploreParameters));
  if (_relatedTab) _relatedTab->Initialize(std::move(parameters.relatedParameters));
  if (_allTab) _allTab->Initialize(std::move(parameters.allParameters));
}

void VoiceGameLobbyHomePanel::SelectTab(VoiceGameLobbyTab tab) {
  // The enum's values serve as the bar's indices, so the order of tabs given to the bar must match
  // the enum: Explore 0, All 1, Related 2.
  if (VoiceGameLobbyTopTabsPanel* bar = topTabsPanel()) bar->OnTabChanged(static_cast<int>(tab));
}

VoiceGameLobbyTab VoiceGameLobbyHomePanel::currentTab() const {
  const VoiceGameLobbyTopTabsPanel* bar = topTabsPanel();
  // Without a bar the answer is the All tab, the one the bar would open on.
  return static_cast<VoiceGameLobbyTab>(bar ? bar->currentIdx() : VoiceGameLobbyTopTabsPanel::kFirstSelectedTab);
}

void VoiceGameLobbyHomePanel::Clear() {
  // Lists are reloaded at their next selection. The two paged tabs also leave their pagers, so the
  // panel has to be initialised again before page turns are followed.
  if (VoiceGameLobbyExploreTab* tab = exploreTab()) tab->Clear();
  if (VoiceGameLobbyRelatedTab* tab = relatedTab()) tab->Clear();
  if (VoiceGameLobbyAllTab* tab = allTab()) tab->Clear();
}

void VoiceGameLobbyHomePanel::SetActive(bool value) { sceneObject()->SetActive(value); }

}  // namespace Vorl

namespace {
// The names are registered during static initialisation, through the constant's initialiser; a new
// component of this file needs its own line here to be known by name.
[[maybe_unused]] const bool kVoiceGameLobbyTabsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameRoomListAdapter>("VoiceGameRoomListAdapter");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyExploreTab>("VoiceGameLobbyExploreTab");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyAllTab>("VoiceGameLobbyAllTab");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyRelatedTab>("VoiceGameLobbyRelatedTab");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyTopTabsPanel>("VoiceGameLobbyTopTabsPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyHomePanel>("VoiceGameLobbyHomePanel");
  return true;
}();
}  // namespace
