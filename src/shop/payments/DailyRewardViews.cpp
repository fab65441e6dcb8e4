/*
 * Builds and fills the cards of a daily reward calendar. The factory loads a card by its view
 * type, and the card's Init sets the day label and collected mark, then hands the rewards to
 * SetItems, either to views already placed in the layout or to copies of a template. Each reward
 * view shows an amount and picture, or passes its data to a nested VIP view that shows what the
 * top level would bring. Animate later queues a flight per reward and flushes them together, so it
 * relies on the data stored by Init.
 */
#include "shop/payments/DailyRewardViews.h"

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "net/records/VipRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/VipSystemController.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(SubRewardItemVipSystemView);

namespace {

// A card's part may be left out of its template: every setting skips an absent part.
template <class Part, class F>
void SetIfNotNull(const Part& part, F&& set) {
  if (part) set(part);
}

// Fills the {resolution} placeholder of a picture address with the current resolution's name; an
// address without it passes unchanged.
std::string WithResolution(const std::string& url) {
  return Utils::TextUtils::ReplaceAll(url, "{resolution}", Utils::Resolution::currentName());
}

Widgets::FlyingPrizesAnimator* Animator() {
  return Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
}

// A reward with a product type flies as that product; one without flies as its own picture.
void AddFlight(const Config::FreeNoviceBonusItemData& reward, engine::RectTransform* from) {
  Widgets::FlyingPrizesAnimator* animator = Animator();
  // Without an animator or a starting rectangle the reward simply does not fly.
  if (!animator || !from) return;
  // The zero value of the enum stands for "no product type" here.
  if (reward.productType != ProductType{})
    animator->Animate(reward.productType, from, reward.quantity, nullptr);
  else
    animator->Animate(WithResolution(reward.imageUrl), "all", from, reward.quantity, nullptr, "", -1.0f);
}

}  // namespace

// --- SubRewardItemVipSystemView ---

void SubRewardItemVipSystemView::OnCreated() { BindParts(); }

void SubRewardItemVipSystemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SubRewardItemVipSystemView::Init(const Config::FreeNoviceBonusItemData& dailyRewardItemData,
                                      VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                                      std::function<void()> onHide) {
  // Parts are bound here as well as on creation, so Init does not depend on which of the two comes
  // first.
  BindParts();
  _dailyRewardItemData = dailyRewardItemData;
  _vipSystemController = vipSystemController;
  _onGetCoins = std::move(onGetCoins);
  _onHide = std::move(onHide);
}

// The first coins bonus in the level's list decides, and later ones are not looked at. No level,
// no such benefit or a benefit without reward data gives 1, which leaves an amount unchanged.
int SubRewardItemVipSystemView::GetMultiplyByVipLevel(const Config::VipSystemLevel* level) {
  if (!level) return 1;
  for (const auto& benefit : level->benefits) {
    if (benefit.type != BenefitType::coinsBonus) continue;
    if (!benefit.reward || !benefit.reward->nonPrizeReward) return 1;
    return benefit.reward->nonPrizeReward->multiplier;
  }
  return 1;
}

int SubRewardItemVipSystemView::GetCurrentMultiply() const {
  // A level number the list does not hold counts as no bonus.
  return _vipSystemController ? GetMultiplyByVipLevel(_vipSystemController->GetCurrentLevel()) : 1;
}

// Compares the player's level number with the id of the last level in the list. Without a
// controller or a list the answer is false, so the promo stays visible.
bool SubRewardItemVipSystemView::IsMaxLevel() const {
  const Config::VipSystemLevel* last = _vipSystemController ? _vipSystemController->GetLastLevel() : nullptr;
  return last && _vipSystemController->currentLevelNumber() == last->levelId;
}

