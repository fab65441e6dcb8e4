/*
 * Runs the room music panel from opening to closing: tabs, category dropdown, search field,
 * notices, the hint at the music button and the filling of the two pages. The small widgets know
 * nothing of the model; they report through callbacks to RoomMusicPanel, which holds the model
 * from ShowPanel to HidePanel. Opening, a tab change and a cleared search go through BuildContent,
 * which first empties both pages with ClearContent and then fills the one for the current tab.
 * Search answers arrive later and are matched by a generation number. Model changes reach the
 * pages through the On... methods, which check the current tab first.
 */
#include "room/extras/RoomMusicPanel.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ObjectPool.h"
#include "net/records/PathTemplateRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/RoomMusicPages.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Vorl::RoomMusicCategoryDropdown);
VORL_PART_BINDING(Vorl::RoomMusicCategoryWidget);
VORL_PART_BINDING(Vorl::RoomMusicSearchWidget);
VORL_PART_BINDING(Vorl::RoomMusicTabsPanel);
VORL_PART_BINDING(Vorl::RoomMusicNotificationShower);
VORL_PART_BINDING(Vorl::Widgets::Counter);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::VerticalScrollerOsaAdapter);

namespace Vorl {

namespace {
// The registrations run as a side effect of initialising this constant, which nothing reads
// afterwards. The strings are the names the components are registered under, so renaming a class
// here does not by itself change its name in the registry.
[[maybe_unused]] const bool kRoomMusicPanelRegistered = [] {
  engine::ComponentRegistry::Register<RoomMusicTab>("RoomMusicTab");
  engine::ComponentRegistry::Register<RoomMusicTabsPanel>("RoomMusicTabsPanel");
  engine::ComponentRegistry::Register<RoomMusicCategoryView>("RoomMusicCategoryView");
  engine::ComponentRegistry::Register<RoomMusicCategoryDropdown>("RoomMusicCategoryDropdown");
  engine::ComponentRegistry::Register<RoomMusicCategoryWidget>("RoomMusicCategoryWidget");
  engine::ComponentRegistry::Register<RoomMusicSearchWidget>("RoomMusicSearchWidget");
  engine::ComponentRegistry::Register<RoomMusicNotificationShower>("RoomMusicNotificationShower");
  engine::ComponentRegistry::Register<RoomMusicButtonHint>("RoomMusicButtonHint");
  engine::ComponentRegistry::Register<RoomMusicPanel>("RoomMusicPanel");
  return true;
}();

std::string Text(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

// The category every opening of the Selection tab starts on.
constexpr int kFirstCategoryId = 1;

using Utils::Pooling::ObjectPool;

// Characters, not bytes, of a UTF-8 text.
int CharacterCount(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters. "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not,
  // which gives 1.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

// These names go into the statistics events as they are, and the queue title uses one as its
// fallback text, so changing a string here changes what is reported.
const char* RoomMusicTabName(RoomMusicTabType type) {
  switch (type) {
    case RoomMusicTabType::Selection: return "Selection";
    case RoomMusicTabType::Queue: return "Queue";
    default: return "None";
  }
}

// ---- Tabs

void RoomMusicTab::OnCreated() {
  const std::string& name = sceneObject()->name();
  // The kind of a tab comes from the name of its scene object. An object under another name
  // becomes None, which Tab() does not find when asked for Selection or Queue.
  type = name == "_selectionTab" ? RoomMusicTabType::Selection : name == "_queueTab" ? RoomMusicTabType::Queue : RoomMusicTabType::None;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void RoomMusicTab::SetActiveLook(bool active) {
  _active = active;
  if (_title) _title->SetColor(active ? activeTextColor : inactiveTextColor);
  if (_background) _background->SetColor(active ? activeBackgroundColor : inactiveBackgroundColor);
}

void RoomMusicTab::SetTitle(const std::string& text) {
  if (_title) _title->SetText(text);
}

void RoomMusicTabsPanel::Collect() const {
  // The lookup is done once, on first use, and its result is kept even when a tab was not found.
  // The tabs' components therefore have to exist before the first call of tabs() or Tab().
  if (_collected) return;
  _collected = true;
  for (const char* name : {"_selectionTab", "_queueTab"})
    if (auto* tab = engine::TemplateParts(sceneObject()).Find<RoomMusicTab>(name)) _tabs.push_back(tab);
}

const std::vector<RoomMusicTab*>& RoomMusicTabsPanel::tabs() const {
  Collect();
  return _tabs;
}

RoomMusicTab* RoomMusicTabsPanel::Tab(RoomMusicTabType type) const {
  for (RoomMusicTab* tab : tabs())
    if (tab->type == type) return tab;
  return nullptr;
}

// Starts from Clear() so that a second Initialize without a Clear between does not register the
// press handler twice. The starting tab is set without calling onTabChanged: the caller builds the
// first content itself, as ShowPanel does.
void RoomMusicTabsPanel::Initialize(RoomMusicTabType tab, std::function<void(RoomMusicTabType)> onTabChanged) {
  Clear();
  currentTab = tab;
  _onTabChanged = std::move(onTabChanged);
  for (RoomMusicTab* t : tabs()) {
    // Tokens are stored in the order of tabs(), and Clear() relies on that to match them up again.
    _tokens.push_back(t->onTabPressed.Add({this, &RoomMusicTabsPanel::OnTabPressed}));
    t->SetInteractable(true);
  }
  Recolour();
}

void RoomMusicTabsPanel::Recolour() {
  for (RoomMusicTab* t : tabs()) t->SetActiveLook(t->type == currentTab);
}

void RoomMusicTabsPanel::OnTabPressed(const RoomMusicTabType& type) {
  if (type == currentTab) return;
  // The tab is stored before the callback runs, because the panel's handler rebuilds its content
  // from currentTab. A press on the tab already open ends above, so it neither rebuilds the page
  // nor sends statistics.
  currentTab = type;
  Recolour();
  Statistic::Send("room_music_tab_click", RoomMusicTabName(type), "");
  if (_onTabChanged) _onTabChanged(type);
}

void RoomMusicTabsPanel::Press(RoomMusicTabType type) {
  if (RoomMusicTab* tab = Tab(type); tab && tab->button()) tab->button()->Click();
}

void RoomMusicTabsPanel::Clear() {
  currentTab = RoomMusicTabType::None;
  _onTabChanged = nullptr;
  const auto& all = tabs();
  // Token i belongs to tab i. The second bound covers a Clear() before the first Initialize, when
  // there are tabs but no tokens yet.
  for (size_t i = 0; i < all.size() && i < _tokens.size(); ++i) all[i]->onTabPressed.RemoveRegistration(_tokens[i]);
  for (RoomMusicTab* t : all) t->SetInteractable(false);
  _tokens.clear();
}

// ---- Categories

void RoomMusicCategoryView::Bind() {
  // Views are taken from a pool and initialised again for other categories, so the button listener
  // must be added once per view. Without this check a reused view would call Press() several times
  // for one tap.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<RoomMusicCategoryView>()] {
      if (RoomMusicCategoryView* view = self.get()) view->Press();
    });
}

void RoomMusicCategoryView::Initialize(std::shared_ptr<RoomMusicCategoryModel> category,
                                       std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onPressed) {
  Bind();
  _category = std::move(category);
  _onPressed = std::move(onPressed);
  if (_title) _title->SetText(_category ? _category->title : std::string());
  SetSelected(false);
}

void RoomMusicCategoryView::Press() {
  if (_onPressed && _category) _onPressed(_category);
}

void RoomMusicCategoryView::SetSelected(bool selected) {
  _selected = selected;
  if (_title) _title->SetColor(selected ? info.selectedTextColor : info.defaultTextColor);
}

// Called before the view goes back to the pool. With the category and the callback dropped,
// Press() on a pooled view does nothing, and the view no longer keeps the category alive.
void RoomMusicCategoryView::Dispose() {
  SetSelected(false);
  _onPressed = nullptr;
  _category.reset();
}

void RoomMusicCategoryDropdown::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Without a container part the views are placed directly under the dropdown's own object.
  _container = _containerPart ? _containerPart.get() : sceneObject();
  _template = engine::Prefabs::FindTemplate(sceneObject(), "_template");
}

void RoomMusicCategoryDropdown::Initialize(const std::vector<std::shared_ptr<RoomMusicCategoryModel>>& categories,
                                           std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onCategoryPressed) {
  Bind();
  // Returns the views of the previous filling to the pool first, so calling this again replaces
  // the list rather than adding to it. Without a template the dropdown then stays empty.
  Dispose();
  if (!_template) return;
  for (const auto& category : categories) {
    engine::SceneObject* object = ObjectPool::Take(_template, _container);
    if (!object) continue;
    object->SetActive(true);
    auto* view = object->FindComponent<RoomMusicCategoryView>();
    // A pooled object may already carry its view from earlier use, while a fresh copy of the
    // template may have none, so the component is made just when it is missing.
    if (!view) view = object->MakeComponent<RoomMusicCategoryView>();
    view->Initialize(category, onCategoryPressed);
    _views.push_back(view);
  }
  // Marks the first category without reporting it. The owner reports the starting category through
  // SelectCategory, which sets the marks again by id.
  if (!_views.empty()) _views.front()->SetSelected(true);
}

void RoomMusicCategoryDropdown::Select(int categoryId) {
  // Goes through the whole list, so the old mark is removed in the same pass that sets the new
  // one. With categories 1, 2 and 3, Select(2) leaves just the second marked; an id not in the
  // list leaves none marked.
  for (RoomMusicCategoryView* view : _views) view->SetSelected(view->category() && view->category()->id == categoryId);
}

void RoomMusicCategoryDropdown::Dispose() {
  for (RoomMusicCategoryView* view : _views) {
    view->Dispose();
    ObjectPool::ReturnOrDestroy(view->sceneObject());
  }
  _views.clear();
}

void RoomMusicCategoryWidget::OnCreated() { Bind(); }

void RoomMusicCategoryWidget::Bind() {
  if (_bound && _dropdown) return;
  engine::TemplateParts parts(sceneObject());
  // The dropdown's component may come after the widget's: its parts are looked up again while it
  // is missing (the button still listens once).
  BindDeclaredParts(parts);
  _bound = true;
}

void RoomMusicCategoryWidget::Initialize(const std::vector<std::shared_ptr<RoomMusicCategoryModel>>& categories,
                                         std::function<void(const std::shared_ptr<RoomMusicCategoryModel>&)> onCategorySelected) {
  Bind();
  // Stored before the dropdown check, so SelectCategory still reports to the owner when the
  // template has no dropdown.
  _onCategorySelected = std::move(onCategorySelected);
  if (!_dropdown) return;
  auto self = weak<RoomMusicCategoryWidget>();
  _dropdown->Initialize(categories, [self](const std::shared_ptr<RoomMusicCategoryModel>& category) {
    RoomMusicCategoryWidget* widget = self.get();
    if (!widget) return;
    // Selecting comes before closing, so the title and the marks are up to date when the dropdown
    // disappears. The category is not null here, because a view's Press() calls back just when it
    // has one.
    widget->SelectCategory(category);
    widget->SetOpen(false);
    Statistic::Send("room_music_button_click", "category_selected", "", std::to_string(category->id));
  });
}

// Shared by a tap in the dropdown and by the panel choosing the first category, so both update the
// title, the mark and the owner alike. It reports a repeated choice as well; the panel filters
// those out by id.
void RoomMusicCategoryWidget::SelectCategory(const std::shared_ptr<RoomMusicCategoryModel>& category) {
  if (!category) return;
  Bind();
  if (_titleText) _titleText->SetText(category->title);
  if (_dropdown) _dropdown->Select(category->id);
  if (_onCategorySelected) _onCategorySelected(category);
}

void RoomMusicCategoryWidget::SetOpen(bool open) {
  _isOpen = open;
  if (_dropdown) _dropdown->sceneObject()->SetActive(open);
}

void RoomMusicCategoryWidget::ToggleDropdown() {
  Bind();
  SetOpen(!_isOpen);
  if (_isOpen) Statistic::Send("room_music_button_click", "categories_widget", "");
}

void RoomMusicCategoryWidget::Dispose() {
  if (_dropdown) _dropdown->Dispose();
  SetOpen(false);
  _onCategorySelected = nullptr;
}

std::string RoomMusicCategoryWidget::title() const { return _titleText ? _titleText->text() : std::string(); }

// ---- Search

void RoomMusicSearchWidget::OnCreated() { Bind(); }

void RoomMusicSearchWidget::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_inputField)
    _inputField->onValueChanged.AddListener([self = weak<RoomMusicSearchWidget>()](const std::string& text) {
      if (RoomMusicSearchWidget* widget = self.get()) widget->OnTextChanged(text);
    });
}

