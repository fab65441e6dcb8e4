#pragma once
// The room music panel that slides up over the room screen of a music room: the Selection tab
// (a category's videos or a search, one video chosen and added to the room's queue) and the Queue
// tab (the room's waiting videos). It reads the room music model and sends nothing itself: every
// request goes out through the callbacks the room screen hands to ShowPanel. Beside it, the two
// small pieces the room screen shows around the music button: the notice and the one-time hint.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "room/extras/RoomMusicModel.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Graphic;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
namespace Widgets {
class Counter;
class PopupWithText;
class VerticalScrollerOsaAdapter;
}  // namespace Widgets
class RoomMusicQueuePage;
class RoomMusicScrollSelectionItem;
class RoomMusicSelectionPage;

enum class RoomMusicTabType { None = 0, Selection = 1, Queue = 2 };
// "Selection", "Queue" (the statistics' values and the default titles); "None".
const char* RoomMusicTabName(RoomMusicTabType type);

// ---- Tabs

class RoomMusicTab : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_title", "_count" (optional), "_background" (optional); the root's or
  // "_button"'s Button. The type comes from the object's name ("_selectionTab", "_queueTab").
  engine::Color activeTextColor{1, 1, 1, 1};
  engine::Color inactiveTextColor{0.78f, 0.7f, 0.9f, 1};
  engine::Color activeBackgroundColor{1, 0.24f, 0.47f, 1};
  engine::Color inactiveBackgroundColor{0.24f, 0.13f, 0.38f, 1};

  Utils::Event<RoomMusicTabType> onTabPressed;
  RoomMusicTabType type = RoomMusicTabType::None;

  void SetActiveLook(bool active);
  // A tab that is not interactable ignores presses.
  void SetInteractable(bool interactable) { _attached = interactable; }
  bool isInteractable() const { return _attached; }
  void SetTitle(const std::string& text);
  engine::Button* button() const { return _button; }
  bool isActiveLook() const { return _active; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Graphic, _background);
  VORL_BUTTON_OR_OWN(_button, if (_attached) onTabPressed.Invoke(type));
  bool _attached = false;
  bool _active = false;
};

class RoomMusicTabsPanel : public engine::Component {
 public:
  RoomMusicTabType currentTab = RoomMusicTabType::None;

  void Initialize(RoomMusicTabType tab, std::function<void(RoomMusicTabType)> onTabChanged);
  void Clear();
  RoomMusicTab* Tab(RoomMusicTabType type) const;
  const std::vector<RoomMusicTab*>& tabs() const;
  void Press(RoomMusicTabType type);

 private:
  void Collect() const;
  void OnTabPressed(const RoomMusicTabType& type);
  void Recolour();
  mutable std::vector<RoomMusicTab*> _tabs;
  mutable bool _collected = false;
  std::vector<uint64_t> _tokens;
  std::function<void(RoomMusicTabType)> _onTabChanged;
};

// ---- Categories

struct RoomMusicCategoryViewInfo {
  engine::Color defaultTextColor{0.16f, 0.1f, 0.25f, 1};
  engine::Color selectedTextColor{1, 0.24f, 0.47f, 1};
};

class RoomMusicCategoryView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_title"; the root's Button.
  RoomMusicCategoryViewInfo info;
  void Initialize(std::shared_ptr<RoomMusicCategoryModel> category, std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onPressed);
  void SetSelected(bool selected);
  void Dispose();
  const std::shared_ptr<RoomMusicCategoryModel>& category() const { return _category; }
  bool isSelectedLook() const { return _selected; }
  void Press();

 private:
  void Bind();
  bool _bound = false;
  bool _selected = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  std::shared_ptr<RoomMusicCategoryModel> _category;
  std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> _onPressed;
};

class RoomMusicCategoryDropdown : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_container", "_template" (a RoomMusicCategoryView).
  void Initialize(const std::vector<std::shared_ptr<RoomMusicCategoryModel>>& categories,
                  std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onCategoryPressed);
  void Select(int categoryId);
  void Dispose();
  const std::vector<RoomMusicCategoryView*>& views() const { return _views; }

 private:
  void Bind();
  bool _bound = false;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _containerPart, "_container");
  // The rows' parent: "_container", or the dropdown itself without one.
  engine::SceneObject* _container = nullptr;
  engine::SceneObject* _template = nullptr;
  std::vector<RoomMusicCategoryView*> _views;
};

class RoomMusicCategoryWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_titleText", "_button" (toggles the dropdown), "_dropdown".
  void Initialize(const std::vector<std::shared_ptr<RoomMusicCategoryModel>>& categories,
                  std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onCategorySelected);
  void SelectCategory(const std::shared_ptr<RoomMusicCategoryModel>& category);
  void ToggleDropdown();
  void Dispose();
  bool isDropdownOpen() const { return _isOpen; }
  RoomMusicCategoryDropdown* dropdown() const { return _dropdown; }
  std::string title() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetOpen(bool open);
  bool _bound = false;
  bool _isOpen = false;
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(RoomMusicCategoryDropdown, _dropdown);
  VORL_OPTIONAL_BUTTON(_button, ToggleDropdown());
  std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> _onCategorySelected;
};

// ---- Search

class RoomMusicSearchWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_inputField", "_clearButton".
  float searchRequestDelay = 2;
  int acceptableSearchTextLength = 3;

  void Initialize(std::function<void(const std::string&)> onSearchRequested, std::function<void()> onClear);
  void Dispose();
  // The field holds at least `acceptableSearchTextLength` characters.
  bool isSearchActive() const;
  void SetInteractable(bool interactable);
  void OnTextChanged(const std::string& text);
  void Clear();
  engine::InputField* inputField() const { return _inputField; }
  bool isWaiting() const { return _wait.IsRunning(); }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Bind();
  engine::Routine WaitAndRequest();
  bool _bound = false;
  bool _wasFocused = false;
  bool _initialized = false;
  VORL_OPTIONAL_PART(engine::InputField, _inputField);
  std::function<void(const std::string&)> _onSearchRequested;
  std::function<void()> _onClear;
  engine::RoutineHandle _wait;
};

// ---- Notices and the hint

class RoomMusicNotificationShower : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_rect", "_text"; the root's OpacityGroup.
  void ShowNotification(const std::string& text);
  std::string text() const;
  bool isShowing() const { return _sequence.IsActive(); }

 protected:
  void OnCreated() override;

 private:
  void Reset();
  engine::OpacityGroup* _canvasGroup = nullptr;
  VORL_DECLARED_PART_OR_OWN(engine::RectTransform, _rect);
  VORL_OPTIONAL_PART(engine::Text, _text);
  engine::Sequence _sequence;
};

class RoomMusicButtonHint : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_closeButton"; the root's OpacityGroup.
  static constexpr float kFadeDuration = 0.3f;
  static constexpr const char* kShownPreference = "roomMusicButtonHintShown";

  // Whether the hint would show: the module asks for it and it was never dismissed.
  static bool IsHintWanted(bool isVideoPlayerHintEnabled, bool isMusicRoom);
  void Show();
  void Hide();
  void HideHintCompletely();
  bool isShown() const { return _shown; }

 protected:
  void OnCreated() override;

 private:
  engine::OpacityGroup* _canvasGroup = nullptr;
  VORL_OPTIONAL_BUTTON(_closeButton, HideHintCompletely());
  engine::Tween _fade;
  bool _shown = false;
};

// ---- Panel

class RoomMusicPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using AddInQueueHandler = std::function<void(const std::string& videoId, bool isSearchActive)>;
  using SearchResult = std::function<void(bool isSuccess, const std::vector<Config::RoomMusicVideoInfoShort>* videos)>;
  using SearchHandler = std::function<void(const std::string& text, SearchResult result)>;
  static constexpr float kSlideDuration = 0.5f;

  RoomMusicPanel();
  ~RoomMusicPanel() override;

  void ShowPanel(std::shared_ptr<RoomMusicModel> model, AddInQueueHandler onAddInQueuePressed, std::function<void()> onHide,
                 std::function<void(int)> onSelectionBottomReached, std::function<void(int)> onSelectionCategoryChanged,
                 SearchHandler onSearchRequested, RoomMusicTabType tab);
  void HidePanel();

  // ---- What the room screen hands on from the model while the room shows.
  void OnRemainingVideoCountChanged(int count);
  void OnQueueCountChanged(int count);
  void OnInQueueAdded(const RoomMusicQueueEntry& entry, int index);
  void OnRemovedFromQueue(int index);
  void OnQueueReset(const std::vector<RoomMusicQueueEntry>& entries);
  void OnSelectionItemAdded(const RoomMusicVideo& video, int index);

  void AddVideoInQueue();
  void ShowLoader();
  void HideLoader();
  void ShowNotification(const std::string& text);

  // ---- Reads for the screen and its tests.
  bool isOpen() const { return _model != nullptr; }
  RoomMusicTabType currentTab() const;
  RoomMusicTabsPanel* tabsPanel() const { return _tabsPanel; }
  RoomMusicCategoryWidget* categoryWidget() const { return _categoryWidget; }
  RoomMusicSearchWidget* searchWidget() const { return _searchWidget; }
  RoomMusicSelectionPage& selectionPage() const { return *_selectionPage; }
  RoomMusicQueuePage& queuePage() const { return *_queuePage; }
  RoomMusicNotificationShower* notificationShower() const { return _notificationShower; }
  std::shared_ptr<RoomMusicCategoryModel> selectedCategory() const { return _selectedCategory; }
  bool isAddVideoButtonShown() const;
  bool isAddVideoButtonInteractable() const;
  std::string titleText() const;
  bool isTitleShown() const;
  std::string bubbleText() const { return _bubbleText; }
  int queueCounter() const { return _queueCount; }
  // A press on the Queue tab as a tap gives it.
  void PressQueueTab();
  // A press on the element at `index` of the Selection list.
  void PressSelectionElement(int index);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void BuildContent();
  void ClearContent();
  void ApplyQueueCount(int count);
  void OnTabChanged(RoomMusicTabType tab);
  void OnCategorySelected(const std::shared_ptr<RoomMusicCategoryModel>& category);
  void OnSelectionClicked(const std::shared_ptr<RoomMusicScrollSelectionItem>& item, int index);
  void OnBottomReached();
  void OnSearchRequested(const std::string& text);
  void OnSearchResult(bool isSuccess, const std::vector<Config::RoomMusicVideoInfoShort>* videos);
  void OnSearchCleared();
  void ShowQueueEmptyBubble();
  void SetAddVideoInteractable(bool interactable);
  void SetShown(engine::SceneObject* object, bool shown);
  bool AnyLimitReached() const;

  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _panelRect);
  VORL_DECLARED_OPTIONAL_PART(RoomMusicCategoryWidget, _categoryWidget);
  VORL_DECLARED_OPTIONAL_PART(RoomMusicSearchWidget, _searchWidget);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _queuePageObject, "_queuePage");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _selectionPageObject, "_selectionPage");
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _queueTabRect);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _queueCounter);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _queueCounterObject, "_queueCounter");
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _textBubble);
  VORL_NAMED_OPTIONAL_PART(engine::Button, _queueTabButton, "_queueTab");
  VORL_DECLARED_OPTIONAL_PART(RoomMusicTabsPanel, _tabsPanel);
  VORL_OPTIONAL_BUTTON(_addVideoButton, AddVideoInQueue());
  VORL_OPTIONAL_BUTTON(_closeButton, HidePanel());
  VORL_DECLARED_OPTIONAL_PART(RoomMusicNotificationShower, _notificationShower);
  VORL_DECLARED_OPTIONAL_PART(Widgets::VerticalScrollerOsaAdapter, _selectionScroller);
  VORL_OPTIONAL_PART(engine::SceneObject, _queueContainer);

  std::unique_ptr<RoomMusicSelectionPage> _selectionPage;
  std::unique_ptr<RoomMusicQueuePage> _queuePage;
  std::shared_ptr<RoomMusicModel> _model;
  AddInQueueHandler _onAddInQueuePressed;
  std::function<void()> _onHide;
  std::function<void(int)> _onSelectionBottomReached;
  std::function<void(int)> _onSelectionCategoryChanged;
  SearchHandler _onSearchRequested;
  std::shared_ptr<RoomMusicCategoryModel> _selectedCategory;
  engine::Tween _slide;
  bool _queueEmptyHandlerAttached = false;
  int _queueCount = 0;
  std::string _bubbleText;
  // Each search's answer carries its number; an answer to an older search is dropped.
  int _searchGeneration = 0;
  // The search field takes no typing while its search waits for the answer.
  UI::RequestControls _presses;
};

}  // namespace Vorl