// Shows the day's amount as it would be at the top VIP level. It reads what Init stored, so Init
// has to come first.
void SubRewardItemVipSystemView::InitViewData() {
  BindParts();
  // Below level 1 no bonus has been applied to the reward, so it is divided by 1.
  const int current = !_vipSystemController || _vipSystemController->currentLevelNumber() < 1 ? 1 : GetCurrentMultiply();
  // No level list: the top level is the player's own, and the day shows what it brings now.
  const int top = _vipSystemController ? GetMultiplyByVipLevel(_vipSystemController->GetLastLevel()) : 1;
  // The reward already holds the player's multiplier: back to the plain amount, then the top one.
  const int64_t amount = current == 0 ? 0 : static_cast<int64_t>(_dailyRewardItemData.quantity / current) * top;
  // With a quantity of 300, a current multiplier of 3 and a top one of 5, the plain amount is 300
  // / 3 = 100 and the text reads 500. A current multiplier of 0 gives 0 instead of a division by
  // zero.
  SetIfNotNull(_bonusAmount, [&](engine::Text* t) { t->SetText(std::to_string(amount)); });
  // At the top level there is nothing left to promote: the big picture replaces the small one and
  // the promo panel.
  const bool max = IsMaxLevel();
  SetIfNotNull(_imageSmall, [&](engine::SceneObject* o) { o->SetActive(!max); });
  SetIfNotNull(_promoPanel, [&](engine::SceneObject* o) { o->SetActive(!max); });
  SetIfNotNull(_imageBig, [&](engine::SceneObject* o) { o->SetActive(max); });
}

void SubRewardItemVipSystemView::Animate() { AddFlight(_dailyRewardItemData, _animateRect); }

void SubRewardItemVipSystemView::OnCoinsPressed() {
  if (_onGetCoins) _onGetCoins();
}

void SubRewardItemVipSystemView::OnGoToVipPressed() {
  // The dialog closes first; the VIP screen brings it back when the player leaves.
  if (_onHide) _onHide();
  // Runs after the hide callback, and also when no callback was given.
  if (_vipSystemController) _vipSystemController->OpenVipSystemFromFreeCoinsScreen();
}

// --- RewardItemView ---

void RewardItemView::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// Fills one reward. With a controller and a nested VIP view, that view takes over the display and
// the pictures here are not loaded; otherwise the callbacks go unused.
void RewardItemView::Init(const Config::FreeNoviceBonusItemData& dailyRewardItemData, VipSystemController* vipSystemController,
                          std::function<void()> onGetCoins, std::function<void()> onHide) {
  // Parts of inner objects may arrive after this one woke.
  OnCreated();
  // Kept as a copy, since both the nested view's setup and a later Animate read it.
  _dailyRewardItemData = dailyRewardItemData;
  SetIfNotNull(quantity, [&](engine::Text* t) { t->SetText(std::to_string(dailyRewardItemData.quantity)); });
  if (vipSystemController && _vipSystemView) {
    InitVipSystemData(vipSystemController, std::move(onGetCoins), std::move(onHide));
  } else {
    if (!dailyRewardItemData.imageUrl.empty())
      SetIfNotNull(image, [&](RemoteRawImage* i) { i->Load(WithResolution(dailyRewardItemData.imageUrl), 0.3f, {}, {}, 1.0f); });
    if (!dailyRewardItemData.additionalImageUrl.empty())
      SetIfNotNull(additionalImage,
                   [&](RemoteRawImage* i) { i->Load(WithResolution(dailyRewardItemData.additionalImageUrl), 0.3f, {}, {}, 1.0f); });
  }
  // A duration of -1 marks a reward without a time limit, and its extra text is left as the
  // template has it.
  if (dailyRewardItemData.duration != -1)
    SetIfNotNull(additionalText, [&](engine::Text* t) {
      t->SetText(Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(dailyRewardItemData.duration)));
    });
}

void RewardItemView::InitVipSystemData(VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                                       std::function<void()> onHide) {
  if (!_vipSystemView) return;
  // Init stores the data and controller that InitViewData computes from, so the order matters.
  _vipSystemView->Init(_dailyRewardItemData, vipSystemController, std::move(onGetCoins), std::move(onHide));
  _vipSystemView->InitViewData();
}

