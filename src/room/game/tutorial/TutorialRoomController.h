#pragma once
// The tutorial room: a room that runs in the client, with a table of bots, rounds the client
// plays itself and a scripted sequence of steps driven through the room screen's tutorial side.
// The server gives the data (bots, saved step, gifts, reward, experiment tags) and hears of each
// completed step.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "net/records/RoomStateRecords.h"
#include "room/game/IRoomController.h"
#include "ui/framework/TutorialRoomViews.h"

namespace Vorl {

class IStatisticService;
class Profile;
namespace Network {
class BackendConnection;
}

// What the tutorial asks of dialogs and the facade; filled by the composition root.
struct TutorialUi {
  // ChangeNameDialog: whether it may show now, and showing it at once.
  std::function<bool()> canShowChangeNameDialog;
  std::function<void(const ChangeNameDialogParameters&)> showChangeNameDialog;
  // ChangeAgeDialog alike.
  std::function<bool()> canShowChangeAgeDialog;
  std::function<void(const ChangeAgeDialogParameters&)> showChangeAgeDialog;
  std::function<void(bool fromTutorial)> checkStartupDialogs;
  // The profile settings screen under the loading screen, progress shown, no help texts.
  std::function<void()> openProfileSettings;
  IStatisticService* statisticService = nullptr;
};

class TutorialRoomController : public IRoomController, public ITutorialProfileSteps {
 public:
  TutorialRoomController();
  ~TutorialRoomController() override;

  void SetupDependencies(RoomState* roomState, Network::BackendConnection* backendConnection);
  void SetUi(TutorialUi ui) { _ui = std::move(ui); }
  void Initialize(std::shared_ptr<TutorialData> data);
  bool isTutorial() const override;
  TutorialStep currentStep() const { return _currentStep; }
  void SetRoomView(ITutorialRoomView* view);
  ITutorialRoomView* roomView() const { return _roomView; }
  void SetSettingsView(ITutorialSettingsView* view) override;
  void SetProfileView(ITutorialProfileView* view) override { profileView = view; }
  // Nothing calls it; a control may be bound to it.
  void OpenTutorialSettings() {
    if (_ui.openProfileSettings) _ui.openProfileSettings();
  }
  void SendStepStatistic(TutorialStep step);
  void OnStepCompleted(TutorialStep step);
  // The saved progress belongs to the account: a logout forgets it.
  void ClearForLogout();

  bool CheckNGiftStep() const;
  bool SkipProfileStep() const;
  bool CheckTargetGG() const;
  bool CheckReceiveNGiftStepAndSkipGiftReceive() const;
  bool CheckLinkSocNet() const;
  bool CheckMultiGiftStep() const;

  engine::Routine InitializeRoom(State state, bool isVoice, RoomPlayTypeEnum roomPlayType) override;
  engine::Routine ChangeRoom(State state, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType) override;
  engine::Routine IncrementChance(State state) override;
  void AnswerMePlayer(PlayerAnswer answer) override;
  void OnGiftsSent(uint64_t userId, const std::vector<GiftPack>& gifts) override;

  // The profile screen's view while that screen is shown; the profile step waits for it.
  ITutorialProfileView* profileView = nullptr;
  // Seconds to wait for a seat or a view before a step gives up.
  double maxWaitSeconds = 10;
  // The draws of bots; tests seed it.
  std::mt19937 random{std::random_device{}()};

 private:
  struct Run;
  engine::Routine TutorialRoutine(std::shared_ptr<TutorialData> data);
  bool HasTag(std::initializer_list<const char*> tags) const;
  void StopRoutine();
  void Send(int stepOrState, bool isState);

  Network::BackendConnection* _backendConnection = nullptr;
  TutorialStep _currentStep = TutorialStep::StepInit;
  uint64_t _currentStepUserId = 0;
  engine::RoutineHandle _routine;
  engine::RoutineHandle _botAnswer;
  std::shared_ptr<TutorialData> _data;
  ITutorialRoomView* _roomView = nullptr;
  ITutorialSettingsView* _settingsView = nullptr;
  bool _tutorialRequiredRoomView = false;
  Merovint::Utils::WaitCallbackPtr _userAnsweredSync;
  Merovint::Utils::WaitCallbackPtr _userIncreasedChanceSync;
  Merovint::Utils::WaitCallbackPtr _userSendedGiftSync;
  Merovint::Utils::WaitCallbackPtr _userChangeAgeSync;
  Merovint::Utils::WaitCallbackPtr _userChangeNameSync;
  std::vector<GiftPack> _sentGifts;
  PlayerAnswer _playerAnswer = PlayerAnswer::Yes;
  TutorialUi _ui;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
