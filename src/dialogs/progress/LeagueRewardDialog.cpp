#include "dialogs/progress/LeagueRewardDialog.h"

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/RewardFlights.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/GoodsRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/Profile.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/VipRecords.h"
#include "progress/leagues/LeagueBenefits.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/PrizeViews.h"
#include "progress/leagues/RewardReadOnly.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::BenefitPreviewProviderBase);
VORL_PART_BINDING(Vorl::Widgets::PopupWithArrow);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LeagueRewardDialog, "LeagueRewardsDlg", LeagueRewardDialogView)
VORL_DIALOG_ANSWERS(UI::LeagueRewardDialogKey, LeagueRewardDialog)

namespace {

[[maybe_unused]] const bool kLeagueRewardContentRegistered = [] {
  engine::ComponentRegistry::Register<LeagueRewardDialogContent>("LeagueRewardDialogContent");
  return true;
}();

using LeaguesCommon::Localized;
using LeaguesCommon::TakeOrMake;
using LeaguesCommon::TheConfig;

template <class T>
void ShowComponent(T* part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// The prizes are empty when nothing is won but effects or a pet box.
bool PrizesEmpty(const Basic::Prizes& prizes) { return prizes.isEmpty(); }

bool HasPetBox(const Basic::Prizes& prizes) { return prizes.petBox && prizes.petBox->count > 0; }

uint64_t OwnUserId() {
  PlayerStats* stats = PlayerStats::Current();
  return stats ? stats->profile().userId : 0;
}

}  // namespace

// ---- Model

engine::Routine LeagueRewardDialog::OnShowWith(UI::ProgressStatePtr state, const LeagueRewardParameter* given) {
  _isAutoShow = false;
  _isVorlPassPointsLeagueReward = false;
  _rewardTaken = false;
  _additionalPrizes.reset();
  onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = 0;
  if (given) {
    if (const auto* reward = std::any_cast<Reward>(&given->reward)) _reward = *reward;
    if (const auto* extra = std::any_cast<Basic::Prizes>(&given->additionalPrizes))
      _additionalPrizes = std::make_shared<Basic::Prizes>(*extra);
    else if (const auto* shared = std::any_cast<std::shared_ptr<Basic::Prizes>>(&given->additionalPrizes))
      _additionalPrizes = *shared;
    _isAutoShow = given->isAutoShow;
    _isVorlPassPointsLeagueReward = given->isVorlPassPointsLeagueReward;
    const RewardReadOnly data = RewardReadOnly::Read(_reward);
    const std::string league = _reward.json.text.empty() ? std::string() : std::to_string(data.prevLeagueId);
    _customStatRef = (PrizesEmpty(data.prizes) ? "0_league_" : "1_league_") + league;
    if (given->onHide) _onHideRegistration = onHide.Add(given->onHide);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

std::string LeagueRewardDialog::GetContentKey() {
  const GameConfig* config = TheConfig();
  return config && config->benefitsEnabled() && config->benefitsConfig() ? "leagueBenefit" : "default";
}

std::shared_ptr<LeagueRewardDialogContentParams> LeagueRewardDialog::GetContentParams() const {
  auto params = std::make_shared<LeagueRewardDialogContentParams>();
  params->reward = _reward;
  params->additionalPrizes = _additionalPrizes;
  params->isVorlPassPointsLeagueReward = _isVorlPassPointsLeagueReward;
  return params;
}

void LeagueRewardDialog::GetReward() {
  // One collect a dialog: the reward leaves the pending list with the first.
  if (_rewardTaken) return;
  _rewardTaken = true;
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  if (LeaguesController* leagues = app ? app->leaguesController : nullptr)
    leagues->GetReward(_reward, GetPetFromPetBox(_reward, app), _additionalPrizes.get());
  else Logg::LogError("[LeagueRewardDialog] no leagues controller to collect the reward");
  SendPopupButtonClick("get_reward", GetContentKey() + "_" + _customStatRef);
}

std::function<void()> LeagueRewardDialog::GetPetFromPetBox(const Reward& reward, const DialogsCollaborators* app) {
  if (!HasPetBox(RewardReadOnly::Read(reward).prizes) || !app || !app->petsController) return nullptr;
  // The pets controller asks for the rewarded pets and shows any it names; a failure is logged
  // there. It runs once the server paid, also when the dialog has gone by then.
  return [lifetime = app->lifetime, pets = app->petsController] {
    if (!lifetime.expired()) pets->GetRewardedPets();
  };
}

void LeagueRewardDialog::GoToVorlPassScreen(const std::string& placeFrom) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

void LeagueRewardDialog::GoToRoomScreen() {
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  const UI::IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  if ((!screen || screen->name() != "RoomScreen") && UI::Openers::hasInstance())
    UI::Openers::instance()->OpenRoomScreen(std::any(Room::RoomShowParameter{}), "", "");
  if (auto* view = _view()) view->Hide();
}

// ---- View

void LeagueRewardDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default", "leagueBenefit"});
}

std::string LeagueRewardDialogView::GetContentKey() const { return LeagueRewardDialog::GetContentKey(); }

std::shared_ptr<UI::ADialogContentParams> LeagueRewardDialogView::GetContentParams() const {
  auto* model = dynamic_cast<LeagueRewardDialog*>(this->model());
  return model ? model->GetContentParams() : nullptr;
}

void LeagueRewardDialogView::OnHidePressed() {
  auto* model = dynamic_cast<LeagueRewardDialog*>(this->model());
  // A dialog that opened by itself waits for its button.
  if (model && model->isAutoShow()) return;
  HideClick();
}

// ---- Content

void LeagueRewardDialogContent::OnCreated() { Bind(); }

void LeagueRewardDialogContent::Bind() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  _productSlotPrefab = engine::Prefabs::FindTemplate(root, "_productSlotPrefab");
  _goodsPrefab = engine::Prefabs::FindTemplate(root, "_goodsPrefab");
  _newGiftsPrefab = engine::Prefabs::FindTemplate(root, "_newGiftsPrefab");
  _effectPrefab = engine::Prefabs::FindTemplate(root, "_effectPrefab");
}

void LeagueRewardDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  const auto* params = dynamic_cast<const LeagueRewardDialogContentParams*>(parameters);
  if (!params) return;
  Bind();
  if (LeagueRewardDialog* owner = model()) {
    owner->onHide.RemoveRegistration(_onHideRegistration);
    _onHideRegistration = owner->onHide.Add(UI::WhileAlive(this, [](LeagueRewardDialogContent& self) { self.OnHide(); }));
  }
  _isVorlPassPointsLeagueReward = params->isVorlPassPointsLeagueReward;
  Initialize(params->reward, params->additionalPrizes);
  if (_okButton) _okButton->SetInteractable(true);
}

