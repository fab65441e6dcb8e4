/*
 * Fills a localized sentence with the league range and the first product of a reward variant and
 * shows it as markup. Text does the building without touching the component, so the line can be
 * made without a scene object; Initialize puts it on the text part, which may be absent.
 */
#include "shop/payments/vip/SuperVipReward.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "net/records/VipRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::UI::Vip {
VORL_PART_BINDING(engine::Text);

using Utils::TextUtils;

std::string SuperVipReward::GetProductIcon(ProductType productType) {
  switch (productType) {
    case ProductType::Coins: return ":coins:";
    case ProductType::LeaguePoints: return ":heart:";
    default: return {};
  }
}

std::string SuperVipReward::Text(const Config::RewardsVariant& variant) {
  std::string text = Shell::LocalizationData::instance().GetString(
      "ostrel_super_vip_min_max_league", "Come in every day and get {amount} {product} from {min_league} to {max_league} league");
  // League 3 becomes "<size=20><b>3</b></size> ", with the closing space part of the replacement.
  text = TextUtils::ReplaceAll(text, "{min_league}", "<size=20><b>" + std::to_string(variant.minLeague) + "</b></size> ");
  text = TextUtils::ReplaceAll(text, "{max_league}", "<size=20><b>" + std::to_string(variant.maxLeague) + "</b></size> ");
  // Only the first product is shown. Without one, the amount comes from a default-made product and
  // the product placeholder is replaced by nothing, as it is for a product type without an icon.
  const bool hasProduct = variant.rewards && !variant.rewards->products.empty();
  const ProductBasic first = hasProduct ? variant.rewards->products.front() : ProductBasic{};
  text = TextUtils::ReplaceAll(text, "{amount}", "<size=24>" + std::to_string(first.count) + "</size>");
  return TextUtils::ReplaceAll(text, "{product}", hasProduct ? GetProductIcon(first.id) : std::string());
}

void SuperVipReward::Resolve() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void SuperVipReward::Initialize(const Config::RewardsVariant& rewardsVariant) {
  // Binding again here means the line does not depend on OnCreated having run before.
  Resolve();
  // The line is built from our own template and numbers only.
  if (_descText) _descText->SetMarkup(engine::Markup(Text(rewardsVariant)));
}

std::string SuperVipReward::shownText() const { return _descText ? _descText->text() : ""; }

}  // namespace Vorl::UI::Vip

namespace {
// The constant exists for its side effect: its initializer registers the component under this name
// at static initialization.
[[maybe_unused]] const bool kSuperVipRewardRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::Vip::SuperVipReward>("SuperVipReward");
  return true;
}();
}  // namespace
