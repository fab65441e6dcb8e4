/*
 * Fills a gift slot's template parts and passes presses on to listeners. Bind runs at creation and
 * again with each Initialize, which keeps a copy of the gift; OnPressed hands out that copy, so a
 * press before the first gift does nothing.
 */
#include "progress/inventory/CollectionGiftItem.h"

#include <string>

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kCollectionGiftItemRegistered = [] {
  engine::ComponentRegistry::Register<CollectionGiftItem>("CollectionGiftItem");
  return true;
}();

void ShowCollectionGiftPart(engine::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}
}  // namespace

void CollectionGiftItem::OnCreated() { Bind(); }

void CollectionGiftItem::Bind() {
  // The picture's components may be made after this one: parts missing now are looked up again.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Bind runs repeatedly, but a second listener would raise onPressed twice per press. Without a
  // button the flag stays false and the next Bind looks again.
  if (_listening) return;
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    _listening = true;
    button->onClick.AddListener([this] { OnPressed(); });
  }
}

void CollectionGiftItem::Initialize(const Config::CollectionGift* gift, uint32_t collectedCount) {
  Bind();
  if (!gift) return;
  _gift = *gift;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_image && config && config->gifts) _image->Load(Config::Gifts::GetGiftImageUrl(std::to_string(gift->giftId)), 0.3f);
  ShowCollectionGiftPart(_heartIcon, true);
  ShowCollectionGiftPart(_starIcon, false);
  if (_heartCaption) _heartCaption->SetText(std::to_string(gift->points));
  if (_costCaption) _costCaption->SetText(std::to_string(gift->cost));
  // Two collected of a slot of five reads "2/5".
  if (_collectedCountText) _collectedCountText->SetText(std::to_string(collectedCount) + "/" + std::to_string(gift->count));
}

void CollectionGiftItem::OnPressed() {
  if (!_gift) return;
  // Without a picture part the slot's own rectangle is passed instead.
  engine::RectTransform* at = engine::RectTransform::Of(_image ? _image->sceneObject() : sceneObject());
  onPressed.Invoke(at, *_gift);
}

}  // namespace Vorl
