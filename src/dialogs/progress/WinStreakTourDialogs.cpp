/*
 * Shows the win streak's invitation and the progress of a running tour, both filled from the
 * shared WinStreakModel in the parameters. The invitation binds its avatar slots once from the
 * template and fills them at each show; its button asks the service to start the streak and closes
 * the dialog. The running tour reads its players and stages from the model, but its finish time
 * from the service. Both reach the service through the app's collaborators, which may be absent,
 * so the code checks for null before each use.
 */
#include "dialogs/progress/WinStreakTourDialogs.h"

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pass/WinStreakViews.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(WinStreakHeader);
VORL_PART_BINDING(WinStreakGameField);

namespace {
// Builds a sample tour of five players out of eight, over three stages. SetupStages comes after
// stage and maxStage are set, so it can work from the finished values.
std::shared_ptr<WinStreakModel> GalleryTour(WinStreakStatus status, int32_t stage) {
  auto model = std::make_shared<WinStreakModel>(status);
  model->playersCount = 5;
  model->playersMaxCount = 8;
  model->stage = stage;
  model->maxStage = 3;
  for (int i = 0; i < 5; ++i) {
    ShortProfile player;
    player.userId = 700000 + static_cast<uint64_t>(i);
    player.firstName = "Rival " + std::to_string(i);
    model->players.push_back(player);
  }
  model->mainReward = ProductBasic{5000, ProductType::Coins};
  model->SetupStages();
  return model;
}

WinStreakService* TourService(const UI::AppLinks* links) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(links);
  return app ? app->winStreakService : nullptr;
}

std::string StreakText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// Joins the numbers without checking them: 1 and 3 give "1/3".
std::string OfCount(int32_t count, int32_t maxCount) { return std::to_string(count) + "/" + std::to_string(maxCount); }
}  // namespace

VORL_DIALOG_RESOURCE(WinStreakStartDialog, "WinStreakStartDlg", WinStreakStartDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakStartDialogKey, WinStreakStartDialog)
VORL_GALLERY_SAMPLE(WinStreakStartDialog, "default", [] {
  return std::any(UI::WinStreakParameters{GalleryTour(WinStreakStatus::waitingStart, 1), "auto"});
})
VORL_DIALOG_RESOURCE(WinStreakDialog, "WinStreakDlg", WinStreakDialogView)
VORL_DIALOG_ANSWERS(UI::WinStreakDialogKey, WinStreakDialog)
VORL_GALLERY_SAMPLE(WinStreakDialog, "second stage", [] {
  return std::any(UI::WinStreakParameters{GalleryTour(WinStreakStatus::active, 2), "from_room"});
})

// ---- The invitation

void WinStreakStartDialog::StartWinStreak() {
  SendPopupButtonClick("start");
  if (WinStreakService* streak = TourService(_links)) streak->StartWinStreak();
  // The dialog closes at once, with or without a service, and doesn't wait to learn whether the
  // streak started.
  if (auto* view = _view()) view->Hide();
}

void WinStreakStartDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<WinStreakStartDialog>::BindTemplateParts(parts);
  // The template's avatars, in their order.
  _usersList.clear();
  // Slots are looked up as _user0, _user1 and so on, and the first missing object or avatar ends
  // the search. A gap in the template's numbering therefore cuts off the avatars after it.
  for (int i = 0;; ++i) {
    engine::SceneObject* slot = parts.FindObject("_user" + std::to_string(i));
    auto* avatar = slot ? slot->FindComponent<WinStreakUserAvatar>() : nullptr;
    if (!avatar) break;
    _usersList.push_back(avatar);
  }
}

void WinStreakStartDialogView::Fill(const UI::WinStreakParameters& parameters) {
  // Enabled ahead of the model check, because OnStartPressed leaves the button disabled and the
  // view may be shown again.
  _startButton->SetInteractable(true);
  const WinStreakModel* model = parameters.winStreakModel.get();
  if (!model) return;
  Initialize(model->players, model->mainReward);
  SetCountText(model->playersCount, model->playersMaxCount);
}

std::string WinStreakStartDialogView::GetTitleText() { return StreakText("ostrel_win_strike_title", "Golden Race"); }

