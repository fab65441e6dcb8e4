#include "auth/providers/GoogleSocialNetwork.h"

#include <atomic>
#include <mutex>

#include "core/utils/log/Logg.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

using platform::GoogleSignIn;
using Vorl::Logg;

struct GoogleSocialNetwork::Outcome {
  std::mutex mutex;
  std::optional<MeUser> user;
  std::string error;
  bool cancelled = false;
  // Set last, with release ordering, so the routine that sees it also sees the fields above.
  std::atomic<bool> done{false};
};

namespace {
// The web client id of the build settings (no key lives in the source).
std::string WebClientId();
}  // namespace

GoogleSocialNetwork::GoogleSocialNetwork() {
  GoogleSignIn::Configuration configuration;
  configuration.webClientId = WebClientId();
  configuration.requestIdToken = true;
  GoogleSignIn::SetConfiguration(configuration);
}

GoogleSocialNetwork::~GoogleSocialNetwork() = default;

void GoogleSocialNetwork::OnAuthenticationFinished(const std::shared_ptr<Outcome>& outcome, const GoogleSignIn::Result& result) {
  std::lock_guard lock(outcome->mutex);
  switch (result.status) {
    case GoogleSignIn::Result::Status::Faulted:
      if (result.innerMessage) outcome->error = "Got Error: " + result.statusName + " " + *result.innerMessage;
      else outcome->error = "Got Unexpected Exception?!?" + result.failureText;
      outcome->cancelled = true;
      break;
    case GoogleSignIn::Result::Status::Canceled: outcome->cancelled = true; break;
    case GoogleSignIn::Result::Status::Completed: {
      const auto& account = result.account;
      outcome->user = MeUser(account.userId, account.idToken, account.displayName, account.familyName, Gender::Male,
                             _defaultAge, account.photoUrl.value_or(""));
      break;
    }
  }
  outcome->done.store(true, std::memory_order_release);
}

engine::Routine GoogleSocialNetwork::LoginSdkAsync(ProgressStatePtr state) {
  _loginState = state;
  auto outcome = std::make_shared<Outcome>();
  GoogleSignIn::DefaultInstance().SignIn(
      [outcome](const GoogleSignIn::Result& result) { OnAuthenticationFinished(outcome, result); });
  auto released = [outcome] { return outcome->done.load(std::memory_order_acquire); };
  co_await engine::WaitUntil(released);

  {
    std::lock_guard lock(outcome->mutex);
    if (outcome->cancelled) {
      if (!outcome->error.empty()) Logg::LogError(outcome->error);
      else Logg::LogWarning("Canceled");
      _loginState->OnCancelled();
      _isLogged = false;
    } else {
      // The account's name, id, e-mail and photo stay out of the log.
      Logg::LogWarning("[GoogleSocialNetwork] Signed in");
      meUser = outcome->user;
      _isLogged = true;
    }
  }
  _loginState.reset();
  state->Complete();
}

engine::Routine GoogleSocialNetwork::LogoutSdkAsync(ProgressStatePtr state) {
  GoogleSignIn::DefaultInstance().SignOut();
  _isLogged = false;
  co_await engine::NextFrame();
}

namespace {
std::string WebClientId() {
  auto* config = engine::Scene::FindFirstOfType<Vorl::GameConfig>();
  return config && config->buildConfig ? config->buildConfig->googleApiWebClientId : "";
}
}  // namespace

}  // namespace Merovint::Socnet
