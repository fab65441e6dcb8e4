#pragma once
// The change-room menu that the room screen opens from its exit button: another random room, a
// truth-or-dare room, a voice or speakers room, an international room, joining a friend (or
// leaving the queue to join one) and leaving to the lobby. It owns the change-room countdown:
// after a room change, and while the room view locks leaving, the room buttons stay disabled and
// the menu says how many seconds are left. The menu sends nothing itself: every choice is an
// event that the room screen view handles. The small hard-exit popup tells a player who presses
// back while leaving is locked how long to wait.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "net/records/ClansContactsRecords.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Vorl {
struct FriendListDialogData;
class ShortProfile;
}  // namespace Vorl

namespace Vorl::Room {

class JoinFriendElementWidget;

// The matched players a change with photos offers, and what a press on one does.
struct MatchedPlayersData {
  std::vector<Network::MatchedProfileData> players;
  std::function<void(const Network::MatchedProfileData&)> onProfilePressed;
};

// Whether the menu offers premium for more changes with photos, and when the next free one comes
// (Unix seconds).
struct PremiumPromoDropdownData {
  bool isNeedShowPromo = false;
  uint64_t timeLeftTillNextAttempt = 0;
};

// The recent partners online, in a strip inside the menu: a press joins the partner's table and
// closes the menu.
class InteractionsListView : public engine::Component {
 public:
  void Initialize(const FriendListDialogData* data, std::function<void()> hideMenuAction, bool inJoinQueue);
  void SetInteractive(bool enable);
  size_t elementCount() const { return _elements.size(); }
  JoinFriendElementWidget* element(size_t i) const;
  bool isShown() const;
  bool isInteractive() const;

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _playersList = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  std::function<void()> _hideMenuAction;
  std::vector<engine::Weak<JoinFriendElementWidget>> _elements;
};

enum class VoiceCommunicationInterfaceType { None = 0, Elders = 1, Novices = 2, Improve = 3 };

class HardExitDropdown : public engine::Component {
 public:
  bool IsShow() const { return _shown; }
  void Show();
  void Hide();
  std::string timerText() const;
  engine::Text* timerTextPart() const { return _timerText; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* _timerText = nullptr;
  bool _shown = false;
};

class ChangeRoomDropdown : public engine::Component {
 public:
  static constexpr float kTick = 0.5f;

  engine::Signal<bool> onRandomRoomPressed;
  engine::Signal<> onPlayTodPressed;
  engine::Signal<> onSearchSpeakersRoomPressed;
  engine::Signal<> onInternationalRoomPressed;
  engine::Signal<> onExitRoomPressed;
  engine::Signal<> onJoinToFriendPressed;
  engine::Signal<> onLeaveJoiningQueuePressed;
  engine::Signal<> onGetPremiumPressed;
  engine::Signal<> onMatchedUsersRefreshPressed;

  // Starts the countdown routine on the persistent task host.
  void Init();
  // The interaction data, the matched players and the partners may each be absent.
  void Show(bool internationalAvailable, bool speakersRoomEnabled, const FriendListDialogData* interactionUsersData,
            const MatchedPlayersData* matchedUsers, VoiceCommunicationInterfaceType voiceType, bool isTodRoom,
            PremiumPromoDropdownData premiumPromoData, const std::vector<ShortProfile>* onboardingPartners);
  // The plain menu: no partners, no matched players, no promotion.
  void Show(bool internationalAvailable, bool speakersRoomEnabled, VoiceCommunicationInterfaceType voiceType, bool isTodRoom);
  void Hide();
  // Starts or extends the countdown; only a forced reset shortens it.
  void ResetTimer(float time, bool isForce);
  void LockExit() { _lockExit = true; }
  void UnLockExit() { _lockExit = false; }

  bool isOpen() const { return _open; }
  float changeTimer() const { return _changeTimer; }
  bool isTimerIconShown() const;
  std::string timerText() const;
  std::string randomRoomCaption() const;
  std::string voiceCaption() const;
  bool IsButtonShown(const std::string& name) const;
  bool IsButtonInteractable(const std::string& name) const;
  HardExitDropdown* hardExitDrop() const { return _hardExitDrop; }
  InteractionsListView* interactionsList() const { return _interactionsListBlock; }
  bool isPremiumPromoShown() const;
  // The popup lives beside the menu, so it shows while the menu is closed.
  void SetHardExitDrop(HardExitDropdown* popup) { _hardExitDrop = popup; }
  // The countdown's words with its seconds: floor(seconds left + 1).
  static std::string CountdownValue(float changeTimer);

  // The truth-or-dare module is on with its configuration.
  static bool isToDEnabled();
  // The player waits in the queue to be seated with a friend.
  static bool isInJoinQueue();
  // The VIP subscription module is on in its redesigned form.
  static bool isVipTrialRedesigned();

 protected:
  void OnCreated() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine CountdownLoop();
  void Tick();
  void UpdateJoinFriendState();
  void SetInteractable(const char* name, bool interactable);
  void SetShown(const char* name, bool shown);
  engine::Button* ButtonPart(const std::string& name) const;
  void StopCountdown();

  engine::Text* _timerText = nullptr;
  engine::Text* _randomRoomCaption = nullptr;
  engine::Text* _voiceCaption = nullptr;
  engine::SceneObject* _buttonTimerIcon = nullptr;
  engine::SceneObject* _joinQueueBlock = nullptr;
  engine::Text* _friendName = nullptr;
  HardExitDropdown* _hardExitDrop = nullptr;
  InteractionsListView* _interactionsListBlock = nullptr;
  engine::SceneObject* _premiumPanel = nullptr;
  float _changeTimer = 0;
  bool _lockExit = false;
  bool _open = false;
  bool _speakersRoomEnabled = false;
  VoiceCommunicationInterfaceType _voiceType = VoiceCommunicationInterfaceType::None;
  engine::RoutineHandle _countdown;
};

}  // namespace Vorl::Room
