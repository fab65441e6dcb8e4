#pragma once
// The shop's category widget: a horizontal pager with one vertical list per catalogue group and a
// row of tabs above it. Lists are built once per sex and kept; showing the widget for the other
// sex builds a second set and parks the first under the disabled container. The concrete widgets
// say which groups there are and how a list is filled.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/Tabs.h"

namespace Vorl {

class ProfileReadOnly;

// The sex whose lists a category widget shows for a profile (female without one).
Gender ShopProfileGender(const ProfileReadOnly* profile);

// The empty base of the parameter records of the shop's category widgets.
struct ShopWidgetParams {};

class IShopScrollList {
 public:
  virtual ~IShopScrollList() = default;
  virtual Widgets::AnimatedTabButton* tabButton() const = 0;
  virtual Widgets::VerticalScrollerOsaAdapter* verticalScroller() = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

// One group's list: its tab, its vertical scroller and its rows.
template <class TData>
class BaseListScroll : public engine::Component, public IShopScrollList {
 public:
  std::vector<TData> data;

  void SetTabButton(Widgets::AnimatedTabButton* tab) { _tabButton = tab; }
  Widgets::AnimatedTabButton* tabButton() const override { return _tabButton; }
  Widgets::VerticalScrollerOsaAdapter* verticalScroller() override {
    if (!_scroller) _scroller = sceneObject()->template FindComponentInChildren<Widgets::VerticalScrollerOsaAdapter>(true);
    return _scroller;
  }
  // The pager shows the list itself while it overlaps the viewport; only the tab is shown here.
  void Enable() override {
    if (_tabButton) _tabButton->sceneObject()->SetActive(true);
  }
  void Disable() override {
    sceneObject()->SetActive(false);
    if (_tabButton) _tabButton->sceneObject()->SetActive(false);
  }

 protected:
  // The rows' widgets in sight, from the top.
  std::vector<Widgets::AScrollElementWidget*> visibleWidgetsInOrder() const {
    if (!_scroller) return {};
    std::vector<Widgets::AScrollElementWidget*> widgets = _scroller->visibleWidgets();
    std::sort(widgets.begin(), widgets.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return widgets;
  }

  // Hands the rows to the scroller; the same rows shown again are bound again in place (their
  // widgets may be flying or pressed just now).
  void ShowData() {
    Widgets::VerticalScrollerOsaAdapter* scroller = verticalScroller();
    if (!scroller) return;
    if (scroller->data() != data) {
      scroller->SetData(data);
      return;
    }
    for (Widgets::AScrollElementWidget* widget : scroller->visibleWidgets())
      if (widget && widget->index >= 0 && static_cast<size_t>(widget->index) < data.size()) widget->SetupData(data[size_t(widget->index)]);
  }

  Widgets::AnimatedTabButton* _tabButton = nullptr;
  Widgets::VerticalScrollerOsaAdapter* _scroller = nullptr;
};

template <class TScrollList, class TParams, class TGroupData>
class ShopCategoryBaseWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The group's name and its key (empty for groups without keys).
  Utils::Event<std::string, std::string> onClickTab;
  Gender gender = Gender::Unknown;

  // Template parts: "_pager" (a HorizontalPager), "_tabsScroll" with the tabs panel "_tabsPanel",
  // "_disabledContainer", and the templates "_listScrollPrefab" and "_tabPrefab".
  virtual void Initialize(const ProfileReadOnly* profile, const TParams& parameters) {
    InitializeForGender(ShopProfileGender(profile), profile, parameters);
  }
  virtual std::vector<TGroupData> GetGroupsDataFromGameConfig() = 0;
  virtual void InitGroupScroll(TScrollList* scroll, const TGroupData& group, Widgets::AnimatedTabButton* tab) {
    (void)scroll, (void)group, (void)tab;
  }
  virtual void InitializeCategoryScrollList(TScrollList* scroll, const ProfileReadOnly* profile, const TParams& parameters) = 0;

  void GoToCategory(const std::string& key) {
    const auto page = _groupCategoryPage.find(key);
    SetCurrentPage(page == _groupCategoryPage.end() ? 0 : page->second);
  }
  void Reset() {
    for (auto& [sex, lists] : _collectionsScrollsByGender)
      for (TScrollList* list : lists) {
        if (Widgets::AnimatedTabButton* tab = list->tabButton()) DestroyNow(tab->sceneObject());
        DestroyNow(list->sceneObject());
      }
    _collectionsScrollsByGender.clear();
    _groupCategoryPage.clear();
    _initialized = false;
  }

