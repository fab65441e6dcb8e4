#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"

#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/effects/PrizeItemView.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(RetroStoreReceiveRewardDialog, "RetroStoreReceiveRewardDlg", RetroStoreReceiveRewardDialogView)
VORL_GALLERY_SAMPLE(RetroStoreReceiveRewardDialog, "bottle", [] {
  RetroStoreReceiveRewardDialogParameters parameters;
  parameters.lootBox.id = "retro_1";
  parameters.lootBox.name = "Retro chest";
  parameters.prizes.bottles = {7};
  return std::any(parameters);
})

void RetroStoreReceiveRewardDialog::TakeReward() {
  if (_taken) return;
  _taken = true;
  if (_parameters.playerStats) _parameters.playerStats->AddPrizesBasic(&_parameters.prizes);
}

void RetroStoreReceiveRewardDialogView::Fill(const RetroStoreReceiveRewardDialogParameters& parameters) {
  _titleText->SetText(parameters.lootBox.name);
  if (_item) engine::SceneObject::Destroy(_item->sceneObject());
  // An item from the template under the placeholder, showing the bundle's prize.
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_rewardItemTemplate");
  engine::SceneObject* made = itemTemplate && _rewardPlaceholder ? engine::Instantiate(itemTemplate, _rewardPlaceholder) : nullptr;
  _item = made ? made->FindComponent<Widgets::PrizeItemView>() : nullptr;
  if (!_item) return;
  made->SetActive(true);
  _item->ShowPrizes(parameters.prizes, nullptr);
  _item->PlayAnimation();
}

void RetroStoreReceiveRewardDialogView::OnTakePressed() {
  RunOnce(_takeButton, [this] {
    if (auto* model = _model()) model->TakeReward();
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
