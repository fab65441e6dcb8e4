/*
 * Checks four kinds of singleton: one that must already be in the scene, one that creates its own
 * object, one that hands out a read-only view, and a plain one without a scene. The sample classes
 * vary the wake step, OnCreated, because that is where a component registers itself. Tests create
 * and destroy scene objects and use Step to complete a destruction. Static state outlives a single
 * test, so some tests reset it first.
 */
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

// The empty override leaves out the base step that stores the instance.
class QuietService : public Merovint::Utils::SingletonComponent<QuietService> {
 protected:
  void OnCreated() override {}
};

// Counts its wake steps, so a test can tell a freshly made instance from a reused one.
class SelfMade : public Singleton<SelfMade> {
 public:
  int wakes = 0;

 protected:
  void OnCreated() override {
    // The base step does the singleton's own registration, so an override has to call it.
    Singleton<SelfMade>::OnCreated();
    ++wakes;
  }
};

// Declared ahead because the two types need each other: the view holds a weak reference to Stats,
// and Stats names the view as a template argument of its base.
class Stats;
class StatsReadOnly {
 public:
  explicit StatsReadOnly(engine::Weak<Stats> stats) : _stats(std::move(stats)) {}
  bool alive() const { return static_cast<bool>(_stats); }

 private:
  // Weak, so the view may outlive the component and alive() can report that it is gone.
  engine::Weak<Stats> _stats;
};

class Stats : public Merovint::Utils::ReadOnlySingletonComponent<Stats, StatsReadOnly> {
 public:
  static Stats* Get() { return instance(); }
};

struct Registry {
  int value = 0;
};

// Reaches a self-making singleton on its way out, as a statistic sent from a destroy step
// reaches its sender.
class ReachesOnDestroy : public engine::Component {
 public:
  // Static so that the results can be read after the component itself has been destroyed. They
  // carry over between tests, so a test sets the one it relies on.
  static inline int destroyed = 0;
  static inline SelfMade* reached = nullptr;

 protected:
  void OnDestroying() override {
    ++destroyed;
    reached = SelfMade::instance();
  }
};

}  // namespace sample

namespace {

using sample::SceneService;
using sample::SelfMade;
using sample::Stats;

class SingletonTest : public vorltest::EngineTest {};

TEST_F(SingletonTest, SceneSingletonIsFoundByWakeOrSearchAndReadsAbsentWhenMissing) {
  {
    // Lives in its own block, so that the second capture further down sees only the message logged
    // after the destruction.
    vorltest::LogCapture log;
    EXPECT_EQ(SceneService::instance(), nullptr);
    EXPECT_FALSE(SceneService::hasInstance());
    EXPECT_TRUE(log.Contains("Failed to get singleton instance: SceneService", engine::LogLevel::Error));
  }
  auto* object = engine::SceneObject::Create("Services");
  auto* service = object->MakeComponent<SceneService>();
  EXPECT_TRUE(SceneService::hasInstance()) << "the wake step stores it";
  EXPECT_EQ(SceneService::instance(), service);

  engine::SceneObject::Destroy(object);
  // Checked before Step: the object still awaits its removal, but the singleton must already stop
  // offering it.
  EXPECT_FALSE(SceneService::hasInstance()) << "a component being destroyed reads absent";
  Step();
  vorltest::LogCapture log;
  EXPECT_EQ(SceneService::instance(), nullptr);
  EXPECT_TRUE(log.Contains("Failed to get singleton instance: SceneService"));
}

// A subclass whose wake step skips the base's is not stored on waking; the search finds it.
TEST_F(SingletonTest, SceneSingletonThatSkipsTheBaseWakeIsFoundBySearch) {
  auto* settings = engine::SceneObject::Create("Settings")->MakeComponent<sample::QuietService>();
  // hasInstance only reports what is stored, while instance() also searches the scene and stores
  // its find, which is why the same question gives true two lines later.
  EXPECT_FALSE(sample::QuietService::hasInstance());
  EXPECT_EQ(sample::QuietService::instance(), settings);
  EXPECT_TRUE(sample::QuietService::hasInstance());
}

TEST_F(SingletonTest, SelfMakingSingletonCreatesItsObjectAndDuplicatesRemoveThemselves) {
  SelfMade* first = SelfMade::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->name(), "SelfMade");
  EXPECT_TRUE(first->sceneObject()->keepAcrossLoads);
  EXPECT_EQ(SelfMade::instance(), first);

  auto* duplicateObject = engine::SceneObject::Create("Duplicate");
  // The object disappears during the next frame, so its end can only be observed through a weak
  // reference.
  auto weakDuplicate = duplicateObject->weak();
  duplicateObject->MakeComponent<SelfMade>();
  Step();
  EXPECT_FALSE(weakDuplicate) << "the duplicate's whole object is gone";
  EXPECT_EQ(SelfMade::instance(), first);
  // Just the object of the first instance remains as a root.
  EXPECT_EQ(engine::Scene::roots().size(), 1u);
}

