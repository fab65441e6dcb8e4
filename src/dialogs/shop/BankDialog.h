#pragma once
// The coin bank: the store's coin packs with their prices, the player's balance, and the purchase
// of a pack. The bank credits nothing itself: the server's answer to the verified purchase sets
// the balance the coins panel shows.

#include <any>
#include <optional>

#include "data/config/VorlPassPackData.h"
#include <string>
#include <variant>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Scene.h"
#include "data/config/BankPackData.h"
#include "shop/payments/bank/BankPopupBonus.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/DatingRoutesTripleOfferBanner.h"

namespace engine {
class LayoutElement;
class LayoutGroup;
class ScrollPane;
class Text;
}
namespace Vorl::Payments {
class BankPack;
class BankWidgetController;
class BankWidgetView;
}  // namespace Vorl::Payments
namespace Vorl {
class MobilePayments;
class AdsPack;
class AdsRewardButton;
class PlayerStats;
}
namespace Vorl::Config {
struct SaleBonus;
}

namespace Vorl::FeatureDialogs {

class BankDialogView;

// What the bank shows: opened from a place (its statistics' place); `packs` shows the packs as
// given instead of the store's (a preview).
struct BankDialogParameters {
  std::string fromPlace;
  std::vector<Payments::BankPackData> packs;
  bool preview = false;
};
// The whole record, or only the place it is opened from.
using BankShowParameter = std::variant<BankDialogParameters, std::string>;

class BankDialog : public UI::ADialogWith<BankShowParameter, BankDialogView> {
 public:
  VORL_UI_MODEL(BankDialog)
  using ShowParameters = BankDialogParameters;
  // Kept after a hide, so the instance preloaded at start-up serves every show.
  bool destroyingOnHide() const override { return false; }
  // The purchase facade can sell.
  static bool CanShow();
  // The packs the view shows for a show: the store's unless the show previews its own.
  std::vector<Payments::BankPackData> PacksFor(const BankDialogParameters& shown) const;
  // Buys the pack's product; the view tells the outcome. A bought pack's sale bonus is mirrored
  // locally as the rule of AddSaleBonus says.
  engine::Routine Buy(UI::ProgressStatePtr state, std::string sku, std::shared_ptr<Config::SaleBonus> saleBonus = nullptr);
  // The sale bonus of a bought pack, mirrored on the player. Coins are left out: the server's
  // answer to the verified purchase already holds them in its balance, and adding them here too
  // would count them twice. The other products the answer does not carry are added once, each as
  // a change of the server-synchronised value that the next status confirms or replaces.
  static void AddSaleBonus(PlayerStats& player, const Config::SaleBonus& bonus);
  // The line the bank shows after a purchase ended.
  static std::string OutcomeText(const Merovint::Utils::ProgressState& state);
  // The place the bank opens the magic boxes from by itself.
  static constexpr const char* KEY_FROM = "bankAutoShow";
  // After a coin dialog has gone (its hide animation's second): the magic boxes, from `place`,
  // when the bank shows no offer widget of its own, boxes are on and the options do not forbid it.
  static void CheckAutoShowOfferDialog(const DialogsCollaborators* app, const std::string& place);
  // Every hide, by the back key or by the close control (whose click ends in OnHide too), offers
  // the magic boxes the same way.
  void OnHide() override;
  // The season pass's promotion takes the adverts' place: the pass module on, its season not yet
  // premium and its promotion giving the bank's coins.
  bool GetVorlPassPromoEnabled() const;
  // The premium pass pack of the promotion (the one without levels); none when the store sells none.
  std::optional<Payments::VorlPassPackData> GetVorlPassPack() const;
  void GoToVorlPassScreen();
  static constexpr const char* kFromBankPromo = "from_bank_promo";

  // A cell on screen still flies the coins of its purchase.
  bool isCoinsAnimating() const;
  // While shown: the double reward and the videos' availability rebuild the packs once no coins
  // fly; an offer that starts or ends, or boxes that change, bring the widget of now.
  void OnDoubleRewardDoubleRewardedChange();
  void OnValueOfferUpdated();
  void OnPetOfferUpdated();
  void OnRichEffectUpdated();
  void OnMagicBoxUpdated();
  void OnEventContestOfferUpdated();
  const std::string& fromPlace() const { return _fromPlace; }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 protected:
  // A bare show opens the bank from no place, with the store's packs of the moment.
  std::optional<BankShowParameter> BareShowParameter() const override { return BankShowParameter(std::string()); }
  void OnParameter(const BankShowParameter& parameter) override;
  // Subscribes the show's handlers once the base show ran.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const BankShowParameter* given) override;

