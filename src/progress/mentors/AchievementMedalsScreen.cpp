/*
 * Shows the achievement medals screen and passes the player's choices to the controller that holds
 * the medal and slot data. On showing, the screen subscribes to medal updates and hands the
 * config's medals and the controller's slots to its view, which fills two grids, the slot row and
 * the replacement panel, then sets up tutorial, tabs and an optional dialog. A grid press goes
 * through the view to the screen, whose equip and unequip paths end in one request carrying a
 * medal list. Slot views redraw when their shared slot data reports a new state. Rows keep their
 * views in a pool between showings.
 */
#include "progress/mentors/AchievementMedalsScreen.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "analytics/Statistic.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/ProgressCollaborators.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/framework/VipSystemScreenParameters.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(AchievementMedalsScreen, "AchievementMedalsScreen", AchievementMedalsScreenView)
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::TabChanger);
VORL_PART_BINDING(Widgets::HorizontalPager);
VORL_PART_BINDING(Widgets::TutorialShadowHole);

namespace {
using MedalSlotState = AchievementMedalSlotData::SlotState;
// Counts for each grid separately, so the two tabs together hold up to 240 elements. Medals past
// the limit are left out in list order.
constexpr size_t kMaxGridMedals = 120;

// Null while no Openers instance exists, so callers test the result on every use. Request
// callbacks ask again instead of keeping the pointer, as they may run much later.
UI::Openers* MedalsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::string MedalsText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The picture's tint: grey for a medal not earned yet, as the value panels grey theirs.
void TintMedal(RemoteRawImage* image, bool grey) {
  if (!image) return;
  if (engine::RawPicture* raw = image->rawImage()) {
    engine::Color c = grey ? engine::Color{0.55f, 0.55f, 0.58f, 1.0f} : engine::Color::white();
    c.a = raw->alpha();  // the fade-in owns the opacity
    raw->SetColor(c);
  }
}

// A type without an enum name is reported as its number, so a statistics event still tells which
// medal was meant.
std::string MedalTypeName(MedalTypes type) {
  const char* name = Records::EnumName(type);
  return name ? std::string(name) : std::to_string(static_cast<int>(type));
}
}  // namespace

// ---- Template rows

template <class T>
void TemplateRow<T>::Bind(engine::SceneObject* root, engine::SceneObject* placeholder, const char* templateName) {
  engine::TemplateParts parts(root);
  // Placeholder and template are settled by the first successful call and kept, so the panels can
  // call Bind again at every showing. Without a placeholder the copies are placed under the root
  // itself. The template is hidden because only its copies are meant to be seen.
  if (!_placeholder) _placeholder = placeholder ? placeholder : root;
  if (!_template) {
    _template = parts.FindObject(templateName);
    if (!_template) _template = parts.GetTemplate(templateName);
    if (_template) _template->SetActive(false);
  }
}

// Hands out the first count views of a pool that grows on demand and does not shrink. With 5 views
// and count 3, views 0 to 2 are shown and returned while 3 and 4 are hidden but kept; a later
// Take(6) makes just one more. Without a template, or when a copy lacks the component, fewer than
// count come back, so callers must loop over the result's size.
template <class T>
std::vector<T*> TemplateRow<T>::Take(size_t count) {
  std::vector<T*> taken;
  // Views destroyed elsewhere leave empty weak references. They must go before the count is
  // compared, and the loop below uses each pointer without a null test because of this.
  _views.erase(std::remove_if(_views.begin(), _views.end(), [](const engine::Weak<T>& v) { return !v.get(); }), _views.end());
  while (_views.size() < count && _template) {
    engine::SceneObject* made = engine::Instantiate(_template, _placeholder);
    T* view = made ? made->FindComponent<T>() : nullptr;
    if (!view) break;
    _views.push_back(view->template weak<T>());
  }
  for (size_t i = 0; i < _views.size(); ++i) {
    T* view = _views[i].get();
    view->sceneObject()->SetActive(i < count);
    if (i < count) {
      view->sceneObject()->MoveToFront();
      taken.push_back(view);
    }
  }
  return taken;
}

// ---- Tutorial

void TutorialShadowHandHole::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Moves the one hand object under the target and cuts the hole around the target's rectangle. A
// null target changes nothing, so the active flag keeps its former value.
void TutorialShadowHandHole::SetShadowHand(engine::SceneObject* target) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!target) return;
  if (_helpHand) {
    _helpHand->SetParent(target);
    if (auto* rt = engine::RectTransform::Of(_helpHand)) rt->SetAnchoredPosition({0, 0});
    _helpHand->SetActive(true);
  }
  if (_helpHole) {
    _helpHole->sceneObject()->SetActive(true);
    _helpHole->SetRelativeRect(engine::RectTransform::Of(target), engine::RectTransform::Of(_helpHole->sceneObject()));
  }
  // The button stays pressable above the shadow.
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->BringUIToTop(target, false, false, false);
  // Set even when the hand or the hole is missing from the layout: the info button asks this flag
  // whether its press ends the tutorial.
  _isActive = true;
}

// Hides only the hand and the hole. The target stays on the top layer until LowerHand pulls it
// back, so code that raised a button should end through LowerHand.
void TutorialShadowHandHole::Hide() {
  if (_helpHand) _helpHand->SetActive(false);
  if (_helpHole) _helpHole->sceneObject()->SetActive(false);
  _isActive = false;
}

