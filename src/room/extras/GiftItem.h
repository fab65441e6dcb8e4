#pragma once
// A small gift picture by gift id, for panels that list the gifts a task asks for.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace Vorl {

class GiftItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template part: "_giftImage" (RemoteRawImage).
  // Loads the gift's picture when the configuration has a gift catalogue.
  void Initialize(uint32_t giftId);
  // Hides the item and lets its picture go.
  void Clear();
  RemoteRawImage* giftImage() {
    Bind();
    return _giftImage;
  }

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _giftImage);
};

}  // namespace Vorl
