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
#include "net/records/ShortProfile.h"
#include "net/records/ClansContactsRecords.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Image;
class Text;
}  // namespace engine

namespace Vorl {
class DatingRoutesOnboardingPartnersBlock;
struct FriendListDialogData;
enum class RoomPlayTypeEnum;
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
class InteractionsListView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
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
  VORL_OPTIONAL_PART(engine::SceneObject, _playersList);
  engine::OpacityGroup* _canvasGroup = nullptr;
  std::function<void()> _hideMenuAction;
  std::vector<engine::Weak<JoinFriendElementWidget>> _elements;
};

enum class VoiceCommunicationInterfaceType { None = 0, Elders = 1, Novices = 2, Improve = 3 };

class HardExitDropdown : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  bool IsShow() const { return _shown; }
  void Show();
  void Hide();
  std::string timerText() const;
  engine::Text* timerTextPart() const { return _timerText; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_OPTIONAL_BUTTON(_tapCatcher, Hide());
  bool _shown = false;
};

class ChangeRoomDropdown : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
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
  // A refresh of the matched players; its listener calls `answered` once the list came or failed,
  // and the refresh button is off until then.
  engine::Signal<const std::function<void()>&> onMatchedUsersRefreshPressed;
  engine::Signal<const ShortProfile&> onOnboardingPartnerPressed;
  // The menu closed, by a choice, its close button or the back key.
  engine::Signal<> onClosed;

  // Starts the countdown routine on the persistent task host.
  void Init();
  // The interaction data, the matched players and the partners may each be absent.
  void Show(bool internationalAvailable, bool speakersRoomEnabled, const FriendListDialogData* interactionUsersData,
            const MatchedPlayersData* matchedUsers, VoiceCommunicationInterfaceType voiceType, RoomPlayTypeEnum roomType,
            PremiumPromoDropdownData premiumPromoData, const std::vector<ShortProfile>* onboardingPartners);
  // The plain menu: no partners, no matched players, no promotion.
  void Show(bool internationalAvailable, bool speakersRoomEnabled, VoiceCommunicationInterfaceType voiceType, RoomPlayTypeEnum roomType);
  void Hide();
  // Starts or extends the countdown; only a forced reset shortens it.
  void ResetTimer(float time, bool isForce);
  void LockExit() { _lockExit = true; }
  void UnLockExit() { _lockExit = false; }
  // The matched players of a change with photos: forgotten, or replaced by a refresh's answer.
  void ClearMatchedUsers();
  void OnMatchedPlayersRefreshed(const std::vector<Network::MatchedProfileData>& players);

  // The buttons' handlers, bound in the template.
  void OnRandomRoomPressed();
  void OnTodRoomPressed();
  void OnVoicePressed();
  void OnInternationalRoomPressed();
  void OnExitRoomPressed();
  void OnJoinFriendPressed();
  void OnLeaveQueuePressed();
  void OnGetPremiumPressed();
  void OnMatchedPlayersRefreshPressed();
  void OnDatingRoutesOnboardingPartnerPressed(const ShortProfile& partner);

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
  // The wait for the next free change with photos, "" while none is shown.
  std::string premiumPanelTimerText() const;
  // The names of the matched players on display, and of the route partners.
  std::vector<std::string> shownMatchedPlayers() const;
  std::vector<std::string> shownOnboardingPartners() const;
  ::Vorl::DatingRoutesOnboardingPartnersBlock* partnersBlock() const { return _partnersBlock.get(); }
  // The waiting friend's name and whether their photo came.
  std::string shownFriendName() const;
  bool hasFriendAvatar() const;
  // When the next free change with photos comes, as the server sends it: Unix seconds.
  uint64_t nextAttemptTime() const { return _nextAttemptTime; }
  // h:mm:ss to that moment from `nowUnixSeconds`, "0:00:00" once it has come.
  static std::string PremiumTimerText(uint64_t nextAttemptTime, int64_t nowUnixSeconds);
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
  void OnDestroying() override;

 private:
  engine::Routine CountdownLoop();
  void Tick();
  void UpdateJoinFriendState();
  void SetInteractable(const char* name, bool interactable);
  void SetShown(const char* name, bool shown);
  engine::Button* ButtonPart(const std::string& name) const;
  void StopCountdown();
  void InitMatchedPlayersPanel(const MatchedPlayersData* matchedUsers);
  void InitPremiumPromoPanel(const PremiumPromoDropdownData& premiumPromoData);
  void ShowMatchedPlayers(engine::SceneObject* panel, const std::vector<Network::MatchedProfileData>& players);
  void ShowOnboardingPartners(const std::vector<ShortProfile>* partners);
  void UpdatePremiumTimer();

  VORL_OPTIONAL_PART(engine::Text, _timerText);
  VORL_OPTIONAL_PART(engine::Text, _randomRoomCaption);
  VORL_OPTIONAL_PART(engine::Text, _voiceCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _buttonTimerIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _joinQueueBlock);
  VORL_OPTIONAL_PART(engine::Text, _friendName);
  VORL_OPTIONAL_PART(engine::Image, _friendAvatar);
  // The template's popup; a caller may hand another one.
  VORL_NAMED_OPTIONAL_PART(HardExitDropdown, _templateHardExitDrop, "_hardExitDrop");
  HardExitDropdown* _hardExitDrop = nullptr;
  VORL_DECLARED_OPTIONAL_PART(InteractionsListView, _interactionsListBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _premiumPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _premiumPanelRedesigned);
  VORL_OPTIONAL_PART(engine::Text, _premiumPanelTimer);
  VORL_OPTIONAL_PART(engine::SceneObject, _matchedPlayersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _matchedPlayersPanelRedesigned);
  VORL_OPTIONAL_PART(engine::SceneObject, _onboardingPartnersPanel);
  VORL_OPTIONAL_PART(engine::Button, _exitButton);
  VORL_OPTIONAL_PART(engine::Button, _internationalButton);
  VORL_OPTIONAL_PART(engine::Button, _joinFriendButton);
  VORL_OPTIONAL_PART(engine::Button, _playTodButton);
  VORL_OPTIONAL_PART(engine::Button, _voiceButton);
  VORL_OPTIONAL_PART(engine::Button, _matchedPlayersRefreshButton);
  UI::RequestControls _presses;
  MatchedPlayersData _matchedUsers;
  std::vector<ShortProfile> _onboardingPartners;
  // The route partners' strip, made from the menu's template on first use.
  std::shared_ptr<::Vorl::DatingRoutesOnboardingPartnersBlock> _partnersBlock;
  uint64_t _nextAttemptTime = 0;
  float _changeTimer = 0;
  bool _lockExit = false;
  bool _open = false;
  bool _speakersRoomEnabled = false;
  VoiceCommunicationInterfaceType _voiceType = VoiceCommunicationInterfaceType::None;
  engine::RoutineHandle _countdown;
};

// Holds the menu in its two forms, the standard one and the one laid out for a room change with
// photos, and keeps one of them for the room.
class ExitDropDownView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Shows the chosen form's holder, hides the other's, and starts the chosen menu's countdown.
  void Initialize(bool isDatingApp);
  ChangeRoomDropdown* GetActiveDropDown() const { return _isDatingApp ? _datingAppMenu : _menu; }
  bool isDatingApp() const { return _isDatingApp; }
  // Finds the two forms; the room view asks before the first show.
  void Bind();

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _dropdown);
  VORL_OPTIONAL_PART(engine::SceneObject, _dropdownDatingApp);
  ChangeRoomDropdown* _menu = nullptr;
  ChangeRoomDropdown* _datingAppMenu = nullptr;
  bool _isDatingApp = false;
  bool _bound = false;
};

}  // namespace Vorl::Room
