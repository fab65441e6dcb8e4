/*
 * Shows a dialog with the carrom periodical rewards, one row for each, either ready to claim or
 * counting down to the end of its lock. Filling the dialog makes the rows from a template and
 * gives each the shared rewards model and a claim callback. A press goes from the row through that
 * callback to the dialog's model and on to the rewards controller; the answer comes back the same
 * way, and the row then works out its state again. Locks are judged from the model's reference
 * time together with the device clock. Rows can be destroyed while a claim is pending, so the
 * callbacks hold weak handles.
 */
#include "games/minigames/CarromPeriodicalRewardsDialog.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/minigames/PeriodicalRewardsModel.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/widgets/RemoteRawImage.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::MiniGames {

VORL_DIALOG_RESOURCE(CarromPeriodicalRewardsDialog, "CarromPeriodicalRewardsDlg", CarromPeriodicalRewardsDialogView)
VORL_GALLERY_SAMPLE(CarromPeriodicalRewardsDialog, "ready_and_locked", [] {
  return std::any(CarromPeriodicalRewardsDialogParameters{"gallery", nullptr});
})

namespace {
constexpr const char* kCarromRewards = "carrom";

// Whole seconds on the device's clock, the unit of all the times here.
int64_t DeviceNow() { return static_cast<int64_t>(std::time(nullptr)); }

// A count with a blank between each group of three digits: "1 000 000".
std::string GroupedCount(uint64_t count) {
  std::string digits = std::to_string(count);
  // Works from the right, so an insertion never shifts the places still to come: "1000000" gets
  // blanks at 4 and then 1. The index is signed because counts of three digits or fewer start at
  // zero or below and must skip the loop.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), " ");
  return digits;
}

std::string Countdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // Hours are not wrapped into days: 90061 seconds gives "25:01:01".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

// What the gallery shows: one reward ready, one locked for an hour.
std::shared_ptr<PeriodicalRewardsModel> GalleryRewards() {
  auto data = std::make_shared<Config::GameData>();
  data->periodicalRewardsInfo = std::make_shared<Config::PeriodicalRewardsInfo>();
  Config::MiniGamePeriodicalRewardData ready;
  ready.id = 1;
  ready.period = 86400;
  ready.products = {ProductBasic{300, ProductType::CarromToken}};
  Config::MiniGamePeriodicalRewardData locked = ready;
  locked.id = 2;
  locked.timeLeft = 3600;
  locked.products = {ProductBasic{1500, ProductType::CarromToken}};
  data->periodicalRewardsInfo->periodicalRewards = {ready, locked};
  return std::make_shared<PeriodicalRewardsModel>(data, DeviceNow());
}
}  // namespace

// ---- A reward

void MiniGamePeriodicalRewardView::Initialize(std::shared_ptr<PeriodicalRewardModel> reward,
                                              std::shared_ptr<PeriodicalRewardsModel> rewards, Claim onPressed) {
  // Must come first: the picture and the amount below are parts that this call binds.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _reward = std::move(reward);
  _rewards = std::move(rewards);
  _onPressed = std::move(onPressed);
  if (_image && _reward && !_reward->imageUrl.empty()) _image->Load(_reward->imageUrl, 0.3f);
  // Only the first product's count is shown; a reward without products shows "0".
  if (_amount)
    _amount->SetText(_reward && !_reward->products.empty() ? GroupedCount(_reward->products.front().count) : std::string("0"));
  CheckState();
}

// Picks the row's look from the lock and then has the shared model recount its active rewards, so
// the count follows each row that changes state.
void MiniGamePeriodicalRewardView::CheckState() {
  const int64_t now = DeviceNow();
  if (_reward && _rewards && _reward->IsLocked(_rewards->referenceTime(), now)) SetCooldownState();
  else SetReadyState();
  if (_rewards) _rewards->UpdateActiveCount(now);
}

void MiniGamePeriodicalRewardView::SetCooldownState() {
  _ready = false;
  if (_button) _button->sceneObject()->SetActive(false);
  if (_lockedSubstrate) _lockedSubstrate->SetActive(true);
  if (_rewardGradient) _rewardGradient->SetActive(false);
  if (_timer) _timer->sceneObject()->SetActive(true);
  // No real clock second equals -1, so the call below writes the text even if this second was
  // already shown before.
  _shownSecond = -1;
  ShowTimer(DeviceNow());
}

void MiniGamePeriodicalRewardView::SetReadyState() {
  _ready = true;
  if (_timer) _timer->sceneObject()->SetActive(false);
  if (_lockedSubstrate) _lockedSubstrate->SetActive(false);
  if (_rewardGradient) _rewardGradient->SetActive(true);
  if (_button) _button->sceneObject()->SetActive(true);
}

void MiniGamePeriodicalRewardView::ShowTimer(int64_t now) {
  // Writes the text at most once for each clock second, however often Update runs.
  if (!_reward || !_rewards || now == _shownSecond) return;
  _shownSecond = now;
  // GetLeftTime gives the moment the lock ends, not a duration, hence the subtraction: an end at
  // 5000 with the clock at 1400 leaves 3600, shown as "01:00:00".
  if (_timer) _timer->SetText(Countdown(_reward->GetLeftTime(_rewards->referenceTime(), now) - now));
}

