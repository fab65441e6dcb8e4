/*
 * Screen models whose hooks write to one shared journal, so a test can compare the order of shows,
 * hides and unloads. A show or hide hook adds its entry first and then awaits the framework's own
 * step, so an entry marks the start of that step and not its end. The resource list ties each
 * model to a template name and a view type.
 */
#include "ui/framework/FrameworkTestScreens.h"

#include "engine/ui/Prefab.h"

namespace vorltest::framework {

// Built on the first call and kept for the whole run, so entries pile up until a caller clears
// them through the returned reference.
std::vector<std::string>& ScreenJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// The result of the lookup is dropped, so the view holds no pointer to the title.
void FrameworkTestScreenView::BindTemplateParts(const engine::TemplateParts& parts) { parts.GetObject("_titleText"); }

engine::Routine TestScreenBase::OnShowing(ProgressStatePtr state, std::any parameter) {
  lastParameter = parameter;
  ScreenJournal().push_back("show " + name());
  co_await AScreenViewModel<FrameworkTestScreenView>::OnShowing(state, parameter);
}

engine::Routine TestScreenBase::OnHiding(ProgressStatePtr state) {
  ScreenJournal().push_back("hide " + name());
  co_await AScreenViewModel<FrameworkTestScreenView>::OnHiding(state);
}

void TestScreenBase::OnUnload() { ScreenJournal().push_back("unload " + name()); }

engine::Routine TestProceduralScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  // The pointer form of any_cast gives null instead of throwing when the parameter is empty or not
  // exactly a std::string. A page passed as a plain string literal is therefore journalled as
  // "show page ?".
  const std::string* page = std::any_cast<std::string>(&parameter);
  ScreenJournal().push_back("show page " + (page ? *page : std::string("?")));
  co_await Vorl::Procedural::ProceduralScreen::OnShowing(state, parameter);
}

// Checks the flag before waiting, so a release set beforehand ends the loading without a single
// frame of delay.
engine::Routine SpinnerScreen::OnPostShowing(ProgressStatePtr state) {
  (void)state;
  while (!release) co_await engine::NextFrame();
}

VORL_SCREEN_RESOURCE(ScreenA, "FrameworkTestScreenA", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(ScreenB, "FrameworkTestScreenB", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(ScreenC, "FrameworkTestScreenC", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(HoldingScreen, "FrameworkTestScreenHolding", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(PlayingScreen, "FrameworkTestScreenPlaying", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(DestroyedScreen, "FrameworkTestScreenDestroyed", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(IgnoredScreen, "FrameworkTestScreenIgnored", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(NoViewScreen, "FrameworkTestScreenNoView", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(TestProceduralScreen, "FrameworkTestScreenProcedural", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(StatScreen, "FrameworkTestScreenStat", FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(SpinnerScreen, "FrameworkTestScreenSpinner", FrameworkTestSpinnerScreenView)

}  // namespace vorltest::framework
