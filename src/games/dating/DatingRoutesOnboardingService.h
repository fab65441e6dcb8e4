#pragma once
// The dating routes' partner onboarding as the table uses it: whether it runs, the chosen partners
// and their tasks, choosing a partner and starting a task with them. The proposals, the move to
// the partner's table and the counting of tasks are the server's.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/DatingRecords.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class ShortProfile;
class DatingRoutesOnboardingController;
class DatingRoutesOnboardingModel;
namespace Config {
struct DatingRoutesOnboardingInfo;
}

class DatingRoutesOnboardingService {
 public:
  DatingRoutesOnboardingService();
  ~DatingRoutesOnboardingService();
  // Set directly by the composition root.
  DatingRoutesOnboardingController* datingRoutesOnboardingController = nullptr;
  // Empties the partners; while the onboarding runs, takes the partners the options hold.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The "game_onboarding" module is on and holds the onboarding.
  bool isEnabled() const;
  std::shared_ptr<Config::DatingRoutesOnboardingInfo> config() const;
  // None before the first initialisation with the onboarding on.
  DatingRoutesOnboardingModel* GetModel() const { return _model.get(); }
  bool IsSelectedPartner(uint64_t userId) const;
  // Tells the server the partner chosen from `fromPlace`; `onCompleted` once it agreed (the
  // partner then holds the answer's tasks), else `onFailed`.
  void SelectOnboardingPartner(const ShortProfile& user, const std::string& fromPlace, std::function<void()> onCompleted,
                               std::function<void()> onFailed);
  // The partners the server proposes for the quest; `onFailed` (when given) after a logged error.
  void GetPartnersForQuest(std::function<void(const std::vector<ShortProfile>&)> onCompleted, std::function<void()> onFailed);
  // Starts a task with the partner; nobody waits for the answer.
  void RequestPartnerTaskSelected(uint64_t partnerId, Config::OnboardingPartnerTaskType taskType);

  // A partner's shared progress was reset: the partner (none when not chosen) and the reason (1
  // the partner left); raised before the partner leaves the model.
  Utils::Event<std::shared_ptr<ShortProfile>, int> onProgressReset;
  // A task with a partner was done; raised after the model marked it.
  Utils::Event<uint64_t, Config::OnboardingPartnerTaskType> onTaskCompleted;

 private:
  engine::Routine SelectPartnerRoutine(std::shared_ptr<ShortProfile> partner, std::string fromPlace, std::function<void()> onCompleted,
                                       std::function<void()> onFailed);
  std::unique_ptr<DatingRoutesOnboardingModel> _model;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  bool _attached = false;
  uint64_t _taskSubscription = 0;
  uint64_t _resetSubscription = 0;
};

}  // namespace Vorl