void LeagueRewardDialogContent::Initialize(const Reward& reward, const std::shared_ptr<Basic::Prizes>& additionPrizes) {
  _rewards = reward;
  _additionPrizes = additionPrizes;
  _productsSlots.clear();
  _prizeIcons.clear();
  _prizeIconUrls.clear();
  const RewardReadOnly data = RewardReadOnly::Read(reward);
  const Basic::Prizes& prizes = data.prizes;
  const bool empty = PrizesEmpty(prizes);
  if (_captionText)
    _captionText->SetText(empty ? Localized("league_completed", "League completed") : Localized("your_reward", "Your reward"));
  if (_cupImage && TheConfig()) _cupImage->Load(TheConfig()->GetLeagueCupImageUrl(data.prevLeagueId), 0.3f);
  if (_cupsCountText) _cupsCountText->SetText(std::to_string(data.lastPlace));
  FillPlaceText(data);
  FillProducts(prizes);
  FillEffects(prizes);
  FillGoods(prizes);
  FillNewGifts(prizes);
  const bool petBox = HasPetBox(prizes) && GameConfig::ModuleEnabled<Config::PetsConfig>();
  LeaguesCommon::Shown(_petBoxPanel, petBox);
  if (petBox && _petBoxImg) _petBoxImg->Load(PetsResourcesProvider::GetPetBoxIconUrl(prizes.petBox->type, PetBoxIconSize::big), 0.3f);
  if (_buttonText) {
    if (empty) _buttonText->SetText(Localized("close", "Close"));
    else if (_isVorlPassPointsLeagueReward)
      _buttonText->SetText(Localized("ostrel_to_vorl_pass_points_title", "Towards Vorl Pass points"));
    else _buttonText->SetText(Localized("take_reward", "Get reward"));
  }
  FillSuccessPanel(data);
  FillBenefitPreview(prizes.benefitId);
  FillAdditionalPrize();
  LeaguesCommon::Shown(_specialRewardsPanel, !prizes.goods.empty() || !prizes.newGifts.empty() || HasPetBox(prizes));
}

