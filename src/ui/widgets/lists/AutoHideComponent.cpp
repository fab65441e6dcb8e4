/*
 * Times how long objects stay visible and moves rectangles back and forth, all with tweens. The
 * hiding components start their timer when shown and kill it when hidden, so a new showing gets
 * its full time. Their callbacks hold weak references and switch the object off when the time is
 * up. The notice adds a text to the fading component, and the motion component chains its legs,
 * each starting the next on completion.
 */
#include "ui/widgets/lists/AutoHideComponent.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

void AutoHideComponent::OnShown() {
  _hideTween.Kill();
  auto self = weak<AutoHideComponent>();
  engine::Sequence delay;
  delay.AppendInterval(_showDuration).AppendCallback([self] {
    if (auto* c = self.get()) c->sceneObject()->SetActive(false);
  });
  _hideTween = delay.SetUpdate(true).SetLink(this);
}

void AutoHideComponent::OnHidden() { _hideTween.Kill(); }

void AnimatedAutoHideComponent::OnCreated() {
  _canvas = engine::RectTransform::Of(sceneObject());
  if (!_canvas) _canvas = sceneObject()->MakeComponent<engine::RectTransform>();
  _canvas->SetDrawOrder(kSortingOrder);
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  // The first showing fades in from zero; later ones start from the alpha the previous sequence
  // left.
  _canvasGroup->SetAlpha(0);
}

void AnimatedAutoHideComponent::OnShown() {
  _hideSequence.Kill();
  // Drawn over every screen, lifted from where its place is at this showing (its parent may
  // have moved since the last one).
  if (_canvas) {
    _canvas->SetLayer(engine::Ui::kDefaultLayer);
    _canvas->SetLayer(engine::Ui::kTopUILayer);
  }
  if (!_canvasGroup) return;
  auto self = weak<AnimatedAutoHideComponent>();
  _hideSequence = engine::Sequence();
  // With the default times the object is on for 0.1 + 0.8 + 0.1 = 1 second before it is switched
  // off.
  _hideSequence.Append(engine::Tweens::Fade(_canvasGroup, 1, fadeInDuration))
      .AppendInterval(activeDuration)
      .Append(engine::Tweens::Fade(_canvasGroup, 0, fadeOutDuration))
      .AppendCallback([self] {
        if (auto* c = self.get()) c->sceneObject()->SetActive(false);
      });
  _hideSequence.SetLink(this);
}

void AnimatedAutoHideComponent::OnHidden() { _hideSequence.Kill(); }

void AnimatedAutoHideText::OnCreated() {
  // The base is called explicitly because this override replaces it; without the call there would
  // be no opacity group to fade.
  AnimatedAutoHideComponent::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AnimatedAutoHideText::Show(const std::string& text) {
  // A notice that starts hidden has not woken yet: its text is found on first use.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_text) _text->SetText(text);
  // Activating comes last, so the text is in place before a hidden notice starts to fade in.
  sceneObject()->SetActive(true);
}

void MoveLeftRightComponent::Start() {
  _rectTransform = engine::RectTransform::Of(sceneObject());
  if (_rectTransform) Leg(1);
}

// A leg is measured from where the rectangle is now, and its end starts the next one with the sign
// flipped. From x = 20 with a distance of 10, the first leg goes to 30 and the second back to 20.
void MoveLeftRightComponent::Leg(float direction) {
  const engine::Vector2 at = _rectTransform->anchoredPosition();
  const float target = (vertical() ? at.y : at.x) + direction * _moveDistance;
  auto self = weak<MoveLeftRightComponent>();
  _tween = (vertical() ? engine::Tweens::MoveY(_rectTransform, target, _moveDuration)
                       : engine::Tweens::MoveX(_rectTransform, target, _moveDuration))
               .SetEase(engine::Ease::InOutSine)
               .SetLink(this)
               .OnComplete([self, direction] {
                 if (auto* c = self.get()) c->Leg(-direction);
               });
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kAutoHideComponentRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<AutoHideComponent>("AutoHideComponent");
  engine::ComponentRegistry::Register<AnimatedAutoHideComponent>("AnimatedAutoHideComponent");
  engine::ComponentRegistry::Register<AnimatedAutoHideText>("AnimatedAutoHideText");
  engine::ComponentRegistry::Register<MoveLeftRightComponent>("MoveLeftRightComponent");
  engine::ComponentRegistry::Register<MoveUpDownComponent>("MoveUpDownComponent");
  return true;
}();
}  // namespace
