/*
 * Shows the result of a finished contest, requests its reward once per show and flies the prizes
 * off the dialog. The model stores the reward before the base show runs, then gives it to the
 * view, which keeps its own copy and builds texts, prize cells and the season pass bonus from it.
 * A press holds the displayed coins, asks the model to collect through the leagues controller, and
 * then animates the cells remembered while filling. When the flight ends, the view either offers
 * the season pass or closes after a delay.
 */
#include "dialogs/progress/ContestRewardsDialog.h"

#include <cmath>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/RewardFlights.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/player/FrameRarityData.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ContestRewardsDialog, "ContestRewardsDialog", ContestRewardsDialogView)
VORL_DIALOG_ANSWERS(UI::ContestRewardsDialogKey, ContestRewardsDialog)

namespace {

using LeaguesCommon::Localized;
using LeaguesCommon::TakeOrMake;
using LeaguesCommon::TheConfig;

// Any missing link, be it config, pass or season, comes back as null, so callers test a single
// pointer.
const Config::VorlPassSeasonInfo* PassSeason() {
  const GameConfig* config = TheConfig();
  const auto pass = config ? config->vorlPassConfig() : nullptr;
  return pass ? pass->seasonInfo.get() : nullptr;
}

}  // namespace

// ---- Model

engine::Routine ContestRewardsDialog::OnShowWith(UI::ProgressStatePtr state, const ContestReward* given) {
  // The model is reset before the first wait, so a dialog shown again can be collected again and
  // never displays the reward of an earlier show. A null parameter clears the stored reward for
  // the same reason.
  _rewardTaken = false;
  if (given) _reward = *given;
  else _reward.reset();
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // The fill waits until the base show has finished and reads the stored copy rather than the
  // pointer passed in.
  if (auto* view = _view(); view && _reward) view->InitializeContestReward(*_reward);
}

void ContestRewardsDialog::GetReward() {
  if (_rewardTaken || !_reward) return;
  // Set before the controller is looked up, so one show makes one attempt at most, whatever its
  // outcome. This holds even if the view has no button whose state could block a second press.
  _rewardTaken = true;
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  if (LeaguesController* leagues = app ? app->leaguesController : nullptr) leagues->GetContestReward(*_reward);
  else Logg::LogError("[ContestRewardsDialog] no leagues controller to collect the reward");
}

void ContestRewardsDialog::GoToVorlPassScreen(const std::string& placeFrom) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

// ---- View

void ContestRewardsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _productSlotPrefab = parts.GetTemplate("_productSlotPrefab");
  _goodsPrefab = parts.GetTemplate("_goodsPrefab");
  _newGiftsPrefab = parts.GetTemplate("_newGiftsPrefab");
  _collectionGiftsPrefab = parts.GetTemplate("_collectionGiftsPrefab");
}

void ContestRewardsDialogView::OnShow() {
  // A press switches the button off for the flight, so each show has to switch it on again.
  if (_okButton) _okButton->SetInteractable(true);
  AnimatedAppearDialogView::OnShow();
}

void ContestRewardsDialogView::OnHide() {
  AnimatedAppearDialogView::OnHide();
  // Hiding cuts the flight short, so that its completion does not switch panels or start the close
  // timer on a hidden view.
  engine::Routines::Stop(_flyRoutine);
  _flyRoutine = {};
}

void ContestRewardsDialogView::OnDestroying() {
  engine::Routines::Stop(_flyRoutine);
  // The delayed close resumes on this view after its wait, so it must end before the base class
  // tears the view down.
  engine::Routines::Stop(_closeRoutine);
  AnimatedAppearDialogView::OnDestroying();
}

void ContestRewardsDialogView::InitializeContestReward(const ContestReward& reward) {
  // Has to come first: the image and place methods below read _reward without checking that it is
  // set.
  _reward = reward;
  // Cells of an earlier show are forgotten here, or the next press would fly them along with the
  // new ones.
  _productsSlots.clear();
  _prizeIcons.clear();
  _prizeIconUrls.clear();
  InitializeContestImage();
  InitializePlace();
  InitializeProducts(reward.rewards.products);
  InitializeGoods(reward.rewards);
  InitializeNewGifts(reward.rewards.newGifts);
  InitializeCollectionGifts(reward.rewards.collectionGifts);
  InitializeVorlPassBonusPanels(reward.rewards.products);
}

