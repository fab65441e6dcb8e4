/*
 * Drives a sticker rush on screen, from the notice that starts it to the ladder where its prizes
 * are collected. The start dialog keeps the action it was given, shows the track's finish time,
 * total reward and first level, and on its button runs that action before hiding. The track view
 * shares the track model, starts its close lock and then fills header and ladder; presses on the
 * ladder come back to the dialog through weak callbacks. The lock has to start first, because the
 * ladder is told while it is filled whether closing is locked. A made-up rush for the gallery ends
 * the code.
 */
#include "dialogs/progress/StickerRushDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/RatingRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/RewardTrackViews.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "ui/widgets/ProductViews.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/widgets/popups/TextPopups.h"

VORL_PART_BINDING(Vorl::StickerRushHeaderView);
VORL_PART_BINDING(Vorl::StickerRushView);
VORL_PART_BINDING(Vorl::RewardTrackPrizeView);
VORL_PART_BINDING(Vorl::UI::ProductViewAdditionalImage);
VORL_PART_BINDING(Vorl::Widgets::ImageFillProgressBar);
VORL_PART_BINDING(Vorl::Widgets::TimerEx);

namespace Vorl::FeatureDialogs {

using Merovint::Utils::CoroutinesHost;

VORL_DIALOG_RESOURCE(StickerRushDialog, "StickerRushDlg", StickerRushDialogView)
VORL_DIALOG_ANSWERS(UI::StickerRushDialogKey, StickerRushDialog)
VORL_DIALOG_RESOURCE(StickerRushStartDialog, "StickerRushStartDlg", StickerRushStartDialogView)
VORL_DIALOG_ANSWERS(UI::StickerRushStartDialogKey, StickerRushStartDialog)

namespace {

// The model's finish time is in whole Unix seconds and is read as UTC, not as the player's local
// time.
Utils::DateTime FinishOf(const RewardTrackModel& model) {
  return Utils::DateTime::FromUnixSeconds(model.GetFinishTime(), Utils::DateTimeKind::Utc);
}

}  // namespace

// ---- The track dialog

void StickerRushDialog::OnParameter(const RewardTrackDialogShowParameters& shown) {
  // Set before the base class handles the parameter, so the statistics name is in place for
  // whatever the base does with it. A show without a model leaves the name as it was.
  if (shown.rewardTrackModel) _customStatRef = RewardTrackEventTypeName(shown.rewardTrackModel->eventType);
  ATrackDialog::OnParameter(shown);
}

// Answers with a copy, so the caller holds nothing inside the configuration. A missing
// configuration, a missing album list and an unknown id all give the same empty answer.
std::optional<Albums::Collection> StickerRushDialog::GetCollectionById(int32_t collectionId) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->albums) return std::nullopt;
  if (const Albums::Collection* collection = config->albums->FindCollection(collectionId)) return *collection;
  return std::nullopt;
}

void StickerRushDialog::OnItemPressed(const RewardTrackLevel& level) {
  if (!level.prizes) return;
  const auto& products = level.prizes->products;
  // One crystals product among several is enough for the hint; a level that holds only coins does
  // nothing when pressed.
  const bool crystals = std::any_of(products.begin(), products.end(), [](const ProductBasic& p) { return p.id == ProductType::Crystals; });
  if (crystals)
    if (auto* view = _view()) view->ShowRetroStoreHint(level);
}

void StickerRushDialog::OpenRetroStore() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRetroStoreScreen(statsName());
  if (auto* view = _view()) view->Hide();
}

void StickerRushDialogView::Fill(const RewardTrackDialogShowParameters& shown) {
  StickerRushDialog* model = _model();
  if (!shown.rewardTrackModel || !model) return;
  // The ladder's callbacks hold the dialog weakly: they neither keep it alive nor reach it once it
  // is gone.
  std::weak_ptr<StickerRushDialog> weak = std::static_pointer_cast<StickerRushDialog>(model->shared_from_this());
  Initialize(
      shown.rewardTrackModel,
      [weak](const RewardTrackLevel& level, std::function<void(bool)> done) {
        // A receive request must be answered even when the dialog has gone, so the caller gets
        // false instead of waiting for a reply that would not come.
        if (auto dialog = weak.lock()) dialog->OnGetReward(level, std::move(done));
        else if (done) done(false);
      },
      [weak](const RewardTrackLevel& level) {
        if (auto dialog = weak.lock()) dialog->OnItemPressed(level);
      },
      shown.closeDelay);
}

