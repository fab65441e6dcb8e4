/*
 * Fills the reward dialog in one pass: Initialize finds the pack widgets, keeps the purchase
 * callbacks, sets up either the level or the premium panel, then builds a preview page for each
 * prize. A buy press goes from the pack widget through PurchaseLevel or PurchasePremium to
 * Purchase, which runs the kept callback as a request of the dialog's view; success hides the
 * dialog, failure is logged. Sale flags, season picture and promo info come from the shared pass
 * config, which may be absent. Callbacks given to widgets hold the content weakly, because an
 * answer can come after the dialog is gone.
 */
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"

#include "net/records/RewardRecords.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassPacks.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "ui/framework/DeclaredPartsBinding.h"

// These are the types behind the header's VORL_DECLARED_OPTIONAL_PART members; the
// engine::SceneObject parts use VORL_OPTIONAL_PART and have no line here.
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::VorlPassAdvantagePanel);
VORL_PART_BINDING(Vorl::Widgets::HorizontalPager);
VORL_PART_BINDING(Vorl::Widgets::VorlPassPopupInfo);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

// An element's index counts inside its own source list, not across the pages. Two goods, a
// Backgrounds and then a MessageFrame, with three products give background 0, chatMessageFrame 1,
// product 0, 1, 2.
std::vector<VorlPassTypeElement> VorlPassLevelsRewardDialogContent::GetPrizeTypes(const PrizesBasic& prizes) {
  std::vector<VorlPassTypeElement> types;
  auto add = [&types](VorlPassPrizeType type, size_t count) {
    for (size_t i = 0; i < count; ++i) types.push_back({type, static_cast<int>(i)});
  };
  for (size_t i = 0; i < prizes.goods.size(); ++i) {
    // A good of a type without a case below keeps this plain kind, so it still gets a page.
    VorlPassPrizeType type = VorlPassPrizeType::good;
    switch (prizes.goods[i].type) {
      case Artifact::Type::Backgrounds: type = VorlPassPrizeType::background; break;
      case Artifact::Type::MessageFrame: type = VorlPassPrizeType::chatMessageFrame; break;
      case Artifact::Type::AnimatedBackground: type = VorlPassPrizeType::animatedBackground; break;
      case Artifact::Type::RoomBackground: type = VorlPassPrizeType::roomBackground; break;
      default: break;
    }
    // The index is the position in prizes.goods whatever the page kind, so a lone message frame in
    // third place gets index 2, not 0.
    types.push_back({type, static_cast<int>(i)});
  }
  const EffectsList& effects = prizes.effects;
  // The four effect lists share one run of indexes: two enter effects and one choose effect give
  // effect pages 0, 1 and 2.
  add(VorlPassPrizeType::effect, effects.roomEnterEffects.size() + effects.roomExitEffects.size() + effects.moveToCenterEffects.size() +
                                     effects.playerChooseEffects.size());
  add(VorlPassPrizeType::product, prizes.products.size());
  add(VorlPassPrizeType::sticker, prizes.messageStickers.size());
  add(VorlPassPrizeType::bottle, prizes.bottles.size());
  // A pet box gets a single page however many it counts, and none for a count of zero; the
  // emoticon below follows the same rule.
  if (prizes.petBox && prizes.petBox->count > 0) types.push_back({VorlPassPrizeType::petBox, 0});
  if (prizes.emoticon && *prizes.emoticon > 0) types.push_back({VorlPassPrizeType::emoticon, 0});
  return types;
}

namespace {

// Looked up afresh at each use and not kept; the result can be null, so callers test it before
// reading.
std::shared_ptr<Config::VorlPassConfig> PassRecord() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

// Pack widget i shows pack i: the widgets beyond the list hide, packs beyond the widgets are left
// out with a log. Returns how many are shown.
template <class Widget>
size_t ShowPackWidgets(const std::vector<Widget*>& widgets, size_t packs, const char* kind) {
  // With 4 packs and 3 widgets this logs the mismatch and the first 3 packs are shown.
  if (packs > widgets.size())
    Logg::LogError(std::string("[VorlPassLevelsRewardDialogContent] ") + std::to_string(packs) + " " + kind + " packs configured, " +
                   std::to_string(widgets.size()) + " shown");
  const size_t shown = std::min(packs, widgets.size());
  // Sets both states, so a widget hidden by an earlier, shorter list comes back when a longer one
  // arrives.
  for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->sceneObject()->SetActive(i < shown);
  return shown;
}

// Runs during static initialization to register the component under its name; the constant itself
// is never read, hence maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassLevelsRewardDialogContent>("VorlPassLevelsRewardDialogContent");
  return true;
}();

}  // namespace

void VorlPassLevelsRewardDialogContent::BindParts() {
  // Both OnCreated and Initialize call this; whichever comes first binds, and the other call does
  // nothing.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _rewardViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_rewardViewPrefab");
}

