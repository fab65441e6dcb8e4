#include "auth/providers/ASocialNetwork.h"

#include <algorithm>

#include "auth/providers/CredentialPrefs.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"

namespace Merovint::Socnet {

bool ASocialNetwork::isAdAuth() const {
  const std::vector<std::string> list = ProviderEnvironment::AdAuth();
  return std::find(list.begin(), list.end(), SocnetTypeName(socnetType())) != list.end();
}

engine::Routine ASocialNetwork::LoginAsync(ProgressStatePtr state) {
  if (!isAdAuth()) {
    co_await LoginSdkAsync(state);
    co_return;
  }
  const auto token = CredentialPrefs::Get(CredentialPrefs::kAdAuthToken);
  const auto socialId = CredentialPrefs::Get(CredentialPrefs::kAdAuthSocialId);
  if (!token || !socialId) {
    state->SetError("Login failed: no adAuthToken or adAuthSocialId");
    co_return;
  }
  meUser = MeUser(*socialId, *token, "", "", Gender::Male, 0, "");
  _isLogged = true;
  co_await engine::NextFrame();
  state->Complete();
}

engine::Routine ASocialNetwork::LogoutAsync(ProgressStatePtr state) {
  if (isAdAuth()) {
    _isLogged = false;
    co_await engine::NextFrame();
    co_return;
  }
  co_await LogoutSdkAsync(state);
}

engine::Routine ASocialNetwork::LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) {
  if (isAdAuth()) co_return;
  co_await LoadPhotoAlbumsSdkAsync(state);
}

engine::Routine ASocialNetwork::LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) {
  if (isAdAuth()) co_return;
  co_await LoadPhotosInAlbumSdkAsync(state, albumId);
}

engine::Routine ASocialNetwork::LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) { co_return; }

engine::Routine ASocialNetwork::LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) { co_return; }

// ---- ProviderEnvironment

std::vector<std::string> ProviderEnvironment::AdAuth() {
  if (auto* config = engine::Scene::FindFirstOfType<Vorl::GameConfig>()) return config->adAuth;
  return {};
}

bool ProviderEnvironment::IsFastLogin() {
  if (auto* stats = engine::Scene::FindFirstOfType<Vorl::PlayerStats>()) return stats->isFastLogin;
  return false;
}

std::vector<int64_t> ProviderEnvironment::ExceptVkAlbumIds() {
  if (auto* stats = engine::Scene::FindFirstOfType<Vorl::PlayerStats>()) return stats->userInfo.exceptVkAlbumIds;
  return {};
}

}  // namespace Merovint::Socnet