void AchievementTutorialSlider::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Starts the pages for one showing and keeps the button that the hand will point at afterwards.
// Without a slider no page event arrives, and only the close press leads on to the hand.
void AchievementTutorialSlider::Initialize(engine::SceneObject* helpBtnRt, std::function<void()> onTutorialComplete) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _helpBtnRt = helpBtnRt;
  _onTutorialComplete = std::move(onTutorialComplete);
  if (_sliderPanel) _sliderPanel->SetActive(true);
  if (!_slider) return;
  // The former registration goes first, otherwise a second showing would report each page twice
  // and start two waits.
  _slider->onPageChanged.RemoveRegistration(_pageSubscription);
  auto self = weak<AchievementTutorialSlider>();
  _pageSubscription = _slider->onPageChanged.Add([self](const int& page) {
    if (auto* s = self.get()) s->OnPageChanged(page);
  });
}

// Pages count from 0 here and from 1 in the statistics, so page 0 is sent as "1". Only the last
// page starts the wait that closes the slider; turning back to an earlier page does not stop a
// wait under way.
void AchievementTutorialSlider::OnPageChanged(int page) {
  Statistic::Send("achievement_tutor_slider_page_show", std::to_string(page + 1), "");
  if (page != kLastPage) return;
  // A wait under way starts again.
  ++_waitGeneration;
  _waiting = true;
  engine::Routines::Start(this, WaitThenDisable());
}

engine::Routine AchievementTutorialSlider::WaitThenDisable() {
  // The number is copied before the wait and compared after it, which makes older waits void. If
  // the last page is reached at second 0 and again at second 2, the first routine wakes at second
  // 3, finds the number changed and ends, and the second closes the slider at second 5.
  const uint64_t generation = _waitGeneration;
  co_await engine::WaitSeconds(3);
  if (generation != _waitGeneration || !_waiting) co_return;
  DisableSlider();
}

void AchievementTutorialSlider::OnClosePressed() {
  Statistic::Send("achievement_tutor_slider_close_click", "", "");
  DisableSlider();
}

// Both the close press and the finished wait end here. Raising the generation voids a wait still
// running after a close press, so the hand is not set up a second time. The tutorial is not
// complete yet: it now waits for the help button.
void AchievementTutorialSlider::DisableSlider() {
  _waiting = false;
  ++_waitGeneration;
  if (_sliderPanel) _sliderPanel->SetActive(false);
  if (_hand) _hand->SetShadowHand(_helpBtnRt);
}

// The one place that reports the tutorial as complete. Closing the slider or hiding the screen
// does not call the callback, so a tutorial left halfway is not marked as done.
void AchievementTutorialSlider::HideTutorial() {
  if (_onTutorialComplete) _onTutorialComplete();
  LowerHand();
  if (_slider) _slider->onPageChanged.RemoveRegistration(_pageSubscription);
  _pageSubscription = 0;
}

// Undoes both halves of SetShadowHand: the hand and hole are hidden, and the button raised to the
// top layer is returned to its place.
void AchievementTutorialSlider::LowerHand() {
  if (_hand) _hand->Hide();
  if (_helpBtnRt && UI::UIManager::hasInstance()) UI::UIManager::instance()->PullUIBack(_helpBtnRt);
}

// Stops the tutorial when the view hides, without reporting completion. The raised generation
// keeps a sleeping wait from bringing up the hand over another screen.
void AchievementTutorialSlider::Clear() {
  _waiting = false;
  ++_waitGeneration;
  if (_slider) _slider->onPageChanged.RemoveRegistration(_pageSubscription);
  _pageSubscription = 0;
  // A button left on the top layer outlives the screen's layout and loses its anchors there; the
  // unfinished tutorial starts from its pages at the next showing.
  LowerHand();
}

// ---- Grid element

void AchievementMedalGridElement::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AchievementMedalGridElement::Initialize(const Config::AchievementMedal& medalData,
                                             std::function<void(const Config::AchievementMedal&)> onPressed) {
  BindParts();
  // The element keeps its own copy, so the caller's record need not outlive this call. The press
  // handler reads that copy at the moment of the press, not the one passed in here.
  _medalData = medalData;
  UpdateMedalState();
  if (!_button) return;
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener([self = weak<AchievementMedalGridElement>(), onPressed = std::move(onPressed)] {
    if (auto* element = self.get(); element && onPressed) onPressed(element->_medalData);
  });
}

void AchievementMedalGridElement::UpdateMedalState() {
  BindParts();
  sceneObject()->SetActive(true);
  // Stage 0 means not earned yet. Such a medal borrows the picture of stage 1 and is greyed, so
  // stage 0 gives a grey stage 1 picture, while stage 3 gives its own picture in full colour.
  const bool earned = _medalData.currentStage > 0;
  AchievementMedalCountView::Initialize(_medalData.medalType, earned ? _medalData.currentStage : 1, _medalData.count);
  TintMedal(_medalImage, !earned);
  // The stage's name is the server's text.
  if (_medalName) _medalName->SetText(_medalData.currentStageName);
}

// ---- Slot view

void AchievementMedalSlotView::Unsubscribe() {
  if (_slotData && _subscription) _slotData->onStateChanged.RemoveRegistration(_subscription);
  _subscription = 0;
}

