// The gift shop's receiver taken from a player icon: bought gifts fly to the icon's gift picture.
#include "ui/framework/GiftShopTypes.h"

#include "engine/ui/RectTransform.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl {

ProfileTarget::ProfileTarget(std::shared_ptr<Profile> p, Widgets::PlayerIcon* icon) : profile(std::move(p)), playerIcon(icon) {
  if (!icon) return;
  if (icon->_staticGiftImage) giftRectTransform = engine::RectTransform::Of(icon->_staticGiftImage->sceneObject());
  if (!giftRectTransform) giftRectTransform = engine::RectTransform::Of(icon->sceneObject());
}

}  // namespace Vorl