TEST_F(SingletonTest, SelfMakingSingletonIsMadeAgainAfterItsObjectWasDestroyed) {
  auto* first = SelfMade::instance();
  engine::SceneObject::Destroy(first->sceneObject());
  // Completes the destruction, so that the next instance() call has to build a new object.
  Step();
  auto* second = SelfMade::instance();
  ASSERT_NE(second, nullptr);
  // A new component starts at 0 and wakes once; reusing or waking it again would give another
  // number.
  EXPECT_EQ(second->wakes, 1);
  EXPECT_EQ(second->sceneObject()->name(), "SelfMade");
}

TEST_F(SingletonTest, ReadOnlyViewIsKeptUntilTheComponentWakesAgain) {
  // The view is kept statically, so one left by an earlier test would make hasInstance true here.
  Stats::ResetForTests();
  EXPECT_FALSE(Stats::hasInstance());
  // Written as try and catch rather than EXPECT_THROW because the message is checked too,
  // including the class name in it.
  try {
    Stats::readOnly();
    FAIL() << "expected an error without a component";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to get singleton instance: Stats");
  }

  auto* object = engine::SceneObject::Create("PlayerStats");
  auto* stats = object->MakeComponent<Stats>();
  auto view = Stats::readOnly();
  EXPECT_TRUE(Stats::hasInstance());
  // Asking again returns the same view; it is not built anew for each call.
  EXPECT_EQ(Stats::readOnly(), view);
  EXPECT_EQ(Stats::Get(), stats);

  engine::SceneObject::Destroy(object);
  Step();
  EXPECT_TRUE(Stats::hasInstance()) << "the view stays after the component is gone";
  EXPECT_FALSE(view->alive()) << "and knows its component is gone";
  // Here hasInstance and Get disagree on purpose: the first speaks of the view, the second needs a
  // live component.
  EXPECT_THROW(Stats::Get(), std::runtime_error);

  engine::SceneObject::Create("Again")->MakeComponent<Stats>();
  EXPECT_NE(Stats::readOnly(), view) << "waking again replaces the view";
  EXPECT_TRUE(Stats::readOnly()->alive());
}

TEST_F(SingletonTest, ClearingTheSceneAlsoTakesWhatItsDestroyStepsMade) {
  engine::SceneObject::Create("Leaving")->MakeComponent<sample::ReachesOnDestroy>();
  // Set to 0 after the component is made and before the clear, so the count covers this clear
  // alone.
  sample::ReachesOnDestroy::destroyed = 0;
  // The destroy step calls SelfMade::instance() in the middle of the clear, which adds a new root
  // while the old ones are going. The clear has to go on until that one is removed as well.
  engine::Scene::Clear();
  EXPECT_EQ(sample::ReachesOnDestroy::destroyed, 1);
  EXPECT_NE(sample::ReachesOnDestroy::reached, nullptr) << "outside an exit the singleton is made as always";
  EXPECT_TRUE(engine::Scene::roots().empty()) << "the singleton made during the clear went too";
  // A clear is not an exit, so the singleton can be made again afterwards.
  EXPECT_NE(SelfMade::instance(), nullptr);
}

TEST_F(SingletonTest, OnceTheExitBeganNoSingletonIsMadeAgain) {
  engine::SceneObject::Create("Leaving")->MakeComponent<sample::ReachesOnDestroy>();
  // A non-null marker that is never dereferenced. Finding null afterwards proves that the destroy
  // step ran and was refused an instance, rather than not having run at all.
  sample::ReachesOnDestroy::reached = reinterpret_cast<SelfMade*>(1);
  engine::Scene::Shutdown();
  EXPECT_TRUE(engine::Scene::isTearingDown());
  EXPECT_EQ(sample::ReachesOnDestroy::reached, nullptr);
  EXPECT_EQ(SelfMade::instance(), nullptr);
  EXPECT_TRUE(engine::Scene::roots().empty());
}

// What is still in the scene when the process exits goes before the lists its destructors search
// (a sanitizer build reports a read of freed memory otherwise).
TEST(SingletonExitTest, ObjectsLeftAtExitGoBeforeTheSceneLists) {
  // In this style the child process starts the test program afresh instead of continuing from a
  // fork, so threads in the parent do not disturb it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child leaves 50 parents with one child each, so 100 components reach for the singleton
  // while std::exit runs the static destructors. Exit code 0 means the teardown finished without a
  // crash.
  EXPECT_EXIT(
      {
        for (int i = 0; i < 50; ++i) {
          auto* object = engine::SceneObject::Create("Left" + std::to_string(i));
          object->MakeComponent<sample::ReachesOnDestroy>();
          engine::SceneObject::Create("Child", object)->MakeComponent<sample::ReachesOnDestroy>();
        }
        SelfMade::instance();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceOrInstalled) {
  using Plain = Vorl::Utils::Singleton<sample::Registry>;
  // The value is written through one call and read through another, which shows that both return
  // the same object.
  Plain::instance().value = 7;
  EXPECT_EQ(Plain::instance().value, 7);
  auto installed = std::make_shared<sample::Registry>();
  installed->value = 42;
  // Replaces the instance made above. The address is compared, so a copy holding the same 42 would
  // not pass.
  Plain::InitializeSingleton(installed);
  EXPECT_EQ(&Plain::instance(), installed.get());
}

}  // namespace
