// The partner onboarding's chosen partners: a partner chosen again takes the new tasks, only the
// first task of a kind completes, and a reset removes the partner it names and nothing else.
#include <gtest/gtest.h>

#include "net/records/ShortProfile.h"
#include "games/dating/DatingRoutesOnboardingModel.h"

namespace {

using Vorl::DatingRoutesOnboardingModel;
using Vorl::Config::DatingRoutesOnboardingPartnerTask;
using Vorl::Config::OnboardingPartnerTaskType;

// Just the userId is filled, as it is the key by which the model finds, replaces and removes a
// partner.
std::shared_ptr<Vorl::ShortProfile> Partner(uint64_t id) {
  auto p = std::make_shared<Vorl::ShortProfile>();
  p->userId = id;
  return p;
}

DatingRoutesOnboardingPartnerTask Task(OnboardingPartnerTaskType type, bool done = false) {
  DatingRoutesOnboardingPartnerTask t;
  t.type = type;
  t.isCompleted = done;
  return t;
}

TEST(DatingRoutesOnboardingTest, APartnerChosenAgainTakesTheNewTasksAndOnlyTheFirstTaskOfAKindCompletes) {
  DatingRoutesOnboardingModel model;
  EXPECT_TRUE(model.TryAddPartnerToSelected(Partner(7), {Task(OnboardingPartnerTaskType::Gift)}));
  // False means the partner was already chosen, not that nothing changed: the gift task is
  // replaced by the two new ones, while the list still holds one partner.
  EXPECT_FALSE(model.TryAddPartnerToSelected(Partner(7), {Task(OnboardingPartnerTaskType::Vorl), Task(OnboardingPartnerTaskType::Vorl)}));
  ASSERT_EQ(model.selectedPartners().size(), 1u);
  auto partner = model.GetSelectedPartnerById(7);
  ASSERT_TRUE(partner);
  ASSERT_EQ(partner->tasks.size(), 2u);
  // A kind the partner has no task for counts as not completed.
  EXPECT_FALSE(partner->IsTaskCompleted(OnboardingPartnerTaskType::Gift)) << "no gift task any more";
  partner->CompleteTask(OnboardingPartnerTaskType::Vorl);
  EXPECT_TRUE(partner->tasks[0].isCompleted);
  EXPECT_FALSE(partner->tasks[1].isCompleted);
  // True although the second task of the same kind is still open.
  EXPECT_TRUE(partner->IsTaskCompleted(OnboardingPartnerTaskType::Vorl));
  // A null partner is refused. The count of 2 further down, for partners 7 and 9, also shows that
  // it left no entry behind.
  EXPECT_FALSE(model.TryAddPartnerToSelected(nullptr, {}));

  model.TryAddPartnerToSelected(Partner(9), {});
  // 42 was never chosen, so removing it must change nothing. Partner 9, added with an empty task
  // list, is a full entry too.
  model.RemoveSelectedPartner(42);
  EXPECT_EQ(model.selectedPartners().size(), 2u);
  model.RemoveSelectedPartner(7);
  EXPECT_EQ(model.GetSelectedPartnerById(7), nullptr);
  EXPECT_NE(model.GetSelectedPartnerById(9), nullptr);
}

}  // namespace
