#pragma once
// One coin pack of the bank: its coins (more during a coins-multiplier sale), its price as the
// store tells it (with the crossed-out old price during a coins sale), its badges, its picture
// and, with a sale bonus, the info button that opens the bonus popup. The cell buys nothing
// itself: its host's `buyPack` does, and the cell locks its button, holds the coin panel and
// flies the coins once the host reports success. It credits nothing: the coins come with the
// server's answer to the verified purchase.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "data/config/BankPackData.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl::Payments {

class BankPopupBonusTMP;

// The bank's pack pictures by icon key (design assets; emoji stand in for the pictures).
class BankPackIconsData {
 public:
  struct PackIcon {
    int32_t key = 0;
    std::string spritePack;
    std::string spriteBonus;
  };
  std::vector<PackIcon> packIcons;

  static BankPackIconsData& instance();
  // The pack picture of `iconKey`, or none (logged).
  std::string GetPackIcon(int32_t iconKey);
  // The bonus picture, or none while the seasonal coins-bonus pictures are on (they download).
  std::string GetBonusIcon(int32_t iconKey);
  // Loads the table before the bank is first opened.
  static void Preload();
  static constexpr const char* kName = "BankPackIconsData";

 private:
  const PackIcon* Find(int32_t iconKey);
  std::vector<PackIcon> _cachedPackIcons;
  bool _cached = false;
};

class BankPack : public Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  // The badge kinds of a pack's `stickers`.
  enum BadgeKind { profitable = 1, popular = 2, points = 3, bonus = 4 };
  struct Badge {
    // The kind this slot is kept for; -1 takes any.
    int32_t type = -1;
    engine::SceneObject* badgeImg = nullptr;
    engine::Text* badgeText = nullptr;
  };
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string&)>;

  // Colour of each badge kind; a kind without one keeps the badge's own colour.
  std::vector<engine::Color> badgesColors = {engine::Color::FromBytes(255, 61, 119), engine::Color::FromBytes(255, 61, 119),
                                             engine::Color::FromBytes(124, 74, 168), engine::Color::FromBytes(255, 121, 64),
                                             engine::Color::FromBytes(39, 201, 122)};
  // The host's purchase: the pack's product, its sale bonus, and the two ends it reports.
  std::function<void(const std::string& sku, std::shared_ptr<Config::SaleBonus> saleBonus, Success onSucceed, Failure onFailed)>
      buyPack;
  std::function<void(const std::string& sku)> onBonusButtonPressed;
  // The bonus popup the cells share, and the viewport it stays inside.
  BankPopupBonusTMP* _bankPopup = nullptr;
  std::string _stickerProductIcon = "emoji:🃏";

  void SetData(const BankPackData& data, engine::RectTransform* viewportRT = nullptr);
  const BankPackData& data() const { return _data; }
  void OnBuyButtonPressed();
  void OnInfoButtonPressed();
  void OnInfoButtonImmobilizePressed();
  void OnPurchaseSucceed();
  void OnPurchaseFailed(const std::string& error);
  void CancelCoinsAnimation();
  bool isCoinsAnimationPlaying() const { return !_coinsAnimationRoutine.empty(); }
  // Its purchase or its coins' flight still runs: the cell keeps its pack until they end.
  bool isBusy() const;

  engine::Button* buyButton() const { return _buyButton; }
  int32_t coinsAmount() const { return _coinsAmount; }
  // What the cell shows, for its host and its tests.
  std::string countText() const;
  std::string prevCountText() const;
  std::string priceText() const;
  std::string oldPriceText() const;
  std::vector<std::string> shownBadges() const;
  bool infoShown() const;
  std::string infoIcon() const;

  // The coins of a pack during a multiplier sale of `percent`.
  static int32_t SaleCount(int32_t count, int32_t percent);
  // The old price of a coins sale of `percent`: empty when the sale cannot have one.
  static std::string OldPrice(double localizedPrice, int32_t percent);
  // A badge's text for its kind.
  static std::string BadgeText(int32_t kind, const Config::ProductsPack& pack);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Resolve();
  void SetCountText(const Config::ProductsPack& pack, bool multiplied);
  void SetStickers(const std::vector<int32_t>& badges, const Config::ProductsPack& pack);
  void SetBonusIcon(const Config::ProductsPack& pack);

  BankPackData _data;
  bool _hasData = false;
  int32_t _coinsAmount = 0;
  engine::RectTransform* _viewportRT = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _packIcon);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remotePackIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _prevCountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldText);
  std::vector<Badge> _badges;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _plusInfo);
  VORL_OPTIONAL_BUTTON(_infoButton, OnInfoButtonPressed());
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _infoIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _coinsIcon);
  engine::RoutineHandle _coinsAnimationRoutine;
  // The buy button is off from its press until the host reports the purchase's end.
  UI::RequestControls _presses;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl::Payments
