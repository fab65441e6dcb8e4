/*
 * Runs a banner's entrance and exit as one sequence at a time. Show and Hide first finish whatever
 * is still running, then build a new sequence of a slide and a fade and keep it for the next call
 * to finish. The container and the opacity group are each optional.
 */
#include "ui/widgets/effects/ARoomBanner.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::Widgets {

ARoomBanner::~ARoomBanner() = default;

void ARoomBanner::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The group is chosen in order: one already set, the named part, the container's own, a new one
  // on the container.
  if (!_canvasGroup) _canvasGroup = _canvasGroupPart;
  if (!_canvasGroup && _animatedContainer) {
    _canvasGroup = _animatedContainer->sceneObject()->FindComponent<engine::OpacityGroup>();
    if (!_canvasGroup) _canvasGroup = _animatedContainer->sceneObject()->MakeComponent<engine::OpacityGroup>();
  }
  if (engine::Button* button = _button) {
    auto self = weak<ARoomBanner>();
    button->onClick.AddListener([self] {
      if (auto* b = self.get()) b->OnPressed();
    });
  }
}

void ARoomBanner::OnPressed() {
  if (_onPressed) _onPressed();
}

void ARoomBanner::CompleteRunning() {
  // The steps still pending run at once, so a hide cut short still ends deactivated.
  engine::Sequence running = _sequence;
  // The member is emptied first, so a callback run by Complete finds no sequence to finish a
  // second time.
  _sequence = engine::Sequence();
  if (running.IsActive()) running.Complete();
}

void ARoomBanner::Show() {
  CompleteRunning();
  // This must follow CompleteRunning, because an interrupted Hide switches the object off there.
  sceneObject()->SetActive(true);
  engine::Sequence sequence;
  if (_animatedContainer) {
    _animatedContainer->MoveToFront();
    const engine::Vector2 at = _animatedContainer->anchoredPosition();
    _animatedContainer->SetAnchoredPosition({START_OFFSET, at.y});
    sequence.Insert(0, engine::Tweens::MoveX(_animatedContainer, 0, DURATION).SetEase(engine::Ease::InOutCubic));
  }
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(0);
    sequence.Insert(0, engine::Tweens::Fade(_canvasGroup, 1, DURATION).SetEase(engine::Ease::InOutCubic));
  }
  sequence.SetLink(this);
  _sequence = sequence;
}

void ARoomBanner::Hide() {
  CompleteRunning();
  engine::Sequence sequence;
  if (_canvasGroup)
    sequence.Insert(HIDE_DURATION, engine::Tweens::Fade(_canvasGroup, 0, DURATION).SetEase(engine::Ease::InOutCubic));
  auto self = weak<ARoomBanner>();
  // Without a container, an idle tween of the same length carries the callback, so the banner
  // still switches off. Either way it starts at 0.15 s and ends at 0.75 s.
  engine::Tween move = _animatedContainer ? engine::Tweens::MoveX(_animatedContainer, -OFFSET, DURATION)
                                          : engine::Tweens::Value(0, 1, DURATION, [](float) {});
  move.SetEase(engine::Ease::InOutCubic).OnComplete([self] {
    if (auto* b = self.get()) b->sceneObject()->SetActive(false);
  });
  sequence.Insert(HIDE_DURATION, move);
  sequence.SetLink(this);
  _sequence = sequence;
}

void ARoomBanner::SetActive(bool value) { sceneObject()->SetActive(value); }

void ARoomBanner::OnDestroying() { _sequence.Kill(); }

}  // namespace Vorl::Widgets