void LeagueRewardDialogContent::FillPlaceText(const RewardReadOnly& data) {
  const GameConfig* config = TheConfig();
  if (!_placeRewardText || _rewards.json.text.empty() || !config || config->leaguesConfig.empty()) return;
  const LeagueConfig* league = config->GetLeagueConfig(data.prevLeagueId);
  const std::string name = league ? league->namePrepositionalCase : std::string();
  // The league's name comes from the options: a value, shown as typed.
  if (!PrizesEmpty(data.prizes)) {
    _placeRewardText->SetMarkup(engine::Markup::Format(
        Localized("get_reward_for_in", "You get reward for {amount} place in {league} league"),
        {{"{amount}", std::to_string(data.lastPlace)}, {"{league}", name}}));
    return;
  }
  const int32_t minPoints = league ? league->minPoints : 0;
  const int32_t maxRewardPlace = league ? league->maxRewardPlace : 3;
  int32_t score = 0;
  const uint64_t own = OwnUserId();
  for (const RewardUser& user : data.users)
    if (user.profile && user.profile->userId == own) {
      score = user.score;
      break;
    }
  if (score < minPoints) {
    _placeRewardText->SetMarkup(engine::Markup::Format(
        Localized("get_league_reward_not_pass",
                  "Unfortunately, you did not score a passing score :heart:{amount}.\n\nNext time give gifts, vorl and you will "
                  "necessarily take prize-winning place"),
        {{"{amount}", std::to_string(minPoints)}}));
  } else {
    _placeRewardText->SetMarkup(engine::Markup::Format(
        Localized("get_league_reward_low_place_improve",
                  "You took an honorable {amount} place in {league}. To receive the reward, take place from 1 to "
                  "{maxRewardPlace}.\n\nGive more gifts and definitely win!"),
        {{"{amount}", std::to_string(data.lastPlace)}, {"{league}", name}, {"{maxRewardPlace}", std::to_string(maxRewardPlace)}}));
  }
}

void LeagueRewardDialogContent::FillProducts(const Basic::Prizes& prizes) {
  if (PrizesEmpty(prizes)) {
    LeaguesCommon::Shown(_productsPanel, false);
    return;
  }
  LeaguesCommon::Shown(_productsPanel, true);
  _productsSlots = FillProductRewardSlots(_productsContainer, _productSlotPrefab, prizes.products);
}

void LeagueRewardDialogContent::FillEffects(const Basic::Prizes& prizes) {
  EffectsList effects = prizes.effects;
  std::vector<EffectItem> all = effects.allEffects();
  if (all.empty() || !_effectPrefab || !_effectContainer) {
    LeaguesCommon::Shown(_effectsBlock, false);
    return;
  }
  LeaguesCommon::Shown(_effectsBlock, true);
  const GameConfig* config = TheConfig();
  for (EffectItem& effect : all) {
    engine::SceneObject* made = engine::Instantiate(_effectPrefab, _effectContainer);
    auto* icon = made ? made->FindComponent<LeagueRewardEffect>() : nullptr;
    if (!icon) continue;
    if (config && config->effects) effect.rarity = config->effects->GetEffectRarity(effect);
    icon->Initialize(effect);
    _effectsIcons.push_back(icon);
  }
}

