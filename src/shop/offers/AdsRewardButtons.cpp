/*
 * Drives the buttons and the hint panel that offer a rewarded video. Each widget binds its parts
 * from its template, takes its tappable state from whether a video is loaded and, when pressed,
 * asks the scene's Advertising to show the video of its advert point. Advertising is looked up at
 * each use, so without one the buttons are set up as off and a press shows nothing. The loaded
 * state is read at setup or when the hint is shown, not watched, so a video that loads later
 * changes nothing until the next such call.
 */
#include "shop/offers/AdsRewardButtons.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/common/Extensions.h"
#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/PopupWithAds.h"
#include "ui/widgets/WidgetParts.h"
#include "data/player/ProductTexts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace {

bool VideoLoaded() {
  Advertising* ads = AdvertisingOnScene();
  return ads && ads->IsRewardedLoaded();
}

void ShowVideo(const std::string& point) {
  if (Advertising* ads = AdvertisingOnScene()) ads->ShowRewarded(point);
}

}  // namespace

Advertising* AdvertisingOnScene() { return engine::Scene::FindFirstOfType<Advertising>(true); }

void AdsClapperSprites::Apply(engine::Image* image) const {
  // Without an image, a configuration or a reward record the current sprite stays.
  if (!image || !GameConfig::hasInstance()) return;
  auto record = GameConfig::instance()->adRewardConfig();
  if (!record) return;
  image->SetSprite(record->isOnceDoubleRewardForVideo ? doubled : normal);
}

// ---- Reward button

void AdsRewardButton::Resolve() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // An opacity group that the template did not bind is looked for on the root object.
  if (!_canvasGroup) _canvasGroup = root->FindComponent<engine::OpacityGroup>();
}

void AdsRewardButton::Initialize(const AdPoint& adPoint, const std::string& key) {
  Resolve();
  _adPoint = adPoint;
  if (_label) {
    const std::string text = Shell::LocalizationData::instance().GetString(key, "You get {amount}{product}");
    // With the text "You get {amount}{product}", a count of 20 gives "You get 20" followed
    // directly by the product's text.
    _label->SetMarkup(engine::Markup::Format(
        text, {{"{amount}", std::to_string(adPoint.count)},
               {"{product}", engine::Markup(Utils::Extensions::ProductToTextWithImages(adPoint.product))}}));
  }
  SetInteractable(VideoLoaded());
  InitSprite();
}

void AdsRewardButton::SetInteractable(bool value) {
  // Binding here as well lets SetInteractable be called before Initialize.
  Resolve();
  if (_button) _button->SetInteractable(value);
  if (_canvasGroup) _canvasGroup->SetAlpha(value ? alphaEnabled : alphaDisabled);
}

void AdsRewardButton::InitSprite() { sprites.Apply(_image); }

void AdsRewardButton::OnAdsButtonPressed() {
  // The point stays empty until Initialize, so an earlier press is ignored.
  if (_adPoint) ShowVideo(_adPoint->point);
}

std::string AdsRewardButton::labelText() const { return _label ? _label->text() : ""; }
bool AdsRewardButton::interactable() const { return _button && _button->interactable(); }
// Without an opacity group this reports the enabled value, even while the button is off.
float AdsRewardButton::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : alphaEnabled; }

// ---- Icon button

void AdsRewardIconButton::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AdsRewardIconButton::Initialize(const AdPoint& adPoint) {
  Resolve();
  _adPoint = adPoint;
  SetInteractable(VideoLoaded());
  InitSprite();
}

// Unlike the labelled button, this one fades no opacity group; only the button's own state
// changes.
void AdsRewardIconButton::SetInteractable(bool value) {
  Resolve();
  if (_button) _button->SetInteractable(value);
}

void AdsRewardIconButton::InitSprite() { sprites.Apply(_image); }

void AdsRewardIconButton::OnAdsButtonPressed() {
  if (_adPoint) ShowVideo(_adPoint->point);
}

bool AdsRewardIconButton::interactable() const { return _button && _button->interactable(); }

// ---- The bank's coins for a video

void AdsPack::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The count is only displayed: a press passes on the fixed advert point and no amount.
void AdsPack::Setup(int count) {
  Resolve();
  if (_coinsText) _coinsText->SetText(std::to_string(count));
  if (_button) _button->SetInteractable(VideoLoaded());
}

void AdsPack::OnAdsButtonPressed() { ShowVideo(kAdPoint); }
std::string AdsPack::coinsText() const { return _coinsText ? _coinsText->text() : ""; }
bool AdsPack::interactable() const { return _button && _button->interactable(); }

// ---- Hint with an advert

std::string HintPopupAds::AdPointOf(AdsReward reward) { return PopupWithAds::AdPointOf(static_cast<AdsRewardType>(reward)); }

void HintPopupAds::OnCreated() {
  UI::HintPopup::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// CheckAds runs first, so the panel and its button are already set when the base class shows the
// hint.
void HintPopupAds::SetHintCurrentAndVisible() {
  CheckAds();
  UI::HintPopup::SetHintCurrentAndVisible();
}

void HintPopupAds::CheckAds() {
  Advertising* ads = AdvertisingOnScene();
  // AdPointOf casts AdsReward to AdsRewardType by number, so the two enums must keep matching
  // values.
  const std::string point = AdPointOf(adsReward);
  // A hint without a bonus never offers a video, whatever the active points hold.
  const bool offered = adsReward != AdsReward::none && ads && ads->IsAdPointActive(point);
  if (_adsPanel) _adsPanel->SetActive(offered);
  // The button follows the loaded video alone; the advert point decides only whether the panel
  // shows.
  if (_adsButton) _adsButton->SetInteractable(ads && ads->IsRewardedLoaded());
}

void HintPopupAds::OnAdsButtonPressed() {
  if (adsReward == AdsReward::none) return;
  // One video a press: the button stays off after it until the hint shows again (CheckAds).
  _presses.StartCallback(
      _adsButton,
      [point = AdPointOf(adsReward)](std::function<void()> done, std::function<void(const std::string&)>) {
        // The point was copied at the press, so a later change of adsReward does not affect it.
        // The request is reported done right after this call, not when the reward arrives.
        ShowVideo(point);
        done();
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
}

bool HintPopupAds::adsPanelShown() const { return _adsPanel && _adsPanel->isActive(); }
bool HintPopupAds::adsButtonInteractable() const { return _adsButton && _adsButton->interactable(); }

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the four components under the names
// that look them up.
[[maybe_unused]] const bool kAdsRewardButtonsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AdsRewardButton>("AdsRewardButton");
  engine::ComponentRegistry::Register<Vorl::AdsRewardIconButton>("AdsRewardIconButton");
  engine::ComponentRegistry::Register<Vorl::AdsPack>("AdsPack");
  engine::ComponentRegistry::Register<Vorl::HintPopupAds>("HintPopupAds");
  return true;
}();
}  // namespace
