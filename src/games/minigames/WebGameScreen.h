#pragma once
// A mini game that is a web page of the backend: the screen asks for the game's address and
// opens it in the app's web page; closing the page returns to the screen before. Only an https
// address on the content hosts is opened; anything else is a failed request.

#include <any>
#include <string>

#include "net/backend/BackendConnection.h"
#include "net/records/MiniGameRequestsRecords.h"
#include "ui/framework/Framework.h"

namespace Vorl::MiniGames {

struct WebGameParameter {
  std::string gameType;
  std::string fromPlace;
};

class WebGameScreenView;
class WebGameScreen : public UI::AScreenWith<WebGameParameter, WebGameScreenView> {
 public:
  static constexpr const char* kUrlError = "Get web game url received an error state!";
  VORL_UI_MODEL(WebGameScreen)
  const UI::AppLinks* appLinks() const { return _links; }
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  // Opens the page the answer names, or goes back with the request failed.
  void StartWebGameSession(const Network::ResponseStatePtr<Network::GetGameUrlResponse>& state);
  void GoPreviousScreen();
  // Whether an address from the backend may be opened: https on the content hosts.
  static bool IsOpenableGameUrl(const std::string& url);

 protected:
  void OnParameter(const WebGameParameter& parameter) override;

 private:
  bool _given = false;
  bool _left = false;
};

class WebGameScreenView : public UI::AScreenView<WebGameScreen> {
 public:
  // Opens the game's page; its closing leaves the screen.
  void StartMatch(const std::string& url);
  const std::string& openedUrl() const { return _openedUrl; }

 private:
  void OnBackButtonPressed();
  std::string _openedUrl;
};

}  // namespace Vorl::MiniGames
