#pragma once
// The effect a full piece collector gave: its big picture, how many days it lasts, and rays that
// turn to and fro behind it for as long as the dialog shows. It skips the dialog queue.

#include <any>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

class RemoteRawImage;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

class EventContestEffectReceivedDialogView;

class EventContestEffectReceivedDialog
    : public UI::ADialogWith<UI::EventContestEffectReceivedParameters, EventContestEffectReceivedDialogView> {
 public:
  VORL_UI_MODEL(EventContestEffectReceivedDialog)
  using ShowParameters = UI::EventContestEffectReceivedParameters;
  bool queued() const override { return false; }
  bool holdsQueue() const override { return true; }
};

class EventContestEffectReceivedDialogView : public UI::AnimatedAppearDialogView<EventContestEffectReceivedDialog> {
 public:
  // The big picture of a rich effect on the content host, by the effect's id.
  static constexpr const char* pathTemplate = "rich_effects/big/{resolution}/{type}.png";
  static std::string RewardImageUrl(int32_t effectId);

  void Fill(const UI::EventContestEffectReceivedParameters& parameters);
  // One turn of the rays: to the vector times the old direction negated, then the next.
  void RotateRays();
  float raysAngle() const { return _raysAngle; }
  int direction() const { return _direction; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _rewardImage);
  VORL_OPTIONAL_PART(engine::Text, _usingTimeText);
  VORL_OPTIONAL_PART(engine::RectTransform, _rays);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  float _duration = 5;
  engine::Vector3 _rotationVector{0, 0, 0};
  engine::Ease _ease = engine::Ease::Linear;
  int _direction = 1;
  float _raysAngle = 0;
  engine::Tween _raysTween;
};

}  // namespace Vorl::FeatureDialogs
