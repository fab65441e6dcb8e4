#pragma once
// The voice game lobby's home panel: its tab bar and three room tabs. Explore holds the hashtag
// filter and the hot rooms, All the popular and the recommended rooms on two pages, Related the
// player's own room and, on two pages, the recent rooms and those of the players followed. Each
// room list is a virtualising grid that asks the voice-game controller for its next page near its
// end; a tab loads the first page of the list it shows once per showing of the lobby.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

namespace Widgets {
class HorizontalPager;
}
class HashTagLineItemView;
class VoiceGameMyRoom;

// A room cell: "_title", the room's picture "_remoteRawImage", "_userCount", its first hashtag
// "_hashTagItemView"; "_button" enters the room.
class VoiceGameRoomItemView : public engine::Component, public Widgets::IItemView<Config::SpeakersRoomShort>, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::SpeakersRoomShort& data, std::function<void(const Config::SpeakersRoomShort&)> onRoomItemPressed) override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userCount);
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _remoteRawImage);
  VORL_DECLARED_OPTIONAL_PART(HashTagLineItemView, _hashTagItemView);
  std::string _iconUrl;
};

// A cell of a room grid: its room view, taken when the cell's views are collected.
class VoiceGameRoomViewsHolder : public Widgets::BaseItemViewsHolder {
 public:
  VoiceGameRoomItemView* item = nullptr;
  void CollectViews() override { item = root ? root->FindComponent<VoiceGameRoomItemView>() : nullptr; }
  bool HasViews() const override { return item != nullptr; }
};

// One room list: its rooms and, once the list stands within 5 % of its end, one call of the
// bottom-reached action until more rooms arrive.
class VoiceGameRoomGridAdapter : public Widgets::SimpleBaseOsaListAdapter<Config::SpeakersRoomShort, VoiceGameRoomViewsHolder> {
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

// A room list with its spinner "_loadingSpinner" while the first page loads and its stub
// "_emptyStubPanel" when the list has no rooms; the grid is the one under it.
class VoiceGameRoomListAdapter : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Empties the grid and shows the spinner.
  void ShowSpinner();
  // The spinner goes, the grid holds these rooms alone, the stub shows when there are none.
  void SetData(const std::vector<Config::SpeakersRoomShort>& rooms);
  void InsertItemsAtEnd(const std::vector<Config::SpeakersRoomShort>& rooms);
  VoiceGameRoomGridAdapter* grid() const;
  bool isSpinnerShown() const;
  bool isEmptyStubShown() const;

 private:
  void Bind() const;
  mutable bool _bound = false;
  mutable VoiceGameRoomGridAdapter* _osaGridAdapter = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingSpinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyStubPanel);
};

// One hashtag of the Explore tab's filter: "_hashTagText" on the root's Toggle, coloured as the
// toggle stands.
class VoiceGameHashTagToggleView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::HashTag& data, std::function<void()> onPressed);
  void OnChanged();
  bool isOn() const;
  void SetIsOn(bool on);
  int32_t id() const { return _hashTagData.id; }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hashTagText);
  engine::Toggle* _toggle = nullptr;
  engine::Color _selectedColorText = engine::Color::white();
  engine::Color _unSelectedColorText{0.8f, 0.78f, 0.9f, 1.0f};
  Config::HashTag _hashTagData;
  std::function<void()> _onPressed;
};

// The Explore tab's hashtag filter, made once from "_toggleTemplate" under "_tagsContent"; its
// toggles keep their states across showings.
class VoiceGameHashTagPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::vector<Config::HashTag>& hashTags, std::function<void()> onChanged);
  // The ids of the toggles that are on, in the tags' order.
  std::vector<int32_t> selectedTags() const;
  void OnHashTagPressed();
  const std::vector<VoiceGameHashTagToggleView*>& items() const { return _items; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _tagsContent);
  std::vector<VoiceGameHashTagToggleView*> _items;
  std::function<void()> _onChanged;
  bool _isInitialized = false;
};

enum class VoiceGameLobbyTab { Explore = 0, All = 1, Related = 2 };

// A room tab of the home panel: shown while selected, loading its list's first page when it is
// selected and that list is not loaded yet.
class AVoiceGameLobbyTab : public engine::Component {
 public:
  using RoomList = VoiceGameController::RoomList;
  // Shows or hides the tab; a selection loads its list where it is not loaded and counts the
  // tab's opening, at every selection.
  virtual void OnSelected(bool value);
  virtual void LazyInit() = 0;
  // The lobby hides: the lists are loaded anew at the next showing.
  virtual void Clear();
  void SetActive(bool value);
  // The list the tab shows now, and the page it stands on.
  virtual RoomList currentList() const = 0;
  virtual int currentPage() const { return 0; }
  // The grid of one of the tab's lists; null for a list of another tab.
  virtual VoiceGameRoomGridAdapter* GridOf(RoomList list) const = 0;
  // The list around that grid, with its spinner and stub; null where the template has none.
  VoiceGameRoomListAdapter* ListOf(RoomList list) const;
  bool isLoaded(RoomList list) const { return _loaded[static_cast<int>(list)]; }
  // Rooms as they stand in every list of the tab, loading nothing; or every list emptied.
  void ShowRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  void ClearLists();

