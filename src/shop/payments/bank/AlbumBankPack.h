#pragma once
// The bank's coin pack that the album offers: the pack as the bank shows it, with the album
// stickers its sale bonus gives (their picture and count) and a mark when the bonus gives more.
#include "shop/payments/bank/BankPack.h"
#include "ui/widgets/StickerCoinPack.h"

namespace engine {
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

namespace Widgets {
class PopupWithText;
}  // namespace Widgets

// Template parts beside the bank pack's own: "_stickerIcon" (a Button's RemoteRawImage),
// "_stickerCount" (Text), "_hintPopup" (PopupWithText), "_moreRewardObject".
class AlbumBankPack : public Payments::BankPack, public Widgets::StickerCoinPack {
 public:
  void SetPurchase(Purchase purchase) override { buyPack = std::move(purchase); }
  void SetBonusPressed(std::function<void(const std::string& sku)> pressed) override { onBonusButtonPressed = std::move(pressed); }
  void SetDataWithSticker(const Payments::BankPackData& pack) override;
  void SetShown(bool shown) override { sceneObject()->SetActive(shown); }
  void OnAlbumStickerIconPressed();
  engine::Text* stickerCount() const { return _stickerCount; }
  bool moreRewardShown() const;
  Widgets::PopupWithText* hintPopup() const { return _hintPopup; }

 protected:
  void OnCreated() override;

 private:
  void BindSticker();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _stickerIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stickerCount);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hintPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _moreRewardObject);
};

}  // namespace Vorl
