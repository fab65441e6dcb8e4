#pragma once
// A gift slot of a gift collection: the gift's picture, the points it brings, its price and how
// many of it the player has collected out of the slot's count.

#include <cstdint>
#include <optional>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "net/records/GiftCollectionRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

// Template parts: "_image" (RemoteRawImage), "_heartIcon", "_heartCaption", "_starIcon",
// "_starCaption", "_costCaption", "_collectedCountText"; a Button on the root.
class CollectionGiftItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Raised by a press with the picture's rectangle and the gift.
  Utils::Event<engine::RectTransform*, Config::CollectionGift> onPressed;

  // Nothing is shown for no gift.
  void Initialize(const Config::CollectionGift* gift, uint32_t collectedCount);
  void OnPressed();
  const std::optional<Config::CollectionGift>& gift() const { return _gift; }

  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _heartIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _heartCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _starIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _starCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _costCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _collectedCountText);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _listening = false;
  std::optional<Config::CollectionGift> _gift;
};

}  // namespace Vorl
