/*
 * Shows one gift's picture by id: the template's parts are bound once, by whichever method runs
 * first, then the picture is loaded, and clearing hides the object and resets the picture.
 */
#include "room/extras/GiftItem.h"

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kGiftItemRegistered = [] {
  engine::ComponentRegistry::Register<GiftItem>("GiftItem");
  return true;
}();
}  // namespace

void GiftItem::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void GiftItem::Initialize(uint32_t giftId) {
  Bind();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->gifts || !_giftImage) return;
  _giftImage->Load(Config::Gifts::GetGiftImageUrl(std::to_string(giftId)), 0.3f);
}

// Initialize does not activate the object again, so a cleared item stays hidden until other code
// shows it.
void GiftItem::Clear() {
  Bind();
  sceneObject()->SetActive(false);
  if (_giftImage) _giftImage->Reset();
}

}  // namespace Vorl