  Widgets::HorizontalPager* pager() {
    Bind();
    return _pager;
  }
  engine::ScrollPane* scrollRect() {
    Bind();
    return _scrollRect;
  }
  // The lists of the shown sex, in page order.
  const std::vector<TScrollList*>& shownLists() const {
    static const std::vector<TScrollList*> none;
    const auto it = _collectionsScrollsByGender.find(gender);
    return it == _collectionsScrollsByGender.end() ? none : it->second;
  }
  // The page last chosen by a tab, a swipe or the code.
  int currentPage() const { return _shownPage; }
  // Goes to the page at once, without the swipe's glide.
  void SetCurrentPage(int page) {
    Bind();
    const int count = static_cast<int>(shownLists().size());
    page = std::clamp(page, 0, std::max(count - 1, 0));
    if (_pager) _pager->SetCurrentPage(page);
    if (_scrollRect && count > 1) _scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(page) / static_cast<float>(count - 1));
    // The page jumped to is shown at once, not when the clipping catches up.
    if (_pager) _pager->UpdateClipping();
    MarkTab(page);
  }

 protected:
  void OnDestroying() override {
    if (_scrollRect && _scrollToken) _scrollRect->onValueChanged.RemoveListener(_scrollToken);
    if (_pager && _pageToken) _pager->onPageChanged.RemoveRegistration(_pageToken);
  }


  // Destruction waits for the end of the frame; the pager must stop counting the page at once.
  static void DestroyNow(engine::SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    if (auto* rect = engine::RectTransform::Of(object)) rect->SetParent(static_cast<engine::SceneObject*>(nullptr), false);
    engine::SceneObject::Destroy(object);
  }

  void InitializeForGender(Gender shown, const ProfileReadOnly* profile, const TParams& parameters) {
    Bind();
    gender = shown;
    if (!_initialized || _groupsChanged || !_collectionsScrollsByGender.count(gender)) {
      if (_collectionsScrollsByGender.count(gender)) Reset();
      SetCollectionsGroups(gender);
      _shownPage = 0;
      if (_tabsScroll) {
        _tabsScroll->SetActive(false);
        _tabsScroll->SetActive(true);
      }
    }
    engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
    for (auto& [sex, lists] : _collectionsScrollsByGender)
      for (TScrollList* list : lists) {
        if (sex == gender) {
          // Shown by the pager's clipping below while in sight: a page made active here would
          // make its rows again at every showing of the shop, each page's at once.
          if (content) engine::RectTransform::Of(list->sceneObject())->SetParent(content, false);
          list->Enable();
        } else {
          list->Disable();
          if (_disabledContainer) engine::RectTransform::Of(list->sceneObject())->SetParent(_disabledContainer, false);
        }
      }
    // The pager first puts the pages out of sight away: their scrollers keep the rows given to them
    // until they come into sight. Making every page's rows at once held the shop's first opening
    // on the main thread for a quarter of a second.
    if (_pager) {
      _pager->UpdatePagesLayout();
      _pager->UpdateClipping();
    }
    for (TScrollList* list : shownLists()) InitializeCategoryScrollList(list, profile, parameters);
    if (_pager) MarkTab(std::clamp(_shownPage, 0, std::max(static_cast<int>(shownLists().size()) - 1, 0)));
    _groupsChanged = false;
    _initialized = true;
  }

