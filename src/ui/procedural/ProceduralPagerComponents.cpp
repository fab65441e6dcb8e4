/*
 * Builds the pager's parts from its data, then turns drags, arrow presses and scroll-to values
 * into one target position that Update eases the content towards. All page changes end in MoveTo,
 * which selects an element through UpdateSelection, works out _targetPos and raises _isLerping.
 * HandleStart attaches the drag listeners and starts a delayed routine that binds the scroll-to
 * source; Reset takes both down before the base reset. The cards come second: each fills its parts
 * from static data, overlays the values of its stake, and scales as the pager selects or unselects
 * it. Parts are looked up by name at each use rather than cached.
 */
#include "ui/procedural/ProceduralPagerComponents.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/procedural/Copier.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/procedural/ProceduralStylesDictionary.h"

namespace Vorl::Procedural {

namespace {

// Gives null for a null root as well as for a name that is not found, so callers test one result.
engine::SceneObject* PagerPartOf(const engine::SceneObject* root, const char* name) {
  return root ? root->FindChild(name, true) : nullptr;
}


// Milliseconds, so the drag velocity worked out from it is in content units per millisecond;
// velocityThreshold has to be in the same unit.
double PagerNowMs() { return engine::Time::unscaledTime() * 1000.0; }

}  // namespace

// ---- The pager

engine::ScrollPane* PHorizontalPagerDynamicContainer::scrollRect() const {
  engine::SceneObject* object = PagerPartOf(sceneObject(), "_scrollRect");
  return object ? object->FindComponent<engine::ScrollPane>() : nullptr;
}

engine::Button* PHorizontalPagerDynamicContainer::leftButton() const {
  engine::SceneObject* object = PagerPartOf(sceneObject(), "_leftButton");
  return object ? object->FindComponent<engine::Button>() : nullptr;
}

engine::Button* PHorizontalPagerDynamicContainer::rightButton() const {
  engine::SceneObject* object = PagerPartOf(sceneObject(), "_rightButton");
  return object ? object->FindComponent<engine::Button>() : nullptr;
}

bool PHorizontalPagerDynamicContainer::arrowsShown() const {
  engine::SceneObject* layout = PagerPartOf(sceneObject(), "_buttonsLayout");
  return layout && layout->isActive();
}

// Goes negative as the pager moves towards later elements: the content slides left under a fixed
// viewport.
float PHorizontalPagerDynamicContainer::contentX() const {
  engine::ScrollPane* scroll = scrollRect();
  return scroll ? scroll->contentPosition().x : 0.0f;
}

// Without button settings the arrows' layout is hidden and the rest of the arrow setup is skipped,
// so everything below the early return may read the settings.
void PHorizontalPagerDynamicContainer::CreateWith(const PHorizontalPagerDynamicContainerData& data, AProceduralComponent* parent,
                                                  const ProceduralStylesDictionary* styles) {
  AProceduralDynamicContainer::CreateWith(data, parent, styles);
  InitializeChild(ProceduralPartComponent<PImage>(sceneObject(), "_background"), data.background.get());
  engine::SceneObject* arrows = PagerPartOf(sceneObject(), "_buttonsLayout");
  const PagerButtonsSettings* buttons = data.pagerSettings.buttonsSettings ? &*data.pagerSettings.buttonsSettings : nullptr;
  if (arrows) arrows->SetActive(buttons != nullptr);
  if (!buttons) return;
  if (auto* layout = arrows->FindComponent<engine::LayoutGroup>()) layout->SetSpacing(static_cast<float>(buttons->buttonsSpacing));
  // The arrows' area lies over the pager, moved by the settings' position from its middle.
  if (auto* rt = engine::RectTransform::Of(PagerPartOf(sceneObject(), "_buttonsRt"))) {
    rt->FillParent();
    rt->SetAnchoredPosition({static_cast<float>(buttons->buttonsPosX), static_cast<float>(buttons->buttonsPosY)});
  }
  for (const char* part : {"_leftButton", "_rightButton"}) {
    engine::SceneObject* button = PagerPartOf(sceneObject(), part);
    if (!button) continue;
    auto* element = button->FindComponent<engine::LayoutElement>();
    // Made only when the button has none, so creating the pager again on the same object reuses
    // the element and just rewrites its size.
    if (!element) element = button->MakeComponent<engine::LayoutElement>();
    element->SetPreferredWidth(static_cast<float>(buttons->pressedAreaWidth));
    element->SetPreferredHeight(static_cast<float>(buttons->pressedAreaHeight));
  }
  InitializeChild(ProceduralPartComponent<PImage>(sceneObject(), "_leftButtonIcon"), buttons->leftButtonImage.get());
  InitializeChild(ProceduralPartComponent<PImage>(sceneObject(), "_rightButtonIcon"), buttons->rightButtonImage.get());
}

void PHorizontalPagerDynamicContainer::HandleStart() {
  AProceduralDynamicContainer::HandleStart();
  if (!_staticData) return;
  // A repeated start would otherwise add a second pair of drag listeners, and each drag would be
  // handled twice.
  Detach();
  if (engine::ScrollPane* scroll = scrollRect()) {
    _attachedScroll = scroll;
    // The scroll pane's events hold a weak handle to the pager, so a drag event that comes after
    // the pager is gone does nothing.
    auto self = weak<PHorizontalPagerDynamicContainer>();
    _dragTokens.push_back(scroll->onBeginDrag.AddListener([self] {
      if (auto* p = self.get()) p->OnDragBegin();
    }));
    _dragTokens.push_back(scroll->onEndDrag.AddListener([self] {
      if (auto* p = self.get()) p->OnDragEnd();
    }));
  }
  BindPress(leftButton(), [this] { OnLeftButtonPressed(); });
  BindPress(rightButton(), [this] { OnRightButtonPressed(); });
  SubscribeToData<bool>(_staticData->scrollLockDataSource, [this](const bool& locked) { SetScrollLocked(locked); });
  // The handle is kept so that Reset can stop the routine while it is still waiting.
  _delayedScrollTo = StartRoutine(BindScrollToLater());
}

engine::Routine PHorizontalPagerDynamicContainer::BindScrollToLater() {
  co_await engine::WaitSeconds(kScrollToDelay);
  // The wait is over, so the handle is emptied first; from here Reset finds nothing to stop.
  _delayedScrollTo = {};
  if (!_staticData) co_return;
  // Only records the starting index, without moving the content. It is set before the subscription
  // so that it cannot overwrite an index arriving through ScrollTo. With no elements LastIndex()
  // is -1, and the max turns that into 0.
  _selectedChildIndex = _staticData->pagerSettings.startFromLast ? std::max(LastIndex(), 0) : 0;
  SubscribeToData<int>(_staticData->scrollToDataSource, [this](const int& index) { ScrollTo(index); });
}

// Works on the pane that was remembered at the start, not on a fresh lookup, because the tokens
// came from that pane's events. Calling it with nothing attached only clears empty state.
void PHorizontalPagerDynamicContainer::Detach() {
  if (_attachedScroll)
    for (int token : _dragTokens) {
      _attachedScroll->onBeginDrag.RemoveListener(token);
      _attachedScroll->onEndDrag.RemoveListener(token);
    }
  _dragTokens.clear();
  _attachedScroll = nullptr;
}

// Vertical scrolling is off in both states. The flag also makes the drag handlers and Update
// return early, so a snap under way pauses and goes on after unlocking, since _isLerping is left
// alone.
void PHorizontalPagerDynamicContainer::SetScrollLocked(bool isLocked) {
  _isLocked = isLocked;
  if (engine::ScrollPane* scroll = scrollRect()) scroll->SetAxes(!isLocked, false);
}

// The result is in the content's units, measured from its left edge. For example, an element 200
// wide at x 10, inside a row at x 30 of the content, has its centre at 10 + 100 + 30 = 140. An
// index out of range gives 0.
float PHorizontalPagerDynamicContainer::ElementCentre(int index) const {
  if (index < 0 || index > LastIndex()) return 0;
  engine::RectTransform* rt = _instances[static_cast<size_t>(index)]->rt();
  engine::ScrollPane* scroll = scrollRect();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!rt) return 0;
  // Left edges add up from the element to the content.
  float x = rt->rectInParent().x + rt->width() * HALF_COEFF;
  // Stops before adding the content's own offset, which changes with scrolling; including it would
  // make the centre depend on the current scroll position.
  for (engine::RectTransform* up = rt->parentRect(); up && up != content; up = up->parentRect()) x += up->rectInParent().x;
  return x;
}

