/*
 * Small animation components for UI objects: a slide-out after rewards fly off, scrolling for text
 * wider than its frame, background switching, a colour drift, stepwise growth of a rectangle and a
 * pop-in by scale. They work independently of one another. Tweens are linked to their component,
 * while the delayed slide-out and the text scrolling run on a shared coroutine host and therefore
 * reach their component through a weak reference that is checked after each wait.
 */
#include "ui/widgets/effects/AnimatedComponents.h"

#include <algorithm>
#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/FadeGroup.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::UI {

using Merovint::Utils::CoroutinesHost;

// ---- AnimatedMoveTaskBase

void AnimatedMoveTaskBase::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_animatedContainer) _animatedContainer = _animatedContainerPart;
}

void AnimatedMoveTaskBase::OnDestroying() {
  // The delayed start runs on the shared host, not on this object, so it is stopped by hand.
  CoroutinesHost::StopCoroutine(_delayed);
  _moveTween.Kill();
}

void AnimatedMoveTaskBase::SetActive(bool value) { sceneObject()->SetActive(value); }

void AnimatedMoveTaskBase::SetToDefaultState() {
  if (_animatedContainer) _animatedContainer->SetLocalPosition({0, 0, 0});
}

void AnimatedMoveTaskBase::PrepareFlyingAnimation() {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  if (!animator) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (const ProductView& view : GetProductsView()) {
    const std::string url = config ? config->GetProductImageUrl(view.productId, ProductSize::middle) : std::string();
    animator->Animate(url, "all", view.start, view.count, nullptr);
  }
}

// The products are handed to the animator first, and the slide-out is passed to Flush as its
// callback. Without an animator the slide-out starts at once, so onComplete is still reached. If
// the item is gone by the time the slide-out would start, onComplete is not called.
void AnimatedMoveTaskBase::PlayRewardRemoveAnimation(std::function<void()> onComplete) {
  auto self = weak<AnimatedMoveTaskBase>();
  auto slideOut = [self, onComplete] {
    AnimatedMoveTaskBase* item = self.get();
    if (!item) return;
    item->PlayMoveOutAnimation([self, onComplete] {
      // The item is already inactive when onComplete runs.
      if (auto* done = self.get()) done->SetActive(false);
      if (onComplete) onComplete();
    });
  };
  PrepareFlyingAnimation();
  if (auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true)) animator->Flush(slideOut, nullptr);
  else slideOut();
}

void AnimatedMoveTaskBase::PlayMoveOutAnimation(std::function<void()> onCompleted) {
  _moveTween.Kill();
  if (!_animatedContainer) {
    if (onCompleted) onCompleted();
    return;
  }
  // The target is an absolute x of minus the container's width: one 300 wide ends at -300. This
  // clears the frame if its resting x is 0, where SetToDefaultState puts it.
  _moveTween = engine::Tweens::MoveX(_animatedContainer, -_animatedContainer->width(), DURATION)
                   .SetEase(engine::Ease::InExpo)
                   .SetLink(this)
                   .OnComplete(std::move(onCompleted));
}

void AnimatedMoveTaskBase::PlayRewardRemoveAnimationDelay() {
  auto self = weak<AnimatedMoveTaskBase>();
  // A repeated call restarts the two-second wait, so only the last request plays.
  CoroutinesHost::StopCoroutine(_delayed);
  // The weak reference is a parameter, not a capture: a coroutine copies its parameters into its
  // own frame, while captures stay in the lambda object, which is a temporary and gone before the
  // wait ends.
  _delayed = CoroutinesHost::StartCoroutine([](engine::Weak<AnimatedMoveTaskBase> item) -> engine::Routine {
    co_await engine::WaitSeconds(2.0);
    if (auto* task = item.get()) task->PlayRewardRemoveAnimation(nullptr);
  }(self));
}

// ---- AnimatedMoveTextView

void AnimatedMoveTextView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_rt) _rt = _rtPart;
}

void AnimatedMoveTextView::Initialize() {
  // Clear comes before measuring, since it puts a scrolled text back; otherwise the scrolled place
  // would be stored as the resting one.
  Clear();
  if (!_rt) _rt = engine::RectTransform::Of(sceneObject());
  if (!_textRt || !_rt) return;
  PinText();
  _textDefPos = _textRt->anchoredPosition();
  if (_textRt->width() > _rt->width()) {
    _moving = true;
    _moveRoutine = CoroutinesHost::StartCoroutine(Move());
  }
}

void AnimatedMoveTextView::PinText() {
  // Held by its left edge: the frame's width changes with what stands beside it, and the text must
  // start where it did. Its width is its words' (a text set since the last showing has its own).
  const engine::Rect placed = _textRt->rectInParent();
  float width = placed.width;
  if (const auto* words = _textRt->sceneObject()->FindComponentInChildren<engine::Text>(true)) width = words->preferredWidth();
  // With both anchors in one point the size is just the difference of the offsets and no longer
  // follows the parent. A text placed at x 10 with words 180 wide spans 10 to 190.
  _textRt->SetPivot({0, 0});
  _textRt->SetAnchorMin({0, 0});
  _textRt->SetAnchorMax({0, 0});
  _textRt->SetOffsetMin({placed.x, placed.y});
  _textRt->SetOffsetMax({placed.x + width, placed.y + placed.height});
}