void RoomMusicSearchWidget::Initialize(std::function<void(const std::string&)> onSearchRequested, std::function<void()> onClear) {
  Bind();
  _onSearchRequested = std::move(onSearchRequested);
  _onClear = std::move(onClear);
  _initialized = true;
}

void RoomMusicSearchWidget::Dispose() {
  StopRoutine(_wait);
  _wait = {};
  // From here on text changes are ignored until the next Initialize. The running wait was stopped
  // above, so a request that was still pending is not sent after the disposal.
  _initialized = false;
  _onSearchRequested = nullptr;
  _onClear = nullptr;
  if (_inputField) {
    _inputField->SetTextWithoutNotify("");
    _inputField->SetInteractable(true);
  }
}

// The length is measured in characters, so non-Latin text is not favoured for its longer encoding.
// With a minimum of 3, "né" takes 3 bytes but has 2 characters and does not count as a search. An
// empty field is inactive whatever the minimum.
bool RoomMusicSearchWidget::isSearchActive() const {
  if (!_inputField) return false;
  const std::string text = _inputField->text();
  return !text.empty() && CharacterCount(text) >= acceptableSearchTextLength;
}

void RoomMusicSearchWidget::SetInteractable(bool interactable) {
  if (_inputField) _inputField->SetInteractable(interactable);
}

