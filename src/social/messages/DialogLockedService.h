#pragma once
// Conversations locked behind quests with the other player: the module gate, what unlocks one
// (shown by the unlock-quests dialog), joining that player's table for the picked quest, the
// quest remembered for the room's hint, and unlocks applied to the cards that show the lock.

#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/DatingMessengerRecords.h"

namespace Vorl {

class DialogLockedController;
class InGameNotificationController;
class PlayerStats;
class IRoomPresence;
class ShortProfile;

using Network::DialogLockTransitionType;

// The look of the unlock-quests dialog.
enum class DialogLockedType { QuestList = 1, MultiQuest = 2 };

struct DialogLockedQuestInfo {
  uint64_t userId = 0;
  DialogLockTransitionType transitionType = DialogLockTransitionType::None;
};

class DialogLockedService {
 public:
  DialogLockedService();
  ~DialogLockedService();
  DialogLockedService(const DialogLockedService&) = delete;
  DialogLockedService& operator=(const DialogLockedService&) = delete;

  void SetupDependencies(DialogLockedController* dialogLockedController,
                         InGameNotificationController* inGameNotificationController, IRoomPresence* roomState,
                         PlayerStats* playerStats);
  DialogLockedController* dialogLockedController() const { return _dialogLockedController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  IRoomPresence* roomState() const { return _roomState; }
  PlayerStats* playerStats() const { return _playerStats; }

  std::shared_ptr<Config::DialogLockedConfig> config() const;
  bool isActive() const;

  // The locked button's action: asks what unlocks the conversation and opens the quests dialog.
  void TryShowLockedDialog(const std::shared_ptr<ShortProfile>& profile);
  // The quests dialog's choice.
  void JoinToUser(uint64_t userId, const std::string& from, DialogLockTransitionType transitionType);
  DialogLockedQuestInfo GetLastSelectedQuestInfo() const { return _lastSelectedQuestInfo; }
  void ClearLastSelectedQuestInfo() { _lastSelectedQuestInfo = {}; }
  const std::shared_ptr<ShortProfile>& profile() const { return _profile; }
  std::weak_ptr<char> lifetime() const { return _life; }

  Utils::Event<> onQuestSelected;
  // The toasts shown for failed joins, newest last (what the player read).
  std::vector<std::string> shownToasts;

  // The text for a join that failed with `error`: only a full room is called full.
  std::string JoinFailureText(const std::string& error) const;

  void OnCanCreateDialogCompleted(const std::shared_ptr<ShortProfile>& profile,
                                  const std::shared_ptr<Network::CanCreateDialogResponse>& answer);
  void ShowDialogLockedDialog(const std::shared_ptr<ShortProfile>& profile,
                              const std::shared_ptr<Network::CanCreateDialogResponse>& answer);
  void SaveLastSelectedQuestInfo(DialogLockTransitionType transitionType);
  // The toast of a join refused because the other player's room is full.
  void ShowFullRoomNotification();

 private:
  void OnDialogUnlocked(const uint64_t& userId);
  void ShowToast(const std::string& text);

  DialogLockedController* _dialogLockedController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  IRoomPresence* _roomState = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::shared_ptr<ShortProfile> _profile;
  DialogLockedQuestInfo _lastSelectedQuestInfo;
  uint64_t _unlockToken = 0;
  std::weak_ptr<char> _controllerLife;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