 protected:
  virtual std::vector<RoomList> lists() const = 0;
  virtual void SendOpenStatistic() const = 0;
  // The hashtags the hot rooms are asked for.
  virtual std::vector<int32_t> selectedTags() const { return {}; }
  // Keeps the controller and the enter action; every grid asks for its next page at its end.
  void InitLists(VoiceGameController* controller, std::function<void(int32_t)> onRoomEnterPressed);
  // The first page once: nothing while the list is loaded or a load of it is on its way.
  void LoadFirstPage(RoomList list);
  // A first page (`isClearData`) replaces the grid's rooms with the controller's whole list, a
  // later one is appended.
  void LoadList(RoomList list, bool isClearData);
  VoiceGameController* _voiceGameController = nullptr;
  std::function<void(int32_t)> _onRoomEnterPressed;
  bool _loaded[5] = {};
};

class VoiceGameLobbyExploreTab : public AVoiceGameLobbyTab, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct InitParameters {
    std::function<void(int32_t)> onRoomEnterPressed;
    VoiceGameController* voiceGameController = nullptr;
    std::vector<Config::HashTag> hashTags;
  };
  void Initialize(InitParameters parameters);
  void LazyInit() override;
  void SendOpenStatistic() const override;
  // The hashtags switched on or off reload the hot rooms from their first page.
  void OnTagsChanged();
  RoomList currentList() const override { return RoomList::Hot; }
  VoiceGameRoomGridAdapter* GridOf(RoomList list) const override;
  VoiceGameHashTagPanel* hashTagPanel() const;

 protected:
  std::vector<RoomList> lists() const override { return {RoomList::Hot}; }
  std::vector<int32_t> selectedTags() const override;

 private:
  void Bind() const;
  mutable bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(VoiceGameHashTagPanel, _hashTagPanel);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameRoomGridAdapter, _hotGridAdapter);
};

// A tab of two lists on two pages of its pager ("_allPager", "_relatedPager"), page 1 showing the
// second list.
class AVoiceGameLobbyPagedTab : public AVoiceGameLobbyTab, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void LazyInit() override { InitByPage(_page); }
  // The list of that page loads once per showing; the turn is counted.
  void OnPageChanged(int page);
  void InitByPage(int page);
  void TurnPage(int page);
  void Clear() override;
  RoomList currentList() const override { return _page == 1 ? secondList() : firstList(); }
  int currentPage() const override { return _page; }
  VoiceGameRoomGridAdapter* GridOf(RoomList list) const override;
  void SendPageStatistic(int page) const;
  void SendOpenStatistic() const override { SendPageStatistic(_page); }

 protected:
  virtual RoomList firstList() const = 0;
  virtual RoomList secondList() const = 0;
  // The tab's pager and its two lists, as its own template names them.
  virtual Widgets::HorizontalPager* pagerPart() const = 0;
  virtual VoiceGameRoomGridAdapter* firstGridPart() const = 0;
  virtual VoiceGameRoomGridAdapter* secondGridPart() const = 0;
  // The statistic's value and the places of its two pages.
  virtual const char* statisticValue() const = 0;
  virtual const char* firstPlace() const = 0;
  virtual const char* secondPlace() const = 0;
  std::vector<RoomList> lists() const override { return {firstList(), secondList()}; }
  // Follows the pager's turns (the earlier handler removed first).
  void ListenToPager();
  void Bind() const;
  mutable bool _bound = false;
  mutable Widgets::HorizontalPager* _horizontalPager = nullptr;
  mutable VoiceGameRoomGridAdapter* _firstGrid = nullptr;
  mutable VoiceGameRoomGridAdapter* _secondGrid = nullptr;
  uint64_t _pageListener = 0;
  int _page = 0;
};

class VoiceGameLobbyAllTab : public AVoiceGameLobbyPagedTab {
 public:
  struct InitParameters {
    std::function<void(int32_t)> onRoomEnterPressed;
    VoiceGameController* voiceGameController = nullptr;
  };
  // The first initialisation loads the popular rooms, though the tab may not show yet; later
  // showings load through the selection.
  void Initialize(InitParameters parameters);
  // Nothing before the first initialisation.
  void LazyInit() override;
  bool isInitialized() const { return _isInitialized; }

