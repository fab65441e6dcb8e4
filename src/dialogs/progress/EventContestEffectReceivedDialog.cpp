/*
 * Shows a received effect's picture and how long it is valid, with rays swinging behind it.
 * OnCreated first reads the motion's settings from the template, then Fill sets the picture and
 * text and starts RotateRays. Each turn starts the next one when it completes, flipping
 * `_direction`, until OnDestroying kills the tween.
 */
#include "dialogs/progress/EventContestEffectReceivedDialog.h"

#include <cmath>
#include <cstdio>

#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EaseNames.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "net/records/GoodsRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(::RemoteRawImage);

VORL_DIALOG_RESOURCE(EventContestEffectReceivedDialog, "EventContestEffectReceivedDlg", EventContestEffectReceivedDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestEffectReceivedDialogKey, EventContestEffectReceivedDialog)
// A week's room entry effect.
VORL_GALLERY_SAMPLE(EventContestEffectReceivedDialog, "default", [] {
  EffectItem effect;
  effect.effectId = 12;
  effect.duration = 7 * 86400;
  return std::any(UI::EventContestEffectReceivedParameters{effect});
})

std::string EventContestEffectReceivedDialogView::RewardImageUrl(int32_t effectId) {
  // Trailing slashes are cut so that the join below puts exactly one between host and path. With
  // no host the result is empty, which Fill takes as no picture to load. Effect 12 gives a path
  // ending in "/12.png".
  std::string host = EffectsList::contentHost();
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  std::string path = Utils::TextUtils::ReplaceAll(pathTemplate, "{resolution}", Utils::Resolution::currentName());
  return host + "/" + Utils::TextUtils::ReplaceAll(path, "{type}", std::to_string(effectId));
}

void EventContestEffectReceivedDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  // The rays' motion is the template's: a turn's seconds, its angles and the first direction.
  if (const auto text = engine::TemplateValue(sceneObject(), "_duration")) {
    // strtof returns 0 for text that is not a number, so such text fails the check, as zero,
    // negative and infinite values do, and the default of 5 seconds stays.
    const float value = std::strtof(text->c_str(), nullptr);
    if (std::isfinite(value) && value > 0) _duration = value;
  }
  if (const auto text = engine::TemplateValue(sceneObject(), "_rotationVector")) {
    // All three numbers must parse or the default vector stays. Only z is tested for being finite
    // because the rays turn around z alone.
    engine::Vector3 v;
    if (std::sscanf(text->c_str(), "%f %f %f", &v.x, &v.y, &v.z) == 3 && std::isfinite(v.z)) _rotationVector = v;
  }
  // Any number is reduced to a sign: "-3" gives -1, while "0" or unreadable text gives 1.
  // RotateRays relies on `_direction` being 1 or -1.
  if (const auto text = engine::TemplateValue(sceneObject(), "_direction")) _direction = std::atoi(text->c_str()) < 0 ? -1 : 1;
  // An ease the engine does not know keeps the linear default.
  if (const auto text = engine::TemplateValue(sceneObject(), "_ease"))
    if (const auto ease = engine::EaseNamed(*text)) _ease = *ease;
}

void EventContestEffectReceivedDialogView::OnDestroying() {
  // The tween restarts itself on completion, so it has to be stopped here, before the base class
  // tears the view down.
  _raysTween.Kill();
  AnimatedAppearDialogView::OnDestroying();
}

void EventContestEffectReceivedDialogView::Fill(const UI::EventContestEffectReceivedParameters& parameters) {
  // Without an effect the dialog keeps its template look, and the rays do not start either.
  if (!parameters.effectItem) return;
  const EffectItem& effect = *parameters.effectItem;
  if (_rewardImage) {
    const std::string url = RewardImageUrl(effect.effectId);
    if (!url.empty()) _rewardImage->Load(url, 0.3f);
  }
  if (_usingTimeText)
    _usingTimeText->SetText(Utils::TextUtils::ReplaceAll(
        UI::Dialogs::Loc("ostrel_event_contest_effect reward_dlg_valid_for", "{amount} days valid"), "{amount}",
        Utils::Extensions::IntToApproxDaysString(effect.duration)));
  RotateRays();
}

// With z = 30, direction 1 and angle 0, the first turn runs from 0 to -30, the next from -30 to
// 30, then back to -30. With the default z of 0 the rays stand still.
void EventContestEffectReceivedDialogView::RotateRays() {
  if (!_rays) return;
  const int previous = _direction;
  _direction = -_direction;
  // Starting from the last angle reached lets a second Fill in mid-turn swing on without a jump.
  const float from = _raysAngle;
  const float to = _rotationVector.z * static_cast<float>(-previous);
  // The running tween goes first, otherwise two of them would set the angle in turn.
  _raysTween.Kill();
  auto self = weak<EventContestEffectReceivedDialogView>();
  _raysTween = engine::Tweens::Value(from, to, _duration,
                                     [self](float angle) {
                                       auto* view = self.get();
                                       if (!view || !view->_rays) return;
                                       view->_raysAngle = angle;
                                       view->_rays->SetLocalEulerZ(angle);
                                     })
                   .SetEase(_ease)
                   .OnComplete([self] {
                     if (auto* view = self.get()) view->RotateRays();
                   });
}

}  // namespace Vorl::FeatureDialogs