void RewardItemView::Animate() {
  if (_vipSystemView) {
    _vipSystemView->Animate();
    return;
  }
  // Without a picture there is no place to start from, and AddFlight then does nothing.
  AddFlight(_dailyRewardItemData, image ? image->rectTransform() : nullptr);
}

// --- the day cards ---

void ADailyRewardView::OnCreated() { BindParts(); }

void ADailyRewardView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ADailyRewardView::BindPlacedItems() {
  // The items' components may arrive after the card woke: looked for again until found.
  if (!rewardItemsViews.empty()) return;
  // Slots are numbered from _item0 without gaps: the search ends at the first number with no slot
  // or no reward view, so with _item0 and _item2 only the first is found.
  for (int i = 0;; ++i) {
    engine::SceneObject* slot = sceneObject()->FindChild("_item" + std::to_string(i));
    auto* view = slot ? slot->FindComponent<RewardItemView>() : nullptr;
    if (!view) break;
    rewardItemsViews.push_back(view);
  }
}

// Sets up the whole card. The presence of a controller picks the SetItems overload, so a card type
// has to override the one it is going to be created with.
void ADailyRewardView::Init(const Config::FreeNoviceBonusData& dailyRewardData, int currentDay,
                            VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                            std::function<void()> onHide) {
  BindParts();
  // Only days before the current one count as collected; today's card carries no mark.
  SetIfNotNull(collectedMark, [&](engine::SceneObject* o) { o->SetActive(dailyRewardData.day < currentDay); });
  if (dayCountText) SetDay(dailyRewardData.day, currentDay);
  if (vipSystemController)
    SetItems(dailyRewardData.itemsData, vipSystemController, std::move(onGetCoins), std::move(onHide));
  else
    SetItems(dailyRewardData.itemsData);
}

// Days count from 0 while the label counts from 1. With currentDay 2, day 2 reads "Today", day 3
// "Tomorrow" and day 4 "Day 5" in the fallback texts; day 1, already past, reads "Day 2".
void ADailyRewardView::SetDay(int rewardDay, int currentDay) {
  if (!dayCountText) return;
  // Remembered once, before the first SetBold below can overwrite it, so that a card set again for
  // an ordinary day gets its template's own weight back.
  if (!_templateBold) _templateBold = dayCountText->bold();
  const auto& texts = Shell::LocalizationData::instance();
  if (rewardDay == currentDay) {
    dayCountText->SetText(texts.GetString(todayKey, "Today"));
    dayCountText->SetBold(true);
  } else if (rewardDay == currentDay + 1) {
    dayCountText->SetText(texts.GetString(tomorrowKey, "Tomorrow"));
    dayCountText->SetBold(true);
  } else {
    dayCountText->SetText(Utils::TextUtils::ReplaceAll(texts.GetString(dayCountKey, "Day {0}"), "{0}", std::to_string(rewardDay + 1)));
    dayCountText->SetBold(*_templateBold);
  }
}

// The items only add their flights; the single Flush after the loop carries the completion handler
// for the card.
void ADailyRewardView::Animate(std::function<void()> completeHandler) {
  for (RewardItemView* item : rewardItemsViews)
    if (item) item->Animate();
  if (Widgets::FlyingPrizesAnimator* animator = Animator())
    animator->Flush(nullptr, std::move(completeHandler));
  else if (completeHandler)
    completeHandler();
}

// Does nothing by default: a card that does not override it ignores rewards passed with a
// controller.
void ADailyRewardView::SetItems(const std::vector<Config::FreeNoviceBonusItemData>&, VipSystemController*, std::function<void()>,
                                std::function<void()>) {}