void LeagueRewardDialogContent::FillGoods(const Basic::Prizes& prizes) {
  if (prizes.goods.empty()) {
    LeaguesCommon::Shown(_goodsPanel, false);
    return;
  }
  LeaguesCommon::Shown(_goodsPanel, true);
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_goodsContainer);
  for (const EstimatedGood& good : prizes.goods) {
    engine::SceneObject* cell = TakeOrMake(spare, _goodsPrefab, _goodsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    const std::string url = PrizeTexts::GoodImageUrl(good);
    icon->Initialize("", url, "", "", Widgets::FrameRarityData::GetRarityOfGood(&good));
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void LeagueRewardDialogContent::FillNewGifts(const Basic::Prizes& prizes) {
  if (prizes.newGifts.empty()) {
    LeaguesCommon::Shown(_newGiftsPanel, false);
    return;
  }
  LeaguesCommon::Shown(_newGiftsPanel, true);
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<PrizeIcon>(_newGiftsContainer);
  for (int32_t gift : prizes.newGifts) {
    engine::SceneObject* cell = TakeOrMake(spare, _newGiftsPrefab, _newGiftsContainer);
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    const std::string url = Config::Gifts::GetGiftImageUrl(std::to_string(gift));
    icon->Initialize("", url, "", "", 0);
    _prizeIcons.push_back(icon);
    _prizeIconUrls.push_back(url);
  }
}

void LeagueRewardDialogContent::FillSuccessPanel(const RewardReadOnly& data) {
  const GameConfig* config = TheConfig();
  PlayerStats* stats = PlayerStats::Current();
  const bool show = config && config->superVipEnabled && config->superVipConfig && !(stats && stats->isSuperVip()) &&
                    data.lastPlace != 1 && !GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>();
  LeaguesCommon::Shown(_successPanel, show);
  if (show && _successText)
    _successText->SetMarkup(engine::Markup::Format(
        Localized("ostrel_super_vip_success", "Players with diamond status win the league by <b>{percent}% more </b>"),
        {{"{percent}", std::to_string(config->superVipConfig->successPercent)}}));
}

void LeagueRewardDialogContent::FillAdditionalPrize() {
  if (!_additionalPrizePanel) return;
  const EstimatedGood* good = _additionPrizes && !_additionPrizes->goods.empty() ? &_additionPrizes->goods.front() : nullptr;
  LeaguesCommon::Shown(_additionalPrizePanel, good != nullptr);
  if (!good) return;
  if (auto* panel = _additionalPrizePanel->FindComponent<AdditionalPrizePanel>())
    panel->Initialize(PrizeTexts::GoodImageUrl(*good), Widgets::FrameRarityData::GetRarityOfGood(good));
}

void LeagueRewardDialogContent::OnGetRewardPressed() {
  if (_okButton && !_okButton->interactable()) return;
  LeagueRewardDialog* owner = model();
  if (!owner) return;
  // The coins shown wait for the flying ones rather than jump to the booked balance.
  HoldShownCoinsForFlight(RewardReadOnly::Read(_rewards).prizes.products);
  owner->GetReward();
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if ((_productsSlots.empty() && _prizeIcons.empty()) || !animator) {
    Hide();
    return;
  }
  ShowRewardInterstitial(owner->links());
  if (_okButton) _okButton->SetInteractable(false);
  for (ProductRewardSlot* slot : _productsSlots)
    animator->Animate(slot->productType(), engine::RectTransform::Of(slot->sceneObject()), slot->count(), nullptr, "", true);
  for (LeagueRewardEffect* icon : _effectsIcons) {
    const GameConfig* config = TheConfig();
    if (!config || !config->effects) break;
    animator->Animate(config->effects->GetEffectImgUrl(icon->effect()), "all", icon->imageRect(), 1, nullptr);
  }
  for (size_t i = 0; i < _prizeIcons.size(); ++i)
    animator->Animate(_prizeIconUrls[i], "all", engine::RectTransform::Of(_prizeIcons[i]->sceneObject()), 1, nullptr);
  _flyRoutine = animator->Flush(nullptr, UI::WhileAlive(this, [](LeagueRewardDialogContent& self) { self.OnAnimationCompleted(); }));
}

void LeagueRewardDialogContent::OnAnimationCompleted() {
  _flyRoutine = {};
  if (IsNeedShowVorlPassPanel()) return;
  engine::Routines::Stop(_closeRoutine);
  _closeRoutine = engine::Routines::Start(this, CloseAfterDelay());
}

engine::Routine LeagueRewardDialogContent::CloseAfterDelay() {
  co_await engine::WaitSeconds(kCloseDelaySeconds);
  if (_additionPrizes) {
    if (LeagueRewardDialog* owner = model()) owner->GoToRoomScreen();
  } else {
    Hide();
  }
}

bool LeagueRewardDialogContent::IsNeedShowVorlPassPanel() {
  const GameConfig* config = TheConfig();
  const auto pass = config ? config->vorlPassConfig() : nullptr;
  const bool show = config && config->vorlPassEnabled() && pass && pass->seasonInfo && pass->seasonInfo->hasReward && !_additionPrizes;
  LeaguesCommon::Shown(_vorlPassPanel, show);
  LeaguesCommon::Shown(_bottomPanel, !show);
  return show;
}

void LeagueRewardDialogContent::OnEffectsInfoPressed() {
  if (!_effectsHelpPopup) return;
  _effectsHelpPopup->sceneObject()->SetActive(true);
  engine::RectTransform* target = _effectsHelpTarget ? engine::RectTransform::Of(_effectsHelpTarget) : nullptr;
  _effectsHelpPopup->Show(target ? Utils::Extensions::GetScreenRect(target) : engine::Rect{}, false);
}

void LeagueRewardDialogContent::FillBenefitPreview(BenefitType benefitId) {
  if (!_benefitPreviewProvider) return;
  const GameConfig* config = TheConfig();
  const auto benefits = config ? config->benefitsConfig() : nullptr;
  const Config::VipBenefit* benefit = nullptr;
  if (benefits && benefitId != BenefitType::none)
    for (const Config::VipBenefit& candidate : benefits->benefits)
      if (candidate.type == benefitId) {
        benefit = &candidate;
        break;
      }
  _benefitPreviewProvider->sceneObject()->SetActive(benefit != nullptr);
  if (!benefit) return;
  bool interrupted = false;
  _benefitPreviewProvider->ShowPreview(BenefitPreviewProviderParameters(benefit->reward, benefit->type), interrupted);
}

void LeagueRewardDialogContent::OnSuccessButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromLeagueReward", "");
  Hide();
}

void LeagueRewardDialogContent::OnVorlPassButtonPressed() {
  if (LeagueRewardDialog* owner = model()) owner->GoToVorlPassScreen("from_league_reward_dialog");
  Hide();
}

void LeagueRewardDialogContent::OnHide() {
  engine::Routines::Stop(_flyRoutine);
  _flyRoutine = {};
  if (LeagueRewardDialog* owner = model()) owner->onHide.RemoveRegistration(_onHideRegistration);
  _onHideRegistration = 0;
}

void LeagueRewardDialogContent::OnDestroying() {
  engine::Routines::Stop(_flyRoutine);
  engine::Routines::Stop(_closeRoutine);
  if (LeagueRewardDialog* owner = model()) owner->onHide.RemoveRegistration(_onHideRegistration);
  UI::ADialogContentOf<LeagueRewardDialog>::OnDestroying();
}

}  // namespace Vorl::FeatureDialogs