// The table is built once, on the first call, and later calls return the same object by reference.
const Widgets::AchievementSlotsIconsContainer& DefaultSlotIcons() {
  static const Widgets::AchievementSlotsIconsContainer icons = [] {
    Widgets::AchievementSlotsIconsContainer c;
    c._slotViewsInfo = {{AchievementMedalSlotType::common, "emoji:🔒"},
                        {AchievementMedalSlotType::vip3, "emoji:💎"},
                        {AchievementMedalSlotType::vip4, "emoji:👑"},
                        {AchievementMedalSlotType::league16, "emoji:🏆"},
                        {AchievementMedalSlotType::ring, "emoji:💍"}};
    return c;
  }();
  return icons;
}

namespace {
// The locked look's picture: the sprite of the slot's type, where the layout gives it a picture.
void ShowLockedSlotSprite(engine::SceneObject* lockedImage, const Widgets::AchievementSlotsIconsContainer* icons,
                          AchievementMedalSlotType type) {
  if (!lockedImage || !icons) return;
  auto* picture = lockedImage->FindComponentInChildren<engine::Image>(true);
  if (!picture) return;
  // A type without a sprite of its own leaves the picture as the layout or an earlier slot set it.
  if (auto sprite = icons->GetLockedSlotSprite(type)) picture->SetSprite(*sprite);
}
}  // namespace

void AchievementMedalSlotView::BindSlotParts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

// Must come before Initialize, which subscribes to the slot data stored here. The locked picture
// depends only on the slot's type, so it is chosen once here and not at each change of state.
void AchievementMedalSlotView::SetupDependencies(std::shared_ptr<AchievementMedalSlotData> slotData) {
  _slotData = std::move(slotData);
  BindSlotParts();
  if (_slotData) ShowLockedSlotSprite(_lockedImage, _slotIconsContainer, _slotData->slotType);
}

void AchievementMedalSlotView::Initialize() {
  BindSlotParts();
  Unsubscribe();
  if (!_slotData) return;
  _subscription = _slotData->onStateChanged.Add([self = weak<AchievementMedalSlotView>()](const MedalSlotState&) {
    if (auto* view = self.get()) view->OnStateChanged();
  });
  OnStateChanged();
}

// Runs once from Initialize and then at each change the slot data reports. The empty, locked and
// filled looks exclude one another, and a view without slot data counts as empty.
void AchievementMedalSlotView::OnStateChanged() {
  OnCreated();
  const MedalSlotState state = _slotData ? _slotData->currentState : MedalSlotState::empty;
  SetShown(_emptyImage, state == MedalSlotState::empty);
  SetShown(_lockedImage, state == MedalSlotState::locked);
  if (_medalImage) _medalImage->sceneObject()->SetActive(state == MedalSlotState::filled);
  // The state can be filled only when slot data is present, since a missing one was read as empty
  // above; that is why the pointer is used without another test.
  if (state == MedalSlotState::filled && _slotData->achievementMedal) {
    const auto& medal = *_slotData->achievementMedal;
    UpdateMedalImage(medal.medalType, medal.currentStage, static_cast<MedalSize>(2));
    ShowCount(medal.count);
  } else {
    ShowCount(0);
  }
}

// ---- Slot button

void AchievementMedalSlotViewButton::OnCreated() {
  AAchievementMedalView::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_button) _button = sceneObject()->FindComponent<engine::Button>();
  if (!_rt) _rt = engine::RectTransform::Of(sceneObject());
}

void AchievementMedalSlotViewButton::SetupDependencies(std::shared_ptr<AchievementMedalSlotData> slotData) {
  _slotData = std::move(slotData);
  OnCreated();
  if (_slotData) ShowLockedSlotSprite(_lockedSlotImage, _slotIconsContainer, _slotData->slotType);
}

// Gives one half of a pulse: growth from scale 1 to 1 plus the coefficient, so 0.1 would grow to
// 1.1. The way back comes from the Yoyo loop of the sequence it joins. Without a medal picture the
// returned tween is empty, and the panel tests for that before joining it.
engine::Tween AchievementMedalSlotViewButton::DoMedalScale() {
  OnCreated();
  engine::RectTransform* medal = _medalImage ? engine::RectTransform::Of(_medalImage->sceneObject()) : nullptr;
  if (!medal) return {};
  // From the medal's own size: a pulse stopped midway by a new showing does not grow on.
  medal->SetLocalScale(engine::Vector3(1, 1, 1));
  return engine::Tweens::Scale(medal, 1 + _scaleCoeff, 0.7f).SetLink(this);
}

void AchievementMedalSlotViewButton::Clear() {
  _onPressed = {};
  _onBlockedPressed = {};
  SetShown(_lockedSlotImage, false);
  if (_medalImage) _medalImage->sceneObject()->SetActive(false);
}

