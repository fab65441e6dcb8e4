/*
 * Carries the pass reward dialog from opening to purchase. Opening stores the reward, or a preview
 * that also brings its own packs, and fails when neither is given. The view then asks the model
 * for the experiment's content key and for one parameter object holding the reward, the packs and
 * the callbacks. Purchases and emoticon loads started on the page come back through those
 * callbacks, which hold the model weakly, and go on to the pass controller or the emoticon loader.
 * Two gallery samples at the end feed the same path with fixed data.
 */
#include "dialogs/progress/VorlPassLevelsRewardDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/VorlPassDialogPacks.h"
#include "dialogs/shop/ContentVariations.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"
#include "ui/framework/EmoticonAnimations.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VorlPassLevelsRewardDialog, "VorlPassLevelsRewardDlg", VorlPassLevelsRewardDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassLevelsRewardDialogKey, VorlPassLevelsRewardDialog)

VorlPassController* VorlPassLevelsRewardDialog::controller() const {
  // Looked up afresh on each call rather than kept, and null without the collaborators or their
  // controller, so each caller here has its own answer for null.
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->vorlPassController : nullptr;
}

engine::Routine VorlPassLevelsRewardDialog::OnShowWith(UI::ProgressStatePtr state, const VorlPassLevelsRewardDialogParameters* given) {
  // Both are cleared first, so a second opening can't show the previous reward or keep selling a
  // preview's packs.
  _preview.reset();
  _showParams.reset();
  // A preview fills both fields, while plain parameters fill only _showParams. An empty _preview
  // is what later tells PremiumPacks and LevelPacks that there is no fixed list to pass on.
  if (const auto* preview = given ? std::get_if<VorlPassLevelsRewardPreview>(given) : nullptr) {
    _preview = *preview;
    _showParams = preview->parameters;
  } else if (const auto* shown = given ? std::get_if<ShowParameters>(given) : nullptr) {
    _showParams = *shown;
  }
  // Reached when the dialog is opened with no parameters at all. The state is failed and the
  // routine ends before the base show runs, so GetContentParams is not left to build a page
  // without a reward.
  if (!_showParams) {
    Logg::LogError("[VorlPassLevelsRewardDialog] opened without the reward it shows");
    state->OnFailed("no reward to show");
    co_return;
  }
  // Set before the base show is awaited and rewritten on every opening, so a value from an earlier
  // experiment type does not linger.
  _customStatPlc = GetCurrentExpVariantType() == Config::VorlPassDialogsType::itertion51 ? "VorlPassLevelsRewardDialog51TargetPromo" : "";
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

Config::VorlPassDialogsType VorlPassLevelsRewardDialog::GetCurrentExpVariantType() const {
  VorlPassController* c = controller();
  // Without a controller the type is standard, which GetCurrentExpVariant turns into "default", so
  // the dialog still has content to show.
  return c ? c->GetDialogTypeByExperiment() : Config::VorlPassDialogsType::standard;
}

std::string VorlPassLevelsRewardDialog::GetCurrentExpVariant() const {
  // The strings are content keys and must match the names listed in BindTemplateParts. A type
  // outside these two gives an empty key, which is not among those names.
  switch (GetCurrentExpVariantType()) {
    case Config::VorlPassDialogsType::standard: return "default";
    case Config::VorlPassDialogsType::itertion51: return "iteration51";
    default: return {};
  }
}

std::vector<Payments::VorlPassPackData> VorlPassLevelsRewardDialog::PremiumPacks() const {
  // The pointer leads into _preview and is good only until the next opening resets it; it is meant
  // for use within this call.
  return PremiumPacksOf(_preview ? &_preview->premium : nullptr, controller());
}

std::vector<Payments::VorlPassLevelsPackData> VorlPassLevelsRewardDialog::LevelPacks() const {
  return LevelPacksOf(_preview ? &_preview->levels : nullptr, controller());
}

// Both are for the player: the reward dialog sells no gifts.
void VorlPassLevelsRewardDialog::PurchasePremiumPack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                                     std::function<void(const std::string&)> onFailed) {
  // A missing controller is reported through onFailed, so the page that waits for an answer gets
  // one; onSuccess is not called then. With a controller both callbacks are moved into the
  // purchase and must not be used here afterwards.
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPass(pack, std::move(onSuccess), std::move(onFailed), statsName(), 0);
}

void VorlPassLevelsRewardDialog::PurchaseLevelPack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                                                   std::function<void(const std::string&)> onFailed) {
  // Same contract as PurchasePremiumPack: exactly one path is taken, either the failure text or
  // the handover of both callbacks to the controller.
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPassLevels(pack, std::move(onSuccess), std::move(onFailed), statsName(), 0);
}

void VorlPassLevelsRewardDialog::LoadEmoticonAnimationData(int32_t emoticonId,
                                                           std::function<void(std::shared_ptr<const Widgets::EmoticonDataAsset>)> onLoaded) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  // An empty onLoaded stops here too, since a load whose result nobody takes would be wasted.
  if (!app || !app->emoticonAnimations || !onLoaded) return;
  app->emoticonAnimations->LoadEmoticonAnimationData(emoticonId, std::move(onLoaded));
}

const UI::IMessageStickers* VorlPassLevelsRewardDialog::MessageStickers() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->messageStickers : nullptr;
}

void VorlPassLevelsRewardDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  // These names pair the template's variations with the keys from GetCurrentExpVariant. A further
  // variant has to be added in both places.
  variations = ContentVariationsOf(sceneObject(), {"default", "iteration51"});
}