void ContestRewardsDialogView::InitializeContestImage() {
  const GameConfig* config = TheConfig();
  // The picture is loaded when the contest options are present; the place number below does not
  // depend on them.
  if (_contestImage && config && config->contests) _contestImage->Load(config->contests->GetContestImageUrl(_reward->contestId), 0.3f);
  if (_contestPlaceText) _contestPlaceText->SetText(std::to_string(_reward->rewards.place));
}

void ContestRewardsDialogView::InitializePlace() {
  const int32_t place = _reward->rewards.place;
  // Prize places start at 1. A place of 0, as in the "no_prize" sample, takes the fail text and
  // its own button label, and returns before the contest is looked up.
  if (place < 1) {
    _placeRewardText->SetText(
        Localized("contest_reward_no_prize", "The event is complete! Next time, score more points to take one of the prizes."));
    _getRewardButtonText->SetText(Localized("contest_take_no_reward", "ОК"));
    return;
  }
  const GameConfig* config = TheConfig();
  // A contest that the options do not know leaves the name in the text empty rather than stopping
  // the dialog.
  const Config::Contest* contest = config && config->contests ? config->contests->GetContestById(_reward->contestId) : nullptr;
  // The contest's name comes from the options: a value, shown as typed.
  _placeRewardText->SetMarkup(engine::Markup::Format(
      Localized("contest_reward_prize", "You get a reward for the {place} place in the event \"{name}\""),
      {{"{place}", std::to_string(place)}, {"{name}", contest ? contest->name : std::string()}}));
  _getRewardButtonText->SetText(Localized("contest_take_reward", "Take reward"));
}

void ContestRewardsDialogView::InitializeProducts(const std::vector<RewardProduct>& products) {
  // Shown even for an empty list, unlike the goods and gift panels, which hide when they have
  // nothing to hold.
  LeaguesCommon::Shown(_productsPanel, true);
  // The returned slots are the ones OnGetRewardPressed animates, so an empty result here, together
  // with no icons, makes a press close the dialog at once.
  _productsSlots = FillProductRewardSlots(_productsContainer, _productSlotPrefab, products);
}

