/*
 * Draws what a pet yields and animates it from one level to the next. PetInfoItem passes the pet's
 * production to PetResourceInfoPanel, which spreads it over the product, time, storage and box
 * items. For a level-up the panel awaits those items one after another, and each count ends in
 * LevelUpInfoComponent, where a tween runs the number. The waiting routine stays suspended on a
 * shared WaitCallback until the tween is killed or ResetView releases it. Methods that show data
 * bind the declared parts themselves, as they may be called before the creation hook.
 */
#include "progress/pets/PetInfoItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config/GameConfig.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "net/records/PetRecords.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

namespace {

// A full storage's count of one product, saturated rather than wrapped.
uint64_t FullStorageCount(uint64_t count, int32_t maxTickAmount) {
  // A negative tick amount is taken as zero. For example, 50 per tick over 12 ticks gives 600, and
  // over -1 ticks gives 0.
  const uint64_t ticks = static_cast<uint64_t>(std::max(maxTickAmount, 0));
  // Dividing the limit tests for overflow without causing one; the zero test keeps the division
  // defined.
  if (ticks != 0 && count > std::numeric_limits<uint64_t>::max() / ticks) return std::numeric_limits<uint64_t>::max();
  return count * ticks;
}

// The same count as the level-up's counter takes it.
int64_t CountedUp(uint64_t count, int32_t maxTickAmount) {
  const uint64_t full = FullStorageCount(count, maxTickAmount);
  // The counter works in signed numbers, so a larger count is cut to the signed maximum before the
  // cast.
  return full > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(full);
}

}  // namespace

// ---- LevelUpInfoComponent

void LevelUpInfoComponent::Bind() {
  // The search is repeated until a text is found and then stops. Stopping also keeps a later call
  // from reading the highlight colour as the default one.
  if (_bound && _countText) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // On a badge of its own the number it counts in is the badge's text.
  _countText = _rewardCountText ? _rewardCountText.get() : sceneObject()->FindComponentInChildren<engine::Text>(true);
  if (_countText) _defaultColor = _countText->color();
  // A template without these values, or with a colour that does not parse, keeps the defaults of
  // the fields.
  if (const auto flag = engine::TemplateValue(sceneObject(), "showWithoutVisualisation")) showWithoutVisualisation = *flag == "true";
  if (const auto colour = engine::TemplateValue(sceneObject(), "updatedColor"))
    if (const auto parsed = engine::Color::ParseHtml(*colour)) _updatedColor = *parsed;
}

void LevelUpInfoComponent::OnCreated() { Bind(); }

bool LevelUpInfoComponent::highlighted() const { return _countText && _countText->color() == _updatedColor; }

void LevelUpInfoComponent::OnHidden() { ResetView(); }

void LevelUpInfoComponent::ResetView() {
  _tween.Kill();
  // A sequence waiting on this number goes on without it.
  _waitCallback->Continue();
  if (_countText) _countText->SetColor(_defaultColor);
  if (_levelUpArrowImage) _levelUpArrowImage->SetActive(false);
}

engine::Routine LevelUpInfoComponent::ShowLevelUpInfo(int64_t previousProductCount, int64_t updatedProductCount) {
  Bind();
  // Equal numbers finish at once without touching text or colour, so a sequence moves straight on
  // to its next item.
  if (previousProductCount == updatedProductCount) co_return;
  // The highlight and the arrow stay on after the count has ended; ResetView takes them off.
  if (!showWithoutVisualisation) {
    if (_countText) _countText->SetColor(_updatedColor);
    if (_levelUpArrowImage) _levelUpArrowImage->SetActive(true);
  }
  co_await IncrementationRoutine(previousProductCount, updatedProductCount);
}