// Waits for a pause in typing: a change stops the wait of the previous one, so three letters typed
// quickly lead to one request, searchRequestDelay after the last. An emptied field reports the
// clearing at once. A text that is too short but not empty just cancels the wait, and the list
// stays as it was.
void RoomMusicSearchWidget::OnTextChanged(const std::string& text) {
  if (!_initialized) return;
  StopRoutine(_wait);
  _wait = {};
  if (text.empty()) {
    if (_onClear) _onClear();
    return;
  }
  if (CharacterCount(text) >= acceptableSearchTextLength) _wait = StartRoutine(WaitAndRequest());
}

engine::Routine RoomMusicSearchWidget::WaitAndRequest() {
  co_await engine::WaitSeconds(searchRequestDelay);
  // The text of the field now, not of the change that started the wait.
  if (_onSearchRequested && _inputField) _onSearchRequested(_inputField->text());
}

void RoomMusicSearchWidget::Clear() {
  StopRoutine(_wait);
  _wait = {};
  if (_inputField) {
    // Set without notification because OnTextChanged would see the empty text and call _onClear as
    // well; the call below is then the single one.
    _inputField->SetTextWithoutNotify("");
    _inputField->SetInteractable(true);
  }
  if (_onClear) _onClear();
}

void RoomMusicSearchWidget::Update() {
  const bool focused = _inputField && _inputField->isFocused();
  // Reports the moment the field gains focus, not the frames in which it keeps it. _wasFocused is
  // updated even before Initialize, so a field already focused by then is not reported until it
  // loses focus and gains it again.
  if (focused && !_wasFocused && _initialized) Statistic::Send("room_music_button_click", "search_field", "");
  _wasFocused = focused;
}

