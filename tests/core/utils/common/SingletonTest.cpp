#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/utils/common/PlainSingleton.h"
#include "core/utils/common/ReadOnlySingletonComponent.h"
#include "core/utils/common/Singleton.h"
#include "core/utils/common/SingletonComponent.h"
#include "support/TestSupport.h"

namespace sample {

class SceneService : public Merovint::Utils::SingletonComponent<SceneService> {};

class QuietService : public Merovint::Utils::SingletonComponent<QuietService> {
 protected:
  void Awake() override {}
};

class SelfMade : public Singleton<SelfMade> {
 public:
  int wakes = 0;

 protected:
  void Awake() override {
    Singleton<SelfMade>::Awake();
    ++wakes;
  }
};

class Stats;
class StatsReadOnly {
 public:
  explicit StatsReadOnly(engine::Weak<Stats> stats) : _stats(std::move(stats)) {}
  bool alive() const { return static_cast<bool>(_stats); }

 private:
  engine::Weak<Stats> _stats;
};

class Stats : public Merovint::Utils::ReadOnlySingletonComponent<Stats, StatsReadOnly> {
 public:
  static Stats* Get() { return instance(); }
};

struct Registry {
  int value = 0;
};

}  // namespace sample

namespace {

using sample::SceneService;
using sample::SelfMade;
using sample::Stats;

class SingletonTest : public vorltest::EngineTest {};

TEST_F(SingletonTest, SceneSingletonIsFoundByWakeOrSearchAndReadsAbsentWhenMissing) {
  {
    vorltest::LogCapture log;
    EXPECT_EQ(SceneService::instance(), nullptr);
    EXPECT_FALSE(SceneService::hasInstance());
    EXPECT_TRUE(log.Contains("Failed to get singleton instance: SceneService", engine::LogLevel::Error));
  }
  auto* object = engine::GameObject::Create("Services");
  auto* service = object->AddComponent<SceneService>();
  EXPECT_TRUE(SceneService::hasInstance()) << "the wake step stores it";
  EXPECT_EQ(SceneService::instance(), service);

  engine::GameObject::Destroy(object);
  EXPECT_FALSE(SceneService::hasInstance()) << "a component being destroyed reads absent";
  Step();
  vorltest::LogCapture log;
  EXPECT_EQ(SceneService::instance(), nullptr);
  EXPECT_TRUE(log.Contains("Failed to get singleton instance: SceneService"));
}

// A subclass whose wake step skips the base's is not stored on waking; the search finds it.
TEST_F(SingletonTest, SceneSingletonThatSkipsTheBaseWakeIsFoundBySearch) {
  auto* settings = engine::GameObject::Create("Settings")->AddComponent<sample::QuietService>();
  EXPECT_FALSE(sample::QuietService::hasInstance());
  EXPECT_EQ(sample::QuietService::instance(), settings);
  EXPECT_TRUE(sample::QuietService::hasInstance());
}

TEST_F(SingletonTest, SelfMakingSingletonCreatesItsObjectAndDuplicatesRemoveThemselves) {
  SelfMade* first = SelfMade::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "SelfMade");
  EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad);
  EXPECT_EQ(SelfMade::instance(), first);

  auto* duplicateObject = engine::GameObject::Create("Duplicate");
  auto weakDuplicate = duplicateObject->weak();
  duplicateObject->AddComponent<SelfMade>();
  Step();
  EXPECT_FALSE(weakDuplicate) << "the duplicate's whole object is gone";
  EXPECT_EQ(SelfMade::instance(), first);
  EXPECT_EQ(engine::Scene::roots().size(), 1u);
}

TEST_F(SingletonTest, SelfMakingSingletonIsMadeAgainAfterItsObjectWasDestroyed) {
  auto* first = SelfMade::instance();
  engine::GameObject::Destroy(first->gameObject());
  Step();
  auto* second = SelfMade::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->wakes, 1);
  EXPECT_EQ(second->gameObject()->name(), "SelfMade");
}

TEST_F(SingletonTest, ReadOnlyViewIsKeptUntilTheComponentWakesAgain) {
  Stats::ResetForTests();
  EXPECT_FALSE(Stats::hasInstance());
  try {
    Stats::readOnly();
    FAIL() << "expected an error without a component";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to get singleton instance: Stats");
  }

  auto* object = engine::GameObject::Create("PlayerStats");
  auto* stats = object->AddComponent<Stats>();
  auto view = Stats::readOnly();
  EXPECT_TRUE(Stats::hasInstance());
  EXPECT_EQ(Stats::readOnly(), view);
  EXPECT_EQ(Stats::Get(), stats);

  engine::GameObject::Destroy(object);
  Step();
  EXPECT_TRUE(Stats::hasInstance()) << "the view stays after the component is gone";
  EXPECT_FALSE(view->alive()) << "and knows its component is gone";
  EXPECT_THROW(Stats::Get(), std::runtime_error);

  engine::GameObject::Create("Again")->AddComponent<Stats>();
  EXPECT_NE(Stats::readOnly(), view) << "waking again replaces the view";
  EXPECT_TRUE(Stats::readOnly()->alive());
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceOrInstalled) {
  using Plain = Vorl::Utils::Singleton<sample::Registry>;
  Plain::instance().value = 7;
  EXPECT_EQ(Plain::instance().value, 7);
  auto installed = std::make_shared<sample::Registry>();
  installed->value = 42;
  Plain::InitializeSingleton(installed);
  EXPECT_EQ(&Plain::instance(), installed.get());
}

}  // namespace
