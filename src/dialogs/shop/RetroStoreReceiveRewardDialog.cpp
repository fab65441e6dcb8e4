/*
 * Presents the prizes of a bought retro store box as a timed reveal and adds them to the player's
 * granted prizes at most once per set of parameters. Filling the view builds the prize item under
 * an inactive placeholder and starts Reveal, which drives the chest and shine routines on the
 * shared host. The receive button and the dialog's hide both lead to MirrorPrizes, where one flag
 * stops a second addition. Code that runs after a wait reaches the view only through a weak
 * handle, since the host may outlast it.
 */
#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/PrizeItemView.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::SkeletonAnimation);
VORL_PART_BINDING(::RemoteRawImage);

VORL_DIALOG_RESOURCE(RetroStoreReceiveRewardDialog, "RetroStoreReceiveRewardDlg", RetroStoreReceiveRewardDialogView)
VORL_GALLERY_SAMPLE(RetroStoreReceiveRewardDialog, "bottle", [] {
  RetroStoreReceiveRewardDialogParameters parameters;
  parameters.lootBox.id = "retro_1";
  parameters.lootBox.name = "Retro chest";
  parameters.prizes.bottles = {7};
  return std::any(parameters);
})

Widgets::PrizeItemView* RetroStoreRewardItemMaker::Create(const PrizesBasic& prizes, engine::SceneObject* placeholder) const {
  if (!_template || !placeholder) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_template, placeholder);
  auto* item = made ? made->FindComponent<Widgets::PrizeItemView>() : nullptr;
  if (!item) {
    if (made) engine::SceneObject::Destroy(made);
    return nullptr;
  }
  made->SetActive(true);
  item->ShowPrizes(prizes, nullptr);
  return item;
}

// Clears the once-only flag for the new prizes and notes the user id now, so that MirrorPrizes can
// compare it with the id the same stats hold later. Without stats the owner is 0 and nothing gets
// added.
void RetroStoreReceiveRewardDialog::OnParameter(const RetroStoreReceiveRewardDialogParameters& parameters) {
  _parameters = parameters;
  _taken = false;
  _owner = parameters.playerStats ? parameters.playerStats->profile().userId : 0;
}

void RetroStoreReceiveRewardDialog::MirrorPrizes() {
  if (_taken) return;
  // Set before the prizes are added, so a later call from OnHide, after the receive button came
  // through here, returns at the check above.
  _taken = true;
  // The box is bought and its prizes are the player's whatever the dialog does; a dialog that
  // outlived its account gives the next one nothing.
  PlayerStats* stats = _parameters.playerStats;
  if (stats && stats->profile().userId == _owner) AddGrantedPrizes(*stats, &_parameters.prizes);
}

void RetroStoreReceiveRewardDialog::AddPrizesAndHide() {
  MirrorPrizes();
  if (auto* view = _view()) view->Hide();
}

void RetroStoreReceiveRewardDialog::OnHide() {
  MirrorPrizes();
  ADialogWith::OnHide();
}

void RetroStoreReceiveRewardDialogView::Initialize(const PrizesBasic& reward, const Config::RetroStoreLootBox& lootBox) {
  _titleText->SetText(lootBox.name);
  engine::SceneObject* root = sceneObject();
  // A refill replaces the earlier item. The pointer is raw, so it is cleared at once.
  if (_item) engine::SceneObject::Destroy(_item->sceneObject());
  _item = nullptr;
  if (_lootBoxImage) {
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    _lootBoxImage->Load(config ? config->GetRetroStoreLootBoxImageUrl(lootBox.id) : std::string(), 0.3f);
  }
  // An item from the template under the placeholder, showing the bundle's prize.
  _rewardFactory.SetTemplate(engine::Prefabs::FindTemplate(root, "_rewardItemTemplate"));
  // The template must be set first, since the maker returns null without one. A null item is
  // allowed: Shine checks it before playing.
  _item = _rewardFactory.Create(reward, _itemPlaceholder);
  // Nothing of the prize before the chest has opened.
  _itemPlaceholder->SetActive(false);
  _receiveButton->sceneObject()->SetActive(false);
  if (_shineSkeleton) _shineSkeleton->sceneObject()->SetActive(false);
  // On the shared host: the dialog's show stops the view's own routines.
  for (engine::RoutineHandle* handle : {&_reveal, &_chest, &_shine}) Merovint::Utils::CoroutinesHost::StopCoroutine(*handle);
  // With the old handles stopped first, a refill cannot have an earlier reveal show the new prize
  // or the button too soon.
  _reveal = Merovint::Utils::CoroutinesHost::StartCoroutine(Reveal());
}

engine::Routine RetroStoreReceiveRewardDialogView::Reveal() {
  auto self = weak<RetroStoreReceiveRewardDialogView>();
  co_await engine::WaitSeconds(ANIMATION_START_DELAY);
  if (auto* view = self.get()) view->PlayRewardAnimation();
  co_await engine::WaitSeconds(ANIMATION_START_SHINE_DELAY - ANIMATION_START_DELAY);
  if (auto* view = self.get()) view->PlayShineAnimation();
}

void RetroStoreReceiveRewardDialogView::PlayRewardAnimation() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_chest);
  _chest = Merovint::Utils::CoroutinesHost::StartCoroutine(OpenChest());
}

engine::Routine RetroStoreReceiveRewardDialogView::OpenChest() {
  auto self = weak<RetroStoreReceiveRewardDialogView>();
  if (_openChestSkeleton) _openChestSkeleton->SetAnimation(0, ANIMATION_START, false);
  co_await engine::WaitSeconds(ANIMATION_INIT_DELAY);
  if (auto* view = self.get()) view->_itemPlaceholder->SetActive(true);
}

void RetroStoreReceiveRewardDialogView::PlayShineAnimation() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_shine);
  _shine = Merovint::Utils::CoroutinesHost::StartCoroutine(Shine());
}

engine::Routine RetroStoreReceiveRewardDialogView::Shine() {
  auto self = weak<RetroStoreReceiveRewardDialogView>();
  if (_item) _item->PlayAnimation();
  // Switched on outside the skeleton check, so a layout without the optional shine still gets its
  // button.
  _receiveButton->sceneObject()->SetActive(true);
  if (_shineSkeleton) {
    _shineSkeleton->sceneObject()->SetActive(true);
    _shineSkeleton->SetAnimation(0, ANIMATION_START, false);
  }
  co_await engine::WaitSeconds(ANIMATION_START_SHINE_DURATION);
  if (auto* view = self.get())
    if (view->_shineSkeleton) view->_shineSkeleton->SetAnimation(0, ANIMATION_LOOP, true);
}

void RetroStoreReceiveRewardDialogView::OnHidden() {
  for (engine::RoutineHandle* handle : {&_reveal, &_chest, &_shine}) Merovint::Utils::CoroutinesHost::StopCoroutine(*handle);
  AnimatedAppearDialogView::OnHidden();
}

void RetroStoreReceiveRewardDialogView::OnReceiveButtonPressed() {
  RunOnce(_receiveButton, [this] {
    if (auto* model = _model()) model->AddPrizesAndHide();
  });
}

}  // namespace Vorl::FeatureDialogs
