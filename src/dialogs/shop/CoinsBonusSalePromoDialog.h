#pragma once
// The promotion of coin packs that bring bonus goods (frames, hats, icons, new gifts): the sale's
// own background, fetched before the dialog shows (for a few seconds at most), the goods' pictures
// and the way to the bank.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

class RemoteRawImage;

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Vorl {
struct DialogsCollaborators;
}
namespace Vorl::Utils {
class RemoteTexture;
}

namespace Vorl::FeatureDialogs {

class CoinsBonusSalePromoDialogView;

class CoinsBonusSalePromoDialog : public UI::ADialogWith<UI::NoParameter, CoinsBonusSalePromoDialogView> {
 public:
  VORL_UI_MODEL(CoinsBonusSalePromoDialog)
  bool waitsForPlay() const override { return true; }
  // The longest the show waits for the background: then the dialog shows without it.
  static constexpr double kBackgroundWaitSeconds = 5.0;
  static constexpr const char* kShopPlace = "coins_bonus_sale_promo";

  // The promo may repeat: 12 hours since its last show (always in a debug build), or never shown.
  static bool canShowByDelay();
  // Stores the date of this show, which the delay is counted from.
  static void StoreShownDate();
  // The background's address for this screen; empty without one, or when it points where
  // pictures may not come from.
  static std::string BackgroundAddress();

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void OpenShop();
  const DialogsCollaborators* app() const;
  // Whether the background was there when the dialog showed.
  bool backgroundShown() const { return _backgroundShown; }

 private:
  void ReleaseBackground();

  struct BackgroundHold;
  std::shared_ptr<BackgroundHold> _backRef;
  bool _backgroundShown = false;
};

class CoinsBonusSalePromoDialogView : public UI::AnimatedAppearDialogView<CoinsBonusSalePromoDialog> {
 public:
  static constexpr float kItemAppearSeconds = 0.3f;

  void SetBackTexture(const std::string& address);
  void OnShow() override;
  void OnOpenShopPressed();
  // The pictures of the bonus goods, in their order.
  const std::vector<std::string>& itemAddresses() const { return _itemAddresses; }

 private:
  void BindParts();
  void ApplyPromo();
  void AddGiftItem(const std::string& url);

  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _remoteBack);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _closeIcon);
  // The bonus good's picture that each one copies.
  engine::SceneObject* _itemTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _giftsContainer);
  // The texts that take the promo's colour: every text under it.
  VORL_OPTIONAL_PART(engine::SceneObject, _descriptions);
  VORL_OPTIONAL_BUTTON(_shopButton, OnOpenShopPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<std::string> _itemAddresses;
  std::vector<engine::SceneObject*> _items;
};

}  // namespace Vorl::FeatureDialogs