// A locked reward counts down and turns ready by itself when its time is up.
void MiniGamePeriodicalRewardView::Update() {
  if (_ready || !_reward || !_rewards) return;
  const int64_t now = DeviceNow();
  if (!_reward->IsLocked(_rewards->referenceTime(), now)) return CheckState();
  ShowTimer(now);
}

// The claim goes once a press: the button is off until the server answered, and after a yes
// the reward shows its new lock.
void MiniGamePeriodicalRewardView::OnPressed() {
  if (!_onPressed || !_reward || !_ready) return;
  std::weak_ptr<char> life = _life;
  // The answer may arrive after Fill has destroyed this row, so the callbacks reach it through a
  // weak handle and skip it when it is gone.
  auto self = weak<MiniGamePeriodicalRewardView>();
  _presses.StartCallback(
      _button,
      [claim = _onPressed, id = _reward->id, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
        const bool sent = claim(id, [done, failed, self](bool given) {
          if (given) done();
          else failed("the reward was not given");
          // Runs after a refusal too, and after the press has been finished, so the row's own
          // state decides last whether the button shows.
          if (auto* view = self.get()) view->CheckState();
        });
        // False means that no claim went out, so the press is ended here instead of waiting for an
        // answer.
        if (!sent) {
          failed("the reward cannot be taken now");
          if (auto* view = self.get()) view->CheckState();
        }
      },
      UI::RequestControls::Holder{nullptr, [life] { return !life.expired(); }});
}

std::string MiniGamePeriodicalRewardView::shownAmount() const { return _amount ? _amount->text() : std::string(); }
// A hidden timer keeps its last text, so a ready row reports an empty string instead.
std::string MiniGamePeriodicalRewardView::shownTimer() const {
  return _timer && _timer->sceneObject()->isActive() ? _timer->text() : std::string();
}

// ---- Dialog

MiniGamesPeriodicalRewardsController* CarromPeriodicalRewardsDialog::Controller() const {
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && !app->lifetime.expired() ? app->periodicalRewards : nullptr;
}

// With a controller, the live model; with collaborators but no usable controller, null, which
// leaves the dialog without rows; with no collaborators at all, the sample.
std::shared_ptr<PeriodicalRewardsModel> CarromPeriodicalRewardsDialog::rewards() const {
  if (MiniGamesPeriodicalRewardsController* controller = Controller()) return controller->GetModel(kCarromRewards);
  // Drawn without the app (the gallery): a sample.
  return MiniGamesCollaborators::Of(_links) ? nullptr : GalleryRewards();
}

bool CarromPeriodicalRewardsDialog::GetReward(int64_t rewardId, std::function<void(bool)> onProcessFinished) {
  MiniGamesPeriodicalRewardsController* controller = Controller();
  // Without a controller this returns false and drops onProcessFinished uncalled, so callers must
  // act on the result as well as on the callback.
  return controller && controller->GetReward(kCarromRewards, rewardId, DeviceNow(), std::move(onProcessFinished));
}

void CarromPeriodicalRewardsDialog::OnHide() {
  // The callback is taken out before it runs, so a second hide, even one made from inside it, does
  // not call it again.
  if (auto onHide = std::exchange(_parameters.onHide, nullptr)) onHide();
  ADialogWith::OnHide();
}

void CarromPeriodicalRewardsDialogView::Fill(const CarromPeriodicalRewardsDialogParameters& parameters) {
  (void)parameters;
  // Old rows go before the checks below, so a refill without rewards leaves the list empty.
  for (auto* item : _items) engine::SceneObject::Destroy(item->sceneObject());
  _items.clear();
  auto* model = _model();
  std::shared_ptr<PeriodicalRewardsModel> rewards = model ? model->rewards() : nullptr;
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_rewardTemplate");
  if (!rewards || !rewards->periodicalRewards || !itemTemplate) return;
  // The rows' callbacks hold the model weakly, so a row does not keep a closed dialog's model
  // alive.
  std::weak_ptr<UI::IDialogViewModel> weakModel = model->weak_from_this();
  for (const auto& reward : *rewards->periodicalRewards) {
    engine::SceneObject* made = engine::Instantiate(itemTemplate, _content);
    auto* item = made ? made->FindComponent<MiniGamePeriodicalRewardView>() : nullptr;
    if (!item) continue;
    made->SetName("_reward" + std::to_string(reward->id));
    made->SetActive(true);
    item->Initialize(reward, rewards, [weakModel, pressed = item->weak<MiniGamePeriodicalRewardView>()](int64_t id, std::function<void(bool)> done) {
      auto held = std::static_pointer_cast<CarromPeriodicalRewardsDialog>(weakModel.lock());
      // The row treats this like a claim that could not be sent.
      if (!held) return false;
      auto* shown = pressed.get();
      // Sent before the claim is tried, so refused presses are counted too.
      UI::FrameworkStatistics::Send("popup_button_click", "CarromPeriodicalRewardsDialogView", "", shown ? shown->shownAmount() : std::string());
      return held->GetReward(id, std::move(done));
    });
    _items.push_back(item);
  }
}

}  // namespace Vorl::MiniGames

namespace {
// The initializer registers the row type under its name while the program's statics are set up;
// the bool exists only to run it.
[[maybe_unused]] const bool kMiniGamePeriodicalRewardViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::MiniGamePeriodicalRewardView>("MiniGamePeriodicalRewardView");
  return true;
}();
}  // namespace
