#pragma once
// The master's page: the three counts of the master's padawans (padawans, quests completed, coins
// earned) and the padawans' quests, each row with the padawan's online mark; a stub leads to a
// room while there is no quest.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {

class DailyTask;
class DailyTaskContext;
class MastersController;
class MastersDailyTaskPanel;
namespace Network {
struct MastersGetInfoResponse;
}

class MastersStatsPanelView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int32_t padawansCount, int32_t completeQuestsCount, int32_t coinsEarnCount);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _padawansCount);
  VORL_OPTIONAL_PART(engine::Text, _completeQuestsCount);
  VORL_OPTIONAL_PART(engine::Text, _coinsEarnCount);
};

class MastersInfoScreenView;
class MastersInfoScreen : public UI::AScreenViewModelWithStat<MastersInfoScreenView> {
 public:
  VORL_UI_MODEL(MastersInfoScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  MastersController* controller() const;
  // Starts the quest once; the masters put it back with the server's error when it refuses.
  void AcceptTask(const std::shared_ptr<DailyTask>& task);
  void GoToRoom();
  void GoPreviousScreen();

 private:
  uint64_t _questAddedSubscription = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class MastersInfoScreenView : public UI::AScreenView<MastersInfoScreen> {
 public:
  void Init(const Network::MastersGetInfoResponse& info, DailyTaskContext* dailyTaskContext);
  void SetOnlineStatus(const std::vector<uint64_t>& onlinePadawanIds);
  void SetStub();
  void OnQuestAdded(const std::shared_ptr<DailyTask>& task, bool isFirstUniqueQuest);
  void OnAcceptTask(const std::shared_ptr<DailyTask>& task);
  void OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task);
  MastersStatsPanelView* stats() const { return _stats; }
  MastersDailyTaskPanel* tasksPanel() const { return _tasksPanel; }
  engine::SceneObject* stub() const { return _stub; }

 private:
  VORL_PART(MastersStatsPanelView, _stats);
  VORL_DECLARED_PART(MastersDailyTaskPanel, _tasksPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _stub);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_stubButton, OnStubPressed());
  void OnBackPressed();
  void OnStubPressed();
};

}  // namespace Vorl