// ---- Notices

void RoomMusicNotificationShower::OnCreated() {
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  Reset();
}

void RoomMusicNotificationShower::Reset() {
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  if (_rect) _rect->SetLocalScale({0, 0, 1});
}

std::string RoomMusicNotificationShower::text() const { return _text ? _text->text() : std::string(); }

// A new notice cuts off the one being shown and starts again from the hidden state, so notices
// replace each other and do not queue up. The timing is 0.4 to appear, 1 to stay and 0.4 to
// disappear, 1.8 in total. Afterwards the object stays active, at zero alpha and scale.
void RoomMusicNotificationShower::ShowNotification(const std::string& text) {
  if (_text) _text->SetText(text);
  _sequence.Kill();
  Reset();
  sceneObject()->SetActive(true);
  engine::Sequence sequence;
  if (_canvasGroup) sequence.Append(engine::Tweens::Fade(_canvasGroup, 1, 0.4f));
  if (_rect) {
    // Scaling runs alongside the fade when there is one. Without an opacity group there is no
    // preceding fade to join, so the scaling becomes a step of its own; the closing half below
    // makes the same choice.
    if (_canvasGroup) sequence.Join(engine::Tweens::Scale(_rect, 1.0f, 0.4f));
    else sequence.Append(engine::Tweens::Scale(_rect, 1.0f, 0.4f));
  }
  sequence.AppendInterval(1);
  if (_canvasGroup) sequence.Append(engine::Tweens::Fade(_canvasGroup, 0, 0.4f));
  if (_rect) {
    if (_canvasGroup) sequence.Join(engine::Tweens::Scale(_rect, 0.0f, 0.4f));
    else sequence.Append(engine::Tweens::Scale(_rect, 0.0f, 0.4f));
  }
  sequence.SetLink(this);
  _sequence = sequence;
}

// ---- Hint at the music button

bool RoomMusicButtonHint::IsHintWanted(bool isVideoPlayerHintEnabled, bool isMusicRoom) {
  // The mere presence of the key counts, not its value. HideHintCompletely writes it, and after
  // that the hint is not wanted again on this device while the key remains.
  return isVideoPlayerHintEnabled && isMusicRoom && !engine::Preferences::HasKey(kShownPreference);
}