void AchievementMedalSlotViewButton::Initialize(std::function<void(MedalTypes)> onPressed,
                                                std::function<void(BlockedSlotPreviewParameters)> onBlockedPressed) {
  OnCreated();
  _onPressed = std::move(onPressed);
  _onBlockedPressed = std::move(onBlockedPressed);
  // Filled needs the medal record as well as the state, because the picture call below reads the
  // record. Anything else gets the locked look, an empty slot included; only the press handler
  // tells empty from locked.
  const bool filled = _slotData && _slotData->currentState == MedalSlotState::filled && _slotData->achievementMedal;
  SetShown(_lockedSlotImage, !filled);
  OnCreated();
  if (_medalImage) _medalImage->sceneObject()->SetActive(filled);
  if (filled) UpdateMedalImage(_slotData->achievementMedal->medalType, _slotData->achievementMedal->currentStage, static_cast<MedalSize>(1));
  if (!_button) return;
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener([self = weak<AchievementMedalSlotViewButton>()] {
    if (auto* button = self.get()) button->OnPressed();
  });
}

// Reads the slot's state at the time of the press, so a slot unlocked after the button was drawn
// already acts as open. A locked slot reports its type and its place on the screen, with an empty
// rectangle when there is no transform; the others report the medal they hold.
void AchievementMedalSlotViewButton::OnPressed() {
  if (!_slotData) return;
  if (_slotData->currentState == MedalSlotState::locked) {
    if (_onBlockedPressed) _onBlockedPressed({_slotData->slotType, _rt ? Utils::Extensions::GetScreenRect(_rt) : engine::Rect()});
    return;
  }
  if (_onPressed) _onPressed(_slotData->currentMedalType());
}

// ---- Grid

void AchievementsMedalsGridPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _row.Bind(sceneObject(), _medalsPlaceHolder, "_elementTemplate");
}

// Redraws the elements from the copies they already hold. It fetches no new data; for that a medal
// must be passed in through Show or UpdateMedalView.
void AchievementsMedalsGridPanel::UpdateMedalsState() {
  for (const auto& [type, element] : _medalViews)
    if (auto* e = element.get()) e->UpdateMedalState();
}

void AchievementsMedalsGridPanel::Show(const std::vector<const Config::AchievementMedal*>& medals,
                                       std::function<void(const Config::AchievementMedal&)> onPressed) {
  OnCreated();
  CreateMedals(medals, std::move(onPressed));
}

// Reads the pointers without a null test and only during this call, since each element copies its
// medal. The types are expected to be unique: with a repeated type both elements would show, but
// the map would find only the last one.
void AchievementsMedalsGridPanel::CreateMedals(const std::vector<const Config::AchievementMedal*>& medals,
                                               std::function<void(const Config::AchievementMedal&)> onPressed) {
  std::vector<MedalTypes> types;
  for (const auto* medal : medals) types.push_back(medal->medalType);
  // Elements are made again only when the medals themselves changed; otherwise refreshed.
  const std::vector<AchievementMedalGridElement*> elements = _row.Take(medals.size());
  _types = types;
  _medalViews.clear();
  // Pooled elements may have shown another medal before, so each is renamed and filled afresh. The
  // bound is the number of elements received, which can be lower than the number of medals.
  for (size_t i = 0; i < elements.size(); ++i) {
    // Named by type, so a medal is found whatever its place in the grid.
    elements[i]->sceneObject()->SetName("_medal" + std::to_string(static_cast<int>(types[i])));
    elements[i]->Initialize(*medals[i], onPressed);
    _medalViews[types[i]] = elements[i]->weak<AchievementMedalGridElement>();
  }
}

// Null covers two cases: a type this grid does not show, and an element that has been destroyed
// since.
AchievementMedalGridElement* AchievementsMedalsGridPanel::Element(MedalTypes type) const {
  auto it = _medalViews.find(type);
  return it == _medalViews.end() ? nullptr : it->second.get();
}

void AchievementsMedalsGridPanel::UpdateMedalView(const Config::AchievementMedal& medalData) {
  auto* element = Element(medalData.medalType);
  if (!element) {
    Logg::Log("[AchievementsMedalsGridPanel] Medal view with type " + std::to_string(static_cast<int>(medalData.medalType)) + " not found");
    return;
  }
  element->Initialize(medalData, {});
}

// ---- Slots row

void AchievementsMedalSlotsPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _row.Bind(sceneObject(), _slotsPlaceholder, "_slotTemplate");
}

// The order matters: CreateSlots gives each view its slot data, and InitializeSlots then draws and
// subscribes with it.
void AchievementsMedalSlotsPanel::Show(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots) {
  OnCreated();
  CreateSlots(slots);
  InitializeSlots();
}

// Only the views of this showing are remembered here, while the row also keeps hidden spares.
// Names count from 1, so the first slot becomes "_slot1".
void AchievementsMedalSlotsPanel::CreateSlots(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots) {
  _shown.clear();
  const auto views = _row.Take(slots.size());
  for (size_t i = 0; i < views.size(); ++i) {
    views[i]->SetupDependencies(slots[i]);
    views[i]->sceneObject()->SetName("_slot" + std::to_string(i + 1));
    _shown.push_back(views[i]->weak<AchievementMedalSlotView>());
  }
}

void AchievementsMedalSlotsPanel::InitializeSlots() {
  for (auto* view : slotViews()) view->Initialize();
}

std::vector<AchievementMedalSlotView*> AchievementsMedalSlotsPanel::slotViews() const {
  std::vector<AchievementMedalSlotView*> views;
  for (const auto& view : _shown)
    if (auto* v = view.get()) views.push_back(v);
  return views;
}

// ---- Replacement panel

void AchievementMedalReplacementPanel::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _row.Bind(sceneObject(), _slotsPlaceholder, "_slotButtonTemplate");
}

