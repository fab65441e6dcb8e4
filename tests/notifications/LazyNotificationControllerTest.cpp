// The lobby's notice list: notices on and off by occasion, the "new" flag by what is listed, and
// dismissals kept across runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "notifications/LazyNotificationController.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

// A provider a test switches by hand.
class HandProvider : public BaseLazyNotificationProvider {
 public:
  // The base gets a null pointer, as this provider needs nothing from it. The counter belongs to
  // the fixture and must outlive the provider.
  HandProvider(std::string type, int* activations) : BaseLazyNotificationProvider(nullptr), _type(std::move(type)), _activations(activations) {}
  std::string type() const override { return _type; }
  // Only counts the call and switches nothing on, so a notice appears solely when a test calls
  // `SetActive`.
  void Activate() override { ++*_activations; }
  void Deactivate() override {}
  int* taps = nullptr;

 protected:
  engine::Color iconColor() const override { return {}; }
  engine::Color iconBgColor() const override { return {}; }
  std::string iconName() const override { return "icon.png"; }
  std::string localizedHeader() const override { return "header"; }
  std::string localizedText() const override { return "text"; }
  std::function<void()> activateAction() const override {
    // Copies the pointer when the action is asked for, so `taps` must be set before that. It stays
    // null for providers that do not count.
    return [t = taps] {
      if (t) ++*t;
    };
  }

 private:
  std::string _type;
  int* _activations;
};

class LazyNotificationControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Clears dismissals stored by earlier tests. It runs once per test, so two controllers made in
    // one test share what the first has stored.
    engine::Preferences::DeleteAll();
  }
  std::unique_ptr<LazyNotificationController> Make() {
    auto c = std::make_unique<LazyNotificationController>();
    // Has to be set before `Initialize`, which builds its providers through it.
    c->makeProviders = [this](const Vorl::UI::AppLinks*) {
      std::vector<std::unique_ptr<BaseLazyNotificationProvider>> list;
      for (const char* type : {"A", "B", "C"}) list.push_back(std::make_unique<HandProvider>(type, &activations));
      // Only "A" counts its taps.
      static_cast<HandProvider*>(list[0].get())->taps = &taps;
      return list;
    };
    // Storage and router are fixture members, so they outlive the controllers the tests hold as
    // locals.
    c->SetupDependencies(nullptr, &storage, &router);
    c->Initialize();
    return c;
  }
  BaseLazyNotificationProvider& P(LazyNotificationController& c, size_t i) { return *c.providers()[i]; }
  int activations = 0;
  int taps = 0;
  std::vector<std::string> raised;
  Procedural::ProceduralDataSourceStorage storage;
  Procedural::ProceduralEventRouter router;
};

TEST_F(LazyNotificationControllerTest, TheNewFlagFollowsWhatIsListedNotOnlyHowMany) {
  auto c = Make();
  EXPECT_EQ(activations, 3);
  EXPECT_TRUE(c->hasNone());
  P(*c, 0).SetActive(true, 12);
  P(*c, 1).SetActive(true, 5);
  EXPECT_EQ(c->lazyNotifications().Count(), 2);
  router.RaiseEvent("lazyNotificationsSeen", "");
  EXPECT_FALSE(c->hasNew());
  P(*c, 2).SetActive(true, 1);
  EXPECT_TRUE(c->hasNew());
  router.RaiseEvent("lazyNotificationsSeen", "");
  // One notice replaced by another of another type: the count stays, the list is new all the same.
  P(*c, 2).SetActive(false, 1);
  // B goes straight from occasion 5 to 6 without being switched off. With C off and on again the
  // count is back at 3, so a flag based on the count alone would miss the change.
  P(*c, 1).SetActive(true, 6);
  P(*c, 2).SetActive(true, 1);
  EXPECT_EQ(c->lazyNotifications().Count(), 3);
  EXPECT_TRUE(c->hasNew()) << "B moved to a new occasion";
  // C was switched on last and stands at the end, which leaves B one place before it.
  EXPECT_EQ(c->lazyNotifications()[c->lazyNotifications().Count() - 2].sourceId, 6);
}

TEST_F(LazyNotificationControllerTest, ADismissedNoticeStaysHiddenAcrossRunsUntilANewOccasion) {
  {
    // The inner scope destroys this controller before the next is made, as the end of a run would.
    auto c = Make();
    P(*c, 0).SetActive(true, 12);
    router.RaiseEvent("activateLazyNotification", "A");
    EXPECT_EQ(taps, 1) << "its action runs";
    EXPECT_TRUE(c->hasNone());
    ASSERT_EQ(c->dismissed().size(), 1u);
  }
  auto c = Make();  // a new run reads the dismissed list back
  // The same occasion, 12, was dismissed and stays hidden; 15 below differs and is listed.
  P(*c, 0).SetActive(true, 12);
  EXPECT_EQ(c->lazyNotifications().Count(), 0);
  P(*c, 0).SetActive(true, 15);
  EXPECT_EQ(c->lazyNotifications().Count(), 1) << "a new occasion shows again";
  c->Initialize();
  EXPECT_EQ(c->lazyNotifications().Count(), 1) << "listed notices survive the rebuild of the providers";
}

TEST_F(LazyNotificationControllerTest, AStoredListThatDoesNotReadIsDropped) {
  engine::Preferences::SetString(LazyNotificationController::kDismissedKey, "not json");
  // The capture must begin before `Make`, since the message is logged while the stored list is
  // read.
  vorltest::LogCapture log;
  auto c = Make();
  EXPECT_TRUE(c->dismissed().empty());
  EXPECT_TRUE(log.Contains("[LazyNotificationController] The dismissed notices do not read"));
  // The bound property is still registered after the bad list is dropped.
  EXPECT_NE(storage.Find<RX::ReactiveProperty<bool>>("DNoLazyNotifications"), nullptr);
}

}  // namespace
}  // namespace vorltest::notifications