void RoomMusicButtonHint::OnCreated() {
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RoomMusicButtonHint::Show() {
  // Stops a fade-out that may still be running, and _shown tells its completion handler not to
  // switch the object off. The fade-in then starts from zero even if the hint was still half
  // visible.
  _fade.Kill();
  _shown = true;
  sceneObject()->SetActive(true);
  if (!_canvasGroup) return;
  _canvasGroup->SetAlpha(0);
  _fade = engine::Tweens::Fade(_canvasGroup, 1, kFadeDuration).SetLink(this);
}

void RoomMusicButtonHint::Hide() {
  _fade.Kill();
  _shown = false;
  if (!_canvasGroup) {
    sceneObject()->SetActive(false);
    return;
  }
  auto self = weak<RoomMusicButtonHint>();
  _fade = engine::Tweens::Fade(_canvasGroup, 0, kFadeDuration).SetLink(this).OnComplete([self] {
    // The object is switched off after the fade, so the fade can be seen. _shown is checked again
    // at that point because Show() may have been called in the meantime.
    if (RoomMusicButtonHint* hint = self.get(); hint && !hint->_shown) hint->sceneObject()->SetActive(false);
  });
}

// Unlike a plain Hide(), after which the hint may come back, this stores the preference that makes
// IsHintWanted return false from then on.
void RoomMusicButtonHint::HideHintCompletely() {
  engine::Preferences::SetInt(kShownPreference, 1);
  Hide();
}

// ---- Panel

RoomMusicPanel::RoomMusicPanel()
    : _selectionPage(std::make_unique<RoomMusicSelectionPage>()), _queuePage(std::make_unique<RoomMusicQueuePage>()) {}
RoomMusicPanel::~RoomMusicPanel() = default;

void RoomMusicPanel::OnCreated() { Bind(); }

void RoomMusicPanel::Bind() {
  // Children's components may come after the panel's: the parts are looked up again while one of
  // them is missing.
  if (!_bound || !_categoryWidget || !_searchWidget || !_tabsPanel || !_notificationShower || !_textBubble || !_queueCounter ||
      !_selectionPage->scroller())
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The page's scroller is empty at first and again once the list is gone, so this part is
  // repeated on later calls. The queue parts below are passed on just once.
  if (!_selectionPage->scroller()) _selectionPage->SetScroller(_selectionScroller);
  if (_bound) return;
  _bound = true;
  _queuePage->SetParts(_queueContainer, engine::Prefabs::FindTemplate(sceneObject(), "_queueItemTemplate"));
}

void RoomMusicPanel::SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

RoomMusicTabType RoomMusicPanel::currentTab() const { return _tabsPanel ? _tabsPanel->currentTab : RoomMusicTabType::None; }

bool RoomMusicPanel::AnyLimitReached() const {
  return _model && (_model->IsAddVideoLimitReached() || _model->IsVideoPerUserLimitReached() || _model->IsQueueLimitReached());
}

void RoomMusicPanel::ShowPanel(std::shared_ptr<RoomMusicModel> model, AddInQueueHandler onAddInQueuePressed, std::function<void()> onHide,
                               std::function<void(int)> onSelectionBottomReached, std::function<void(int)> onSelectionCategoryChanged,
                               SearchHandler onSearchRequested, RoomMusicTabType tab) {
  Bind();
  if (!model) return;
  _model = std::move(model);
  _onAddInQueuePressed = std::move(onAddInQueuePressed);
  _onHide = std::move(onHide);
  _onSelectionBottomReached = std::move(onSelectionBottomReached);
  _onSelectionCategoryChanged = std::move(onSelectionCategoryChanged);
  _onSearchRequested = std::move(onSearchRequested);
  sceneObject()->SetActive(true);
  // Initialising the tabs comes before the queue count and the content. It makes both tabs
  // pressable, after which ApplyQueueCount can disable the queue tab, and it sets the current tab
  // that BuildContent reads.
  if (_tabsPanel) _tabsPanel->Initialize(tab, [this](RoomMusicTabType t) { OnTabChanged(t); });
  SetShown(_addVideoButton ? _addVideoButton->sceneObject() : nullptr, !AnyLimitReached());
  ApplyQueueCount(_model->queue.Count());
  BuildContent();
  _slide.Kill();
  if (_panelRect) {
    // Puts the panel one height below its open position before sliding it up. A panel 600 high
    // moves from y = -600 to 0, and x is kept.
    if (!_slide.IsActive()) _panelRect->SetAnchoredPosition({_panelRect->anchoredPosition().x, -_panelRect->height()});
    _slide = engine::Tweens::MoveY(_panelRect, 0, kSlideDuration).SetLink(this);
  }
}

void RoomMusicPanel::HidePanel() {
  if (!_model) return;
  _slide.Kill();
  // The handler is moved into a local because the slide may end long after the members are
  // cleared. A second HidePanel returns at the empty model, so the handler is not called twice for
  // one opening.
  auto onHide = std::move(_onHide);
  _onHide = nullptr;
  auto self = weak<RoomMusicPanel>();
  auto finish = [self, onHide] {
    // The model is looked at again when the slide ends: if the panel was given a new one
    // meanwhile, it is open again and must stay active.
    if (RoomMusicPanel* panel = self.get(); panel && !panel->_model) panel->sceneObject()->SetActive(false);
    if (onHide) onHide();
  };
  if (_panelRect) _slide = engine::Tweens::MoveY(_panelRect, -_panelRect->height(), kSlideDuration).SetLink(this).OnComplete(finish);
  ClearContent();
  if (_tabsPanel) _tabsPanel->Clear();
  // Needs the model, so it has to come before the reset.
  _model->ClearAdditionalLoadingVideoCache();
  _model.reset();
  _onAddInQueuePressed = nullptr;
  _onSelectionBottomReached = nullptr;
  _onSelectionCategoryChanged = nullptr;
  _onSearchRequested = nullptr;
  // With no rectangle there is no slide to wait for, so the panel finishes at once. This comes
  // last so that finish finds the model already gone and switches the object off.
  if (!_panelRect) finish();
}

void RoomMusicPanel::ClearContent() {
  // Forgetting the category matters for the rebuild: OnCategorySelected ignores the category that
  // is already selected, so without this the first category would not be reported or filled again.
  _selectedCategory.reset();
  // Outdates a search still on its way. If it was sent as number 4, the counter is now 5, and its
  // answer no longer touches the rebuilt content.
  ++_searchGeneration;
  SetAddVideoInteractable(false);
  _selectionPage->Dispose();
  _queuePage->Dispose();
  if (_searchWidget) _searchWidget->Dispose();
  if (_categoryWidget) _categoryWidget->Dispose();
  SetShown(_selectionPageObject, false);
  SetShown(_queuePageObject, false);
  SetShown(_titleText ? _titleText->sceneObject() : nullptr, false);
  SetShown(_searchWidget ? _searchWidget->sceneObject() : nullptr, false);
  SetShown(_categoryWidget ? _categoryWidget->sceneObject() : nullptr, false);
}

void RoomMusicPanel::BuildContent() {
  ClearContent();
  if (!_model) return;
  const RoomMusicTabType tab = currentTab();
  Statistic::Send("room_music_page_show", RoomMusicTabName(tab), "");
  if (tab == RoomMusicTabType::Queue) {
    if (_titleText) {
      // The localisation key ends in the number of the tab type, so renumbering RoomMusicTabType
      // would change which text is looked up. The tab's name is the fallback.
      _titleText->SetText(Shell::LocalizationData::instance().GetString(
          "ostrel_room_music_title_" + std::to_string(static_cast<int>(RoomMusicTabType::Queue)), RoomMusicTabName(tab)));
      SetShown(_titleText->sceneObject(), true);
    }
    _queuePage->Fill(std::vector<RoomMusicQueueEntry>(_model->queue.Data()));
    SetShown(_queuePageObject, true);
    return;
  }
  if (tab != RoomMusicTabType::Selection) return;
  SetShown(_selectionPageObject, true);
  SetShown(_categoryWidget ? _categoryWidget->sceneObject() : nullptr, true);
  SetShown(_searchWidget ? _searchWidget->sceneObject() : nullptr, true);
  _selectionPage->Initialize([this](const std::shared_ptr<RoomMusicScrollSelectionItem>& item, int index) { OnSelectionClicked(item, index); },
                             [this] { OnBottomReached(); });
  std::shared_ptr<RoomMusicCategoryModel> first = _model->GetCategoryById(kFirstCategoryId);
  if (!first) {
    Logg::LogError("[RoomMusicPanel] BuildContent: no category " + std::to_string(kFirstCategoryId));
    _selectionPage->Fill({});
  } else {
    _selectionPage->Fill(first->videos.Data());
  }
  if (_categoryWidget) {
    _categoryWidget->Initialize(_model->categories.Data(),
                                [this](const std::shared_ptr<RoomMusicCategoryModel>& category) { OnCategorySelected(category); });
    // Takes the same way as a tap in the dropdown, which sets the title and the mark and lets
    // OnCategorySelected store the category and tell the owner. Without the widget the branch
    // below calls that handler directly.
    if (first) _categoryWidget->SelectCategory(first);
  } else if (first) {
    OnCategorySelected(first);
  }
  // Comes after the selection, so isRequesting is read once the owner's category handler has run
  // and had its chance to start loading.
  _selectionPage->SetLoader(first && first->isRequesting);
  if (_searchWidget)
    _searchWidget->Initialize([this](const std::string& text) { OnSearchRequested(text); }, [this] { OnSearchCleared(); });
}

void RoomMusicPanel::OnTabChanged(RoomMusicTabType) { BuildContent(); }

void RoomMusicPanel::OnCategorySelected(const std::shared_ptr<RoomMusicCategoryModel>& category) {
  // Choosing the open category again changes nothing, so the list and the chosen video are kept.
  // Categories are compared by id, not by pointer.
  if (!category || (_selectedCategory && _selectedCategory->id == category->id)) return;
  if (_onSelectionCategoryChanged) _onSelectionCategoryChanged(category->id);
  // The videos are read after the owner's handler has run, so those it adds to the category at
  // once are part of this filling.
  _selectionPage->Fill(category->videos.Data());
  SetAddVideoInteractable(false);
  _selectedCategory = category;
}

void RoomMusicPanel::OnBottomReached() {
  // Search results do not grow by scrolling. Without this check, reaching their end would ask for
  // more videos of the hidden category.
  if (_searchWidget && _searchWidget->isSearchActive()) return;
  if (_selectedCategory && _onSelectionBottomReached) _onSelectionBottomReached(_selectedCategory->id);
}

void RoomMusicPanel::OnSelectionClicked(const std::shared_ptr<RoomMusicScrollSelectionItem>& item, int index) {
  if (!_model || !item) return;
  if (auto previous = _selectionPage->selectedItem()) previous->SetSelected(false);
  // The first limit that is reached decides the notice, in the order per player, per day, whole
  // queue. The number is put into the text by replacement: with a maximum of 3 the fallback reads
  // "You can queue up to 3 videos".
  if (_model->IsVideoPerUserLimitReached()) {
    ShowNotification(Config::ReplaceAll(Text("ostrel_room_music_video_limit_per_user_reached", "You can queue up to {count} videos"),
                                        "{count}", std::to_string(_model->maxVideosInQueuePerUser())));
    return;
  }
  if (_model->IsAddVideoLimitReached()) {
    ShowNotification(Config::ReplaceAll(Text("ostrel_room_music_add_video_limit_reached", "You can upload no more than {count} videos per day"),
                                        "{count}", std::to_string(_model->maxVideosPerDay())));
    return;
  }
  if (_model->IsQueueLimitReached()) {
    ShowNotification(Config::ReplaceAll(Text("ostrel_room_music_queue_limit_reached", "Queue limit reached: {count} video"), "{count}",
                                        std::to_string(_model->maxVideosInQueue())));
    return;
  }
  item->SetSelected(true);
  _selectionPage->SetSelected(item);
  SetAddVideoInteractable(true);
  const bool search = _searchWidget && _searchWidget->isSearchActive();
  Statistic::Send("room_music_video_selected", std::to_string(index), search ? "search" : "categories",
                  item->data ? item->data->videoId : std::string());
}

void RoomMusicPanel::AddVideoInQueue() {
  const std::string videoId = _selectionPage->currentSelectedVideoId();
  // Nothing chosen (or chosen twice over one tap): nothing to send.
  if (videoId.empty() || !isAddVideoButtonInteractable()) return;
  if (_onAddInQueuePressed) _onAddInQueuePressed(videoId, _searchWidget && _searchWidget->isSearchActive());
  if (auto selected = _selectionPage->selectedItem()) selected->SetSelected(false);
  // Switching the button off is what blocks a second tap: the page still remembers the chosen
  // item, but the check at the top needs the button to be interactable. Choosing a video enables
  // it again.
  SetAddVideoInteractable(false);
}

void RoomMusicPanel::OnSearchRequested(const std::string& text) {
  if (!_model) return;
  SetShown(_categoryWidget ? _categoryWidget->sceneObject() : nullptr, false);
  _selectionPage->Fill({});
  ShowLoader();
  // Gives this request its own number. If request 7 is still open when request 8 is sent, the
  // answer to 7 no longer matches and is dropped, so slow answers cannot overwrite newer results.
  const int generation = ++_searchGeneration;
  if (!_onSearchRequested) return;
  auto self = weak<RoomMusicPanel>();
  // Any answer gives the field back: the player may search again.
  _presses.StartCallback(
      _searchWidget ? _searchWidget->inputField() : nullptr,
      [self, generation, search = _onSearchRequested, text](std::function<void()> done, std::function<void(const std::string&)> failed) {
        search(text, [self, generation, done, failed](bool isSuccess, const std::vector<Config::RoomMusicVideoInfoShort>* videos) {
          if (isSuccess) done();
          else failed("The search failed");
          // Checked after the field has been released, so an outdated answer, or one that comes
          // after the panel is gone, still ends its request but shows nothing.
          RoomMusicPanel* panel = self.get();
          if (panel && panel->_searchGeneration == generation) panel->OnSearchResult(isSuccess, videos);
        });
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }}, UI::AfterSuccess::TakesPresses);
}