void StickerRushDialogView::Initialize(const std::shared_ptr<RewardTrackModel>& model, ReceiveLevelReward onReceivePressed,
                                       LevelPressed onItemPressed, int32_t closeDelay) {
  if (!model) return;
  _shownModel = model;
  // Comes before the ladder is filled: the last argument below reads the lock's state, and would
  // miss this show's delay if the order were turned round.
  _lock.Start(closeDelay);
  InitHeaderView(*model);
  _stickerRushView->Initialize(model.get(), std::move(onReceivePressed), std::move(onItemPressed), _lock.locked());
}

void StickerRushDialogView::InitHeaderView(const RewardTrackModel& model) {
  auto context = model.GetContext<Config::RewardTrackContextStickerRush>();
  // A track without a sticker rush context looks for collection 0. If that finds nothing, the
  // header is still initialized, with a null collection.
  const int32_t collectionId = context ? context->collectionId : 0;
  const std::optional<Albums::Collection> collection = StickerRushDialog::GetCollectionById(collectionId);
  // The pointer leads into the local optional above, so it is valid only for the length of this
  // call.
  _headerView->Initialize(model, collectionId, collection ? &*collection : nullptr);
}

void StickerRushDialogView::OnHide() {
  _lock.Stop();
  AnimatedAppearDialogView::OnHide();
}

void StickerRushDialogView::OnCloseButtonPressed() {
  // A press during the close delay is dropped, not remembered: the player has to press again once
  // the lock is open.
  if (_lock.locked()) return;
  HideClick();
}

void StickerRushDialogView::ShowRetroStoreHint(const RewardTrackLevel& level) {
  if (_lock.locked()) return;
  // The hint is placed at the product of the pressed level's row, so without a row for that level
  // there is nothing to point at and no hint appears.
  StickerRushLevelView* row = _stickerRushView->TyrGetLevelViewById(level.level);
  if (!row) return;
  const std::string text = Shell::LocalizationData::instance().GetString("ostrel_retro_store_crystals_hint_title", "Use crystals to open Retro Chests");
  _retroStoreHint->Show(Utils::Extensions::GetScreenRect(row->productRect()), engine::Markup::Plain(text), false, false, nullptr);
}

void StickerRushDialogView::UpdateLevelView(const RewardTrackLevel& level) { _stickerRushView->UpdateLevelView(level); }

void StickerRushDialogView::OpenRetroStore() {
  if (auto* model = _model()) model->OpenRetroStore();
}

// ---- The start dialog

void StickerRushStartDialog::OnParameter(const StickerRushStartParameters& parameters) {
  // Without a model neither the statistics place nor the start action is taken over.
  if (!parameters.rewardTrackModel) return;
  _customStatPlc = RewardTrackEventTypeName(parameters.rewardTrackModel->eventType);
  _onStartPressed = parameters.onStartPressed;
}

void StickerRushStartDialog::StartRewardTrack() {
  SendPopupButtonClick("start");
  // Taken first: starting may open the track dialog, which must find this one's action spent.
  auto started = std::move(_onStartPressed);
  // A moved-from std::function is valid but its content is unspecified, so it is emptied
  // explicitly; a second call then finds no action to run.
  _onStartPressed = nullptr;
  if (started) started();
  if (auto* view = _view()) view->Hide();
}

void StickerRushStartDialogView::Initialize(const RewardTrackModel& model) {
  if (auto context = model.GetContext<Config::RewardTrackContextStickerRush>(); context && context->totalReward && _totalRewardView)
    _totalRewardView->Initialize(*context->totalReward);
  _timer->SetEndTime(FinishOf(model));
  if (!model.levels.empty()) {
    // The notice shows only the first level, as the player's next target. With the gallery's
    // sample rush the bar reads 4 of 4 and the prize is 100 coins.
    const RewardTrackLevel& first = model.levels.front();
    _progressBar->SetProgress(first.currentPoints, first.points, "/");
    _targetPrizeView->InitPrize(first.prizes, nullptr);
  }
  SetHeaderSprite(model.eventType);
}

