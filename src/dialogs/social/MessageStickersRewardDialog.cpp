/*
 * Keeps the rewarded sticker ids in the dialog and mirrors them as tiles in the view. Ids that
 * come later are merged into the kept list and the tiles are rebuilt from it. A reward press goes
 * from the view through the dialog to the catalogue, and one of two callbacks brings the ending
 * back.
 */
#include "dialogs/social/MessageStickersRewardDialog.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "net/records/MessengerConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/MessageStickers.h"
#include "ui/widgets/effects/StickerPicture.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(MessageStickersRewardDialog, "MessageStickersRewardDlg", MessageStickersRewardDialogView)
VORL_GALLERY_SAMPLE(MessageStickersRewardDialog, "three stickers", [] {
  // The sample has no catalogue, so a reward press in it takes the failure path.
  return std::any(MessageStickersRewardDialogParameters{{1, 2, 3}, nullptr});
})

void MessageStickersRewardDialog::GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
  // Without a catalogue the failure callback still runs, so the request the view started gets its
  // ending.
  if (!_parameters.stickers) {
    if (onFailed) onFailed("No sticker catalogue");
    return;
  }
  _parameters.stickers->GetReward(std::move(onComplete), std::move(onFailed));
}

void MessageStickersRewardDialog::AddRewards(const std::vector<int32_t>& rewards) {
  // The search runs over the growing list: with 1, 2, 3 kept, {3, 4, 4} adds a single 4.
  for (int32_t id : rewards)
    if (std::find(_parameters.rewards.begin(), _parameters.rewards.end(), id) == _parameters.rewards.end()) _parameters.rewards.push_back(id);
  if (auto* view = _view()) view->Fill(_parameters);
}

void MessageStickersRewardDialogView::Fill(const MessageStickersRewardDialogParameters& parameters) {
  // Old tiles go first, or a refill would show them twice. A tile that is already gone reads as
  // null and is skipped.
  for (auto& item : _messageStickers)
    if (Widgets::StickerPicture* view = item.get()) engine::SceneObject::Destroy(view->sceneObject());
  _messageStickers.clear();
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_stickerItemPrefab");
  if (!itemTemplate) return;
  for (int32_t id : parameters.rewards) {
    engine::SceneObject* made = engine::Instantiate(itemTemplate, _content);
    auto* view = made ? made->FindComponent<Widgets::StickerPicture>() : nullptr;
    if (!view) continue;
    made->SetActive(true);
    // A rewarded sticker is shown as owned, whatever the catalogue still says.
    view->Initialize(parameters.stickers, id, nullptr, true);
    _messageStickers.push_back(view->weak<Widgets::StickerPicture>());
  }
}

void MessageStickersRewardDialogView::OnGetRewardPressed() {
  auto* model = _model();
  if (!model) return;
  // The answer may come after the view is gone; the weak handle then skips the hide, while `done`
  // still runs.
  auto weak = this->weak<MessageStickersRewardDialogView>();
  StartCallbackRequest(_rewardButton, [model, weak](auto done, auto failed) {
    model->GetReward(
        [done, weak] {
          done();
          if (auto* self = weak.get()) self->Hide();
        },
        [failed](const std::string& error) {
          Logg::LogError("[MessageStickersRewardDialog] GetReward error=" + error);
          failed(error);
        });
  });
}

}  // namespace Vorl::FeatureDialogs
