#pragma once
#include <cstdint>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {
struct ExpiredGood;
}

class RemoteRawImage;

namespace Vorl::Widgets {

// A rarity's flag with its server name in capitals.
class RaritySticker : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rarityBg);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rarityText);

  void Initialize(uint32_t rarity);

 protected:
  void OnCreated() override;
};

// The small card of one good: its picture on the rarity background, its level and a selection mark.
class GoodView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodIconImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedCheckmark);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rarityBg);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);

  void Initialize(const Vorl::ExpiredGood& good, bool isSelectable);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
