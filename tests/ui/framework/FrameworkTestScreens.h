/*
 * Screen models for driving navigation in tests. ScreenA, ScreenB and ScreenC behave alike and
 * differ only in type and template, while several others change one answer on top of the same
 * base. The procedural, stat and spinner screens derive from framework bases directly, so they
 * lack the shared base's hide and unload entries. Two static flags steer live screens from outside
 * and keep their value between tests until something resets them.
 */
#pragma once
#include <string>
#include <vector>

#include "ui/framework/ScreenContracts.h"
#include "ui/framework/Spinners.h"
#include "ui/procedural/ProceduralScreen.h"

// Sample screens of the framework tests, declared in FrameworkTestScreens.cpp.
namespace vorltest::framework {

using namespace Vorl::UI;

// Returned as a mutable reference so that a test can empty it before the part it wants to observe.
std::vector<std::string>& ScreenJournal();

// Typed on the interface and not on one model, which lets all the models that need no special view
// share it.
class FrameworkTestScreenView : public AScreenView<IScreenViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};

class FrameworkTestSpinnerScreenView : public SpinnerLoadingScreen<IScreenViewModel> {
 public:
  LoadingSpinner* spinner() const { return _loadingSpinner; }
};

class TestScreenBase : public AScreenViewModel<FrameworkTestScreenView> {
 public:
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(ProgressStatePtr state) override;
  void OnUnload() override;
  bool canGoBack() const override { return true; }
  // Parameter of the latest show, stored before the base's show runs, so it can be read while that
  // show is still under way.
  std::any lastParameter;
};

class ScreenA : public TestScreenBase {
 public:
  VORL_UI_MODEL(ScreenA)
};
class ScreenB : public TestScreenBase {
 public:
  VORL_UI_MODEL(ScreenB)
};
class ScreenC : public TestScreenBase {
 public:
  VORL_UI_MODEL(ScreenC)
};
// A screen the player must not be interrupted on (a tutorial step, a match).
class HoldingScreen : public TestScreenBase {
 public:
  VORL_UI_MODEL(HoldingScreen)
  bool holdsQueuedDialogs() const override { return true; }
};
// A party game's table: while a turn runs (`playing`), offers wait for its end.
class PlayingScreen : public TestScreenBase {
 public:
  VORL_UI_MODEL(PlayingScreen)
  bool inPlay() const override { return playing; }
  // One flag for all instances, starting as true: a test that wants an idle table must clear it
  // and set it back for those that follow.
  static inline bool playing = true;
};
class DestroyedScreen : public TestScreenBase {
 public:
  VORL_UI_MODEL(DestroyedScreen)
  bool destroyingOnHide() const override { return true; }
};
class IgnoredScreen : public TestScreenBase {
 public:
  VORL_UI_MODEL(IgnoredScreen)
  bool ignoringInScreensStory() const override { return true; }
};
// Nothing in the class sets it apart from ScreenA; only its template name differs.
class NoViewScreen : public TestScreenBase {
 public:
  VORL_UI_MODEL(NoViewScreen)
};
// Journals its page on show only and keeps no lastParameter, as it does not derive from
// TestScreenBase.
class TestProceduralScreen : public Vorl::Procedural::ProceduralScreen {
 public:
  VORL_UI_MODEL(TestProceduralScreen)
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;
};
class StatScreen : public AScreenViewModelWithStat<FrameworkTestScreenView> {
 public:
  VORL_UI_MODEL(StatScreen)
  StatScreen() { _customStatPlc = "custom_plc"; }
};
// Its post-show loading runs until `release` is set.
class SpinnerScreen : public AScreenViewModel<FrameworkTestSpinnerScreenView> {
 public:
  VORL_UI_MODEL(SpinnerScreen)
  engine::Routine OnPostShowing(ProgressStatePtr state) override;
  // Static, so it can be set before a screen instance exists. Left at true, it lets the loading of
  // a later show end at once.
  static inline bool release = false;
};

}  // namespace vorltest::framework