// Prepares one button per slot that can be replaced from this panel; the ring slot gets none. For
// common, ring and vip3 the buttons "_slotButton1" and "_slotButton2" stand for common and vip3,
// so a button's number need not match the slot's number in the slot row.
void AchievementMedalReplacementPanel::CreateSlotsButtons(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots) {
  OnCreated();
  std::vector<std::shared_ptr<AchievementMedalSlotData>> ordinary;
  for (const auto& slot : slots)
    if (slot->slotType != AchievementMedalSlotType::ring) ordinary.push_back(slot);
  _slotButtons.clear();
  const auto buttons = _row.Take(ordinary.size());
  // The buttons of this showing pulse together, to and fro without end, while the panel shows.
  _slotScaleSequence.Kill();
  _slotScaleSequence = engine::Sequence();
  _slotScaleSequence.SetLoops(-1, engine::LoopType::Yoyo).SetLink(this);
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->SetupDependencies(ordinary[i]);
    buttons[i]->sceneObject()->SetName("_slotButton" + std::to_string(i + 1));
    _slotButtons.push_back(buttons[i]->weak<AchievementMedalSlotViewButton>());
    if (engine::Tween pulse = buttons[i]->DoMedalScale(); pulse.IsActive()) _slotScaleSequence.Join(pulse);
  }
  // The buttons are made when the screen shows, but the panel opens later, so the pulse is held
  // until Show plays it.
  _slotScaleSequence.Pause();
}

// Needs the buttons from CreateSlotsButtons. These do not listen to their slots, so they are
// initialized at every opening to draw the medals the slots hold at that time. A hint left from
// the last opening is hidden first.
void AchievementMedalReplacementPanel::Show(MedalTypes newMedalType, std::function<void(MedalTypes, MedalTypes)> onSlotPressed,
                                            std::function<void(BlockedSlotPreviewParameters)> onBlockedSlotPressed) {
  OnCreated();
  _newMedalType = newMedalType;
  _onSlotPressed = std::move(onSlotPressed);
  _onBlockedSlotPressed = std::move(onBlockedSlotPressed);
  if (_hintText) _hintText->sceneObject()->SetActive(false);
  auto self = weak<AchievementMedalReplacementPanel>();
  for (auto* button : slotButtons())
    button->Initialize(
        [self](MedalTypes prev) {
          if (auto* panel = self.get()) panel->OnSlotPressed(prev);
        },
        [self](BlockedSlotPreviewParameters parameters) {
          if (auto* panel = self.get()) panel->OnBlockedSlotPressed(parameters);
        });
  SetActive(true);
  _slotScaleSequence.Play();
}

std::vector<AchievementMedalSlotViewButton*> AchievementMedalReplacementPanel::slotButtons() const {
  std::vector<AchievementMedalSlotViewButton*> buttons;
  for (const auto& button : _slotButtons)
    if (auto* b = button.get()) buttons.push_back(b);
  return buttons;
}

void AchievementMedalReplacementPanel::OnSlotPressed(MedalTypes prevMedalType) {
  // The panel goes first: its callbacks are the last of this showing.
  auto callback = _onSlotPressed;
  const MedalTypes newMedalType = _newMedalType;
  SetActive(false);
  if (callback) callback(prevMedalType, newMedalType);
}

void AchievementMedalReplacementPanel::OnBlockedSlotPressed(BlockedSlotPreviewParameters parameters) {
  auto callback = _onBlockedSlotPressed;
  // The league's hint shows over the open panel.
  if (parameters.type != AchievementMedalSlotType::league16) SetActive(false);
  if (callback) callback(parameters);
}

// Hiding also drops both callbacks, so Show must set them anew each time. The pulse is paused and
// not killed, because the next Show plays the same sequence without building it again.
void AchievementMedalReplacementPanel::SetActive(bool isActive) {
  sceneObject()->SetActive(isActive);
  if (!isActive) {
    _slotScaleSequence.Pause();
    _onSlotPressed = {};
    _onBlockedSlotPressed = {};
  }
}

// The hint stays visible until the next Show hides it.
void AchievementMedalReplacementPanel::ShowHint(const std::string& text) {
  OnCreated();
  if (!_hintText) return;
  _hintText->SetText(text);
  _hintText->sceneObject()->SetActive(true);
}

// ---- Screen

AchievementMedalsController* AchievementMedalsScreen::controller() const {
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->achievementMedalsController : nullptr;
}

engine::Routine AchievementMedalsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A show without parameters opens on the tabs as they stand and opens no dialog.
  _parameter = {};
  AchievementMedalsController* medals = controller();
  // Even when the medals are off, the base showing is completed first, and only then does the
  // screen go back to the previous one.
  if (!medals || !medals->enabled()) {
    co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
    GoPreviousScreen();
    co_return;
  }
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Removes a registration left by an earlier showing, so that showing twice without hiding in
  // between does not handle each update twice.
  if (medals->onMedalUpdated.RemoveRegistration(_medalSubscription)) _medalSubscription = 0;
  // The raw this is used only while _life still exists. The token expires with the screen, so an
  // update arriving later is ignored.
  _medalSubscription = medals->onMedalUpdated.Add([life = std::weak_ptr<char>(_life), this](const Config::AchievementMedal& medal) {
    if (!life.expired()) OnMedalUpdated(medal);
  });
  auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
  if (auto* view = _view(); view && config)
    view->Initialize(config->medals, medals->slotsData(), _parameter.openTabIdx, _parameter.medalType);
}