void RoomMusicPanel::OnSearchResult(bool isSuccess, const std::vector<Config::RoomMusicVideoInfoShort>* videos) {
  // The text may have been shortened below the minimum since the request was sent. That changes no
  // generation number, so the field itself is asked again here.
  if (!_model || !_searchWidget || !_searchWidget->isSearchActive()) return;
  if (isSuccess && videos && !videos->empty()) {
    if (_titleText) {
      _titleText->SetText(Text("ostrel_search_result", "Search results"));
      SetShown(_titleText->sceneObject(), true);
    }
    HideLoader();
    std::vector<RoomMusicVideo> list;
    // The rows share ownership of their own copies, so the list does not depend on the vector
    // passed with the answer.
    for (const auto& video : *videos) list.push_back(std::make_shared<const Config::RoomMusicVideoInfoShort>(video));
    _selectionPage->FillSearchResults(list, true);
    return;
  }
  std::shared_ptr<RoomMusicCategoryModel> first = _model->GetCategoryById(kFirstCategoryId);
  // A failed search and a successful one without results end alike: the page is told there was no
  // success and gets the first category's videos, or an empty list if that category is missing.
  _selectionPage->FillSearchResults(first ? first->videos.Data() : std::vector<RoomMusicVideo>{}, false);
  HideLoader();
}