void AnimatedMoveTextView::Clear() {
  CoroutinesHost::StopCoroutine(_moveRoutine);
  _moveRoutine = {};
  _moving = false;
  // Before the first Initialize has stored a position, there is nothing to restore.
  if (_textDefPos && _textRt) _textRt->SetAnchoredPosition(*_textDefPos);
}

engine::Routine AnimatedMoveTextView::Move() {
  auto self = weak<AnimatedMoveTextView>();
  while (true) {
    co_await engine::WaitSeconds(3.0);
    while (true) {
      AnimatedMoveTextView* view = self.get();
      if (!view || !view->_textRt || !view->_rt) co_return;
      engine::Vector2 p = view->_textRt->anchoredPosition();
      // Widths are read at each step: the text may change while it scrolls.
      const float end = -(view->_textRt->width() - (view->_rt->width() - view->_endPosOffset));
      // With a text of 300, a frame of 200 and an offset of 20, end is -(300 - 180) = -120. The
      // test precedes the move, so at a speed of 2 the text goes on from -120 to -122 and stops
      // there. If the text has become narrow, end turns positive and a text resting at 0 stops at
      // once.
      if (p.x < end) break;
      p.x -= view->_speed;
      view->_textRt->SetAnchoredPosition(p);
      // The speed is therefore in units per step of 0.05 s, not per second.
      co_await engine::WaitSeconds(0.05);
    }
    co_await engine::WaitSeconds(3.0);
    AnimatedMoveTextView* view = self.get();
    if (!view) co_return;
    if (view->_textDefPos && view->_textRt) view->_textRt->SetAnchoredPosition(*view->_textDefPos);
  }
}

// ---- BackgroundSwitchHelper

void BackgroundSwitchHelper::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!fades) fades = root->FindComponentInChildren<Vorl::Utils::UI::FadeGroup>(true);
}

// Index 1 to 4 picks left, center1, center2 or right; any other index switches them all off.
void BackgroundSwitchHelper::SetBackground(int index) {
  engine::SceneObject* all[] = {left, center1, center2, right};
  // Read before the loop, which changes these states. The fade-in below runs only when no
  // background was showing; a change from one to another is immediate.
  const bool anyActive = std::any_of(std::begin(all), std::end(all), [](engine::SceneObject* o) { return o && o->isActive(); });
  for (int i = 0; i < 4; ++i) {
    if (!all[i]) continue;
    all[i]->SetActive(index == i + 1);
    if (auto* group = all[i]->FindComponent<engine::OpacityGroup>()) group->SetAlpha(1);
  }
  if (!anyActive && fades) fades->Show();
}

void BackgroundSwitchHelper::FadeBackground() {
  if (fades) fades->Fade();
}

// ---- ColorChanger

namespace {
int ToByte(float channel) { return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // The limit is on the squared distance, so it is about 0.00001 in colour, far less than one byte
  // step of 1/255.
  return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}
}  // namespace

// Channels move in whole bytes, with the fraction cut off. From 0.2 (51) towards 1 (255) at a
// quarter of the way: 51 + 204 * 0.25 = 102, which is 0.4.
engine::Color ColorChanger::Step(engine::Color current, engine::Color target, float fraction) {
  auto channel = [fraction](float from, float to) {
    const int a = ToByte(from), b = ToByte(to);
    const int moved = static_cast<int>(std::trunc(static_cast<float>(a) + static_cast<float>(b - a) * fraction));
    return static_cast<float>(std::clamp(moved, 0, 255)) / 255.0f;
  };
  return {channel(current.r, target.r), channel(current.g, target.g), channel(current.b, target.b), channel(current.a, target.a)};
}

void ColorChanger::OnCreated() {
  _img = sceneObject()->FindComponent<engine::Image>();
  if (_img) _img->SetColor(_startColor);
}

void ColorChanger::ShowColor(bool isStartColor) {
  // An earlier drift is stopped so that two routines do not pull the picture towards different
  // colours.
  StopRoutine(_routine);
  _running = true;
  _routine = StartRoutine(Drift(isStartColor ? _startColor : _endColor));
}

engine::Routine ColorChanger::Drift(engine::Color target) {
  while (_img) {
    co_await engine::WaitForFrameEnd();
    const engine::Color current = _img->color();
    if (SameColor(current, target)) break;
    // The fraction is a share of the distance still left, so the drift slows near its target:
    // speed 2 and a frame of 0.05 s move it by a tenth. The clamp keeps a long frame from
    // overshooting.
    _img->SetColor(Step(current, target, std::clamp(engine::Time::deltaTime() * _swapColorSpeed, 0.0f, 1.0f)));
  }
  _running = false;
}

