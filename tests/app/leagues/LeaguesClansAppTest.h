#pragma once
// The app against the sandbox with its leagues and clans world, whose clock runs with the
// engine's: the screen and the dialogs on display are read through their views.
#include <memory>
#include <string>

#include "app/startup/StartupTestSupport.h"
#include "sandbox/LeaguesClansRoutes.h"

namespace startup_test {

class LeaguesClansAppTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    world_ = std::make_unique<sandbox::LeaguesClansWorld>(server, socket, sandbox::LeaguesClansWorld::Options{world.player.userId});
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { world_->Advance(engine::Time::deltaTime()); });
  }
  void TearDown() override {
    StopApp();
    engine::Engine::RemoveFrameHook(hook);
    world_.reset();
    StartupTest::TearDown();
  }
  // The current screen's view as T, or null.
  template <class T>
  T* View() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<T*>(screen->view()) : nullptr;
  }
  // The view of a dialog of exactly TModel on display, or null.
  template <class TModel, class TView>
  TView* Dialog() const {
    for (auto* model : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<TModel>().IsExactTypeOf(model)) return dynamic_cast<TView*>(model->view());
    return nullptr;
  }
  bool At(const std::string& screen) const { return CurrentScreen() == screen && !LoadingVisible(); }

  std::unique_ptr<sandbox::LeaguesClansWorld> world_;
  int hook = 0;
};

}  // namespace startup_test