void RoomMusicPanel::OnSearchCleared() { BuildContent(); }

void RoomMusicPanel::ShowLoader() {
  if (currentTab() == RoomMusicTabType::Selection) _selectionPage->SetLoader(true);
}

void RoomMusicPanel::HideLoader() {
  if (currentTab() == RoomMusicTabType::Selection) _selectionPage->SetLoader(false);
}

void RoomMusicPanel::ShowNotification(const std::string& text) {
  Bind();
  if (_notificationShower) _notificationShower->ShowNotification(text);
}

void RoomMusicPanel::SetAddVideoInteractable(bool interactable) {
  if (_addVideoButton) _addVideoButton->SetInteractable(interactable);
}

bool RoomMusicPanel::isAddVideoButtonShown() const { return _addVideoButton && _addVideoButton->sceneObject()->isActive(); }
bool RoomMusicPanel::isAddVideoButtonInteractable() const { return _addVideoButton && _addVideoButton->interactable(); }
std::string RoomMusicPanel::titleText() const { return _titleText ? _titleText->text() : std::string(); }
bool RoomMusicPanel::isTitleShown() const { return _titleText && _titleText->sceneObject()->isActive(); }

// ---- The model's changes

void RoomMusicPanel::OnRemainingVideoCountChanged(int count) {
  Bind();
  SetShown(_addVideoButton ? _addVideoButton->sceneObject() : nullptr, count > 0);
}