// ---- ExpandableComponent

void ExpandableComponent::OnCreated() {
  if (!_rect) _rect = engine::RectTransform::Of(sceneObject());
}

void ExpandableComponent::Start() {
  // The collapsed offsets are taken from the layout here, so a movement begun before Start uses
  // the values set in the fields.
  if (_useCurrentAsCollapse && _rect) {
    _collapsedOffsetMinValue = _rect->offsetMin();
    _collapsedOffsetMaxValue = _rect->offsetMax();
  }
}

// The step parameter is counted in whole steps, so the last update lands on 1 for any step
// count; a running sum of 1/steps in single precision can pass 1 one step early and leave the
// rectangle short of its end.
std::vector<float> ExpandableComponent::StepParameters() const {
  // Without steps the rectangle jumps straight to its end.
  if (_steps <= 0) return {1.0f};
  std::vector<float> ts;
  for (int i = 0; i <= _steps; ++i) ts.push_back(static_cast<float>(i) / static_cast<float>(_steps));
  return ts;
}

void ExpandableComponent::Apply(ExpandType type, float t) {
  if (!_rect) return;
  // The parameter is mirrored, not the result, so a collapse retraces the expansion backwards.
  // With the non-linear easing, halfway gives (-0.5)^5 + 1 = 0.96875: expanding starts fast,
  // collapsing starts slowly.
  const float value = type == ExpandType::Collapse ? 1.0f - t : t;
  const float f = easing == Easing::Linear ? std::clamp(value, 0.0f, 1.0f) : std::pow(value - 1.0f, 5.0f) + 1.0f;
  _rect->SetOffsetMin(_collapsedOffsetMinValue + (_expandedOffsetMinValue - _collapsedOffsetMinValue) * f);
  _rect->SetOffsetMax(_collapsedOffsetMaxValue + (_expandedOffsetMaxValue - _collapsedOffsetMaxValue) * f);
}

engine::Routine ExpandableComponent::Move(ExpandType type) {
  const double wait = _steps > 0 ? _duration / static_cast<double>(_steps) : 0.0;
  for (float t : StepParameters()) {
    Apply(type, t);
    // The last value is followed by a wait too: 1 s in 4 steps applies 5 values and takes 1.25 s.
    // In Loop this is the pause at either end.
    co_await engine::WaitSeconds(wait);
  }
}

void ExpandableComponent::Expand() { StartRoutine(Move(ExpandType::Expand)); }
void ExpandableComponent::Collapse() { StartRoutine(Move(ExpandType::Collapse)); }
void ExpandableComponent::TestExpand() { StartRoutine(Loop()); }

engine::Routine ExpandableComponent::Loop() {
  while (true) {
    co_await Move(ExpandType::Expand);
    co_await Move(ExpandType::Collapse);
  }
}

// ---- ScaleFadeComponent

void ScaleFadeComponent::OnCreated() {
  if (!_rt) _rt = engine::RectTransform::Of(sceneObject());
}

void ScaleFadeComponent::Show(engine::Vector3 position) {
  _activeTween.Kill();
  if (!_rt) return;
  _rt->SetPosition(position);
  // Shrunk to nothing before it is switched on, so it does not flash at full size.
  _rt->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(true);
  _activeTween = engine::Tweens::Scale(_rt, 1.0f, _fadeDuration).SetLink(this);
}

void ScaleFadeComponent::Hide() {
  _activeTween.Kill();
  // Cleared so that further presses do not restart the shrinking. Show does not set it again; the
  // caller has to.
  _isHideOnClick = false;
  if (!_rt) return;
  auto self = weak<ScaleFadeComponent>();
  _activeTween = engine::Tweens::Scale(_rt, 0.0f, _fadeDuration).SetLink(this).OnComplete([self] {
    if (auto* c = self.get()) c->sceneObject()->SetActive(false);
  });
}

// Ends at once, without the shrinking that Hide plays.
void ScaleFadeComponent::Dispose() {
  _activeTween.Kill();
  if (_rt) _rt->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
}

void ScaleFadeComponent::Update() {
  if (_isHideOnClick && engine::Input::GetPointerDown()) Hide();
}

}  // namespace Vorl::UI

namespace {
// The lambda runs during static initialisation; the constant exists only to trigger it.
[[maybe_unused]] const bool kAnimatedComponentsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<AnimatedMoveTextView>("AnimatedMoveTextView");
  engine::ComponentRegistry::Register<BackgroundSwitchHelper>("BackgroundSwitchHelper");
  engine::ComponentRegistry::Register<ColorChanger>("ColorChanger");
  engine::ComponentRegistry::Register<ExpandableComponent>("ExpandableComponent");
  engine::ComponentRegistry::Register<ScaleFadeComponent>("ScaleFadeComponent");
  return true;
}();
}  // namespace
