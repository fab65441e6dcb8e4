#include "auth/providers/AuthNetwork.h"

#include "auth/providers/CredentialPrefs.h"

namespace Merovint::Socnet {

engine::Routine AuthNetwork::LoginAsync(ProgressStatePtr state) {
  const auto token = CredentialPrefs::Get("authToken");
  const auto socialId = CredentialPrefs::Get("authSocialId");
  if (!token || !socialId) {
    state->SetError("Login failed: no authToken or authSocialId");
    co_return;
  }
  meUser = MeUser(*socialId, *token, "", "", Gender::Male, 0, "");
  _isLogged = true;
  co_await engine::NextFrame();
  state->Complete();
}

engine::Routine AuthNetwork::LogoutAsync(ProgressStatePtr state) {
  _isLogged = false;
  co_await engine::NextFrame();
}

engine::Routine AuthNetwork::LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) { co_return; }

engine::Routine AuthNetwork::LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) { co_return; }

}  // namespace Merovint::Socnet
