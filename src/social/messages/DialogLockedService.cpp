/*
 * Runs the way from a locked conversation to the room where it can be unlocked.
 * TryShowLockedDialog remembers the profile and asks the controller, the answer opens the quests
 * dialog, and the dialog's choice comes back through JoinToUser, which records the quest and then
 * either returns to the room screen or joins the other player. The remembered _profile ties these
 * steps together: the recorded quest, the friend to join and the failure text are all taken from
 * it. Unlock pushes arrive on their own path through OnDialogUnlocked.
 */
#include "social/messages/DialogLockedService.h"

#include <algorithm>
#include <cctype>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/player/IRoomPresence.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/DialogLockQuestsDialog.h"
#include "social/messages/DialogLockedController.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

DialogLockedService::DialogLockedService() = default;

// The controller may be destroyed before the service, so its lifetime is tested before the raw
// pointer is used.
DialogLockedService::~DialogLockedService() {
  if (_dialogLockedController && _unlockToken && !_controllerLife.expired())
    _dialogLockedController->onDialogUnlocked.RemoveRegistration(_unlockToken);
}

void DialogLockedService::SetupDependencies(DialogLockedController* dialogLockedController,
                                            InGameNotificationController* inGameNotificationController, IRoomPresence* roomState,
                                            PlayerStats* playerStats) {
  // Has to run before the pointer is replaced, because the token belongs to the old controller's
  // event. Without it, a second setup with the same controller would handle each push twice.
  if (_dialogLockedController && _unlockToken && !_controllerLife.expired())
    _dialogLockedController->onDialogUnlocked.RemoveRegistration(_unlockToken);
  _dialogLockedController = dialogLockedController;
  _controllerLife = dialogLockedController ? dialogLockedController->lifetime() : std::weak_ptr<char>();
  _inGameNotificationController = inGameNotificationController;
  _roomState = roomState;
  _playerStats = playerStats;
  std::weak_ptr<char> life = _life;
  if (_dialogLockedController)
    _unlockToken = _dialogLockedController->onDialogUnlocked.Add([this, life](const uint64_t& id) {
      if (!life.expired()) OnDialogUnlocked(id);
    });
}

// A missing link on the way (no config instance, no messenger section, no lock section) gives
// null, and isActive then reports false.
std::shared_ptr<Config::DialogLockedConfig> DialogLockedService::config() const {
  const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto messenger = game ? game->messengerConfig() : nullptr;
  return messenger ? messenger->dialogLocked : nullptr;
}

bool DialogLockedService::isActive() const {
  auto c = config();
  return c && c->isEnabled;
}

void DialogLockedService::TryShowLockedDialog(const std::shared_ptr<ShortProfile>& profile) {
  if (!profile || !_dialogLockedController) return;
  _profile = profile;
  std::weak_ptr<char> life = _life;
  // Shown before the request starts, because both callbacks hide it; in the other order, a request
  // that ended at once would leave the spinner up.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowLoadingSpinner(nullptr);
  // The success callback holds the profile by value, so the dialog names the player that was asked
  // about even if _profile has changed since.
  _dialogLockedController->CanCreateDialog(
      profile->userId,
      [this, life, profile](std::shared_ptr<Network::CanCreateDialogResponse> answer) {
        if (!life.expired()) OnCanCreateDialogCompleted(profile, answer);
      },
      [life](const std::string&) {
        // The failure is logged by the controller; the player only sees the spinner go.
        if (!life.expired() && UI::Openers::hasInstance()) UI::Openers::instance()->HideLoadingSpinner();
      });
}

void DialogLockedService::OnCanCreateDialogCompleted(const std::shared_ptr<ShortProfile>& profile,
                                                     const std::shared_ptr<Network::CanCreateDialogResponse>& answer) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->HideLoadingSpinner();
  if (answer) ShowDialogLockedDialog(profile, answer);
}

void DialogLockedService::ShowDialogLockedDialog(const std::shared_ptr<ShortProfile>& profile,
                                                 const std::shared_ptr<Network::CanCreateDialogResponse>& answer) {
  if (!UI::Openers::hasInstance() || !answer) return;
  FeatureDialogs::DialogLockQuestsDialogShowParameters params;
  params.profile = profile;
  // Without a config the dialog falls back to QuestList, which is 1.
  params.type = config() ? config()->unlockedType : static_cast<int32_t>(DialogLockedType::QuestList);
  params.canJoinToUser = answer->canJoinToUser;
  params.inSameRoom = answer->inSameRoom;
  params.quests = answer->quests;
  params.multiQuests = answer->multiQuests;
  std::weak_ptr<char> life = _life;
  // The dialog keeps this callback, so a choice made after the service is gone is dropped.
  params.joinToUser = [this, life](uint64_t userId, const std::string& from, DialogLockTransitionType type) {
    if (!life.expired()) JoinToUser(userId, from, type);
  };
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::DialogLockQuestsDialog>(params);
}