int PHorizontalPagerDynamicContainer::FindNearestChildIndex() const {
  if (_instances.empty()) return -1;
  engine::ScrollPane* scroll = scrollRect();
  // Puts the viewport's middle into the content's units. With the content at x -300 and a viewport
  // 400 wide it is 300 + 200 = 500; of elements centred at 200 and 600 the second is nearer, 100
  // against 300.
  const float viewportCentre = scroll ? -scroll->contentPosition().x + scroll->viewportSize().x * HALF_COEFF : 0;
  int nearest = 0;
  float best = std::abs(ElementCentre(0) - viewportCentre);
  for (int i = 1; i <= LastIndex(); ++i) {
    const float distance = std::abs(ElementCentre(i) - viewportCentre);
    // The strict comparison is what keeps the earlier element on a tie.
    if (distance < best) best = distance, nearest = i;
  }
  return nearest;
}

// Stops any running snap so that Update does not pull against the finger, and notes the time and
// place that OnDragEnd measures from.
void PHorizontalPagerDynamicContainer::OnDragBegin() {
  if (_instances.empty() || _isLocked) return;
  engine::ScrollPane* scroll = scrollRect();
  if (!scroll) return;
  _isLerping = false;
  _startTime = PagerNowMs();
  _startPos = scroll->contentPosition();
  // The page is taken from what is in the middle now, because a drag can interrupt a snap before
  // its target is reached. A fling then counts from this element.
  _selectedChildIndex = FindNearestChildIndex();
  // Both arrows stay off during the drag; the UpdateSelection reached through OnDragEnd turns them
  // back on as the new index allows.
  for (engine::Button* arrow : {leftButton(), rightButton()}) SetArrowEnabled(arrow, false);
  _instances[static_cast<size_t>(_selectedChildIndex)]->Unselect();
  onScroll.Invoke();
}

