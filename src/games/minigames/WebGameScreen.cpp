/*
 * Requests a game's address when the screen is shown and either opens it in a web view or returns
 * to the previous screen. OnShowing awaits the controller's answer and hands it to
 * StartWebGameSession, which passes an accepted address to the view. Closing the page and a failed
 * request both end in GoPreviousScreen.
 */
#include "games/minigames/WebGameScreen.h"

#include <utility>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/net/HostAllowList.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(WebGameScreen, "WebGameScreen", WebGameScreenView)
VORL_GALLERY_SAMPLE(WebGameScreen, "loading", [] { return std::any(); })

void WebGameScreen::OnParameter(const WebGameParameter& parameter) {
  (void)parameter;
  _given = true;
}

engine::Routine WebGameScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Both flags belong to one showing: `_given` must be cleared before the base call so an earlier
  // parameter does not count, and `_left` so this showing can be left again.
  _given = false;
  _left = false;
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Without a game to ask for, nothing is requested.
  if (!_given) co_return;
  UI::FrameworkStatistics::Send("mini_games_show", "WebGameScreen", _parameter.fromPlace);
  const auto* app = MiniGamesCollaborators::Of(_links);
  // The lifetime is checked before `miniGames` is read; without a controller the answer is failed
  // at once and takes the same path as a failed request.
  MiniGamesController* controller = app && !app->lifetime.expired() ? app->miniGames : nullptr;
  auto answer = std::make_shared<Network::ResponseState<Network::GetGameUrlResponse>>();
  // The screen may be gone when the request finishes, so the coroutine holds it weakly and drops
  // the answer if it no longer exists.
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  if (controller) co_await controller->GetGameUrlRequest(answer, _parameter.gameType);
  else answer->OnFailed("the mini games are off");
  if (auto screen = std::dynamic_pointer_cast<WebGameScreen>(self.lock())) screen->StartWebGameSession(answer);
}

bool WebGameScreen::IsOpenableGameUrl(const std::string& url) {
  return engine::IsAddressOnHosts(url, GameConfig::instance()->dependencies().contentHosts);
}

void WebGameScreen::StartWebGameSession(const Network::ResponseStatePtr<Network::GetGameUrlResponse>& state) {
  // A null state, a failed one and one without a result all become a null answer, handled as
  // failure below.
  const Network::GetGameUrlResponse* answer = state && !state->isFailed() ? state->result().get() : nullptr;
  const bool ok = answer && answer->success && !answer->url.empty() && IsOpenableGameUrl(answer->url);
  if (ok) {
    if (auto* view = _view()) view->StartMatch(answer->url);
    return;
  }
  if (answer && !answer->url.empty() && !IsOpenableGameUrl(answer->url))
    Logg::LogError("[WebGameScreen] the game's address is not an https address on the content hosts");
  Logg::LogError(kUrlError);
  // A request that already failed keeps its own error; this marks a delivered but unusable answer
  // as failed.
  if (state && !state->isFailed()) state->SetError(kUrlError);
  GoPreviousScreen();
}

void WebGameScreen::GoPreviousScreen() {
  // Repeated calls in one showing send a single close event and go back once.
  if (_left) return;
  _left = true;
  UI::FrameworkStatistics::Send("mini_games_close", "WebGameScreen", "");
  OpenPreviousScreen(_links);
}

void WebGameScreenView::StartMatch(const std::string& url) {
  _openedUrl = url;
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowWebViewWithCallback(url, Vorl::Utils::Delegate<void()>(this, &WebGameScreenView::OnBackButtonPressed));
}

void WebGameScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl::MiniGames
