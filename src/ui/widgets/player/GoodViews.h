#pragma once
#include <cstdint>

#include "engine/loop/Scene.h"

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
class RaritySticker : public engine::Component {
 public:
  engine::Image* _rarityBg = nullptr;
  engine::Text* _rarityText = nullptr;

  void Initialize(uint32_t rarity);

 protected:
  void OnCreated() override;
};

// The small card of one good: its picture on the rarity background, its level and a selection mark.
class GoodView : public engine::Component {
 public:
  RemoteRawImage* _goodIconImage = nullptr;
  engine::SceneObject* _selectedCheckmark = nullptr;
  engine::Image* _rarityBg = nullptr;
  engine::Text* _levelText = nullptr;

  void Initialize(const Vorl::ExpiredGood& good, bool isSelectable);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
