#pragma once
// The partners the player chose for the dating routes' onboarding, each with the tasks to do
// together at the table.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/DatingRecords.h"

namespace Vorl {

class ShortProfile;

class DatingRoutesOnboardingPartnerModel {
 public:
  std::shared_ptr<ShortProfile> profile;
  std::vector<Config::DatingRoutesOnboardingPartnerTask> tasks;

  // The first task of that type becomes completed.
  void CompleteTask(Config::OnboardingPartnerTaskType task);
  // The first task of that type is completed; false when there is none.
  bool IsTaskCompleted(Config::OnboardingPartnerTaskType task) const;
  void SetCurrentProgress(std::vector<Config::DatingRoutesOnboardingPartnerTask> next) { tasks = std::move(next); }
};

class DatingRoutesOnboardingModel {
 public:
  using PartnerPtr = std::shared_ptr<DatingRoutesOnboardingPartnerModel>;
  const std::vector<PartnerPtr>& selectedPartners() const { return _selectedPartners; }
  // The first partner with that user id; none when the player has not chosen them.
  PartnerPtr GetSelectedPartnerById(uint64_t userId) const;
  // Adds the partner, or gives a partner already chosen the new tasks; true when added.
  bool TryAddPartnerToSelected(std::shared_ptr<ShortProfile> user, std::vector<Config::DatingRoutesOnboardingPartnerTask> tasks);
  void RemoveSelectedPartner(uint64_t userId);
  // The first task of that type of that partner becomes completed; nothing for a partner not chosen.
  void TryCompleteTaskForPartnerWithId(uint64_t userId, Config::OnboardingPartnerTaskType task) {
    if (PartnerPtr partner = GetSelectedPartnerById(userId)) partner->CompleteTask(task);
  }
  void Clear() { _selectedPartners.clear(); }

 private:
  std::vector<PartnerPtr> _selectedPartners;
};

}  // namespace Vorl
