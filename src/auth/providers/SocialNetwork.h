#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/providers/ISocialNetworkImpl.h"
#include "core/utils/common/SingletonComponent.h"

namespace Merovint::Socnet {

// The one facade in front of every login provider: logs into one of them and keeps it as the
// current provider, logs out, re-logs in, loads photos from the current one, and remembers across
// runs ("lastUsedNetwork") which provider the last successful login used. It never completes a
// state itself: the provider routines do. Main thread only.
//
// Start-up uses: Initialize, LoginAsync, HardReloginToCurrentSocnetAsync, LogoutAsync,
// GetLastLoggedNetwork, meUser, currentSocnet, currentPlatformId.
class SocialNetwork : public Utils::SingletonComponent<SocialNetwork> {
 public:
  SocialNetwork();
  ~SocialNetwork() override;

  // Debug switch: every login fails at once with "test".
  bool testLoginFail = false;

  // Built on first access and kept: VK, Facebook, Odnoklassniki, Google, device, Apple, own account.
  const std::vector<std::unique_ptr<ISocialNetworkImpl>>& networks();
  // The provider of a kind, or null.
  ISocialNetworkImpl* Find(SocnetType type);
  template <class T>
  T* Get() {
    for (auto& network : networks())
      if (auto* typed = dynamic_cast<T*>(network.get())) return typed;
    return nullptr;
  }

  SocnetType currentSocnet() const;
  // "vk", "ok", "fb", "gg", "md", "ai", "auth"; empty without a current provider.
  std::string currentPlatformId() const;
  // The current provider's signed-in user; none without a current provider.
  std::optional<MeUser> meUser() const;
  std::optional<std::vector<User>> friends() const;
  ISocialNetworkImpl* current() const { return _current; }

  // Initialises every provider in parallel (weight 0.7 of `state`).
  engine::Routine Initialize(ProgressStatePtr state);
  // Logs into the provider of that kind and makes it current; another current provider is logged
  // out first. Logging into the current kind ends at once with `state` untouched.
  engine::Routine LoginAsync(SocnetType socnetType, ProgressStatePtr state);
  // Logs the current provider out and in again; "lastUsedNetwork" keeps its value.
  engine::Routine HardReloginToCurrentSocnetAsync(ProgressStatePtr state);
  // Logs the current provider out and forgets it (and the remembered one), whatever the outcome.
  engine::Routine LogoutAsync(ProgressStatePtr state);
  // The kind remembered from the last successful login; Disconnected when none.
  SocnetType GetLastLoggedNetwork();
  // Forgets the remembered and the current provider without logging out.
  void DeleteLocalData();

  engine::Routine LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state);
  engine::Routine LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId);

  static constexpr const char* kLastUsedNetworkKey = "lastUsedNetwork";

 protected:
  void OnCreated() override;

 private:
  std::vector<std::unique_ptr<ISocialNetworkImpl>> _networks;
  ISocialNetworkImpl* _current = nullptr;
};

}  // namespace Merovint::Socnet
