/*
 * Shows the bonus badges of a value offer and answers a press on one of them with a popup. The
 * container view finds the badges among its children, hides them, then activates one for each
 * bonus kind it is given and initializes it with a callback that leads back to the container. A
 * badge reads its numbers from the configuration at that moment and hides itself when they are
 * missing. A press goes from the button through the badge's stored callback to the container,
 * which reads the configuration again and chooses the popup by kind.
 */
#include "shop/payments/bank/ValueOfferSpecialProductsViewTMP.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::VorlPassPopupInfo);

namespace Vorl::FeatureDialogs {

namespace {

constexpr const char* kBonusPassMissing = "vorlPassConfig == null || vorlPassConfig.promoInfo == null";
constexpr const char* kBonusPassConfigMissing = "vorlPassConfig == null";
constexpr const char* kBonusPointsWellMissing =
    "valueOffersConfig == null || specialProductsParameters == null || rewardIncreaseInfo == null || pointsWellInfo = null";
constexpr const char* kBonusRewardIncreaseMissing =
    "valueOffersConfig == null || specialProductsParameters == null || rewardIncreaseInfo == null";

std::string BonusText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

// Null before the configuration exists as well as when it has no pass, so one check covers both
// for the callers.
std::shared_ptr<Config::VorlPassConfig> BonusPassConfig() {
  return GameConfig::hasInstance() ? GameConfig::instance()->vorlPassConfig() : nullptr;
}

std::shared_ptr<Config::ValueOffersSpecialProductsParameters> BonusParameters() {
  auto offers = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  return offers ? offers->specialProductsParameters : nullptr;
}

}  // namespace

// ---- A badge

void ValueOfferSpecialProductViewBase::OnCreated() {
  // A badge made with an empty part name keeps the layout's own text: nothing is bound and _text
  // stays null, so the code that writes texts checks it first.
  if (!_textPart.empty()) Widgets::BindPart(_text, sceneObject(), _textPart);
  // Initialize calls this method too, so it can run repeatedly. Without the flag a second listener
  // would be added and one press would be reported twice.
  if (_bound) return;
  auto* button = sceneObject()->FindComponent<engine::Button>();
  // The flag is still false here, so a later call looks for the button again.
  if (!button) return;
  _bound = true;
  button->onClick.AddListener([this] { OnHintPressed(engine::RectTransform::Of(sceneObject())); });
}

void ValueOfferSpecialProductViewBase::Initialize(HintPressed onHintPressed) {
  // Binds the text part before a derived Initialize goes on to write into it, whether or not
  // OnCreated has already run.
  OnCreated();
  _onHintPressed = std::move(onHintPressed);
}

void ValueOfferSpecialProductViewBase::SetActive(bool value) { sceneObject()->SetActive(value); }

void ValueOfferSpecialProductViewBase::OnHintPressed(engine::RectTransform* targetTransform) {
  // The callback is empty until Initialize has run, and a press before that does nothing.
  if (_onHintPressed) _onHintPressed(targetTransform, _type);
}

bool ValueOfferSpecialProductViewBase::RequireOrHide(bool present, const char* error) {
  if (present) return true;
  Logg::LogError(error);
  SetActive(false);
  return false;
}

void ValueOfferSpecialProductViewVorlPass::Initialize(HintPressed onHintPressed) {
  ValueOfferSpecialProductViewBase::Initialize(std::move(onHintPressed));
  auto pass = BonusPassConfig();
  // The early return also protects the promoInfo access below. With 500 coins the fallback text
  // becomes "500 coins".
  if (!RequireOrHide(pass && pass->promoInfo, kBonusPassMissing)) return;
  if (_text)
    _text->SetText(Vorl::Utils::TextUtils::ReplaceAll(BonusText("value_offer_special_vorl_pass_coins", "{amount} coins"), "{amount}", std::to_string(pass->promoInfo->coins)));
}

void ValueOfferSpecialProductViewVorlPassTMP::Initialize(HintPressed onHintPressed) {
  ValueOfferSpecialProductViewBase::Initialize(std::move(onHintPressed));
  // Asks for the pass alone and not its promo record, because this badge writes no number.
  RequireOrHide(BonusPassConfig() != nullptr, kBonusPassConfigMissing);
}

void ValueOfferSpecialProductViewPointsWell::Initialize(HintPressed onHintPressed) {
  ValueOfferSpecialProductViewBase::Initialize(std::move(onHintPressed));
  auto parameters = BonusParameters();
  // The title draws on two records, the daily points from one and the tour count from the other,
  // so both must be there. With leaguePoints 50 and toursCount 3 the fallback reads "+ 50 points
  // every day on the 3 tour".
  if (!RequireOrHide(parameters && parameters->rewardIncreaseInfo && parameters->pointsWellInfo, kBonusPointsWellMissing)) return;
  std::string text = BonusText("value_offer_special_points_well_title", "+ {amount} points every day on the {tour} tour");
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{amount}", std::to_string(parameters->pointsWellInfo->leaguePoints));
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{tour}", std::to_string(parameters->rewardIncreaseInfo->toursCount));
  if (_text) _text->SetText(text);
}

void ValueOfferSpecialProductViewRewardIncreased::Initialize(HintPressed onHintPressed) {
  ValueOfferSpecialProductViewBase::Initialize(std::move(onHintPressed));
  auto parameters = BonusParameters();
  if (!RequireOrHide(parameters && parameters->rewardIncreaseInfo, kBonusRewardIncreaseMissing)) return;
  std::string text = BonusText("value_offer_special_reward_increased_title", "+ {percent}% of the competition rewards on the {tour} tour");
  // The percent sign belongs to the text and not to the placeholder: leaguePercent 20 turns "+
  // {percent}%" into "+ 20%".
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{percent}", std::to_string(parameters->rewardIncreaseInfo->leaguePercent));
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{tour}", std::to_string(parameters->rewardIncreaseInfo->toursCount));
  if (_text) _text->SetText(text);
}

// ---- The badges of a content

void ValueOfferSpecialProductsViewTMP::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The layout's own popup is taken only while none is set, so repeated calls change nothing.
  if (!_hint) _hint = _ownHint;
  if (!_popupInfo) _popupInfo = _ownPopupInfo;
  // The badges are found once the layout has made them.
  if (_productsViews.empty()) sceneObject()->FindComponentsInChildren<ValueOfferSpecialProductViewBase>(_productsViews, true);
}

