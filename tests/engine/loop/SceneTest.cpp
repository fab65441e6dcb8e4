#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
 protected:
  void OnCreated() override { g_calls.push_back(tag + ":OnCreated"); }
  void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
  void Start() override { g_calls.push_back(tag + ":Start"); }
  void Update() override { g_calls.push_back(tag + ":Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
};

class SceneTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(SceneTest, LifecycleOrderAndDeferredDestroy) {
  auto* go = SceneObject::Create("a");
  auto* p = go->MakeComponent<Probe>("p");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnCreated", "p:OnEnable"}));
  Step(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnCreated", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
  g_calls.clear();
  auto weak = p->weak<Probe>();
  SceneObject::Destroy(go);
  EXPECT_TRUE(weak);  // still alive until the end of the frame
  Step(1);
  EXPECT_FALSE(weak);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(SceneTest, InactiveParentDefersCreationAndDisablesChildren) {
  auto* parent = SceneObject::Create("parent");
  parent->SetActive(false);
  auto* child = SceneObject::Create("child", parent);
  child->MakeComponent<Probe>("c");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(Scene::FindFirstOfType<Probe>(), nullptr);
  EXPECT_NE(Scene::FindFirstOfType<Probe>(true), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnCreated", "c:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "c:OnDisable");
  Step(1);
  EXPECT_EQ(g_calls.back(), "c:OnDisable");  // no update while inactive
  EXPECT_EQ(Scene::Find("child"), child);
}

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

}  // namespace
