#pragma once
#include <functional>
#include <string>
#include <vector>

#include "auth/providers/ISocialNetworkImpl.h"

namespace Merovint::Socnet {

// Base of the providers that sign in through an outside sign-in service (VK, Odnoklassniki,
// Facebook, Google, Apple). When the pre-login answer lists the provider's kind in `adAuth`, the
// service is not asked: the player picked one of the accounts the backend links to this device,
// and its stored pair ("adAuthSocialId", "adAuthToken") is the login.
class ASocialNetwork : public ISocialNetworkImpl {
 public:
  bool isLogged() const override { return _isLogged; }
  // Whether the configuration's `adAuth` list holds this kind's name (exact spelling).
  bool isAdAuth() const;

  engine::Routine LoginAsync(ProgressStatePtr state) override;
  engine::Routine LogoutAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) override;

  // The provider's own sign-in; sets `meUser` and completes the state.
  virtual engine::Routine LoginSdkAsync(ProgressStatePtr state) = 0;
  virtual engine::Routine LogoutSdkAsync(ProgressStatePtr state) = 0;
  // Default: ends at once, no result, no error.
  virtual engine::Routine LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state);
  virtual engine::Routine LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId);

 protected:
  bool _isLogged = false;
};

// What the providers read of the configuration and the player state. The defaults read the scene's
// GameConfig and PlayerStats; start-up or a test may replace them.
struct ProviderEnvironment {
  // The pre-login answer's `adAuth` list (empty when it carried none), from the scene's GameConfig.
  static std::vector<std::string> AdAuth();
  // The options' fast-login flag (Facebook signs in from its stored pair when set), from the
  // scene's PlayerStats.
  static bool IsFastLogin();
  // VK album ids the player's user info hides.
  static std::vector<int64_t> ExceptVkAlbumIds();
};

}  // namespace Merovint::Socnet