void DialogLockedService::SaveLastSelectedQuestInfo(DialogLockTransitionType transitionType) {
  // The card asked about last, whoever the dialog names.
  _lastSelectedQuestInfo = {_profile ? _profile->userId : 0, transitionType};
  // Raised after the record is stored, so a subscriber that calls GetLastSelectedQuestInfo reads
  // the new quest.
  onQuestSelected.Invoke();
}

void DialogLockedService::JoinToUser(uint64_t userId, const std::string& from, DialogLockTransitionType transitionType) {
  // Comes before the early returns, so the quest is recorded even when no join request follows.
  SaveLastSelectedQuestInfo(transitionType);
  // A player already seated in the current room needs no join: at most the room screen is brought
  // back, and the recorded quest stays for the hint.
  const bool seatedHere = _roomState && userId != 0 && _roomState->SeatedProfile(userId);
  if (seatedHere) {
    auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
    const bool inRoom = manager && manager->currentScreen() && manager->currentScreen()->name() == "RoomScreen";
    if (!inRoom && UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("RoomScreen", {});
    return;
  }
  if (!_dialogLockedController) return;
  // Set only for the duration of the join; the coroutine resets it afterwards, on success as well
  // as on failure.
  if (_playerStats) _playerStats->friendToJoin = _profile;
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](DialogLockedService* self, Merovint::Utils::ProgressStatePtr s, uint64_t id, std::string place,
         std::weak_ptr<char> alive) -> engine::Routine {
        // The queue callback captures nothing, so it does not depend on the service still being
        // alive when it runs.
        co_await self->_dialogLockedController->JoinToUsersRoom(s, id, place, [] {
          if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowJoinFriendQueueDialog();
        });
        if (alive.expired()) co_return;
        if (self->_playerStats) self->_playerStats->friendToJoin = nullptr;
        if (s->isFailed()) {
          Logg::LogError("[DialogLockedService] Unable to join friend " + std::to_string(id) + ": " + s->error());
          self->ShowToast(self->JoinFailureText(s->error()));
          // After a failed join there is no seat to point at, so the quest is forgotten; a
          // successful join keeps it.
          self->ClearLastSelectedQuestInfo();
        }
      }(this, state, userId, from, life));
}

std::string DialogLockedService::JoinFailureText(const std::string& error) const {
  std::string lower = error;
  // Lower case makes the search below ignore case: "Room is FULL" picks the full-room text,
  // "timeout" the general one. The unsigned char parameter matters, since std::tolower is
  // undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string name = _profile ? _profile->firstName : "";
  auto& texts = Shell::LocalizationData::instance();
  std::string text;
  if (lower.find("full") != std::string::npos) {
    text = texts.GetString("ostrel_room_is_full_notification_title", "The room {user} is currently full, please try again later");
  } else {
    // Any other refusal or a lost connection is not a full room: the player is told the join failed.
    text = texts.GetString("ostrel_join_friend_failed_notification_title", "Could not join {user}, please try again later");
  }
  // 6 is the length of "{user}". A translation without the placeholder stays as it is, and without
  // a remembered profile the name is empty.
  if (auto at = text.find("{user}"); at != std::string::npos) text.replace(at, 6, name);
  return text;
}

// The fixed text contains "full", so JoinFailureText takes its full-room branch and the wording is
// kept in one place.
void DialogLockedService::ShowFullRoomNotification() { ShowToast(JoinFailureText("room is full")); }

void DialogLockedService::ShowToast(const std::string& text) {
  shownToasts.push_back(text);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog(text);
}

// The remembered card and the seated player can be separate profile objects for the same user, so
// both are unlocked. The room is not asked about id 0.
void DialogLockedService::OnDialogUnlocked(const uint64_t& userId) {
  if (_profile && _profile->userId == userId) _profile->UnlockMessengerDialog();
  if (!_roomState || userId == 0) return;
  if (auto profile = _roomState->SeatedProfile(userId)) profile->UnlockMessengerDialog();
}

}  // namespace Vorl