// Runs on each Initialize. The order in which the search returns the widgets decides which pack
// each one shows.
void VorlPassLevelsRewardDialogContent::FindPacks() {
  // The pack widgets' components exist once the whole content is made, after its own creation.
  _levelPacks.clear();
  _premiumPacks.clear();
  if (_levelPanel) _levelPanel->FindComponentsInChildren<VorlPassLevelsPack>(_levelPacks, true);
  if (_premiumPanel) _premiumPanel->FindComponentsInChildren<VorlPassPack>(_premiumPacks, true);
  // BindParts looks for the template only once, so a lookup that found nothing then is repeated
  // here.
  if (!_rewardViewPrefab) _rewardViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_rewardViewPrefab");
}

bool VorlPassLevelsRewardDialogContent::levelPanelShown() const { return _levelPanel && _levelPanel->isActive(); }
bool VorlPassLevelsRewardDialogContent::premiumPanelShown() const { return _premiumPanel && _premiumPanel->isActive(); }

// Parameters of another type, or null, end the setup after binding: panels, callbacks and pages
// stay as they were.
void VorlPassLevelsRewardDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  BindParts();
  FindPacks();
  const auto* params = dynamic_cast<const VorlPassLevelsRewardDialogContentParams*>(parameters);
  if (!params) return;
  _onPurchasePremiumPack = params->onPurchasePremiumPack;
  _onPurchaseLevelPack = params->onPurchaseLevelPack;
  // Has to be set before InitPrizePanel below, which hands it to each page it makes.
  _stickers = params->messageStickers;
  const bool premium = params->innerType == VorlPassPreviewDialogType::premium;
  // Only the pack list of the chosen mode is read; the other one is ignored even if filled.
  if (premium) InitializePremiumMode(params->premiumPacks, params->expType);
  else InitializeLevelMode(params->levelPacks, params->rewardLevel);
  // A missing reward passes null prizes, which still clears the pages of an earlier setup.
  InitPrizePanel(params->reward ? params->reward->prizes : nullptr, params->onEmoticonAnimationPlayed);
}

// Level 12 turns the fallback title into "Reach 12 to claim a prize". The sale flag read here
// reaches every level pack and also picks the description text.
void VorlPassLevelsRewardDialogContent::InitializeLevelMode(const std::vector<Payments::VorlPassLevelsPackData>& levelPacks, int32_t level) {
  UI::Dialogs::SetShown(_levelPanel, true);
  UI::Dialogs::SetShown(_premiumPanel, false);
  if (_titleText)
    _titleText->SetText(Utils::TextUtils::ReplaceAll(
        UI::Dialogs::Loc("ostrel_vorlpass_levels_reward_promo_title", "Reach {amount} to claim a prize"), "{amount}", std::to_string(level)));
  const auto record = PassRecord();
  const bool sale = record && record->saleInfo && record->saleInfo->isLevelsSaleEnabled;
  const size_t shown = ShowPackWidgets(_levelPacks, levelPacks.size(), "level");
  auto self = weak<VorlPassLevelsRewardDialogContent>();
  for (size_t i = 0; i < shown; ++i) {
    VorlPassLevelsPack* widget = _levelPacks[i];
    widget->Initialize(
        levelPacks[i],
        [self, widget](const Config::VorlPassLevelsPackInfo& pack) {
          // The widget pointer is touched only after the weak handle proves the content is still
          // there.
          if (auto* content = self.get()) content->PurchaseLevel(pack, widget->buyButton());
        },
        sale);
  }
  if (_levelsDescriptionText)
    _levelsDescriptionText->SetText(sale ? UI::Dialogs::Loc("ostrel_vorlpass_sale_levels_description", "One-time unique promotion!")
                                         : UI::Dialogs::Loc("ostrel_vorlpass_levels_reward_promo_prize", "Or get a prize right now"));
  if (_vorlPassAdvantagePanelLevels)
    _vorlPassAdvantagePanelLevels->Setup([self](engine::RectTransform* rect, int levels) {
      if (auto* content = self.get()) content->InfoPressed(rect, levels);
    });
}

void VorlPassLevelsRewardDialogContent::InitializePremiumMode(const std::vector<Payments::VorlPassPackData>& premiumPacks,
                                                              Config::VorlPassDialogsType expType) {
  UI::Dialogs::SetShown(_levelPanel, false);
  UI::Dialogs::SetShown(_premiumPanel, true);
  const auto record = PassRecord();
  if (_seasonImage && record && record->seasonInfo) {
    const auto& images = record->seasonInfo->interfaceImage;
    // Interface images are optional: without them the load still runs, with an empty picture name
    // given to SeasonPictureUrl.
    _seasonImage->Load(SeasonPictureUrl(*record->seasonInfo, images ? images->promoPopupMedium : std::string()), 0.3f);
  }
  const bool sale = record && record->saleInfo && record->saleInfo->isPremiumSaleEnabled;
  const size_t shown = ShowPackWidgets(_premiumPacks, premiumPacks.size(), "premium");
  auto self = weak<VorlPassLevelsRewardDialogContent>();
  for (size_t i = 0; i < shown; ++i) {
    VorlPassPack* widget = _premiumPacks[i];
    // The last argument hides the pack's info button, which happens only for the itertion51 dialog
    // type.
    widget->Initialize(
        premiumPacks[i],
        [self, widget](const Config::VorlPassPremiumPackInfo& pack) {
          if (auto* content = self.get()) content->PurchasePremium(pack, widget->buyButton());
        },
        [self](engine::RectTransform* rect, int levels) {
          if (auto* content = self.get()) content->InfoPressed(rect, levels);
        },
        sale, expType == Config::VorlPassDialogsType::itertion51);
  }
  // Follows the premium sale switch alone, not the discounts of the single packs.
  UI::Dialogs::SetShown(_saleSticker, sale);
  if (_vorlPassAdvantagePanelPremium)
    _vorlPassAdvantagePanelPremium->Setup([self](engine::RectTransform* rect, int levels) {
      if (auto* content = self.get()) content->InfoPressed(rect, levels);
    });
}