// Closing the replacement panel here also drops its callbacks, so none of them waits on a hidden
// screen.
engine::Routine AchievementMedalsScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* medals = controller()) medals->onMedalUpdated.RemoveRegistration(_medalSubscription);
  _medalSubscription = 0;
  if (auto* view = _view(); view && view->replacementPanel()) view->replacementPanel()->SetActive(false);
  co_await AScreenWith::OnHiding(std::move(state));
}

// The controller's own record is preferred, and the one sent with the event serves only when the
// controller does not know the type.
void AchievementMedalsScreen::OnMedalUpdated(const Config::AchievementMedal& medal) {
  auto* medals = controller();
  const auto* current = medals ? medals->GetMedal(medal.medalType) : nullptr;
  if (auto* view = _view()) view->UpdateMedal(current ? *current : medal);
}

// The value goes to the statistics only: "auto" when the screen opened the dialog by itself, empty
// for a press. The event is sent before the controller is looked up, so it counts even if no
// dialog follows. The dialog can outlive the screen, hence the life token in both callbacks.
void AchievementMedalsScreen::ShowMedalProgressDialog(const Config::AchievementMedal& medal, const std::string& value) {
  Statistic::Send("achievement_medals_button_click", value, MedalTypeName(medal.medalType), std::to_string(medal.currentStage));
  auto* medals = controller();
  if (!medals) return;
  std::weak_ptr<char> life = _life;
  medals->ShowMedalProgressDialog(
      medal.medalType,
      [this, life](MedalTypes type) {
        if (!life.expired()) OnEquipButtonPressed(type);
      },
      [this, life](MedalTypes type) {
        if (!life.expired()) OnUnequipButtonPressed(type);
      });
}

// The local config is marked first and does not wait for the server's answer.
void AchievementMedalsScreen::OnTutorialComplete() {
  if (auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>()) config->SetTutorialComplete();
  InformServerAboutTutorCompleting();
}

void AchievementMedalsScreen::InformServerAboutTutorCompleting() {
  if (auto* medals = controller()) medals->TutorialCompleteSend();
}

void AchievementMedalsScreen::OnUnequipButtonPressed(MedalTypes medalType) { RemoveMedalFromSlot(medalType); }

// With a free slot for this medal it is equipped at once. Otherwise the replacement panel asks
// which medal must give way, and the choice comes back through OnSlotPressed.
void AchievementMedalsScreen::OnEquipButtonPressed(MedalTypes medalType) {
  auto* medals = controller();
  if (!medals) return;
  if (medals->CheckEmptySlots(medalType)) {
    EquipMedalInEmptySlot(medalType);
    return;
  }
  if (auto* view = _view()) view->OpenSelectSlotPanel(medalType);
}

void AchievementMedalsScreen::EquipMedalInEmptySlot(MedalTypes medalType) {
  if (auto* medals = controller()) UpdateSlots(medals->WithMedalAppended(medalType));
}

// An empty result from the controller means there is nothing to send, and no request starts.
void AchievementMedalsScreen::OnSlotPressed(MedalTypes prevMedalType, MedalTypes newMedalType) {
  auto* medals = controller();
  if (!medals) return;
  if (auto list = medals->WithMedalReplaced(prevMedalType, newMedalType)) UpdateSlots(*list);
}

void AchievementMedalsScreen::RemoveMedalFromSlot(MedalTypes medalType) {
  if (auto* medals = controller()) UpdateSlots(medals->WithMedalRemoved(medalType));
}

// Equipping, replacing and removing all end here. The slot views are not touched; they redraw when
// their slot data reports a change. The controller is tested before the spinner appears, so no
// spinner is left without a request. Both callbacks hide it and capture nothing from the screen,
// so they still work after it is gone.
void AchievementMedalsScreen::UpdateSlots(const std::vector<AchievementMedalShort>& medalsInSlots) {
  auto* medals = controller();
  if (!medals) return;
  if (auto* ui = MedalsUi()) ui->ShowLoadingSpinner(nullptr);
  medals->UpdateEquippedMedalsData(
      medalsInSlots,
      [](const std::vector<MedalTypes>&) {
        if (auto* ui = MedalsUi()) ui->HideLoadingSpinner();
      },
      [](const std::string& error) {
        if (auto* ui = MedalsUi()) {
          ui->HideLoadingSpinner();
          ui->ShowErrorNotification(error);
        }
      });
}

// Leads the player to where the slot can be unlocked: vip3 and vip4 open the VIP screen with 3 or
// 4, and league16 only shows a hint. The replacement panel makes no button for the ring slot, so
// that case is not reached from there.
void AchievementMedalsScreen::OnBlockedSlotPressed(const BlockedSlotPreviewParameters& parameters) {
  switch (parameters.type) {
    case AchievementMedalSlotType::vip3:
    case AchievementMedalSlotType::vip4:
      GoToVipSystemScreen(parameters.type == AchievementMedalSlotType::vip3 ? 3 : 4);
      break;
    case AchievementMedalSlotType::league16:
      if (auto* view = _view()) view->ShowLeagueHint();
      break;
    case AchievementMedalSlotType::ring:
      GoToWeddingScreen();
      break;
    case AchievementMedalSlotType::common:
      break;
  }
}