void PHorizontalPagerDynamicContainer::OnDragEnd() {
  if (_instances.empty() || _isLocked || !_staticData) return;
  engine::ScrollPane* scroll = scrollRect();
  if (!scroll) return;
  const PagerSettings& settings = _staticData->pagerSettings;
  // The floor keeps the division below from dividing by zero when the drag begins and ends at the
  // same clock reading.
  const double elapsed = std::max(PagerNowMs() - _startTime, 1e-3);
  // An average over the whole drag, not the speed at release: -120 units in 100 ms gives -1.2.
  const double velocity = (scroll->contentPosition().x - _startPos.x) / elapsed;
  int index;
  // A fast drag pages by direction, but only if the starting element has moved at least
  // swipeDistance from the middle; a shorter flick returns to it. A slow drag settles on whichever
  // element is nearest.
  if (std::abs(velocity) >= settings.velocityThreshold) {
    const float viewportCentre = -scroll->contentPosition().x + scroll->viewportSize().x * HALF_COEFF;
    const float offCentre = std::abs(ElementCentre(_selectedChildIndex) - viewportCentre);
    // Positive velocity means the content moved right, which reveals the previous element, hence
    // -1. The index may run past either end here, as MoveTo clamps it.
    index = offCentre < settings.swipeDistance ? _selectedChildIndex : _selectedChildIndex + (velocity > 0 ? -1 : 1);
  } else {
    index = FindNearestChildIndex();
  }
  MoveTo(index);
}

// At the first element this asks for -1, which MoveTo clamps back to 0; the right arrow is held at
// the last element in the same way.
void PHorizontalPagerDynamicContainer::OnLeftButtonPressed() { MoveTo(_selectedChildIndex - 1); }
void PHorizontalPagerDynamicContainer::OnRightButtonPressed() { MoveTo(_selectedChildIndex + 1); }

// The warning changes nothing: with 5 elements, index 7 is logged and then clamped to 4, and -1
// ends on 0. An empty pager neither warns nor moves.
void PHorizontalPagerDynamicContainer::ScrollTo(int index) {
  // A scroll-to source may name any place: it is held to the elements there are.
  if (!_instances.empty() && (index < 0 || index > LastIndex()))
    Logg::LogWarning("[PHorizontalPagerDynamicContainer] Scroll to " + std::to_string(index) + " of " +
                     std::to_string(_instances.size()) + " elements");
  MoveTo(index);
}