// ---- Gallery

namespace Vorl::FeatureDialogs {
namespace {
std::any LeagueRewardSample(const char* json) {
  LeagueRewardParameter parameter;
  Reward reward;
  reward.json.text = json;
  parameter.reward = std::any(reward);
  return std::any(parameter);
}
}  // namespace

// Second place in league 3: coins and kicks.
VORL_GALLERY_SAMPLE(LeagueRewardDialog, "with_prizes", [] {
  return LeagueRewardSample(R"({"prevLeagueId":3,"lastPlace":2,"isPassingScore":true,
      "prizes":{"products":[{"productId":1,"count":1500},{"productId":4,"count":3}]}})");
})
// A passing score without a prize place.
VORL_GALLERY_SAMPLE(LeagueRewardDialog, "no_prize", [] {
  return LeagueRewardSample(R"({"prevLeagueId":3,"lastPlace":9,"isPassingScore":true,
      "users":[{"profile":{"userId":4242},"score":900}]})");
})
// First place while the league benefits are on: the tour's benefit, a coloured name, on the player.
VORL_GALLERY_SAMPLE(LeagueRewardDialog, "league_benefit", [] {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"user_benefits", true,
                           {R"({"benefits":[{"type":6,"isActive":true,"reward":{"nonPrizeReward":{"id":"league_name",
                               "nameColorGradient":{"topColorCode":"#ffd23c","bottomColorCode":"#ff7a1a"}}}}]})"}}});
  return LeagueRewardSample(R"({"prevLeagueId":3,"lastPlace":1,"isPassingScore":true,
      "prizes":{"products":[{"productId":1,"count":2500}],"benefitId":6}})");
})

}  // namespace Vorl::FeatureDialogs