void AchievementMedalsScreen::GoToVipSystemScreen(int32_t pageIndex) {
  if (auto* ui = MedalsUi()) ui->ShowScreenNamedWithProgress("VipSystemScreen", std::any(VipSystemScreenParameters{pageIndex, nullptr}));
}

void AchievementMedalsScreen::GoToWeddingScreen() {
  if (auto* ui = MedalsUi()) ui->ShowScreenNamedWithProgress("WeddingScreen", std::any(std::string("AchievementMedalsScreen")));
}

void AchievementMedalsScreen::GoPreviousScreen() {
  if (auto* ui = MedalsUi()) ui->ShowPreviousScreen();
}

// ---- View

void AchievementMedalsScreenView::Initialize(const std::vector<Config::AchievementMedal>& medals,
                                             const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots, int32_t openTabIdx,
                                             MedalTypes medalType) {
  auto self = weak<AchievementMedalsScreenView>();
  auto pressed = [self](const Config::AchievementMedal& medal) {
    if (auto* view = self.get()) view->OnMedalPressed(medal);
  };
  // A medal type is shown once, and a grid holds at most kMaxGridMedals: a server list of
  // thousands neither repeats medals nor stalls the screen.
  std::vector<const Config::AchievementMedal*> achievements, ratings;
  // The first record of a type wins, and later ones are skipped even if their version differs. The
  // list is filled with pointers into medals, which must therefore stay unchanged until both grids
  // have copied their records.
  std::set<MedalTypes> shown;
  for (const auto& medal : medals) {
    if (!shown.insert(medal.medalType).second) continue;
    if (medal.version == MedalVersion::achievement && achievements.size() < kMaxGridMedals) achievements.push_back(&medal);
    if (medal.version == MedalVersion::ratingLeagues && ratings.size() < kMaxGridMedals) ratings.push_back(&medal);
  }
  // Every showing binds the records the controller holds now: an options load in between made
  // new ones.
  _medalsGridAchievements->Show(achievements, pressed);
  _medalsGridRatings->Show(ratings, pressed);
  _medalsGridAchievements->UpdateMedalsState();
  _medalsGridRatings->UpdateMedalsState();
  _slotsPanel->Show(slots);
  _medalReplacementPanel->CreateSlotsButtons(slots);
  _medalReplacementPanel->SetActive(false);
  if (_infoPanel) _infoPanel->SetActive(false);
  CheckTutorialSlider();
  InitTabs(openTabIdx);
  // Comes last, so the dialog opens over grids, slots and tabs that are already set.
  TryOpenMedalDialog(medals, medalType);
}

// A missing config counts as no tutorial, and the slider's whole object is then switched off. The
// help button's own object stands in when the layout names no separate target for the hand.
void AchievementMedalsScreenView::CheckTutorialSlider() {
  if (!_tutorialSlider) return;
  auto config = GameConfig::ModuleConfig<Config::AchievementMedalsConfig>();
  const bool tutorial = config && config->isTutorialEnabled;
  _tutorialSlider->sceneObject()->SetActive(tutorial);
  if (!tutorial) return;
  auto self = weak<AchievementMedalsScreenView>();
  if (!_helpRtnRt && _helpButton) _helpRtnRt = _helpButton->sceneObject();
  _tutorialSlider->Initialize(_helpRtnRt, [self] {
    if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->OnTutorialComplete();
  });
}

// The tutorial is cleared before the base class hides the view, while the raised button can still
// return to its place.
void AchievementMedalsScreenView::OnHide() {
  if (_tutorialSlider) _tutorialSlider->Clear();
  UI::AScreenView<AchievementMedalsScreen>::OnHide();
}

void AchievementMedalsScreenView::InitTabs(int32_t openTabIdx) {
  auto self = weak<AchievementMedalsScreenView>();
  if (_tabChanger) {
    if (_tabSubscription) _tabChanger->onTabChanged.RemoveRegistration(_tabSubscription);
    // The colours are a fallback for a tab changer that brings none. Both sets are assigned
    // together, so testing the active one is enough.
    if (!_tabChanger->_activeParams) {
      auto active = std::make_shared<Widgets::TabParamsPairColors>();
      active->bgColor = engine::Color::FromBytes(255, 61, 119);
      active->textColor = engine::Color::white();
      auto inactive = std::make_shared<Widgets::TabParamsPairColors>();
      inactive->bgColor = engine::Color(1, 1, 1, 0);
      inactive->textColor = engine::Color(1, 1, 1, 0.6f);
      _tabChanger->_activeParams = active;
      _tabChanger->_inactiveParams = inactive;
    }
    _tabSubscription = _tabChanger->onTabChanged.Add([self](const int& tab) {
      if (auto* view = self.get()) view->OnTabChanged(tab);
    });
  }
  // Tab 0 leaves the tabs as they stand; the first showing starts on the achievements.
  if (openTabIdx != 0 || !_tabsSet) SelectTab(openTabIdx);
  _tabsSet = true;
}