const std::vector<ValueOfferSpecialProductViewBase*>& ValueOfferSpecialProductsViewTMP::productsViews() {
  OnCreated();
  return _productsViews;
}

void ValueOfferSpecialProductsViewTMP::SetPopups(Widgets::PopupWithText* hint, Widgets::VorlPassPopupInfo* popupInfo) {
  // Must come first: the view's own popups take their places here, and the owner's then fill only
  // the gaps. A popup that is already set is not replaced by a later call either.
  OnCreated();
  if (!_hint) _hint = hint;
  if (!_popupInfo) _popupInfo = popupInfo;
}

void ValueOfferSpecialProductsViewTMP::Initialize(const std::vector<std::string>& specialProducts) {
  OnCreated();
  // Clears what an earlier call showed, so the view can be initialized again with another content.
  for (ValueOfferSpecialProductViewBase* badge : _productsViews) badge->SetActive(false);
  // The badge keeps the callback beyond this call. The weak handle lets a press after the view is
  // gone do nothing.
  auto self = weak<ValueOfferSpecialProductsViewTMP>();
  for (const std::string& type : specialProducts) {
    for (ValueOfferSpecialProductViewBase* badge : _productsViews) {
      if (badge->type() != type) continue;
      // Activation comes before Initialize, because a badge with missing parameters hides itself
      // in there; the other order would show it again.
      badge->SetActive(true);
      badge->Initialize([self](engine::RectTransform* target, const std::string& pressed) {
        if (auto* view = self.get()) view->HintPressed(target, pressed);
      });
      // Stops at the first match. A kind listed twice therefore reaches the same badge again and
      // only repeats its setup.
      break;
    }
  }
}