std::string VorlPassLevelsRewardDialogView::GetContentKey() const {
  VorlPassLevelsRewardDialog* model = _model();
  // "default" stands in only for a missing model. A model's own key is passed on as it is, even
  // when empty.
  return model ? model->GetCurrentExpVariant() : std::string("default");
}

std::shared_ptr<UI::ADialogContentParams> VorlPassLevelsRewardDialogView::GetContentParams() const {
  VorlPassLevelsRewardDialog* model = _model();
  // Null means there is nothing to fill the content with: the model is gone or was never given a
  // reward.
  if (!model || !model->showParams()) return nullptr;
  auto params = std::make_shared<VorlPassLevelsRewardDialogContentParams>();
  const auto& shown = *model->showParams();
  params->expType = model->GetCurrentExpVariantType();
  // Only 1 means premium; every other number, 0 included, falls to levels.
  params->innerType = shown.innerType == 1 ? VorlPassPreviewDialogType::premium : VorlPassPreviewDialogType::levels;
  params->rewardLevel = shown.rewardLevel;
  params->reward = shown.reward;
  // The packs are read once, here. A later change in the controller's offers does not reach
  // parameters that were already built.
  params->premiumPacks = model->PremiumPacks();
  params->levelPacks = model->LevelPacks();
  // The callbacks are stored in the content's parameters, so a strong pointer would keep the
  // dialog alive for as long as they exist. The weak pointer is of the base type, hence the cast
  // back in each callback.
  std::weak_ptr<UI::IDialogViewModel> weakModel = model->weak_from_this();
  params->onPurchasePremiumPack = [weakModel](const Config::VorlPassPremiumPackInfo& pack, std::function<void()> done,
                                              std::function<void(const std::string&)> failed) {
    // The locked pointer must stay in scope during the call: it keeps the dialog alive until the
    // purchase has been handed over. If the dialog has gone, the page hears it through failed.
    auto held = weakModel.lock();
    if (auto* dialog = dynamic_cast<VorlPassLevelsRewardDialog*>(held.get())) dialog->PurchasePremiumPack(pack, done, failed);
    else if (failed) failed("The dialog is gone");
  };
  params->onPurchaseLevelPack = [weakModel](const Config::VorlPassLevelsPackInfo& pack, std::function<void()> done,
                                            std::function<void(const std::string&)> failed) {
    auto held = weakModel.lock();
    if (auto* dialog = dynamic_cast<VorlPassLevelsRewardDialog*>(held.get())) dialog->PurchaseLevelPack(pack, done, failed);
    else if (failed) failed("The dialog is gone");
  };
  // The page asks through the dialog, which may be gone by the time the data is there.
  params->onEmoticonAnimationPlayed = [weakModel](int32_t emoticonId, EmoticonAnimationPlay play) {
    auto held = weakModel.lock();
    if (auto* dialog = dynamic_cast<VorlPassLevelsRewardDialog*>(held.get())) dialog->LoadEmoticonAnimationData(emoticonId, std::move(play));
  };
  // A borrowed pointer, possibly null; neither the dialog nor the parameters own the catalogue.
  params->messageStickers = model->MessageStickers();
  return params;
}

namespace {

// Both samples carry premium and level packs alike. Only innerType differs, so it alone decides
// which way to the reward the picture shows.
VorlPassLevelsRewardPreview RewardPreview(int innerType) {
  VorlPassLevelsRewardPreview preview;
  preview.parameters.rewardLevel = 12;
  preview.parameters.innerType = innerType;
  auto reward = std::make_shared<Config::VorlPassLevelReward>();
  reward->prizes = std::make_shared<PrizesBasic>();
  // One page of each kind the pass gives most: a frame, a room background, coins, a sticker and
  // a pet box.
  ExpiredGood frame;
  frame.id = "12";
  frame.type = Artifact::Type::Frames;
  ExpiredGood room;
  room.id = "3";
  room.type = Artifact::Type::RoomBackground;
  reward->prizes->goods = {frame, room};
  reward->prizes->products = {ProductBasic{150, ProductType::Coins}};
  reward->prizes->messageStickers = {7};
  reward->prizes->petBox->type = 1;
  reward->prizes->petBox->count = 1;
  preview.parameters.reward = reward;
  Payments::VorlPassPackData premium;
  premium.pack.sku = "vorl_pass_premium";
  premium.storeMetadata.localizedPriceString = "4.99 €";
  premium.storeMetadata.localizedPrice = 4.99;
  preview.premium = {premium};
  // Gives two offers: 5 levels at 2.99 without the hit mark, and 10 levels at 4.99 with it. The
  // price text and the number are set separately and have to be kept in step.
  for (int count : {5, 10}) {
    Payments::VorlPassLevelsPackData levels;
    levels.pack.count = count;
    levels.pack.isHit = count == 10;
    levels.storeMetadata.localizedPriceString = count == 5 ? "2.99 €" : "4.99 €";
    levels.storeMetadata.localizedPrice = count == 5 ? 2.99 : 4.99;
    preview.levels.push_back(levels);
  }
  return preview;
}

}  // namespace

// The argument is the innerType that GetContentParams reads: 1 gives the premium content, the 0 of
// the next sample gives levels.
VORL_GALLERY_SAMPLE(VorlPassLevelsRewardDialog, "premium", [] { return std::any(RewardPreview(1)); })
VORL_GALLERY_SAMPLE(VorlPassLevelsRewardDialog, "levels", [] { return std::any(RewardPreview(0)); })

}  // namespace Vorl::FeatureDialogs
