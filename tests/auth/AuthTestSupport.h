#pragma once
// A clean login world for each test: a scene with the login facade, empty preferences and
// credentials (the fallback file store, as on a machine without a secret service), and stand-in
// SDKs reset to their default scripts.

#include <filesystem>
#include <functional>
#include <memory>

#include "auth/providers/ASocialNetwork.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/ProgressState.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "platform/SecretStore.h"
#include "platform/SocialSdk.h"
#include "support/TestSupport.h"

namespace auth_test {

using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;

class AuthTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearStores();
    facade = engine::SceneObject::Create("SocialNetwork")->MakeComponent<Merovint::Socnet::SocialNetwork>();
  }
  void TearDown() override {
    platform::GoogleSignIn::JoinWorkerForTests();
    ClearStores();
    EngineTest::TearDown();
  }
  static void ClearStores() {
    std::filesystem::remove(platform::SecretStore::fallbackFilePath());
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    platform::ResetSocialSdksForTests();
  }

  // Runs a routine on a fresh state until it ends (at most `frames` frames).
  template <class TState = ProgressState>
  static std::shared_ptr<TState> Run(const std::function<engine::Routine(std::shared_ptr<TState>)>& routine,
                                     int frames = 600) {
    auto state = std::make_shared<TState>();
    engine::RoutineHandle handle = engine::Routines::Start(nullptr, routine(state));
    engine::Engine::StepUntil([&handle] { return !handle.IsRunning(); }, frames);
    EXPECT_FALSE(handle.IsRunning()) << "the routine did not end";
    return state;
  }

  Merovint::Socnet::SocialNetwork* facade = nullptr;
};

}  // namespace auth_test
