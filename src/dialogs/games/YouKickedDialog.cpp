/*
 * Shows who kicked the player and runs the countdown during which the kick can be paid off. Fill
 * passes the kick to SetKicked, which sets both players' names and faces, shows either the save
 * button or the golden text, and starts a fresh countdown. The countdown is a coroutine held by a
 * handle; the save, a hide and a new fill stop it through StopCountdown, and when it runs out it
 * hides the view itself.
 */
#include "dialogs/games/YouKickedDialog.h"

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "app/shell/GameAudio.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/player/PlayerAvatar.h"

VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl::FeatureDialogs {

namespace {

// The table's settings as the server sends them, for the gallery's picture of the dialog.
void GallerySettings() {
  // A config that already exists keeps its own values; the sample numbers are set only on one made
  // here.
  if (GameConfig::hasInstance()) return;
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  config->kickDelay = 30;
  config->kickSavePrice = 20;
}

YouKickedDialogParameters GallerySample(bool golden) {
  GallerySettings();
  auto kicker = std::make_shared<Profile>();
  kicker->userId = 9001;
  kicker->firstName = "Mia";
  kicker->age = 24;
  kicker->gender = Gender::Female;
  return {kicker, golden, nullptr};
}

GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

std::string NameWithAge(const ShortProfile& profile) { return profile.GetNameWithAge(0); }

}  // namespace

VORL_DIALOG_RESOURCE(YouKickedDialog, "YouKickedDlg", YouKickedDialogView)
VORL_GALLERY_SAMPLE(YouKickedDialog, "default", [] { return std::any(GallerySample(false)); })
VORL_GALLERY_SAMPLE(YouKickedDialog, "golden_kick", [] { return std::any(GallerySample(true)); })
VORL_GALLERY_SAMPLE(YouKickedDialog, "no_sender", [] {
  GallerySettings();
  return std::any(YouKickedDialogParameters{});
})

engine::Routine YouKickedDialog::OnShowWith(UI::ProgressStatePtr state, const YouKickedDialogParameters* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Played after the base show has been awaited, not at the moment the show is asked for.
  if (Audio::GameAudio::hasInstance()) Audio::GameAudio::instance()->PlaySound(Audio::GameAudio::SoundTypes::beat);
}

void YouKickedDialog::SaveFromKick() {
  Statistic::Send(LogKeys::roomDialogKickSaveClick);
  // The action may be empty, as in the gallery samples; the click is logged all the same.
  if (_parameter.saveFromKick) _parameter.saveFromKick();
}

void YouKickedDialog::ShowFor(UI::UIManager& manager, YouKickedDialogParameters parameters) {
  if (manager.IsDialogPresent<YouKickedDialog>()) manager.HideDialog<YouKickedDialog>();
  manager.ShowDialogOnce<YouKickedDialog>(std::move(parameters));
}

void YouKickedDialogView::Fill(const YouKickedDialogParameters& parameters) { SetKicked(parameters.sender, parameters.isGoldenKick); }

void YouKickedDialogView::SetKicked(const std::shared_ptr<const Profile>& sender, bool isGoldenKick) {
  // The live player state's list: a kick shown once that state has gone still names its kicker.
  PlayerStats* stats = PlayerStats::Current();
  // Without a live player state there is no list to ask, and the kicker's photo is loaded.
  BlackListReadOnly* blackList = stats ? stats->blackList().readOnly() : nullptr;
  if (sender) {
    // Only Male takes the male wording; every other value takes the female one.
    const char* key = sender->gender == Gender::Male ? "kicked_you_male" : "kicked_you_female";
    _text->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc(key, "{name} kicked you"), "{name}", sender->firstName));
    // A black-listed kicker keeps a name but shows no face.
    if (blackList && blackList->IsPlayerInBlackList(sender->userId)) _senderAvatar->Reset();
    else _senderAvatar->LoadAvatar(sender->photo, false);
    _senderName->SetText(NameWithAge(*sender));
  } else {
    // The kicker left the table before the kick reached the player.
    _text->SetText(UI::Dialogs::Loc("kicked_you_unknown", "You were kicked out of your seat"));
    _senderAvatar->Reset();
    _senderName->SetText("");
  }
  if (const Profile* own = PlayerStats::OwnProfile()) {
    _receiverAvatar->LoadAvatar(own->photo, false);
    _receiverName->SetText(NameWithAge(*own));
  } else {
    _receiverAvatar->Reset();
    _receiverName->SetText("");
  }
  _goldenKickText->SetActive(isGoldenKick);
  // Set both ways on each call, because a reused view may have shown the other kind of kick
  // before.
  _kickSaveButton->sceneObject()->SetActive(!isGoldenKick);
  if (!isGoldenKick) {
    GameConfig* config = Config();
    _saveCostText->SetText(std::to_string(config ? config->kickSavePrice : 0));
  }
  GameConfig* config = Config();
  // A countdown left from an earlier call would go on beside the new one, both writing the timer
  // and the older one hiding the dialog too early.
  StopCountdown();
  _timerCoroutine = Merovint::Utils::CoroutinesHost::StartCoroutine(Countdown(config ? config->kickDelay : 0));
}

engine::Routine YouKickedDialogView::Countdown(int seconds) {
  engine::Weak<YouKickedDialogView> self = weak<YouKickedDialogView>();
  // Whole ticks, not a float stepped down: the count shows each second from the delay down to 1
  // and never 0, however the fifths add up.
  constexpr int kTicksPerSecond = 5;
  // Five ticks of 0.2 seconds make a second. A delay of 30 gives 150 ticks; a delay of 0 or less
  // skips the loop and goes straight to the hide.
  for (int ticks = seconds > 0 ? seconds * kTicksPerSecond : 0; ticks > 0; --ticks) {
    // Looked up again after each wait, since the view may be destroyed while the coroutine sleeps.
    YouKickedDialogView* view = self.get();
    if (!view) co_return;
    // Rounds up: ticks 150 to 146 show 30, tick 145 shows 29, and ticks 5 to 1 show 1.
    view->_timer->SetText(std::to_string((ticks + kTicksPerSecond - 1) / kTicksPerSecond));
    co_await engine::WaitSeconds(kTick);
  }
  if (YouKickedDialogView* view = self.get()) {
    // The handle is emptied before the hide, so that StopCountdown, called from OnHide, does not
    // try to stop the coroutine that is running this very line.
    view->_timerCoroutine = {};
    view->Hide();
  }
}

void YouKickedDialogView::StopCountdown() {
  if (!_timerCoroutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_timerCoroutine);
  // An emptied handle makes a repeated stop do nothing, which matters because both the save and
  // the hide call it.
  _timerCoroutine = {};
}

void YouKickedDialogView::OnSavePressed() {
  // A double tap saves once.
  RunOnce(_kickSaveButton, [this] {
    if (YouKickedDialog* model = _model()) model->SaveFromKick();
    StopCountdown();
    Hide();
  });
}

void YouKickedDialogView::OnHide() {
  // Stopped here as well, so that a hide that does not come from the save button also ends the
  // countdown.
  StopCountdown();
  AnimatedAppearDialogView::OnHide();
}

std::string YouKickedDialogView::text() const { return _text->text(); }
std::string YouKickedDialogView::timerText() const { return _timer->text(); }
bool YouKickedDialogView::isSaveShown() const { return _kickSaveButton->sceneObject()->isActive(); }

}  // namespace Vorl::FeatureDialogs