void ContestRewardsDialogView::InitializeGoods(const ContestPrizes& prizes) {
  const std::vector<ExpiredGood> goods = prizes.GetAllGoods();
  LeaguesCommon::Shown(_goodsPanel, !goods.empty());
  if (goods.empty()) return;
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_goodsContainer);
  for (const ExpiredGood& good : goods) {
    engine::SceneObject* cell = TakeOrMake(spare, _goodsPrefab, _goodsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    // Skipping before both pushes keeps each icon and its url at the same index, which the flight
    // loop depends on.
    if (!icon) continue;
    // Frames and hats have captions of their own; every other type is captioned as an icon.
    const std::string caption = good.type == Artifact::Type::Frames ? Localized("frame", "Frame")
                                : good.type == Artifact::Type::Hats ? Localized("hat", "Hat")
                                                                    : Localized("icon", "Icon");
    const std::string url = PrizeTexts::GoodImageUrl(good);
    // Zero and below become 0. A negative time cast straight to unsigned would wrap round to a
    // huge value and look like a date far ahead.
    const uint64_t finish = good.finishTime > 0 ? static_cast<uint64_t>(good.finishTime) : 0;
    icon->Initialize(caption, url, finish, static_cast<int32_t>(good.level), Widgets::FrameRarityData::GetRarityOfGood(&good));
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void ContestRewardsDialogView::InitializeNewGifts(const std::vector<int32_t>& ids) {
  LeaguesCommon::Shown(_newGiftsPanel, !ids.empty());
  if (ids.empty()) return;
  const bool catalogue = TheConfig() != nullptr;
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_newGiftsContainer);
  for (int32_t id : ids) {
    engine::SceneObject* cell = TakeOrMake(spare, _newGiftsPrefab, _newGiftsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    // The url stays empty without a config, yet the icon is still filled and remembered for the
    // flight.
    const std::string url = catalogue ? Config::Gifts::GetGiftImageUrl(std::to_string(id)) : std::string();
    icon->Initialize(Localized("gift", "Gift"), url, "", "", 0);
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void ContestRewardsDialogView::InitializeCollectionGifts(const std::vector<GiftPack>& packs) {
  LeaguesCommon::Shown(_collectionGiftsPanel, !packs.empty());
  if (packs.empty()) return;
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIconWithCounter>(_collectionGiftsContainer);
  for (const GiftPack& pack : packs) {
    engine::SceneObject* cell = TakeOrMake(spare, _collectionGiftsPrefab, _collectionGiftsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIconWithCounter>() : nullptr;
    if (!icon) continue;
    const std::string url = Config::Gifts::GetGiftImageUrl(std::to_string(pack.giftId));
    icon->Initialize("", url, static_cast<int64_t>(pack.count));
    // Counter icons join the same list as goods and new gifts, so they fly the same way: a pack of
    // 3 shows its count in the cell but leaves as one flying picture.
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

int64_t ContestRewardsDialogView::VorlPassBonus(int64_t coins, int32_t percentForContest, bool premium) {
  const double ratio = percentForContest != 0 ? percentForContest / 100.0 : 1.3;
  double amount = ratio * static_cast<double>(coins);
  if (premium) amount = amount / (ratio + 1);
  // Halves go to the even neighbour (the default rounding mode).
  return static_cast<int64_t>(std::nearbyint(amount));
}

void ContestRewardsDialogView::InitializeVorlPassBonusPanels(const std::vector<RewardProduct>& products) {
  const Config::VorlPassSeasonInfo* season = PassSeason();
  if (!season || products.empty()) return;
  // A season that does not grant a contest bonus hides both pass panels and skips the calculation.
  if (!season->percentForContestEnabled) {
    LeaguesCommon::Shown(_vorlPassBeforeBuyPanel, false);
    LeaguesCommon::Shown(_vorlPassAfterBuyPanel, false);
    return;
  }
  const RewardProduct* coins = nullptr;
  // The loop does not stop at the first match, so with several coin entries the last one is used.
  for (const RewardProduct& product : products)
    if (product.productId == ProductType::Coins) coins = &product;
  if (!coins) return;
  // The count is unsigned, so anything above the signed maximum is capped; a plain cast could turn
  // it negative.
  const int64_t count = coins->count > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(coins->count);
  const std::string amount = std::to_string(VorlPassBonus(count, season->percentForContest, season->premium));
  // Premium picks one of two exclusive layouts. Owners of the pass see the plain reward button and
  // the panel naming the pass's share, while others see the panel and button that advertise the
  // extra coins.
  if (_rewardButton) LeaguesCommon::Shown(_rewardButton->sceneObject(), season->premium);
  LeaguesCommon::Shown(_vorlPassAfterBuyPanel, season->premium);
  if (_vorlPassBeforeBuyRewardButton) LeaguesCommon::Shown(_vorlPassBeforeBuyRewardButton->sceneObject(), !season->premium);
  LeaguesCommon::Shown(_vorlPassBeforeBuyPanel, !season->premium);
  if (_vorlPassBeforeButtonRewardText)
    _vorlPassBeforeButtonRewardText->SetMarkup(engine::Markup::Format(
        Localized("ostrel_vorlpass_contest_get_reward_button_title", "Get reward +{amount}:coins:"), {{"{amount}", amount}}));
  if (_vorlPassAfterText)
    _vorlPassAfterText->SetMarkup(engine::Markup::Format(
        Localized("ostrel_vorlpass_contest_reward_info_already_bought", "<size=32>{amount}:coins:</size>\nof them\nfor Vorl Pass"),
        {{"{amount}", amount}}));
}

void ContestRewardsDialogView::OnGetRewardPressed() {
  // The button's state serves as the guard against repeated presses while prizes are in flight.
  if (_okButton && !_okButton->interactable()) return;
  ContestRewardsDialog* owner = _model();
  if (!owner) return;
  // The coins shown wait for the flying ones rather than jump to the booked balance.
  if (_reward) HoldShownCoinsForFlight(_reward->rewards.products);
  // Called after the displayed coins are held, because collecting may change the balance they
  // show.
  owner->GetReward();
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // Without cells or an animator there is no flight to wait for, so the dialog closes right after
  // the collect request.
  if ((_productsSlots.empty() && _prizeIcons.empty()) || !animator) {
    Hide();
    return;
  }
  ShowRewardInterstitial(owner->links());
  if (_okButton) _okButton->SetInteractable(false);
  for (ProductRewardSlot* slot : _productsSlots)
    animator->Animate(slot->productType(), engine::RectTransform::Of(slot->sceneObject()), slot->count(), nullptr, "", true);
  // Both lists are walked by one index, which is why the fill methods add to them in pairs.
  for (size_t i = 0; i < _prizeIcons.size(); ++i)
    animator->Animate(_prizeIconUrls[i], "all", engine::RectTransform::Of(_prizeIcons[i]->sceneObject()), 1, nullptr);
  // The handle is kept so that OnHide and OnDestroying can stop the flight before it completes.
  _flyRoutine = animator->Flush(nullptr, UI::WhileAlive(this, [](ContestRewardsDialogView& self) { self.OnAnimationCompleted(); }));
}

void ContestRewardsDialogView::OnAnimationCompleted() {
  _flyRoutine = {};
  // This call also switches the panels. When it returns true no close is scheduled, and the dialog
  // waits for the player to act.
  if (IsNeedShowVorlPassPanel()) return;
  engine::Routines::Stop(_closeRoutine);
  _closeRoutine = engine::Routines::Start(this, CloseAfterDelay());
}

engine::Routine ContestRewardsDialogView::CloseAfterDelay() {
  co_await engine::WaitSeconds(kCloseDelaySeconds);
  Hide();
}

bool ContestRewardsDialogView::IsNeedShowVorlPassPanel() {
  const GameConfig* config = TheConfig();
  const Config::VorlPassSeasonInfo* season = PassSeason();
  const bool show = config && config->vorlPassEnabled() && season && season->hasReward;
  LeaguesCommon::Shown(_vorlPassPanel, show);
  // The two panels are opposites: the bottom one gives way exactly when the pass is enabled and
  // its season holds a reward.
  LeaguesCommon::Shown(_bottomPanel, !show);
  return show;
}

void ContestRewardsDialogView::OnVorlPassButtonPressed() {
  if (ContestRewardsDialog* owner = _model()) owner->GoToVorlPassScreen("from_contest_reward_dialog");
  Hide();
}

void ContestRewardsDialogView::OnBuyVorlPassButtonPressed() {
  if (UI::Openers::hasInstance()) {
    Config::VorlPassDialogsOpenParameters parameters;
    // The type tells the pass dialog that it was opened from a contest reward.
    parameters.type = Config::VorlPassDialogsType::contestReward;
    UI::Openers::instance()->ShowVorlPassDialog(std::any(parameters));
  }
  Hide();
}

}  // namespace Vorl::FeatureDialogs

// ---- Gallery

namespace Vorl::FeatureDialogs {
namespace {
// The reward read as the contest state carries it.
std::any ContestRewardSample(const std::string& json) {
  // The options name the contest, as the server's do.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  if (!config->contests) config->contests = std::make_shared<Config::ContestConfig>();
  // The contest is added just when its id is absent, so opening several samples in a row leaves a
  // single "spring" entry.
  if (!config->contests->GetContestById("spring")) config->contests->contests.push_back({"spring", "Spring"});
  // The JSON is wrapped in a rewards array so that the sample passes through the ContestStats
  // constructor instead of being built field by field. If no reward comes out, the sample is an
  // empty value.
  const ContestStats stats("{\"rewards\":[" + json + "]}");
  return stats.rewards.empty() ? std::any() : std::any(stats.rewards.front());
}
}  // namespace

// Third place: coins, kicks and a collection gift.
VORL_GALLERY_SAMPLE(ContestRewardsDialog, "with_prizes", [] {
  // Place 3 takes the prize text, the two products fill slots, and the gift pack becomes one
  // counter icon showing 3.
  return ContestRewardSample(R"({"contest_id":"spring","contest_code":"spring-1","rewards":{"place":3,
      "products":[{"productId":1,"count":700},{"productId":4,"count":2}],
      "collection_gifts":[{"giftId":12,"count":3}]}})");
})
// The contest ended without a prize place.
VORL_GALLERY_SAMPLE(ContestRewardsDialog, "no_prize",
                    [] { return ContestRewardSample(R"({"contest_id":"spring","contest_code":"spring-2","rewards":{"place":0}})"); })

}  // namespace Vorl::FeatureDialogs