// The count runs from the old number to the new one over the animation time; a kill (a hide, a
// new count) releases whoever waits.
engine::Routine LevelUpInfoComponent::IncrementationRoutine(int64_t previousProductCount, int64_t updatedProductCount) {
  if (_countText) _countText->SetText(std::to_string(previousProductCount));
  _waitCallback->Reset();
  _tween.Kill();
  auto self = weak<LevelUpInfoComponent>();
  const double from = static_cast<double>(previousProductCount);
  const double span = static_cast<double>(updatedProductCount) - from;
  _tween = engine::Tweens::Value(0.0f, 1.0f, _animationTime, [self, from, span, updatedProductCount](float t) {
             auto* component = self.get();
             if (!component || !component->_countText) return;
             // From 100 to 150, t = 0.5 shows 125. The last step writes the target integer itself,
             // because a double cannot hold every large 64-bit value exactly.
             const int64_t shown = t >= 1.0f ? updatedProductCount : static_cast<int64_t>(std::llround(from + span * t));
             component->_countText->SetText(std::to_string(shown));
           })
               .SetLink(this)
               .OnKill([self] {
                 if (auto* component = self.get()) component->_waitCallback->Continue();
               });
  // This local copy keeps the callback alive in the suspended routine even if the component is
  // destroyed meanwhile.
  const std::shared_ptr<Merovint::Utils::WaitCallback> wait = _waitCallback;
  co_await engine::WaitFor(*wait);
}

// ---- RewardInfoItem

// The template may make the parts' components after this one's: they are found at first use.
void RewardInfoItem::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Looked up again at each call until it is found, then kept.
  if (!_levelUpInfo) _levelUpInfo = sceneObject()->FindComponent<LevelUpInfoComponent>();
}

void RewardInfoItem::OnCreated() { Bind(); }

LevelUpInfoComponent* RewardInfoItem::levelUpInfo() {
  Bind();
  return _levelUpInfo;
}

void RewardInfoItem::ShowRewardInfo(const ProductBasic& product, int32_t maxTickAmount) {
  Bind();
  sceneObject()->SetActive(true);
  if (_rewardImage) _rewardImage->SetMarkup(engine::Markup(Utils::Extensions::ProductToTextWithImages(product.id)));
  if (_rewardCountText) _rewardCountText->SetText(std::to_string(FullStorageCount(product.count, maxTickAmount)));
}

// The products are taken by value: the routine outlasts the call, and references could dangle by
// the time it resumes.
engine::Routine RewardInfoItem::ShowLevelUpRewardInfo(ProductBasic previous, ProductBasic updated, int32_t maxTickAmount) {
  Bind();
  if (_rewardImage) _rewardImage->SetMarkup(engine::Markup(Utils::Extensions::ProductToTextWithImages(updated.id)));
  if (!_levelUpInfo) co_return;
  co_await _levelUpInfo->ShowLevelUpInfo(CountedUp(previous.count, maxTickAmount), CountedUp(updated.count, maxTickAmount));
}

// ---- TimeInfoItem, StorageInfoItem

void TimeInfoItem::ShowInfo(int64_t seconds) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_timerText) return;
  seconds = std::max<int64_t>(seconds, 0);
  // Hours round down and minutes round up: 5400 seconds shows 1 hour, 3599 shows 60 minutes, 61
  // shows 2 minutes and 0 shows 0.
  if (seconds >= 3600)
    _timerText->SetText(std::to_string(seconds / 3600) + " " + UI::Dialogs::Loc("hour_short", "h"));
  else
    _timerText->SetText(std::to_string((seconds + 59) / 60) + " " + UI::Dialogs::Loc("minute_short", "min"));
}

