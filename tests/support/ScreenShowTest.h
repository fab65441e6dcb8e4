#pragma once
// A fixture for a screen's own tests: a UI manager over the loading screen, and a show that steps
// the engine until the screen is up.
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"
#include "ui/framework/UIManager.h"

namespace vorltest {

class ScreenShowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    Step();
  }
  // The screen on display once the show has ended (null when another one is).
  template <class T>
  T* Show(std::any parameter = {}) {
    using Merovint::Utils::AsyncTask;
    auto task = manager->ShowScreen<T>(std::move(parameter));
    engine::Engine::StepUntil(
        [&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 120);
    EXPECT_EQ(task->state(), AsyncTask::State::Processed);
    return dynamic_cast<T*>(manager->currentScreen());
  }
  Vorl::UI::UIManager* manager = nullptr;
};

}  // namespace vorltest