  void SetCollectionsGroups(Gender sex) {
    const std::vector<TGroupData> groups = GetGroupsDataFromGameConfig();
    if (groups.empty() || !_listScrollPrefab || !_tabPrefab || !_scrollRect || !_scrollRect->content()) return;
    const bool wasActive = sceneObject()->isActive();
    if (!wasActive) sceneObject()->SetActive(true);
    std::vector<TScrollList*> lists;
    _groupCategoryPage.clear();
    for (size_t index = 0; index < groups.size(); ++index) {
      const TGroupData& group = groups[index];
      engine::SceneObject* listObject = engine::Instantiate(_listScrollPrefab, _scrollRect->content()->sceneObject());
      engine::SceneObject* tabObject = engine::Instantiate(_tabPrefab, _tabsPanel ? _tabsPanel : sceneObject());
      auto* list = listObject ? listObject->FindComponent<TScrollList>() : nullptr;
      auto* tab = tabObject ? tabObject->FindComponent<Widgets::AnimatedTabButton>() : nullptr;
      if (!list || !tab) {
        if (listObject) DestroyNow(listObject);
        if (tabObject) DestroyNow(tabObject);
        continue;
      }
      listObject->SetActive(true);
      tabObject->SetActive(true);
      if (!tab->_caption) tab->_caption = engine::TemplateParts(tabObject).Find<engine::Text>("_caption");
      const std::string key = KeyOf(group);
      if (!key.empty()) _groupCategoryPage[key] = static_cast<int>(lists.size());
      if (engine::Button* button = tab->button()) {
        button->onClick.RemoveAllListeners();
        const int page = static_cast<int>(lists.size());
        button->onClick.AddListener([self = weak<ShopCategoryBaseWidget>(), page, name = group.GetName(), key] {
          ShopCategoryBaseWidget* widget = self.get();
          if (!widget) return;
          if (widget->_pager) widget->_pager->ScrollTo(page);
          widget->MarkTab(page);
          widget->onClickTab.Invoke(name, key);
        });
      }
      list->SetTabButton(tab);
      InitGroupScroll(list, group, tab);
      list->verticalScroller();
      list->Disable();
      lists.push_back(list);
    }
    _collectionsScrollsByGender[sex] = std::move(lists);
    if (!wasActive) sceneObject()->SetActive(false);
  }

  // The shown page's tab is the marked one.
  void MarkTab(int page) {
    _shownPage = page;
    const std::vector<TScrollList*>& lists = shownLists();
    for (size_t i = 0; i < lists.size(); ++i)
      if (Widgets::AnimatedTabButton* tab = lists[i]->tabButton())
        if (engine::Button* button = tab->button()) button->SetInteractable(static_cast<int>(i) != page);
  }

  static std::string KeyOf(const TGroupData& group) {
    if constexpr (requires { group.group; }) return group.group;
    else return {};
  }

  void Bind() {
    if (_bound) return;
    // The parts' components start at their first activation: a hidden widget is switched on for
    // the look-up. Under a hidden parent it looks again at the next call.
    const bool wasActive = sceneObject()->isActive();
    if (!wasActive) sceneObject()->SetActive(true);
    if (!sceneObject()->isActiveInTree()) {
      if (!wasActive) sceneObject()->SetActive(false);
      return;
    }
    _bound = true;
    BindParts();
    if (!wasActive) sceneObject()->SetActive(false);
  }

  void BindParts() {
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
    _scrollRect = _pager ? _pager->scrollRect() : nullptr;
    _listScrollPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_listScrollPrefab");
    _tabPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_tabPrefab");
    // The tab row follows the pager.
    auto* tabsScroll = _tabsScroll ? _tabsScroll->FindComponent<engine::ScrollPane>() : nullptr;
    if (_scrollRect && tabsScroll)
      _scrollToken = _scrollRect->onValueChanged.AddListener([self = weak<ShopCategoryBaseWidget>(), tabsScroll](engine::Vector2) {
        if (ShopCategoryBaseWidget* widget = self.get(); widget && widget->_scrollRect)
          tabsScroll->SetHorizontalNormalizedPosition(widget->_scrollRect->horizontalNormalizedPosition());
      });
    if (_pager)
      _pageToken = _pager->onPageChanged.Add([self = weak<ShopCategoryBaseWidget>()](const int& page) {
        if (ShopCategoryBaseWidget* widget = self.get()) widget->MarkTab(page);
      });
  }

  bool _bound = false;
  bool _initialized = false;
  bool _groupsChanged = false;
  int _shownPage = 0;
  int _scrollToken = 0;
  uint64_t _pageToken = 0;
  VORL_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  engine::ScrollPane* _scrollRect = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _tabsScroll);
  VORL_OPTIONAL_PART(engine::SceneObject, _tabsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _disabledContainer);
  engine::SceneObject* _listScrollPrefab = nullptr;
  engine::SceneObject* _tabPrefab = nullptr;
  std::map<std::string, int> _groupCategoryPage;
  std::map<Gender, std::vector<TScrollList*>> _collectionsScrollsByGender;
};

}  // namespace Vorl
