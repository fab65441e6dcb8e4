#pragma once
// Puts the picture of the pets' current variant on its object's image: the variant is the pets
// configuration's type, and each variant's picture is a row of the component's table.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"

namespace engine {
class Image;
}

namespace Vorl {

struct PetsSpriteType {
  int32_t type = 0;
  std::string sprite;
};

class PetsSpriteChanger : public engine::Component {
 public:
  // The first call picks the row of the configured variant; without a pets record or a row for
  // it the image keeps its picture. Later calls do nothing.
  void UpdateSprite();
  // The food pictures by variant (the art is drawn as emoji here).
  std::vector<PetsSpriteType> _petsSprites{{1, "emoji:🍖"}, {2, "emoji:🦴"}, {3, "emoji:🐟"}, {4, "emoji:🥕"}};
  bool initialized() const { return _initialized; }

 protected:
  void OnCreated() override;

 private:
  engine::Image* _image = nullptr;
  bool _initialized = false;
};

}  // namespace Vorl