int64_t StorageInfoItem::ConvertToCorrectValues(float fraction) {
  // For example, 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes 37.5 and rounds to 38.
  const float percent = fraction * 100.0f;
  // Not-a-number would fail both bound checks below and reach the integer cast, which is undefined
  // for it.
  if (std::isnan(percent)) return 0;
  // Halves go to the even neighbour in the default rounding mode.
  const float rounded = std::nearbyint(percent);
  // Both limits lie just inside the 64-bit range, so the cast at the end is defined for whatever
  // gets past them.
  if (rounded >= 9.2e18f) return std::numeric_limits<int64_t>::max();
  if (rounded <= -9.2e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

void StorageInfoItem::ShowInfo(float storagePercent) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_percentText) _percentText->SetText(std::to_string(ConvertToCorrectValues(storagePercent)) + "%");
}

engine::Routine StorageInfoItem::ShowLevelInfo(float storagePercent, float levelUpStoragePercent) {
  const int64_t before = ConvertToCorrectValues(storagePercent);
  const int64_t after = ConvertToCorrectValues(levelUpStoragePercent);
  // Compared after rounding: 0.101 and 0.104 both read 10 percent, so nothing is animated.
  if (before == after || !_levelUpInfoComponent) co_return;
  co_await _levelUpInfoComponent->ShowLevelUpInfo(before, after);
  // The counter writes bare digits, so the sign is put back once the count has ended.
  if (_percentText) _percentText->SetText(_percentText->text() + "%");
}

// ---- PetBoxAmountView

void PetBoxAmountView::Initialize(const std::shared_ptr<PetBox>& petBox) {
  PetBoxView::Initialize(petBox);
  // The base call above binds the parts, so it has to come before _amount is read.
  if (petBox && _amount) _amount->SetText(std::to_string(petBox->count));
}

// Holding the boxes by shared pointer keeps both alive while the routine is suspended.
engine::Routine PetBoxAmountView::ShowLevelInfo(std::shared_ptr<PetBox> petBox, std::shared_ptr<PetBox> nextLevel) {
  if (!petBox || !nextLevel || !_levelUpInfoComponent) co_return;
  co_await _levelUpInfoComponent->ShowLevelUpInfo(petBox->count, nextLevel->count);
}

// ---- PetResourceInfoPanel

void PetResourceInfoPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PetResourceInfoPanel::OnHidden() {
  StopAllRoutines();
  DisableItems();
}

// Items are switched off rather than destroyed. GetRewardItem hands the same ones out again, and
// ShowRewardInfo turns them back on.
void PetResourceInfoPanel::DisableItems() {
  for (RewardInfoItem* item : _rewardInfoItems) item->sceneObject()->SetActive(false);
}

// An index past the end adds a single item, so callers ask in rising order from 0 for index and
// position to agree. Without a usable template the result is null, and the product is skipped.
RewardInfoItem* PetResourceInfoPanel::GetRewardItem(size_t index) {
  if (index < _rewardInfoItems.size()) return _rewardInfoItems[index];
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_rewardInfoItem");
  if (!itemTemplate) return nullptr;
  // Made one at a time, as the products ask.
  engine::SceneObject* made = engine::Instantiate(itemTemplate, _rewardInfoItemsContainer ? _rewardInfoItemsContainer.get() : sceneObject());
  auto* item = made ? made->FindComponent<RewardInfoItem>() : nullptr;
  if (!item) return nullptr;
  _rewardInfoItems.push_back(item);
  return item;
}

void PetResourceInfoPanel::ShowResources(const Config::Production& production) {
  // Shown from a hidden panel: its parts are bound here, not only once it first shows.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  for (size_t i = 0; i < production.products.size(); ++i)
    if (RewardInfoItem* item = GetRewardItem(i)) item->ShowRewardInfo(production.products[i], production.maxTickAmount);
  if (_timeItem) {
    const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
    // At least 1, also when there is no pets config. With a tick of 300 seconds and 12 ticks the
    // storage fills in 3600 seconds, shown as 1 hour.
    const int64_t tick = std::max<int64_t>(pets ? pets->tickDuration : 0, 1);
    const int64_t ticks = std::max<int64_t>(production.maxTickAmount, 0);
    // The limit is tested by division, so a huge product stops at the maximum instead of
    // overflowing.
    _timeItem->ShowInfo(ticks != 0 && tick > std::numeric_limits<int64_t>::max() / ticks ? std::numeric_limits<int64_t>::max() : ticks * tick);
  }
  if (_storageItem) _storageItem->ShowInfo(production.storagePercent);
  // A null box is passed on as well: it hides the view.
  if (_petBoxView) _petBoxView->Initialize(production.petBox);
}

