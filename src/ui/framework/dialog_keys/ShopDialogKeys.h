#pragma once
// The dialogs the shop's controllers and screens open, by key (see ui/framework/DialogKeys.h),
// with the records they are opened with. The dialogs state the keys they answer in their sources.
//   bank, offers, sales: the parameter is the place they are opened from (std::string) unless said.

#include <cstdint>
#include <functional>
#include <memory>

#include "net/records/GoodsRecords.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/DialogKeys.h"

namespace Vorl::UI {

// Why the player is told that the coins do not reach (the not-enough-money request's reason).
enum class NotEnoughMoneyReason : int32_t {
  TryKick = 0, TrySaveFromKick = 1, TryIncreaseChances = 2, BuyWheelSpins = 3, BuyGift = 4, BuyCollections = 5,
  CreateClan = 6, BuyStickerBooster = 7, TryRobber = 8, BuyAnswer = 9, TryBuySpins = 10, BuyDialog = 11,
  BuySkipQuest = 12, BuyOffer = 13, BuyFeed = 14, CreateSpeakerRoom = 15, BuyWeddingRing = 16, FruitRouletteBet = 17,
  TryAdmireStart = 18, SkipHiddenStgQuest = 19, StgPaywall = 20, StgPaidPhoto = 21, DialogLocked = 22,
};

// The rich-effect preview: plays one room effect.
struct PreviewRichEffectParameters {
  EffectType type = EffectType::RoomEnter;
  EffectVersion version = EffectVersion::Rich;
  int32_t id = 0;
};

// The classic-effect preview on the player's own seat. The effect shown; the equipped and owned
// copies are none where only the effect is known.
struct PreviewEffectParameters {
  std::shared_ptr<const EffectItem> effectItem;
  std::shared_ptr<const ActiveEffect> equippedEffect;
  std::shared_ptr<const EffectInventoryItem> inventoryEffectItem;
  std::function<void()> onEquip;
};

// The landing page's grant: what the server granted; `needCollectLocal` asks the dialog to mirror
// the prizes on the player when the player confirms.
struct LandingPageReceiveItemsParameters {
  PrizesBasic items;
  bool needCollectLocal = false;
};

VORL_DIALOG_KEY(BankDialogKey)
VORL_DIALOG_KEY(IapsNotInitializedDialogKey)
VORL_DIALOG_KEY(CantPurchaseDialogKey)          // a FailedPurchaseInfo
VORL_DIALOG_KEY(RemarketingBoxDialogKey)
VORL_DIALOG_KEY(NiceOffersDialogKey)
VORL_DIALOG_KEY(ForcingOffersDialogKey)
VORL_DIALOG_KEY(MagicalVorlDialogKey)
VORL_DIALOG_KEY(MagicBoxesDialogKey)             // a MagicBoxData
VORL_DIALOG_KEY(SaleDialogKey)
VORL_DIALOG_KEY(SalePercentDialogKey)           // none
VORL_DIALOG_KEY(SalesX2DialogKey)
VORL_DIALOG_KEY(X2ClanDialogKey)
VORL_DIALOG_KEY(X2ContestDialogKey)
VORL_DIALOG_KEY(X2StickersDialogKey)
VORL_DIALOG_KEY(ValueOffersDialogKey)
VORL_DIALOG_KEY(TripleOfferDialogKey)
VORL_DIALOG_KEY(RichEffectOffersDialogKey)
VORL_DIALOG_KEY(PayWallRoomRestrictionDialogKey)     // the seconds left (float)
VORL_DIALOG_KEY(PayWallMessageRestrictionDialogKey)  // the server's answer
VORL_DIALOG_KEY(PreviewRichEffectDialogKey)          // a PreviewRichEffectParameters
VORL_DIALOG_KEY(PreviewEffectDialogKey)              // a PreviewEffectParameters
VORL_DIALOG_KEY(VipPromoDialogKey)
VORL_DIALOG_KEY(VipSystemLevelIncreasedDialogKey)    // none
VORL_DIALOG_KEY(FreeNoviceCoinsDialogKey)
VORL_DIALOG_KEY(LandingPageReceiveItemsDialogKey)    // a LandingPageReceiveItemsParameters
// The fruit roulette's dialogs (their records are the roulette controller's).
VORL_DIALOG_KEY(FruitRouletteJackpotWinSelfDialogKey)
VORL_DIALOG_KEY(FruitRouletteJackpotWinDialogKey)
VORL_DIALOG_KEY(FruitRouletteBetResultsDialogKey)
VORL_DIALOG_KEY(FruitRouletteFaqDialogKey)
VORL_DIALOG_KEY(FruitRouletteDailyWinnersTopDialogKey)
VORL_DIALOG_KEY(FruitRouletteBetHistoryDialogKey)

}  // namespace Vorl::UI
