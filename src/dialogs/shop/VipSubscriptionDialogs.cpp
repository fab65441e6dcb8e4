#include "dialogs/shop/VipSubscriptionDialogs.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "core/mapping/RecordMapping.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/VipRecords.h"
#include "progress/leagues/LeagueBenefits.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/VipSystemScreen.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VipSubscriptionFeatureWallDialog, "VipSubscriptionFeatureWallDlg", VipSubscriptionFeatureWallDialogView)
VORL_DIALOG_RESOURCE(VipSubscriptionPaidDialog, "VipSubscriptionPaidDlg", VipSubscriptionPaidDialogView)

namespace {

std::shared_ptr<Config::VipSubscriptionConfig> VipSubscriptionRecordOfDialogs() {
  return GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
}

// The benefit kind's own name ("accessGuestsShow"), empty for a number no kind has.
std::string VipSubscriptionBenefitName(int32_t type) {
  const char* name = Records::EnumName(static_cast<BenefitType>(type));
  return name ? std::string(name) : std::string();
}

}  // namespace

// ---- Feature wall

void VipSubscriptionFeatureWallDialog::OnParameter(const int32_t& benefitType) { _customStatPlc = VipSubscriptionBenefitName(benefitType); }

engine::Routine VipSubscriptionFeatureWallDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
  // A wall that has no benefits to tell of has nothing to show.
  auto record = VipSubscriptionRecordOfDialogs();
  if (!record || record->subscriptionBenefits.empty()) {
    Logg::LogWarning("[VipSubscriptionFeatureWallDialog] The subscription lists no benefits: the wall hides");
    if (auto* view = _view()) view->Hide();
  }
}

void VipSubscriptionFeatureWallDialog::GoToVipScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromFeatureWall", _customStatPlc);
  if (auto* view = _view()) view->Hide();
}

void VipSubscriptionFeatureWallDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  engine::TemplateParts parts(sceneObject());
  _benefitsPlaceholder = parts.FindObject("_benefitsPlaceholder");
  _benefitViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_benefitViewPrefab");
  Widgets::BindPart(_bigIcon, sceneObject(), "_bigIcon");
  Widgets::BindPart(_bigIconText, sceneObject(), "_bigIconText");
}

std::string VipSubscriptionFeatureWallDialogView::WallText(const std::string& benefitName) {
  std::string name = benefitName;
  std::replace(name.begin(), name.end(), '\n', ' ');
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z' && name[0] != 'V') name[0] = static_cast<char>(name[0] - 'A' + 'a');
  std::string text = Vorl::LocalizationData::instance().GetString("ostrel_vip_subscription_feature_wall", "Only VIP players can use {benefit}");
  const std::string key = "{benefit}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + name.size())) text.replace(at, key.size(), name);
  return text;
}

std::vector<int32_t> VipSubscriptionFeatureWallDialogView::OtherBenefits(const std::vector<int32_t>& benefits, int32_t iconType) {
  std::vector<int32_t> others = benefits;
  if (auto first = std::find(others.begin(), others.end(), iconType); first != others.end()) others.erase(first);
  static std::mt19937 order{std::random_device{}()};
  std::shuffle(others.begin(), others.end(), order);
  return others;
}

void VipSubscriptionFeatureWallDialogView::ClearBenefitViews() {
  for (engine::SceneObject* made : _benefitViews) engine::SceneObject::Destroy(made);
  _benefitViews.clear();
  _listed.clear();
}

bool VipSubscriptionFeatureWallDialogView::Init(int32_t iconType) {
  ClearBenefitViews();
  auto record = VipSubscriptionRecordOfDialogs();
  if (!record || record->subscriptionBenefits.empty()) return false;
  const auto type = static_cast<BenefitType>(iconType);
  // A kind without an icon of its own keeps the template's picture.
  if (const std::string* icon = BenefitsIconData::Default().GetIcon(type); _bigIcon && icon) _bigIcon->SetSprite(*icon);
  if (_bigIconText) _bigIconText->SetText(WallText(BenefitView::DescriptionOf(type)));
  const engine::Color gold = engine::Color::ParseHtml("#DCC69D").value_or(engine::Color::white());
  if (!_benefitViewPrefab || !_benefitsPlaceholder) return true;
  for (int32_t id : OtherBenefits(record->subscriptionBenefits, iconType)) {
    engine::SceneObject* made = engine::Instantiate(_benefitViewPrefab, _benefitsPlaceholder);
    auto* tile = made ? made->FindComponent<BenefitView>() : nullptr;
    if (!tile) continue;
    made->SetActive(true);
    tile->Initialize(static_cast<BenefitType>(id), gold, true);
    _benefitViews.push_back(made);
    _listed.push_back(id);
  }
  return true;
}

void VipSubscriptionFeatureWallDialogView::OnGetVipSubscriptionPressed() {
  if (VipSubscriptionFeatureWallDialog* shown = _model()) shown->GoToVipScreen();
}

// ---- Paid

void VipSubscriptionPaidDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  Widgets::BindPart(_loopBenefitsPanel, sceneObject(), "_loopBenefitsPanel");
  Widgets::BindPart(_platformText, sceneObject(), "_platformText");
  Widgets::BindPart(_timerPanel, sceneObject(), "_timerPanel");
  Widgets::BindPart(_timer, sceneObject(), "_timer");
}

void VipSubscriptionPaidDialogView::Fill(const std::string& fromPlace) {
  (void)fromPlace;
  Widgets::BindPart(_loopBenefitsPanel, sceneObject(), "_loopBenefitsPanel");
  Widgets::BindPart(_timer, sceneObject(), "_timer");
  if (_loopBenefitsPanel) _loopBenefitsPanel->Init(VipTrialDialogContent::SubscriptionSecondTexts());
  if (_platformText) _platformText->SetText(VipTrialDialogContent::GetTrialPlatformText());
  SetupSubscriptionTimer();
}

void VipSubscriptionPaidDialogView::SetupSubscriptionTimer() { ShowSubscriptionTimer(_timerPanel, _timer, PlayerStats::Current()); }

void VipSubscriptionPaidDialogView::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipSubscriptionPaidDialogView::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- Gallery

namespace {
void UseVipSubscriptionGalleryRecord() {
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"vip_subscription", true, {R"({"trialPeriod":3,"subscriptionBenefits":[27,26,8,34,29]})"}}});
}
}  // namespace

VORL_GALLERY_SAMPLE(VipSubscriptionFeatureWallDialog, "guests", [] {
  UseVipSubscriptionGalleryRecord();
  return std::any(static_cast<int32_t>(BenefitType::accessGuestsShow));
})
VORL_GALLERY_SAMPLE(VipSubscriptionPaidDialog, "default", [] {
  UseVipSubscriptionGalleryRecord();
  return std::any(std::string("gallery"));
})

}  // namespace Vorl::FeatureDialogs
