/*
 * Shows one good as a tile with its picture, rarity frame and marks, and puts an avatar frame on
 * the player's own portrait. SetData is the entry: it binds the parts, copies the good into
 * _nonReadOnlyItem and fills the tile from that copy. A click hands the copy and the tile's screen
 * rectangle to onPressed.
 */
#include "dialogs/shop/ValueOffersGoodView.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PlayerIcon);
VORL_PART_BINDING(engine::Image);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kValueOffersGoodViewRegistered = [] {
  engine::ComponentRegistry::Register<ValueOffersGoodView>("ValueOffersGoodView");
  return true;
}();

void Shown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Each SetData comes through here. Without the flag, a tile filled twice would have two click
// listeners and report one press twice.
void ValueOffersGoodView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<ValueOffersGoodView>()] {
      if (auto* view = self.get()) view->OnClickItem();
    });
}

// The temporary copy only has to last for this call, since the other overload makes its own.
void ValueOffersGoodView::SetData(const ExpiredGood& nonReadOnlyItem, bool active, bool isNew) {
  auto good = std::make_shared<ExpiredGood>(nonReadOnlyItem);
  SetData(good->readOnly(), active, isNew, nonReadOnlyItem.isLocked);
}

// A null item leaves the tile without a good: the avatar and rarity frame are hidden and clicks do
// nothing, while the three marks still follow the arguments.
void ValueOffersGoodView::SetData(const ExpiredGoodReadOnly* item, bool active, bool isNew, bool isLocked) {
  Bind();
  _nonReadOnlyItem = item ? std::make_shared<ExpiredGood>(*item) : nullptr;
  if (_nonReadOnlyItem) _nonReadOnlyItem->isLocked = isLocked;
  Setup();
  Shown(_selectedMark, active);
  Shown(_newMark, isNew);
  Shown(_lockedMark, isLocked);
  if (_rarityBg) {
    // Rarity 0 stands for none. The background is hidden for it, and also when the table is absent
    // or has no entry for the rarity.
    const uint32_t rarity = _nonReadOnlyItem ? Widgets::FrameRarityData::GetRarityOfGood(_nonReadOnlyItem.get()) : 0;
    const Widgets::FrameRarityData* table = Widgets::FrameRarityData::instance();
    const Widgets::RarityInfo* info = rarity && table ? table->Find(rarity) : nullptr;
    _rarityBg->sceneObject()->SetActive(info != nullptr);
    if (info) _rarityBg->SetSprite(info->frame);
  }
}

void ValueOffersGoodView::Setup() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const Profile* own = PlayerStats::OwnProfile();
  // Without an own profile, the picture's address is built for the male gender.
  if (_goodIconImage && config && config->inventory && _nonReadOnlyItem)
    _goodIconImage->Load(config->inventory->GetGoodStaticUrl(_nonReadOnlyItem->type, _nonReadOnlyItem->id,
                                                             own ? own->gender : Gender::Male),
                         0.3f);
  if (!_icon) return;
  // A frame is shown on the player's own avatar.
  const bool frame = _nonReadOnlyItem && _nonReadOnlyItem->type == Artifact::Type::Frames && own;
  _icon->sceneObject()->SetActive(frame);
  // own can be read without a test, because the condition for frame includes it.
  if (frame) _icon->Initialize(own->photo, own->gender, _nonReadOnlyItem.get(), nullptr);
}

void ValueOffersGoodView::OnClickItem() {
  // Without a listener or a good the press is ignored. A tile lacking a rect transform reports a
  // default rectangle.
  if (!onPressed || !_nonReadOnlyItem) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  onPressed(_nonReadOnlyItem->readOnly(), rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect());
}

// Reads the mark's object itself, so a template without that mark gives false even for a locked
// good.
bool ValueOffersGoodView::lockedShown() const { return _lockedMark && _lockedMark->isActive(); }

}  // namespace Vorl