void VorlPassLevelsRewardDialogContent::InitPrizePanel(const std::shared_ptr<PrizesBasic>& prizes,
                                                       EmoticonAnimationLoad onEmoticonAnimationPlayed) {
  // Old pages go before the checks below, so a call with null prizes leaves the panel empty
  // instead of showing the previous reward.
  for (VorlPassRewardPreviewView* page : _prizePages) engine::SceneObject::Destroy(page->sceneObject());
  _prizePages.clear();
  // The pages are the pager's moving content unless the template puts them elsewhere.
  engine::SceneObject* container = _rewardContainer ? _rewardContainer : (_rewardPager ? _rewardPager->sceneObject() : nullptr);
  if (!prizes || !_rewardViewPrefab || !container) return;
  for (const VorlPassTypeElement& element : GetPrizeTypes(*prizes)) {
    engine::SceneObject* made = engine::Instantiate(_rewardViewPrefab, container);
    auto* page = made ? made->FindComponentInChildren<VorlPassRewardPreviewView>(true) : nullptr;
    if (!page) break;
    made->SetActive(true);
    // The catalogue goes in ahead of Setup, since a sticker page looks its sticker up there.
    page->SetStickers(_stickers);
    page->Setup(element.type, prizes, onEmoticonAnimationPlayed, element.index);
    _prizePages.push_back(page);
  }
  // Without a pager the pages simply stay in the reward container.
  if (!_rewardPager) return;
  // All pages are in the container by now, so one layout covers them; clipping and the button for
  // page 0 come after it.
  _rewardPager->UpdatePagesLayout();
  _rewardPager->UpdateClipping();
  _rewardPager->UpdateButtonExternally(0);
}

// Shared path of both pack kinds. Without a view or a purchase nothing starts; otherwise the
// request remains open until the purchase calls one of its two callbacks.
void VorlPassLevelsRewardDialogContent::Purchase(engine::UiControl* button, VorlPassPackPurchase purchase) {
  UI::IDialogView* view = _view();
  if (!view || !purchase) return;
  auto self = weak<VorlPassLevelsRewardDialogContent>();
  view->StartCallbackRequest(button, [self, purchase](auto done, auto failed) {
    purchase(
        [self, done] {
          // The request ends first, since PurchasePackSuccess hides the dialog, and it ends even
          // when the content is already gone.
          done();
          if (auto* content = self.get()) content->PurchasePackSuccess();
        },
        [self, failed](const std::string& error) {
          failed(error);
          if (auto* content = self.get()) content->PurchasePackFailed(error);
        });
  });
}

void VorlPassLevelsRewardDialogContent::PurchasePremium(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button) {
  if (!_onPurchasePremiumPack) return;
  // The lambda below owns copies of the callback and the pack, so it needs nothing from this
  // object once the purchase is running.
  auto buy = _onPurchasePremiumPack;
  // Fixes the pack argument, turning the three-argument callback into the two-argument form that
  // Purchase takes.
  Purchase(button, [buy, pack](auto onSuccess, auto onFailed) { buy(pack, std::move(onSuccess), std::move(onFailed)); });
}

void VorlPassLevelsRewardDialogContent::PurchaseLevel(const Config::VorlPassLevelsPackInfo& pack, engine::UiControl* button) {
  if (!_onPurchaseLevelPack) return;
  auto buy = _onPurchaseLevelPack;
  Purchase(button, [buy, pack](auto onSuccess, auto onFailed) { buy(pack, std::move(onSuccess), std::move(onFailed)); });
}

// Reached from the advantage panels and from the premium packs' info buttons. Without a popup or
// promo info the press does nothing.
void VorlPassLevelsRewardDialogContent::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  const auto record = PassRecord();
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  // A null transform gives an empty rectangle, so the popup still opens, without a place to point
  // at.
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount, true,
                   nullptr);
}

void VorlPassLevelsRewardDialogContent::PurchasePackSuccess() {
  Logg::Log("PurchasePackSuccess");
  Hide();
}

// The dialog stays open after a failure, so the player can press a pack again.
void VorlPassLevelsRewardDialogContent::PurchasePackFailed(const std::string& error) { Logg::LogError("PurchasePackFailed:" + error); }

}  // namespace Vorl
