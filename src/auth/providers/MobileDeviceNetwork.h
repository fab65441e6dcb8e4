#pragma once
#include <string>

#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/ISocialNetworkImpl.h"

namespace Merovint::Socnet {

// The anonymous account bound to the device: the device uid with a random token made once and
// kept in protected storage under "mobileDeviceToken". Losing that token loses the account, so
// nothing here replaces or deletes it.
class MobileDeviceNetwork : public ISocialNetworkImpl {
 public:
  bool isLogged() const override { return _isLogged; }
  SocnetType socnetType() const override { return SocnetType::MobileDevice; }
  const char* className() const override { return "MobileDeviceNetwork"; }

  // Reads or makes the token, sets `meUser`, completes after one frame. Fails, with `meUser` and
  // the stored token untouched, only when the credential store cannot be read or written.
  engine::Routine LoginAsync(ProgressStatePtr state) override;
  // Keeps the token; ends after one frame without progress.
  engine::Routine LogoutAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) override;

  // `length` strong random bytes, Base64 with "+", "/" and "=" written as 2b, 2f and 3d; empty
  // below 1 byte.
  static std::string GenerateAuthToken(int length);

  static constexpr const char* kTokenKey = CredentialPrefs::kMobileDeviceToken;
  static constexpr const char* kUnreadableError = "Login failed: the device's credentials cannot be read";
  static constexpr const char* kUnwritableError = "Login failed: the device's credentials cannot be stored";

 private:
  bool _isLogged = false;
};

}  // namespace Merovint::Socnet