std::string ValueOfferSpecialProductsViewTMP::RewardIncreaseHint() {
  auto parameters = BonusParameters();
  // The empty text tells HintPressed to open nothing.
  if (!parameters || !parameters->rewardIncreaseInfo) return {};
  std::string text = BonusText("value_offer_special_reward_increased_hint",
                          "Take 1st places to get {percent}% increased reward in all competitions. This bonus will be active for "
                          "{amount} rounds.");
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{percent}", std::to_string(parameters->rewardIncreaseInfo->leaguePercent));
  return Vorl::Utils::TextUtils::ReplaceAll(text, "{amount}", std::to_string(parameters->rewardIncreaseInfo->toursCount));
}

std::string ValueOfferSpecialProductsViewTMP::PointsWellHint() {
  auto parameters = BonusParameters();
  // Needs only the points record, unlike the badge's title. With days 7 and leaguePoints 50 the
  // fallback promises 50 points for each competition within 7 days.
  if (!parameters || !parameters->pointsWellInfo) return {};
  std::string text = BonusText("value_offer_special_points_well_hint",
                          "Within {days} days, you will receive {amount} points for each competition, but only on the days "
                          "when you enter the game.");
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{days}", std::to_string(parameters->pointsWellInfo->days));
  return Vorl::Utils::TextUtils::ReplaceAll(text, "{amount}", std::to_string(parameters->pointsWellInfo->leaguePoints));
}

void ValueOfferSpecialProductsViewTMP::HintPressed(engine::RectTransform* targetTransform, const std::string& type) {
  // Without a target the popup still opens, placed at a default rectangle.
  const engine::Rect at = targetTransform ? Utils::Extensions::GetScreenRect(targetTransform) : engine::Rect();
  if (type == ValueOfferSpecialRewardType::kVorlPassAccess) {
    auto pass = BonusPassConfig();
    // The pass badge that writes no number can be visible while promoInfo is null; a press on it
    // then opens nothing.
    if (_popupInfo && pass && pass->promoInfo) _popupInfo->Show(at, *pass->promoInfo, 0, true, nullptr);
    return;
  }
  // Stays empty for an unknown kind or missing parameters, and the check at the end then skips the
  // popup.
  std::string text;
  if (type == ValueOfferSpecialRewardType::kIncreasedContestsReward) text = RewardIncreaseHint();
  else if (type == ValueOfferSpecialRewardType::kContestsPointsWell) text = PointsWellHint();
  if (_hint && !text.empty()) _hint->Show(at, engine::Markup::Plain(text), true, false, nullptr);
}

}  // namespace Vorl::FeatureDialogs

namespace {
// The lambda runs once during static initialization, and the constant exists only to trigger it. A
// new badge class needs its own line here to be registered under a name.
[[maybe_unused]] const bool kValueOfferSpecialProductsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewVorlPass>("ValueOfferSpecialProductViewVorlPass");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewVorlPassTMP>("ValueOfferSpecialProductViewVorlPassTMP");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewVorlPassTTMP>("ValueOfferSpecialProductViewVorlPassTTMP");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewPointsWell>("ValueOfferSpecialProductViewPointsWell");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewPointsWellTMP>("ValueOfferSpecialProductViewPointsWellTMP");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewRewardIncreased>("ValueOfferSpecialProductViewRewardIncreased");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductViewRewardIncreasedTMP>("ValueOfferSpecialProductViewRewardIncreasedTMP");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductsViewTMP>("ValueOfferSpecialProductsViewTMP");
  engine::ComponentRegistry::Register<ValueOfferSpecialProductsView>("ValueOfferSpecialProductsView");
  return true;
}();
}  // namespace
