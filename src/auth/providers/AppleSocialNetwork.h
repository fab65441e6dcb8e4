#pragma once
#include <memory>
#include <optional>
#include <string>

#include "auth/providers/ASocialNetwork.h"
#include "auth/providers/CredentialPrefs.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace platform {
class AppleSignIn;
}

namespace Merovint::Socnet {

// Sign in with Apple. The credential of the last fresh sign-in is kept in protected storage
// ("appleLastLoggedCredential"), but a login never sends the stored identity token and one-time
// authorization code again: every login asks the service (silently first, through quick login).
class AppleSocialNetwork : public ASocialNetwork {
 public:
  // What is stored of a fresh sign-in: JSON with "tokenId" then "socialId".
  struct AppleCredential {
    std::string tokenId;
    std::string socialId;
  };

  AppleSocialNetwork();
  ~AppleSocialNetwork() override;

  SocnetType socnetType() const override { return SocnetType::Apple; }
  const char* className() const override { return "AppleSocialNetwork"; }

  engine::Routine LoginSdkAsync(ProgressStatePtr state) override;
  // The stored credential stays.
  engine::Routine LogoutSdkAsync(ProgressStatePtr state) override;

  // The login's steps.
  engine::Routine QuickLogin(ProgressStatePtr state);
  engine::Routine Login(ProgressStatePtr state, ProgressStatePtr loginState);
  void RequestMeUser(ProgressStatePtr state);
  // Lets the sign-in manager deliver its answers; registered on the frame loop while a sign-in
  // runs.
  void OnUpdate();
  void Clear();

  static constexpr const char* kCredentialKey = CredentialPrefs::kAppleLastLoggedCredential;

 private:
  // A sign-in answer, kept apart from the provider so a late answer reaches no freed provider.
  struct Answer;

  std::unique_ptr<platform::AppleSignIn> _authManager;
  // The credential of the last successful sign-in.
  std::shared_ptr<Answer> _newCredential;
  int _updateHook = 0;
};

}  // namespace Merovint::Socnet

namespace Merovint::Socnet {
VORL_RECORD(AppleSocialNetwork::AppleCredential, VORL_FIELD(tokenId), VORL_FIELD(socialId))
}
