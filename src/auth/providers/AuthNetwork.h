#pragma once
#include <string>

#include "auth/providers/ISocialNetworkImpl.h"

namespace Merovint::Socnet {

// The app's own e-mail or phone account: turns the stored pair ("authSocialId", "authToken"),
// written by the registration, sign-in and recovery flows, into the signed-in user.
class AuthNetwork : public ISocialNetworkImpl {
 public:
  bool isLogged() const override { return _isLogged; }
  SocnetType socnetType() const override { return SocnetType::Auth; }
  const char* className() const override { return "AuthNetwork"; }

  // Fails with "Login failed: no authToken or authSocialId" when either is missing.
  engine::Routine LoginAsync(ProgressStatePtr state) override;
  engine::Routine LogoutAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) override;

 private:
  bool _isLogged = false;
};

}  // namespace Merovint::Socnet