void ADailyRewardView::FillPlacedItems(const std::vector<Config::FreeNoviceBonusItemData>& items,
                                       VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                                       std::function<void()> onHide) {
  BindPlacedItems();
  // The layout must have exactly one slot per reward. On a mismatch the error is logged and no
  // slot is filled, which also keeps the index below within both lists.
  if (items.size() != rewardItemsViews.size()) {
    Logg::LogError("Layout does not support this amount of items");
    return;
  }
  // The callbacks are copied rather than moved, because each item needs its own.
  for (size_t i = 0; i < items.size(); ++i) rewardItemsViews[i]->Init(items[i], vipSystemController, onGetCoins, onHide);
}

void FixedDailyRewardView::BindParts() {
  ADailyRewardView::BindParts();
  BindPlacedItems();
}

void FixedDailyRewardView::SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items) {
  // A fixed card has no VIP part to serve, so its items get neither controller nor callbacks.
  FillPlacedItems(items, nullptr, nullptr, nullptr);
}

void VipSystemDailyRewardView::BindParts() {
  ADailyRewardView::BindParts();
  BindPlacedItems();
}

void VipSystemDailyRewardView::SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items,
                                        VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                                        std::function<void()> onHide) {
  FillPlacedItems(items, vipSystemController, std::move(onGetCoins), std::move(onHide));
}

void UniversalDailyRewardView::BindParts() {
  ADailyRewardView::BindParts();
  engine::TemplateParts parts(sceneObject());
  // A layout without a placeholder gets its items directly under the card. Both this and the
  // template are kept once found, so repeated binding does not replace them.
  if (!_placeholder) _placeholder = _placeholderPart ? _placeholderPart.get() : sceneObject();
  if (!_itemTemplate) _itemTemplate = parts.GetTemplate("_itemTemplate");
}

void UniversalDailyRewardView::SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items) {
  BindParts();
  // Without a template nothing can be made, and the card stays without items.
  if (!_itemTemplate) return;
  for (const auto& item : items) {
    engine::SceneObject* made = engine::Instantiate(_itemTemplate, _placeholder);
    if (made) made->SetActive(true);
    auto* view = made ? made->FindComponent<RewardItemView>() : nullptr;
    // A copy without a reward view is not recorded, so Animate will not reach it.
    if (!view) continue;
    view->Init(item, nullptr, nullptr, nullptr);
    rewardItemsViews.push_back(view);
  }
}

// --- the factory ---

ADailyRewardView* DailyRewardViewFactory::Create(const Config::FreeNoviceBonusData& dailyRewardData, int currentDay,
                                                 const std::string& suffix, VipSystemController* vipSystemController,
                                                 std::function<void()> onGetCoins, std::function<void()> onHide,
                                                 engine::SceneObject* parent) {
  // None once the exit has begun.
  ContentProvider* provider = ContentProvider::instance();
  if (!provider) return nullptr;
  // The template name is the view type followed by the suffix, so the same reward data can be
  // shown by a different set of cards.
  ADailyRewardView* view = provider->GetContent<ADailyRewardView>(dailyRewardData.viewType + suffix, FeatureId, parent);
  if (!view) {
    Logg::LogError("[FreeNoviceBonus] no card template for " + dailyRewardData.viewType + suffix);
    return nullptr;
  }
  // The card is filled before it is returned, so a caller gets either a ready card or null.
  view->Init(dailyRewardData, currentDay, vipSystemController, std::move(onGetCoins), std::move(onHide));
  return view;
}

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the card and item components under the
// names given here during static initialisation.
[[maybe_unused]] const bool kDailyRewardViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SubRewardItemVipSystemView>("SubRewardItemVipSystemView");
  engine::ComponentRegistry::Register<Vorl::RewardItemView>("RewardItemView");
  engine::ComponentRegistry::Register<Vorl::FixedDailyRewardView>("FixedDailyRewardView");
  engine::ComponentRegistry::Register<Vorl::UniversalDailyRewardView>("UniversalDailyRewardView");
  engine::ComponentRegistry::Register<Vorl::VipSystemDailyRewardView>("VipSystemDailyRewardView");
  return true;
}();
}  // namespace