engine::Routine PetResourceInfoPanel::ShowLevelUpResources(std::shared_ptr<Config::Production> production,
                                                           std::shared_ptr<Config::Production> nextLvlProduction) {
  if (!production || !nextLvlProduction) co_return;
  // The old level's numbers are drawn first, so each item has its starting value while it waits
  // for its turn: the box, the products, then the storage.
  ShowResources(*production);
  if (_petBoxView) co_await _petBoxView->ShowLevelInfo(production->petBox, nextLvlProduction->petBox);
  // The levels' products match by position; a next level that lists fewer stops at its last.
  const size_t shared = std::min(production->products.size(), nextLvlProduction->products.size());
  for (size_t i = 0; i < shared; ++i)
    if (RewardInfoItem* item = GetRewardItem(i))
      co_await item->ShowLevelUpRewardInfo(production->products[i], nextLvlProduction->products[i], production->maxTickAmount);
  if (_storageItem) co_await _storageItem->ShowLevelInfo(production->storagePercent, nextLvlProduction->storagePercent);
}

std::vector<std::string> PetResourceInfoPanel::shownRewards() const {
  std::vector<std::string> shown;
  for (RewardInfoItem* item : _rewardInfoItems)
    if (item->sceneObject()->isActive() && item->countText()) shown.push_back(item->countText()->text());
  return shown;
}

// ---- PetInfoItem

void PetInfoItem::Initialize(const PetsGalleryItem& data, PetTimeEnded onTimeEnded, bool showTimer) {
  BasePetItem::Initialize(data, PetGalleryIconSize::middle, std::move(onTimeEnded));
  if (!data) return;
  // Comes after the base call, which turns the timer on for a temporary pet; passing false here
  // hides it again.
  ShowTimer(showTimer);
}

void PetInfoItem::ShowResources() {
  if (_resourceInfoPanel && pet() && pet()->production) _resourceInfoPanel->ShowResources(*pet()->production);
}

void PetInfoItem::ShowLevelUpResources(const PetsGalleryItem& nextLvlData) {
  if (!nextLvlData) return;
  if (levelItem()) levelItem()->SetLevel(nextLvlData->level);
  // An earlier count is stopped first, or two routines would drive the same items. The level badge
  // has changed by now, even if a missing production ends the call below.
  StopRoutine(_levelUp);
  if (!_resourceInfoPanel || !pet() || !pet()->production || !nextLvlData->production) return;
  // The card's own pet is not replaced, so calling this again counts up from the same old numbers.
  _levelUp = StartRoutine(_resourceInfoPanel->ShowLevelUpResources(pet()->production, nextLvlData->production));
}

void PetInfoItem::OnHidden() { StopAllRoutines(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetInfoItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetInfoItem>("PetInfoItem");
  engine::ComponentRegistry::Register<Vorl::PetResourceInfoPanel>("PetResourceInfoPanel");
  engine::ComponentRegistry::Register<Vorl::RewardInfoItem>("RewardInfoItem");
  engine::ComponentRegistry::Register<Vorl::LevelUpInfoComponent>("LevelUpInfoComponent");
  engine::ComponentRegistry::Register<Vorl::TimeInfoItem>("TimeInfoItem");
  engine::ComponentRegistry::Register<Vorl::StorageInfoItem>("StorageInfoItem");
  engine::ComponentRegistry::Register<Vorl::PetBoxAmountView>("PetBoxAmountView");
  return true;
}();
}  // namespace