std::string WinStreakStartDialogView::GetDescriptionText() {
  return StreakText("ostrel_win_strike_start_description", "Join the race! Win the league and become the owner of a valuable prize!");
}

void WinStreakStartDialogView::Initialize(const std::vector<ShortProfile>& usersProfiles, const std::optional<ProductBasic>& product) {
  if (_header) _header->Initialize(GetTitleText(), GetDescriptionText(), product);
  InitUsersList(usersProfiles);
}

// Matches players to slots by index. With eight slots and five players, slots 0 to 4 are filled
// and 5 to 7 hidden; players beyond the last slot are not drawn.
void WinStreakStartDialogView::InitUsersList(const std::vector<ShortProfile>& shortProfiles) {
  for (size_t i = 0; i < _usersList.size(); ++i) {
    if (i < shortProfiles.size()) _usersList[i]->Initialize(shortProfiles[i]);
    else _usersList[i]->sceneObject()->SetActive(false);
  }
}

void WinStreakStartDialogView::SetCountText(int32_t count, int32_t maxCount) {
  if (!_countText) return;
  // With 5 and 8 the fallback text becomes "5 from 8". Replacing {count} first leaves {max_count}
  // intact, since the brace before "count" is part of the searched text.
  std::string text = StreakText("collected_collections_gifts", "{count} from {max_count}");
  text = Utils::TextUtils::ReplaceAll(text, "{count}", std::to_string(count));
  _countText->SetText(Utils::TextUtils::ReplaceAll(text, "{max_count}", std::to_string(maxCount)));
}

void WinStreakStartDialogView::OnStartPressed() {
  // The disabled button turns a second press away until the next Fill.
  if (!_startButton->interactable()) return;
  _startButton->SetInteractable(false);
  if (auto* model = _model()) model->StartWinStreak();
}

// ---- The running tour

WinStreakService* WinStreakDialog::service() const { return TourService(_links); }

void WinStreakDialogView::Fill(const UI::WinStreakParameters& parameters) {
  const WinStreakModel* model = parameters.winStreakModel.get();
  // Without a model nothing is touched, so the parts keep what they showed before.
  if (!model) return;
  Initialize(model->players, model->mainReward, model->stageStatusList);
  WinStreakService* streak = _model() ? _model()->service() : nullptr;
  // A missing service gives a finish time of 0, which SetupTimer takes as no countdown.
  SetupTimer(streak ? streak->GetFinishTime() : 0);
  // The current stage is not yet passed, so it is taken off: stage 2 of 3 reads "1/3". Stage 0
  // would give -1, which SetupStagesCountText raises to 0.
  SetupStagesCountText(model->stage - 1, model->maxStage);
  SetupPlayersCountText(model->playersCount, model->playersMaxCount);
}

std::string WinStreakDialogView::GetTitleText() { return StreakText("ostrel_win_strike_title", "Golden Race"); }

std::string WinStreakDialogView::GetDescriptionText() {
  return StreakText("ostrel_win_strike_description", "To successfully complete the challenge, win the league 3 times in a row!");
}

void WinStreakDialogView::Initialize(const std::vector<ShortProfile>& usersProfiles, const std::optional<ProductBasic>& product,
                                     const std::vector<WinStreakStageStatus>& stagesStatus) {
  if (_header) _header->Initialize(GetTitleText(), GetDescriptionText(), product);
  if (_gameField) _gameField->Initialize(stagesStatus, usersProfiles);
}

void WinStreakDialogView::SetupTimer(int64_t endTime) {
  if (!_timer) return;
  // Zero or a negative time means there is no end to count down to, so the timer is hidden and
  // gets no end time.
  if (endTime <= 0) {
    _timer->Show(false);
    return;
  }
  _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(endTime));
}

void WinStreakDialogView::SetupStagesCountText(int32_t count, int32_t maxCount) {
  // A tour before its first stage has passed none.
  if (_stagesCountText) _stagesCountText->SetText(OfCount(std::max(count, 0), maxCount));
}

void WinStreakDialogView::SetupPlayersCountText(int32_t count, int32_t maxCount) {
  if (_playersCountText) _playersCountText->SetText(OfCount(count, maxCount));
}

}  // namespace Vorl::FeatureDialogs