void RoomMusicPanel::OnQueueCountChanged(int count) {
  Bind();
  ApplyQueueCount(count);
}

void RoomMusicPanel::ApplyQueueCount(int count) {
  _queueCount = count;
  if (_queueCounter) _queueCounter->SetCount(count);
  SetShown(_queueCounterObject, count > 0);
  if (RoomMusicTab* queueTab = _tabsPanel ? _tabsPanel->Tab(RoomMusicTabType::Queue) : nullptr)
    queueTab->SetInteractable(count > 0 && isOpen());
  if (!_queueEmptyHandlerAttached && _queueTabButton) {
    // This method runs at each change of the count, so the flag keeps the listener single. It
    // compares _queueCount at the time of the click and so needs no renewal. If the button is not
    // found yet, a later call tries again.
    _queueEmptyHandlerAttached = true;
    _queueTabButton->onClick.AddListener([self = weak<RoomMusicPanel>()] {
      RoomMusicPanel* panel = self.get();
      if (panel && panel->isOpen() && panel->_queueCount == 0) panel->ShowQueueEmptyBubble();
    });
  }
}

void RoomMusicPanel::ShowQueueEmptyBubble() {
  // Stored before the bubble is looked for, so the text is kept even when the template has no
  // bubble.
  _bubbleText = Text("ostrel_room_music_queue_empty", "Queue is empty");
  if (!_textBubble) return;
  // The bubble points at the tab's own rectangle if the template names one, otherwise at that of
  // the tab's button, and gets an empty rectangle if there is neither.
  const engine::RectTransform* rect = _queueTabRect ? _queueTabRect : (_queueTabButton ? engine::RectTransform::Of(_queueTabButton->sceneObject()) : nullptr);
  _textBubble->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup::Plain(_bubbleText), true, false, nullptr);
}

void RoomMusicPanel::PressQueueTab() {
  if (_queueTabButton) _queueTabButton->Click();
}

void RoomMusicPanel::PressSelectionElement(int index) { _selectionPage->Press(index); }

void RoomMusicPanel::OnInQueueAdded(const RoomMusicQueueEntry& entry, int index) {
  // Changes made while another tab is open can be skipped, because BuildContent fills the queue
  // from the model when its tab is opened. After HidePanel the current tab is None, so a closed
  // panel ignores them too.
  if (currentTab() == RoomMusicTabType::Queue) _queuePage->OnAdded(entry, index);
}

void RoomMusicPanel::OnRemovedFromQueue(int index) {
  if (currentTab() == RoomMusicTabType::Queue) _queuePage->OnRemoved(index);
}

void RoomMusicPanel::OnQueueReset(const std::vector<RoomMusicQueueEntry>& entries) {
  if (currentTab() == RoomMusicTabType::Queue) _queuePage->OnReset(entries);
}

void RoomMusicPanel::OnSelectionItemAdded(const RoomMusicVideo& video, int index) {
  if (currentTab() == RoomMusicTabType::Selection) _selectionPage->InsertVideo(video, index);
}

}  // namespace Vorl
