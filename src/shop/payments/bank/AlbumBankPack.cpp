/*
 * Fills the album's coin pack: it picks the stickers out of the pack's sale bonus, shows their
 * picture and count, and lights a mark when the bonus holds other products too. SetDataWithSticker
 * does this first and then passes the pack on to the inherited SetData. Parts are bound through
 * BindSticker, which may run many times, and a tap on the sticker picture opens a hint with the
 * product's name.
 */
#include "shop/payments/bank/AlbumBankPack.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::PopupWithText);

namespace {
constexpr int kAlbumStickers = static_cast<int>(ProductType::AlbumsSticker);
}  // namespace

void AlbumBankPack::OnCreated() {
  BankPack::OnCreated();
  BindSticker();
}

void AlbumBankPack::BindSticker() {
  engine::SceneObject* root = sceneObject();
  // Remembers whether the icon was still unbound, so the click listener is added only on the call
  // that first finds it; repeated calls would otherwise stack listeners.
  const bool first = !_stickerIcon;
  BindDeclaredParts(engine::TemplateParts(root));
  if (!first || !_stickerIcon) return;
  // The listener holds a weak handle, so a click that comes after the pack is gone does nothing.
  if (auto* button = _stickerIcon->sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<AlbumBankPack>()] {
      if (auto* pack = self.get()) pack->OnAlbumStickerIconPressed();
    });
}

void AlbumBankPack::SetDataWithSticker(const Payments::BankPackData& pack) {
  BindSticker();
  const std::shared_ptr<Config::SaleBonus>& bonus = pack.pack.saleBonus;
  const bool hasProducts = bonus && !bonus->products.empty();
  bool other = false;
  const Config::SaleBonusProduct* stickers = nullptr;
  // The first sticker entry wins and any other product sets the mark: stickers x5, coins x100,
  // stickers x2 gives a count of 5 and other = true.
  if (hasProducts)
    for (const Config::SaleBonusProduct& product : bonus->products) {
      if (static_cast<int>(product.productId) == kAlbumStickers) {
        if (!stickers) stickers = &product;
      } else {
        other = true;
      }
    }
  if (stickers) {
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    const std::string url = config ? config->GetProductImageUrl(kAlbumStickers, ProductSize::small) : std::string();
    if (_stickerIcon) {
      // Without a config or an address the picture is reset instead of being loaded from an empty
      // URL.
      if (url.empty()) _stickerIcon->Reset();
      else _stickerIcon->Load(url, 0.3f);
    }
    if (_stickerCount) _stickerCount->SetText(std::to_string(stickers->count));
  }
  if (_moreRewardObject) _moreRewardObject->SetActive(hasProducts && other);
  SetData(pack, Merovint::Utils::UI::ScreenRect::screenRectTransform());
}

bool AlbumBankPack::moreRewardShown() const { return _moreRewardObject && _moreRewardObject->isActive(); }

void AlbumBankPack::OnAlbumStickerIconPressed() {
  if (!_hintPopup || !_stickerIcon) return;
  const engine::RectTransform* at = engine::RectTransform::Of(_stickerIcon->sceneObject());
  _hintPopup->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{},
                   engine::Markup::Plain(GameConfig::GetProductName(kAlbumStickers)), true, false, nullptr);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumBankPackRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumBankPack>("AlbumBankPack");
  return true;
}();
}  // namespace