 private:
  void Subscribe();
  void Unsubscribe();
  std::string _fromPlace;
  // The show's subscriptions, each with its event; they go at the hide, or with the session.
  std::vector<std::pair<Utils::Event<>*, uint64_t>> _subscriptions;
  std::weak_ptr<char> _subscribedLife;
};

class BankDialogView : public UI::AnimatedAppearDialogView<BankDialog> {
 public:
  ~BankDialogView() override;
  void Fill(const BankShowParameter& parameter);
  // The packs the store sells, in configuration order; a pack the store does not know is left out.
  void SetProductPacks(const std::vector<Payments::BankPackData>& packs);
  // The cells on screen back to the pool, inactive.
  void RemoveAllPacks();
  // The grid again from the packs of the show.
  void UpdatePacksNow();
  // The same once no cell flies its coins any more, so a refresh never cuts a purchase's flight.
  void UpdatePacks();
  void OnDoubleRewardChange() { UpdatePacks(); }
  // The scroll area as tall as the adverts, the widget and the rows of packs, up to the
  // template's largest height; it scrolls only beyond that.
  void UpdateContentRect();
  // The offer widget of now.
  void TryActivateCurrentWidget();
  // The magic boxes' teaser goes for this show.
  void CloseWidget();
  void ShowOutcome(const std::string& text);
  const std::vector<engine::Weak<Payments::BankPack>>& cells() const { return _packsOnScreen; }
  bool isCoinsAnimating() const;
  // A cell's purchase or its flight still runs.
  bool isPurchaseRunning() const;
  float maxVieportHeight() const { return _maxVieportHeight; }
  float scrollAreaHeight() const;
  bool scrolls() const;
  const DatingRoutesTripleOfferBanner& tripleOfferBanner() const { return _datingRoutesTripleOfferBanner; }
  engine::SceneObject* landingPagePlaceholder() const { return _landingPagePlaceholder; }
  size_t pooledCells() const { return _packsPool.size(); }
  Payments::BankPopupBonusTMP* bankPopup() const { return _bankPopup; }
  Payments::BankWidgetController* bankWidget() const { return _bankWidget; }
  Payments::BankWidgetView* bankWidgetView() const { return _bankWidgetView; }
  // The offer widgets again from the configuration and the offers of now (with the additional
  // offers), and the magic boxes' teaser when no widget kind is set.
  void InitializeWidgets();
  // The coins for a video, while the bank's ad point is on: the reward button when the options
  // reward adverts at that point, else the plain video entry.
  void CheckAds();
  // The pass's promotion with its own video entry, or the adverts, whichever the bank offers.
  void CheckAdsArea();
  // The pass promotion's video entry: its reward button, or its plain entry while the bank's ad
  // point is on.
  void CheckAdsVorlPass();
  void InitVorlPassPromoText();
  // The promotion's button: the pass screen opens and the bank goes (no magic boxes after it).
  void VorlPassPromoPressed();
  bool hideFromVorlPassPromo() const { return _hideFromVorlPassPromo; }
  engine::SceneObject* vorlPassPromoAdsPanel() const { return _vorlPassPromoAdsPanel; }
  engine::Text* vorlPassPromoText() const { return _vorlPassPromoText; }
  AdsRewardButton* adsRewardButton() const { return _adsRewardButton; }
  AdsPack* adsPack() const { return _adsPack; }
  engine::SceneObject* adsPanel() const { return _adsPanel; }

 protected:
  void OnHide() override;

 private:
  void OnBuyPressed(const std::string& sku, std::shared_ptr<Config::SaleBonus> saleBonus, std::function<void()> onSucceed,
                    std::function<void(const std::string&)> onFailed);

  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::SceneObject, _packsContainer);
  VORL_PART(engine::Text, _statusText);
  VORL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_closeWidgetButton, CloseWidget());
  VORL_OPTIONAL_BUTTON(_vorlPassPromoButton, VorlPassPromoPressed());
  VORL_OPTIONAL_PART(Payments::BankPopupBonusTMP, _bankPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _viewport);
  engine::Routine UpdatePacksAfterCoinsAnimation();
  std::vector<engine::Weak<Payments::BankPack>> _packsOnScreen;
  // Cells a refill let go, inactive, taken again before a new one is made.
  std::vector<engine::Weak<Payments::BankPack>> _packsPool;
  VORL_DECLARED_OPTIONAL_PART(Payments::BankWidgetController, _bankWidget);
  VORL_DECLARED_OPTIONAL_PART(Payments::BankWidgetView, _bankWidgetView);
  // The packs of the last show, for a rebuild.
  std::optional<BankShowParameter> _shown;
  engine::SceneObject* _scrollArea = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _widgetArea);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _tripleOfferBannerObject, "_datingRoutesTripleOfferBanner");
  engine::ScrollPane* _scrollRect = nullptr;
  engine::LayoutGroup* _contentGrid = nullptr;
  engine::LayoutElement* _adsElement = nullptr;
  engine::LayoutElement* _widgetElement = nullptr;
  float _maxVieportHeight = 470.f;
  int _packsAmount = 0;
  bool _widgetClosed = false;
  DatingRoutesTripleOfferBanner _datingRoutesTripleOfferBanner;
  VORL_OPTIONAL_PART(engine::SceneObject, _landingPagePlaceholder);
  engine::RoutineHandle _updatePacksRoutine;
  uint64_t _packsUpdatedSubscription = 0;
  MobilePayments* _packsUpdatedSource = nullptr;
  std::weak_ptr<char> _packsUpdatedLife;
  VORL_OPTIONAL_PART(engine::SceneObject, _adsPanel);
  AdsRewardButton* _adsRewardButton = nullptr;
  AdsPack* _adsPack = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassPromoAdsPanel);
  AdsRewardButton* _vorlPassAdsRewardButton = nullptr;
  AdsPack* _vorlPassAdsPack = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _vorlPassPromoText);
  bool _hideFromVorlPassPromo = false;
  bool _followingAds = false;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};

}  // namespace Vorl::FeatureDialogs
