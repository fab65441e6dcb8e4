#pragma once
// The icon of an effect reward: the effect's picture over the frame of its rarity. A press
// previews the effect.

#include "net/records/GoodsRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class LeagueRewardEffect : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const EffectItem& effect);
  void OnPressed();
  const EffectItem& effect() const { return _effect; }
  void set_effect(const EffectItem& effect) { _effect = effect; }
  // The picture's rectangle: reward flights start there.
  engine::RectTransform* imageRect();
  bool rarityBorderShown() const;

 protected:
  void OnCreated() override { Bind(); }

 private:
  // The parts may get their components after the icon's own: looked for until found.
  void Bind();
  EffectItem _effect;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::Image, _rarityBorder);
  engine::Button* _button = nullptr;
  engine::RectTransform* _imageRect = nullptr;
};

}  // namespace Vorl
