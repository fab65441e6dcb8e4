/*
 * Writes the coin amount and the bonus percent into the labels of a reward block; OnCreated must
 * have bound the parts before either setter runs.
 */
#include "shop/offers/PayWallRewardView.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

namespace {
const bool kPayWallRewardViewRegistered = [] {
  if (!engine::ComponentRegistry::Has("PayWallRewardView")) engine::ComponentRegistry::Register<PayWallRewardView>("PayWallRewardView");
  return true;
}();

using Utils::TextUtils;
}  // namespace

void PayWallRewardView::OnCreated() {
  (void)kPayWallRewardViewRegistered;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

std::string PayWallRewardView::PercentText(uint32_t percents) {
  // For 15 the fallback pattern gives "+15%". The plus comes from here, so a translation with its
  // own would show two.
  return TextUtils::ReplaceAll(Shell::LocalizationData::instance().GetString(kBonusPercentKey, "{percents}%"), "{percents}", "+" + std::to_string(percents));
}

void PayWallRewardView::SetPercents(uint32_t percents) { _percentText->SetText(PercentText(percents)); }

void PayWallRewardView::SetCoins(uint64_t coins) {
  _coinsText->SetText(std::to_string(coins));
  // Works on the label's current text: the first call removes the placeholder, later calls find
  // none.
  if (_coinsDescriptionText) _coinsDescriptionText->SetText(TextUtils::ReplaceAll(_coinsDescriptionText->text(), "{amount}", ""));
}

}  // namespace Vorl
