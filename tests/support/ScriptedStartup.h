/*
 * Each routine override passes its arguments on to the matching function field when the test has
 * set one, and otherwise returns a default-made routine. The fields are looked up at each call, so
 * a test can change a script between two calls.
 */
#pragma once
// A start-up that answers the service screens and the connection and account dialogs as a test
// scripts it: an answer left unscripted ends at once.
#include <functional>
#include <optional>
#include <vector>

#include "ui/framework/StartupLinks.h"

namespace vorltest {

struct ScriptedStartup : Vorl::UI::IStartupConnection {
  using State = Merovint::Utils::ProgressStatePtr;
  // An empty std::function throws when called, so the overrides test these fields first; keep that
  // check for any field added here.
  std::function<engine::Routine(State, Vorl::SocnetType)> tryConnect;
  std::function<engine::Routine(State)> tryConnectLastProvider;
  std::function<engine::Routine(State, bool)> tryConnectGameServer;
  // Plain data, not a script: ConnectRetryDelays hands out a copy, so a change made here shows
  // from the next call on.
  std::vector<int> delays{3, 5, 10};
  std::function<engine::Routine(State)> showAuthorizationScreen;
  std::function<engine::Routine(State, std::optional<Vorl::SocnetType>)> logoutAndSignIn;
  std::function<engine::Routine(State)> logoutAsync;

  engine::Routine TryConnect(State state, Vorl::SocnetType provider) override {
    return tryConnect ? tryConnect(std::move(state), provider) : engine::Routine{};
  }
  engine::Routine TryConnectLastProvider(State state) override {
    return tryConnectLastProvider ? tryConnectLastProvider(std::move(state)) : engine::Routine{};
  }
  engine::Routine TryConnectGameServer(State state, bool showErrors) override {
    return tryConnectGameServer ? tryConnectGameServer(std::move(state), showErrors) : engine::Routine{};
  }
  std::vector<int> ConnectRetryDelays() const override { return delays; }
  engine::Routine ShowAuthorizationScreen(State state) override {
    return showAuthorizationScreen ? showAuthorizationScreen(std::move(state)) : engine::Routine{};
  }
  engine::Routine LogoutAndSignIn(State state, std::optional<Vorl::SocnetType> relogin) override {
    return logoutAndSignIn ? logoutAndSignIn(std::move(state), relogin) : engine::Routine{};
  }
  engine::Routine LogoutAsync(State state) override { return logoutAsync ? logoutAsync(std::move(state)) : engine::Routine{}; }
};

}  // namespace vorltest
