#include "auth/providers/AppleSocialNetwork.h"

#include <optional>

#include "core/utils/log/Logg.h"
#include "auth/providers/CredentialPrefs.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Engine.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

VORL_RECORD_IMPL(AppleSocialNetwork::AppleCredential)

using platform::AppleSignIn;
using Vorl::Logg;

struct AppleSocialNetwork::Answer {
  std::optional<AppleSignIn::Credential> credential;
};

namespace {
bool IsAppleId(const std::optional<AppleSignIn::Credential>& credential) {
  return credential && credential->kind == AppleSignIn::Credential::Kind::AppleId;
}
}  // namespace

AppleSocialNetwork::AppleSocialNetwork()
    : _authManager(std::make_unique<AppleSignIn>()), _newCredential(std::make_shared<Answer>()) {}

AppleSocialNetwork::~AppleSocialNetwork() { Clear(); }

void AppleSocialNetwork::OnUpdate() { _authManager->Update(); }

void AppleSocialNetwork::Clear() {
  if (_updateHook) engine::Engine::RemoveFrameHook(_updateHook);
  _updateHook = 0;
}

engine::Routine AppleSocialNetwork::LoginSdkAsync(ProgressStatePtr state) {
  if (!_isLogged) {
    // The stored credential's identity token and authorization code are one-time proofs of a past
    // sign-in; they are never replayed, nor is the credential of an earlier sign-in of this run.
    // The first login of a run signs in too, silently when the device holds a credential.
    Clear();
    _newCredential->credential.reset();
    _updateHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { OnUpdate(); });

    co_await QuickLogin(state->SubProgress(0.2f));
    if (state->isFailed()) {
      Clear();
      state->Complete();
      co_return;
    }
    const auto& fresh = _newCredential->credential;
    if (!(IsAppleId(fresh) && fresh->identityToken && fresh->authorizationCode))
      co_await Login(state->SubProgress(0.3f), state);

    Clear();
    if (!IsAppleId(_newCredential->credential))
      state->SetError("Apple id credential is not valid, please check your device settings");
    if (state->isFailed()) co_return;
  }
  if (!state->isFailed() && _isLogged) RequestMeUser(state);
}

engine::Routine AppleSocialNetwork::QuickLogin(ProgressStatePtr state) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  auto answer = std::make_shared<Answer>();
  auto logged = std::make_shared<bool>(false);
  _authManager->QuickLogin(
      [wait, answer, logged, state](const AppleSignIn::Credential& credential) {
        *logged = true;
        if (credential.kind == AppleSignIn::Credential::Kind::AppleId) {
          answer->credential = credential;
          state->Complete();
        }
        wait->Continue();
      },
      [wait, state](const AppleSignIn::Error& error) {
        Logg::LogError("Quick login return error " + error.text);
        state->Complete();
        wait->Continue();
      });
  co_await engine::WaitFor(*wait);
  if (*logged) _isLogged = true;
  if (answer->credential) _newCredential->credential = answer->credential;
}

engine::Routine AppleSocialNetwork::Login(ProgressStatePtr state, ProgressStatePtr loginState) {
  auto wait = std::make_shared<Utils::WaitCallback>();
  auto answer = std::make_shared<Answer>();
  _authManager->LoginWithAppleId(
      [wait, answer, state](const AppleSignIn::Credential& credential) {
        if (credential.kind == AppleSignIn::Credential::Kind::AppleId) {
          answer->credential = credential;
          state->Complete();
        }
        wait->Continue();
      },
      [wait, state, loginState](const AppleSignIn::Error& error) {
        const std::string text = "Sign in with Apple failed " + error.codeName + " " + error.text;
        Logg::LogError(text);
        loginState->SetError(text);
        state->Complete();
        wait->Continue();
      });
  co_await engine::WaitFor(*wait);
  if (answer->credential) {
    _isLogged = true;
    _newCredential->credential = answer->credential;
  }
}

void AppleSocialNetwork::RequestMeUser(ProgressStatePtr state) {
  const auto& credential = _newCredential->credential;
  if (IsAppleId(credential)) {
    const std::string code = credential->authorizationCode.value_or("");
    const std::string token = credential->identityToken.value_or("");
    const std::string given = credential->fullName ? credential->fullName->givenName : "";
    const std::string family = credential->fullName ? credential->fullName->familyName : "";
    meUser = MeUser(code, token, given, family, Gender::Male, 0, "");
    CredentialPrefs::Set(kCredentialKey, Vorl::Records::ToJson(AppleCredential{token, code}).dump());
  } else {
    state->SetError("Uncorrect apple id credential!");
  }
  state->Complete();
}

engine::Routine AppleSocialNetwork::LogoutSdkAsync(ProgressStatePtr state) {
  _isLogged = false;
  co_return;
}

}  // namespace Merovint::Socnet