void PHorizontalPagerDynamicContainer::MoveTo(int index) {
  if (_instances.empty()) return;
  // Must come before the target is computed, since CalculateTargetPos reads _selectedChildIndex.
  UpdateSelection(std::clamp(index, 0, LastIndex()));
  _targetPos = CalculateTargetPos();
  _isLerping = true;
}

// The arrows are set after the base call because they follow the updated index. With three
// elements index 0 disables only the left arrow; with a single element both are disabled.
void PHorizontalPagerDynamicContainer::UpdateSelection(int newSelectionIndex) {
  AProceduralDynamicContainer::UpdateSelection(newSelectionIndex);
  SetArrowEnabled(leftButton(), _selectedChildIndex > 0);
  SetArrowEnabled(rightButton(), _selectedChildIndex < LastIndex());
}

void PHorizontalPagerDynamicContainer::SetArrowEnabled(engine::Button* arrow, bool enabled) {
  if (!arrow) return;
  arrow->SetInteractable(enabled);
  // An arrow that goes nowhere is drawn faded, its picture included.
  engine::SceneObject* object = arrow->sceneObject();
  auto* fade = object->FindComponent<engine::OpacityGroup>();
  if (!fade) fade = object->MakeComponent<engine::OpacityGroup>();
  fade->SetAlpha(enabled ? 1.0f : kDisabledArrowAlpha);
}

// An arrow that has never been through SetArrowEnabled may have no opacity group yet, and that
// counts as fully opaque.
float PHorizontalPagerDynamicContainer::arrowAlpha(const engine::Button* arrow) {
  const auto* fade = arrow ? arrow->sceneObject()->FindComponent<engine::OpacityGroup>() : nullptr;
  return fade ? fade->alpha() : 1.0f;
}

// The content position that centres the selected element, with y kept as it is. An element centred
// at 500 in a viewport 400 wide gives x = 300, negated to -300 because the content moves opposite
// to the view.
engine::Vector2 PHorizontalPagerDynamicContainer::CalculateTargetPos() const {
  engine::ScrollPane* scroll = scrollRect();
  if (!scroll || _instances.empty() || !_staticData) return {};
  const float viewport = scroll->viewportSize().x;
  float x = ElementCentre(_selectedChildIndex) - viewport * HALF_COEFF;
  // Border binding lines the end elements up with the content's edges instead of centring them.
  // With content 1000 wide and a viewport of 400, the last element gives 600, so the target is
  // -600, and the first gives 0. The last is tested first, so a lone element takes that branch.
  if (_staticData->pagerSettings.borderBindingParsed() == BorderBindType::Border) {
    if (_selectedChildIndex == LastIndex()) x = scroll->contentSize().x - viewport;
    else if (_selectedChildIndex == 0) x = 0;
  }
  return {-x, scroll->contentPosition().y};
}