void StickerRushStartDialogView::SetHeaderSprite(RewardTrackEventType eventType) {
  // A kind of event without an entry, or with an empty sprite name, keeps the picture the template
  // already has.
  auto entry = std::find_if(_imageDataList.begin(), _imageDataList.end(), [&](const RewardTrackRewardsImageData& d) { return d.eventType == eventType; });
  if (entry == _imageDataList.end() || entry->headerSprite.empty()) return;
  _headerImage->SetSprite(entry->headerSprite);
}

void StickerRushStartDialogView::OnStartPressed() {
  RunOnce(_startButton, [this] {
    if (auto* model = _model()) model->StartRewardTrack();
  });
}

// ---- Gallery samples

namespace {

// Builds five levels in mixed states, so one sample shows a received, an available and several
// locked rows. Level i needs 4 * i points: the first two are full, the third is the current one
// with 5 of 12, and the last two have none. Only the fourth gives crystals, so it is the one whose
// press leads to the Retro Store hint.
std::shared_ptr<RewardTrackModel> SampleRush(RewardTrackEventType type) {
  Config::RewardTrackEventConfig config;
  config.isEnabled = true;
  // The finish lies 190800 seconds ahead of server time, so the timer starts from 2 days and 5
  // hours on each opening.
  config.finishTimestamp = Network::ServerTime::time() + 2 * 86400 + 5 * 3600;
  auto model = std::make_shared<RewardTrackModel>(config, type);
  Records::RawJson context;
  context.text = R"({"collectionId":1,"totalReward":{"id":78,"count":500}})";
  model->SetupContext(context);
  for (int i = 1; i <= 5; ++i) {
    RewardTrackLevel level;
    level.level = i;
    level.points = 4 * i;
    level.currentPoints = i < 3 ? level.points : i == 3 ? 5 : 0;
    level.status = i == 1 ? Config::RewardTrackRewardStatus::received
                   : i == 2 ? Config::RewardTrackRewardStatus::available
                            : Config::RewardTrackRewardStatus::locked;
    level.isFirstLevel = i == 1;
    level.isLastLevel = i == 5;
    level.isCurrentLevel = i == 3;
    // A share between 0 and 1, with 0 for a level that needs no points so that nothing is divided
    // by zero. The third level gets 5 / 12, about 0.42.
    level.progress = level.points > 0 ? std::min(1.0f, static_cast<float>(level.currentPoints) / static_cast<float>(level.points)) : 0.0f;
    level.prizes = std::make_shared<PrizesBasic>();
    level.prizes->products.push_back({static_cast<uint64_t>(100 * i), i == 4 ? ProductType::Crystals : ProductType::Coins});
    model->levels.push_back(level);
  }
  return model;
}

}  // namespace

VORL_GALLERY_SAMPLE(StickerRushDialog, "default", [] {
  // The set the rush counts, when the sample's options have no album.
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  // Fills in albums only where none are configured, so an existing configuration is left alone.
  // Collection 1 matches the collectionId in the sample's context.
  if (!GameConfig::instance()->albums) {
    auto albums = std::make_shared<Albums::AlbumsConfig>();
    albums->ReadFromJson(R"({"collections":[{"collection_id":1,"name":"Ocean <b>Friends</b>","stickers":[
      {"id":11,"name":"Crab"},{"id":12,"name":"Whale"},{"id":13,"name":"Octopus"},{"id":14,"name":"Seahorse"},{"id":15,"name":"Turtle"}]}],
      "actions":[{"action_id":1,"count":3,"description":"Send {{number}} gifts"}]})");
    GameConfig::instance()->albums = albums;
  }
  return std::any(RewardTrackDialogShowParameters{SampleRush(RewardTrackEventType::StickerRush), 0});
})
VORL_GALLERY_SAMPLE(StickerRushStartDialog, "default", [] {
  // With a null action the start button just sends its click statistic and hides the dialog.
  return std::any(StickerRushStartDialog::ShowParameters{SampleRush(RewardTrackEventType::StickerRushRetroStore), nullptr});
})

}  // namespace Vorl::FeatureDialogs
