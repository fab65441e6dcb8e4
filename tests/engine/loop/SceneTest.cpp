/*
 * Checks the life of scene objects and components: the order of their hooks, switching on and off
 * through parents, destruction at the end of a frame, and the exit. Components made for the tests
 * append a line to one shared list from their hooks, and each test compares that list with the
 * exact order it expects. Destroy only asks for removal, so the tests follow it with Step before
 * they look at what was freed. The last test runs in a child process and is judged by its error
 * output, because the list dies with that process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Shared by the components of all tests here and emptied in SetUp, so no test sees the hooks of
// the one before.
std::vector<std::string> g_calls;

// Records each hook as "tag:hook", which makes both a missing call and a repeated one visible in
// the comparison.
class Probe : public Component {
 public:
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
 protected:
  void OnCreated() override { g_calls.push_back(tag + ":OnCreated"); }
  void OnShown() override { g_calls.push_back(tag + ":OnShown"); }
  void Start() override { g_calls.push_back(tag + ":Start"); }
  void Update() override { g_calls.push_back(tag + ":Update"); }
  void LateStep() override { g_calls.push_back(tag + ":LateStep"); }
  void OnHidden() override { g_calls.push_back(tag + ":OnHidden"); }
  void OnDestroying() override { g_calls.push_back(tag + ":OnDestroying"); }
};

class SceneTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

// OnCreated and OnShown run inside MakeComponent, while Start waits for the first frame and comes
// before that frame's Update. In the frame after Destroy only the two closing hooks are heard,
// with no further Update or LateStep.
TEST_F(SceneTest, LifecycleOrderAndDeferredDestroy) {
  auto* go = SceneObject::Create("a");
  auto* p = go->MakeComponent<Probe>("p");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnCreated", "p:OnShown"}));
  Step(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnCreated", "p:OnShown", "p:Start", "p:Update", "p:LateStep"}));
  g_calls.clear();
  auto weak = p->weak<Probe>();
  SceneObject::Destroy(go);
  EXPECT_TRUE(weak);  // still alive until the end of the frame
  Step(1);
  EXPECT_FALSE(weak);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnHidden", "p:OnDestroying"}));
}

// A component made under an inactive parent exists but has not been created in the sense of its
// hooks: the plain search skips it, and the search with true finds it. Both hooks run as soon as
// the parent is switched on, without a step.
TEST_F(SceneTest, InactiveParentDefersCreationAndDisablesChildren) {
  auto* parent = SceneObject::Create("parent");
  parent->SetActive(false);
  auto* child = SceneObject::Create("child", parent);
  child->MakeComponent<Probe>("c");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(Scene::FindFirstOfType<Probe>(), nullptr);
  EXPECT_NE(Scene::FindFirstOfType<Probe>(true), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnCreated", "c:OnShown"}));
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "c:OnHidden");
  Step(1);
  EXPECT_EQ(g_calls.back(), "c:OnHidden");  // no update while inactive
  // Looking up by name finds the child although its parent is off.
  EXPECT_EQ(Scene::Find("child"), child);
}

// A component that switches a child off while its own object is being hidden.
class ChildSwitcher : public Component {
 public:
  SceneObject* child = nullptr;
 protected:
  void OnHidden() override {
    g_calls.push_back("switcher:OnHidden");
    // Changes the tree while the parent's hide is still going through it, so the child could be
    // told twice or not at all.
    if (child) child->SetActive(false);
  }
};

// Each component must hear OnHidden once, although both the parent's hide and the child's own
// switch reach it.
TEST_F(SceneTest, AChildSwitchedOffFromItsAncestorsOnHiddenHearsItAndIsShownAgainLater) {
  auto* parent = SceneObject::Create("parent");
  auto* switcher = parent->MakeComponent<ChildSwitcher>();
  auto* child = SceneObject::Create("child", parent);
  auto* grandchild = SceneObject::Create("grandchild", child);
  child->MakeComponent<Probe>("c");
  grandchild->MakeComponent<Probe>("g");
  switcher->child = child;
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"switcher:OnHidden", "c:OnHidden", "g:OnHidden"}));
  // Shown again with its ancestor, it hears it once more.
  g_calls.clear();
  parent->SetActive(true);
  // The hook left the child's own switch off, so showing the parent is not enough and the child
  // has to be switched on itself.
  child->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnShown", "g:OnShown"}));
  // An object that was off before its ancestor hid hears nothing.
  child->SetActive(false);
  g_calls.clear();
  switcher->child = nullptr;
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"switcher:OnHidden"}));
}

// Reload comes after the step that saves, so the reads below depend on what reached the file. The
// text has a letter outside ASCII to show that its bytes survive.
TEST_F(SceneTest, PreferencesPersistAcrossReload) {
  Preferences::SetInt("i", 42);
  Preferences::SetFloat("f", 1.5f);
  Preferences::SetString("s", "héllo");
  Step(1);  // flushed at the end of the frame
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("i"), 42);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("f"), 1.5f);
  EXPECT_EQ(Preferences::GetString("s"), "héllo");
  EXPECT_EQ(Preferences::GetInt("s", 7), 7);  // wrong type reads the default
  Preferences::DeleteKey("i");
  EXPECT_FALSE(Preferences::HasKey("i"));
}

// Each watcher's destroy hook notes whether the other one is still there.
class Watcher : public Component {
 public:
  // The flag lives in the test and not in the component, so it can still be read after the
  // component is freed.
  Watcher(std::string t, bool* alive) : tag(std::move(t)), _alive(alive) { *_alive = true; }
  ~Watcher() override { *_alive = false; }
  std::string tag;
  // Points to the other watcher's flag. A null here is reported as "freed" too, so it must be set
  // before the hook runs.
  const bool* other = nullptr;
  bool printAtExit = false;

 protected:
  void OnDestroying() override {
    const std::string seen = tag + (other && *other ? " saw the other" : " saw the other freed");
    g_calls.push_back(seen);
    if (printAtExit) std::fprintf(stderr, "%s\n", seen.c_str());
  }

 private:
  bool* _alive;
};

// Prints from its destructor, which makes the end of a routine's frame visible outside the
// process.
struct Printed {
  const char* text;
  ~Printed() { std::fprintf(stderr, "%s\n", text); }
};

// Never ends by itself, so the text appears only if something stops the routine and destroys its
// frame.
Routine RunsUntilStopped() {
  Printed guard{"routine ended"};
  for (;;) co_await NextFrame();
}

TEST_F(SceneTest, EveryDestroyHookOfAFrameRunsBeforeAnythingOfItIsFreed) {
  struct Case {
    const char* name;
    bool siblings;          // two roots, or a child and its parent
    bool componentFirst;    // the component is asked to go before its object
  };
  for (const Case& c : {Case{"two roots", true, false}, Case{"child then parent", false, false},
                        Case{"component then its object", false, true}}) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    bool aAlive = false, bAlive = false;
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b", c.siblings ? nullptr : a);
    auto* wa = a->MakeComponent<Watcher>("a", &aAlive);
    auto* wb = b->MakeComponent<Watcher>("b", &bAlive);
    wa->other = &bAlive;
    wb->other = &aAlive;
    // The component is now asked for twice, by itself and through its object, yet its hook may run
    // only once.
    if (c.componentFirst) Component::Destroy(wb);
    if (c.siblings) {
      SceneObject::Destroy(a);
      SceneObject::Destroy(b);
    } else {
      SceneObject::Destroy(b);
      SceneObject::Destroy(a);
    }
    Step(1);
    EXPECT_FALSE(aAlive);
    EXPECT_FALSE(bAlive);
    // The hooks follow the order of the requests: a then b for two roots, b then a when the child
    // goes first. If one object were freed before the other's hook, that line would read "saw the
    // other freed".
    std::vector<std::string> expected = c.siblings ? std::vector<std::string>{"a saw the other", "b saw the other"}
                                                   : std::vector<std::string>{"b saw the other", "a saw the other"};
    EXPECT_EQ(g_calls, expected) << "each hook once, none after a free";
  }
}

TEST_F(SceneTest, OnceTheExitBeganNoObjectIsMade) {
  vorltest::LogCapture log;
  class MakesOnDestroy : public Component {
   protected:
    // Asks for an object in the middle of the shutdown. The chained MakeComponent needs Create to
    // return an object even when it is refused.
    void OnDestroying() override { SceneObject::Create("on the way out")->MakeComponent<Probe>("late"); }
  };
  SceneObject::Create("leaving")->MakeComponent<MakesOnDestroy>();
  Scene::Shutdown();
  auto* after = SceneObject::Create("after");
  ASSERT_NE(after, nullptr) << "its maker may go on";
  after->MakeComponent<Probe>("after");
  Step(1);
  EXPECT_TRUE(g_calls.empty()) << "no hook of a refused object's components runs";
  EXPECT_TRUE(Scene::roots().empty());
  EXPECT_EQ(Scene::Find("after"), nullptr);
  EXPECT_TRUE(log.Contains("\"on the way out\" was asked for after the exit began"));
  EXPECT_FALSE(log.Contains("were made again"));
}

// What is still in the scene when the process exits goes as a clear would: every destroy hook,
// then every free, and the routines of its components end with them.
TEST(SceneExitTest, LeftoversAtExitGetTheirHooksAndTheirRoutinesEnd) {
  // This style runs the test binary again for the child process, so the scene there starts without
  // leftovers from earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern fixes the order a's hook, the end of b's routine, b's hook, and lets other output
  // stand between them. "b saw the other" also proves that a was not freed before b's hook ran.
  EXPECT_EXIT(
      {
        static bool aAlive = false;
        static bool bAlive = false;
        auto* a = SceneObject::Create("a")->MakeComponent<Watcher>("a", &aAlive);
        auto* b = SceneObject::Create("b")->MakeComponent<Watcher>("b", &bAlive);
        a->other = &bAlive;
        b->other = &aAlive;
        a->printAtExit = b->printAtExit = true;
        b->StartRoutine(RunsUntilStopped());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "a saw the other(.|\n)*routine ended(.|\n)*b saw the other");
}

}  // namespace