void PHorizontalPagerDynamicContainer::Update() {
  if (!_isLerping || _isLocked || !_staticData) return;
  engine::ScrollPane* scroll = scrollRect();
  if (!scroll) return;
  // The share of the remaining distance covered this frame: a coefficient of 10 and a frame of
  // 0.016 s give 0.16. The upper clamp keeps a long frame from overshooting the target.
  const float factor = std::clamp(static_cast<float>(_staticData->pagerSettings.lerpCoeff) * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  const engine::Vector2 before = scroll->contentPosition();
  const engine::Vector2 step = {before.x + (_targetPos.x - before.x) * factor, before.y + (_targetPos.y - before.y) * factor};
  const float dx = _targetPos.x - before.x, dy = _targetPos.y - before.y;
  // Each step covers only a fraction of what is left, so the easing alone would approach the
  // target without a clear end. The distance is measured before the step, and once it is small
  // enough the step is dropped for the exact target.
  if (std::sqrt(dx * dx + dy * dy) <= kSnapEpsilon) {
    scroll->SetContentPosition(_targetPos);
    _isLerping = false;
    return;
  }
  scroll->SetContentPosition(step);
}

void PHorizontalPagerDynamicContainer::Reset() {
  // A pager never created is left as it is. One created but not yet through its first frame is
  // reset in full: its cards, drag listeners and delayed scroll-to are already there.
  if (!_staticData && !_initDone) return;
  for (const char* part : {"_leftButtonIcon", "_rightButtonIcon"})
    if (engine::SceneObject* icon = PagerPartOf(sceneObject(), part))
      if (auto* image = icon->FindComponent<PImage>()) image->Reset();
  // What the start set going ends with it: the delayed scroll-to and the drag listeners.
  if (!_delayedScrollTo.empty()) StopRoutine(_delayedScrollTo);
  _delayedScrollTo = {};
  Detach();
  _isLerping = false;
  _isLocked = false;
  if (engine::ScrollPane* scroll = scrollRect()) {
    // Undoes a lock left on the pane itself; clearing _isLocked alone would leave its horizontal
    // axis off.
    scroll->SetAxes(true, false);
    scroll->SetContentPosition({0, scroll->contentPosition().y});
  }
  // Drops the outside subscribers too, so whoever uses the pager next has to subscribe again.
  onScroll.Clear();
  AProceduralDynamicContainer::Reset();
}

// ---- Info lines

PImage* PBetsInfoItem::image() const { return ProceduralPartComponent<PImage>(sceneObject(), "_image"); }
PText* PBetsInfoItem::Line(const char* part) const { return ProceduralPartComponent<PText>(sceneObject(), part); }

void PBetsInfoItem::CreateWith(const PBetsInfoItemData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  InitializeChild(image(), data.image.get());
  InitializeChild(Line("_text"), data.text.get());
  InitializeChild(Line("_value"), data.value.get());
}

// Writes straight to the shown text, past the line's own data. Does nothing if the part or its
// text is absent.
void PBetsInfoItem::SetTextValue(const std::string& text) {
  PText* value = Line("_value");
  if (engine::Text* shown = value ? value->text() : nullptr) shown->SetText(text);
}

std::string PBetsInfoItem::valueText() const {
  PText* value = Line("_value");
  engine::Text* shown = value ? value->text() : nullptr;
  return shown ? shown->text() : std::string();
}

void PBetsInfoItem::Reset() {
  ATypedProceduralComponent::Reset();
  if (PImage* picture = image()) picture->Reset();
  for (const char* part : {"_text", "_value"})
    if (PText* line = Line(part)) {
      line->Reset();
      // The value was written directly by SetTextValue, so the shown text is also emptied
      // directly, after the line's own reset.
      if (engine::Text* shown = line->text()) shown->SetText(std::string());
    }
}

// ---- Stake cards

PImage* PCarromBetsPagerElement::Picture(const char* part) const { return ProceduralPartComponent<PImage>(sceneObject(), part); }

PBetsInfoItem* PCarromBetsPagerElement::infoItem(const char* part) const {
  return ProceduralPartComponent<PBetsInfoItem>(sceneObject(), part);
}

float PCarromBetsPagerElement::containerScale() const {
  engine::RectTransform* rt = engine::RectTransform::Of(PagerPartOf(sceneObject(), "_betContainer"));
  return rt ? rt->localScale().x : 1.0f;
}

engine::Color PCarromBetsPagerElement::backgroundColor() const {
  engine::SceneObject* bg = PagerPartOf(sceneObject(), "_bg");
  auto* image = bg ? bg->FindComponent<engine::Image>() : nullptr;
  return image ? image->color() : engine::Color();
}

std::string PCarromBetsPagerElement::betImageUrl() const { return _betImageDataCopy ? _betImageDataCopy->imageUrl : std::string(); }

void PCarromBetsPagerElement::CreateWith(const PCarromBetsPagerElementData& data, AProceduralComponent*,
                                         const ProceduralStylesDictionary*) {
  InitializeChild(Picture("_bg"), data.bg.get());
  InitializeChild(Picture("_shine"), data.shine.get());
  InitializeChild(Picture("_shadow"), data.shadow.get());
  InitializeChild(Picture("_betImage"), data.betImage.get());
  InitializeChild(ProceduralPartComponent<PGradient>(sceneObject(), "_bgActiveFrame"), data.bgActiveFrame.get());
  InitializeChild(Picture("_bgInactiveFrame"), data.bgInactiveFrame.get());
  InitializeChild(infoItem("_prize"), data.prize.get());
  InitializeChild(infoItem("_charge"), data.charge.get());
  InitializeChild(infoItem("_usersOnline"), data.usersOnline.get());
  InitializeChild(ProceduralPartComponent<PButton>(sceneObject(), "_pButton"), data.button.get());
  // A copy of the card's own, because OnDataElementChanged writes the stake's picture address into
  // it and the static data must keep its original. It is empty when the data has no picture.
  _betImageDataCopy = Copier::CopyAs(data.betImage.get());
}

// Runs over what CreateWith put in place: the stake's picture, colours and numbers replace those
// of the static data, while captions and icons stay.
void PCarromBetsPagerElement::OnDataElementChanged(const ProceduralCarromBet& bet) {
  if (!_staticData) return;
  _betId = bet.betId;
  _stakes = bet.stakes;
  if (_betImageDataCopy) {
    _betImageDataCopy->imageUrl = bet.betUrlBig;
    if (PImage* picture = Picture("_betImage")) picture->UpdateTo(_betImageDataCopy.get());
  }
  // A colour text that does not read leaves the colour as it was.
  const std::pair<const char*, const std::string*> colours[] = {{"_bg", &bet.bgColor}, {"_shine", &bet.bgShineColor}};
  for (const auto& [part, text] : colours) {
    std::optional<engine::Color> colour = engine::Color::ParseHtml(*text);
    if (!colour) continue;
    engine::SceneObject* object = PagerPartOf(sceneObject(), part);
    // The colour goes to the object's engine image and also, below, to the wrapper held by the
    // picture component, so both carry the same tint.
    if (auto* image = object ? object->FindComponent<engine::Image>() : nullptr) image->SetColor(*colour);
    if (PImage* picture = Picture(part))
      if (PImageExWrapper* wrapper = picture->Image()) wrapper->SetColor(*colour);
  }
  const std::pair<const char*, long long> values[] = {
      {"_prize", bet.prizeValue}, {"_charge", bet.chargeValue}, {"_usersOnline", static_cast<long long>(bet.usersOnline)}};
  for (const auto& [part, value] : values)
    if (PBetsInfoItem* line = infoItem(part)) line->SetTextValue(ProceduralGroupedCount(value));
}

void PCarromBetsPagerElement::ScaleTo(float scale) {
  // An earlier scaling still running would fight the new one over the same transform, for instance
  // when a card is unselected and selected again within ANIM_DURATION.
  _scaleTween.Kill();
  engine::RectTransform* rt = engine::RectTransform::Of(PagerPartOf(sceneObject(), "_betContainer"));
  if (!rt) return;
  _scaleTween = engine::Tweens::Scale(rt, scale, ANIM_DURATION);
  _scaleTween.SetLink(this);
}

void PCarromBetsPagerElement::Select() {
  ScaleTo(1.0f);
  // The stakes are held weakly: if their owner is gone, the card still grows but no current stake
  // is set.
  if (auto stakes = _stakes.lock()) stakes->SetBetAsCurrent(_betId);
}

void PCarromBetsPagerElement::Unselect() { ScaleTo(kUnselectedScale); }

void PCarromBetsPagerElement::Reset() {
  AProceduralCollectionElement::Reset();
  _scaleTween.Kill();
  _scaleTween = {};
  for (const char* part : {"_bg", "_shine", "_shadow", "_betImage", "_bgInactiveFrame"})
    if (PImage* picture = Picture(part)) picture->Reset();
  if (PGradient* frame = ProceduralPartComponent<PGradient>(sceneObject(), "_bgActiveFrame")) frame->Reset();
  for (const char* part : {"_prize", "_charge", "_usersOnline"})
    if (PBetsInfoItem* line = infoItem(part)) line->Reset();
  if (PButton* button = ProceduralPartComponent<PButton>(sceneObject(), "_pButton")) button->Reset();
  // Forgetting the stake and its owner means that a Select before the next data arrives cannot
  // make the old stake current.
  _betId = 0;
  _stakes.reset();
}

}  // namespace Vorl::Procedural