 protected:
  RoomList firstList() const override { return RoomList::Popular; }
  RoomList secondList() const override { return RoomList::Recommended; }
  Widgets::HorizontalPager* pagerPart() const override { return _allPager; }
  VoiceGameRoomGridAdapter* firstGridPart() const override { return _popularGridAdapter; }
  VoiceGameRoomGridAdapter* secondGridPart() const override { return _recommendedGridAdapter; }
  const char* statisticValue() const override { return "all"; }
  const char* firstPlace() const override { return "popular"; }
  const char* secondPlace() const override { return "recommended"; }
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _allPager);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameRoomGridAdapter, _popularGridAdapter);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameRoomGridAdapter, _recommendedGridAdapter);

 private:
  // Set by the first initialisation, for the life of the tab.
  bool _isInitialized = false;
};

class VoiceGameLobbyRelatedTab : public AVoiceGameLobbyPagedTab {
 public:
  struct InitParameters {
    std::function<void()> onMyRoomPressed;
    std::shared_ptr<Config::SpeakersRoomShort> myRoomData;
    std::function<void(int32_t)> onRoomEnterPressed;
    VoiceGameController* voiceGameController = nullptr;
  };
  void Initialize(InitParameters parameters);
  VoiceGameMyRoom* myRoom() const;

 protected:
  RoomList firstList() const override { return RoomList::Recent; }
  RoomList secondList() const override { return RoomList::Followers; }
  Widgets::HorizontalPager* pagerPart() const override { return _relatedPager; }
  VoiceGameRoomGridAdapter* firstGridPart() const override { return _recentGridAdapter; }
  VoiceGameRoomGridAdapter* secondGridPart() const override { return _followingGridAdapter; }
  const char* statisticValue() const override { return "related"; }
  const char* firstPlace() const override { return "recent"; }
  const char* secondPlace() const override { return "followers"; }
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _relatedPager);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameRoomGridAdapter, _recentGridAdapter);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameRoomGridAdapter, _followingGridAdapter);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameMyRoom, _myRoom);
};

// The tab bar's containers, in the bar's order: a change selects the tab of its index and
// deselects the others.
class VoiceGameLobbyTopTabsPanel : public engine::Component {
 public:
  // The bar opens on its second tab, as if it were pressed. That happens before the tabs take
  // their parameters, so the tab there must bear a selection before its initialisation: the All
  // tab does, and the home panel puts it there.
  static constexpr int kFirstSelectedTab = 1;
  void Initialize(std::vector<AVoiceGameLobbyTab*> tabsContainers);
  void OnTabChanged(int idx);
  const std::vector<AVoiceGameLobbyTab*>& tabsContainers() const { return _tabsContainers; }
  int currentIdx() const { return _currentIdx; }

 private:
  std::vector<AVoiceGameLobbyTab*> _tabsContainers;
  int _currentIdx = kFirstSelectedTab;
};

// The lobby's home: the tab bar "_topTabsPanel" with the tasks button "_tasksButton", over the
// tabs "_exploreTab", "_allTab" and "_relatedTab".
class VoiceGameLobbyHomePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct InitParameters {
    std::function<void()> onTasksButtonPressed;
    // The procedural bottom bar has its own way to the tasks.
    bool isHideTaskButton = false;
    VoiceGameLobbyExploreTab::InitParameters exploreParameters;
    VoiceGameLobbyRelatedTab::InitParameters relatedParameters;
    VoiceGameLobbyAllTab::InitParameters allParameters;
  };
  void Initialize(InitParameters parameters);
  // Clears the Explore, Related and All tabs, in that order.
  void Clear();
  void SetActive(bool value);
  // Selects the tab and loads its list when it is not loaded.
  void SelectTab(VoiceGameLobbyTab tab);
  VoiceGameLobbyTab currentTab() const;
  AVoiceGameLobbyTab* TabOf(VoiceGameLobbyTab tab) const;
  VoiceGameLobbyExploreTab* exploreTab() const;
  VoiceGameLobbyAllTab* allTab() const;
  VoiceGameLobbyRelatedTab* relatedTab() const;
  VoiceGameLobbyTopTabsPanel* topTabsPanel() const;

 private:
  void Bind() const;
  mutable bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyTopTabsPanel, _topTabsPanel);
  VORL_OPTIONAL_PART(engine::Button, _tasksButton);
  std::function<void()> _onTasksButtonPressed;
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyExploreTab, _exploreTab);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyAllTab, _allTab);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyRelatedTab, _relatedTab);
};

}  // namespace Vorl
