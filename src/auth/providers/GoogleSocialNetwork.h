#pragma once
#include <memory>

#include "auth/providers/ASocialNetwork.h"
#include "platform/SocialSdk.h"

namespace Merovint::Socnet {

// Google sign-in with the build settings' web client id. The sign-in result arrives on a worker
// thread: its continuation only stores the outcome under a lock, and the login routine applies it
// on the main thread after the release.
class GoogleSocialNetwork : public ASocialNetwork {
 public:
  GoogleSocialNetwork();
  ~GoogleSocialNetwork() override;

  SocnetType socnetType() const override { return SocnetType::Google; }
  const char* className() const override { return "GoogleSocialNetwork"; }

  engine::Routine LoginSdkAsync(ProgressStatePtr state) override;
  engine::Routine LogoutSdkAsync(ProgressStatePtr state) override;

  static constexpr int _defaultAge = 20;

 private:
  // The sign-in outcome, handed from the result's thread to the login routine.
  struct Outcome;
  // The sign-in result's continuation: runs on the service's thread and only stores the outcome.
  static void OnAuthenticationFinished(const std::shared_ptr<Outcome>& outcome, const platform::GoogleSignIn::Result& result);

  ProgressStatePtr _loginState;
};

}  // namespace Merovint::Socnet