// Searches the full list and not the grids, so a medal beyond the grid limit can still open its
// dialog. The type none, or one not in the list, opens nothing.
void AchievementMedalsScreenView::TryOpenMedalDialog(const std::vector<Config::AchievementMedal>& medals, MedalTypes medalType) {
  if (medalType == MedalTypes::none) return;
  for (const auto& medal : medals)
    if (medal.medalType == medalType) {
      if (auto* model = _viewModel()) model->ShowMedalProgressDialog(medal, "auto");
      return;
    }
}

// Only 1 means ratings; any other number, such as 5 or -1, shows the achievements and is passed on
// as page 0. This keeps exactly one grid visible.
void AchievementMedalsScreenView::SelectTab(int32_t tab) {
  const bool ratings = tab == 1;
  _medalsGridAchievements->sceneObject()->SetActive(!ratings);
  _medalsGridRatings->sceneObject()->SetActive(ratings);
  if (_tabChanger) _tabChanger->SetCurrentPage(ratings ? 1 : 0);
}

void AchievementMedalsScreenView::OnTabChanged(int tab) {
  Statistic::Send("achievement_medals_switch_tab", std::to_string(tab), "");
  SelectTab(tab);
}

// A medal stands in one grid at most, so the "not found" log line from the other grid is ordinary
// here.
void AchievementMedalsScreenView::UpdateMedal(const Config::AchievementMedal& medal) {
  _medalsGridAchievements->UpdateMedalView(medal);
  _medalsGridRatings->UpdateMedalView(medal);
}

void AchievementMedalsScreenView::OnMedalPressed(const Config::AchievementMedal& medal) {
  if (auto* model = _viewModel()) model->ShowMedalProgressDialog(medal, "");
}

void AchievementMedalsScreenView::OpenSelectSlotPanel(MedalTypes medalType) {
  auto* model = _viewModel();
  if (!model) return;
  // The panel may keep its callbacks longer than the model lives, so they hold it weakly and lock
  // it for the length of one call. The cast back is sound because this view's model is an
  // AchievementMedalsScreen.
  std::weak_ptr<UI::IScreenViewModel> weakModel = model->weak_from_this();
  _medalReplacementPanel->Show(
      medalType,
      [weakModel](MedalTypes prev, MedalTypes next) {
        if (auto m = std::static_pointer_cast<AchievementMedalsScreen>(weakModel.lock())) m->OnSlotPressed(prev, next);
      },
      [weakModel](BlockedSlotPreviewParameters parameters) {
        if (auto m = std::static_pointer_cast<AchievementMedalsScreen>(weakModel.lock())) m->OnBlockedSlotPressed(parameters);
      });
}

// Shows nothing when the config has no league with id 16, the one the league16 slot asks for.
void AchievementMedalsScreenView::ShowLeagueHint() {
  if (!GameConfig::hasInstance()) return;
  for (const auto& league : GameConfig::instance()->leaguesConfig)
    if (league.leagueId == 16) {
      std::string name = league.nameGenitiveCase;
      // The unsigned char parameter matters: tolower is undefined for negative values, which a
      // plain char can have for bytes outside ASCII.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      std::string text = MedalsText("ostrel_available_from_league", "Available from {league}");
      const auto at = text.find("{league}");
      // The 8 is the length of "{league}". With the fallback text and the name "gold", the mark is
      // found at 15 and the result is "Available from gold". A translation without the mark is
      // shown as it stands.
      if (at != std::string::npos) text.replace(at, 8, name);
      _medalReplacementPanel->ShowHint(text);
      return;
    }
}

void AchievementMedalsScreenView::ShowAchievementsInfo() {
  Statistic::Send("achievement_medals_button_click", "AchievementMedalsInfoButton", "", "");
  if (_infoPanel) _infoPanel->SetActive(true);
  // Pressing help completes the tutorial only while the hand points at the button. If the pages
  // are still showing, the info opens and the tutorial remains unfinished.
  if (_tutorialSlider && _tutorialSlider->hand() && _tutorialSlider->hand()->isActive()) _tutorialSlider->HideTutorial();
}

void AchievementMedalsScreenView::HideAchievementsInfo() {
  if (_infoPanel) _infoPanel->SetActive(false);
}

void AchievementMedalsScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl

namespace {
// The lambda runs while this constant is initialized at program start, and its result exists only
// to give the constant a value. The order of such initializers across source files is not fixed,
// so nothing here should rely on another file's global objects.
[[maybe_unused]] const bool kAchievementMedalsScreenRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AchievementMedalGridElement>("AchievementMedalGridElement");
  engine::ComponentRegistry::Register<Vorl::TutorialShadowHandHole>("TutorialShadowHandHole");
  engine::ComponentRegistry::Register<Vorl::AchievementTutorialSlider>("AchievementTutorialSlider");
  engine::ComponentRegistry::Register<Vorl::AchievementMedalSlotView>("AchievementMedalSlotView");
  engine::ComponentRegistry::Register<Vorl::AchievementMedalSlotViewButton>("AchievementMedalSlotViewButton");
  engine::ComponentRegistry::Register<Vorl::AchievementsMedalsGridPanel>("AchievementsMedalsGridPanel");
  engine::ComponentRegistry::Register<Vorl::AchievementsMedalSlotsPanel>("AchievementsMedalSlotsPanel");
  engine::ComponentRegistry::Register<Vorl::AchievementMedalReplacementPanel>("AchievementMedalReplacementPanel");
  return true;
}();
}  // namespace
