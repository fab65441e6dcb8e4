#pragma once
// One effect prize with how long it lasts: its picture and, for a timed effect, the time panel.

#include <string>

#include "net/records/GoodsRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class EffectPrizeViewWithDuration : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The effect's picture (a remote image part of the view).
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _effectView);
  VORL_OPTIONAL_PART(engine::SceneObject, _timePanel);
  VORL_OPTIONAL_PART(engine::Text, _time);

  void Initialize(const EffectItem& effectVal);
  const EffectItem& effect() const { return _effect; }
  // Where the picture is: reward flights start there.
  engine::RectTransform* imageRect() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  EffectItem _effect;
};

}  // namespace Vorl
