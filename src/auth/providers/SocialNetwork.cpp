#include "auth/providers/SocialNetwork.h"

#include "core/utils/log/Logg.h"
#include "auth/providers/AppleSocialNetwork.h"
#include "auth/providers/AuthNetwork.h"
#include "auth/providers/FacebookSocialNetwork.h"
#include "auth/providers/GoogleSocialNetwork.h"
#include "auth/providers/MobileDeviceNetwork.h"
#include "auth/providers/OdnoklassnikiSocialNetwork.h"
#include "auth/providers/VkontakteSocialNetwork.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "engine/device/Preferences.h"

namespace Merovint::Socnet {

using Vorl::Logg;

SocialNetwork::SocialNetwork() = default;
SocialNetwork::~SocialNetwork() = default;

void SocialNetwork::OnCreated() { Utils::SingletonComponent<SocialNetwork>::OnCreated(); }

const std::vector<std::unique_ptr<ISocialNetworkImpl>>& SocialNetwork::networks() {
  if (_networks.empty()) {
    _networks.push_back(std::make_unique<VkontakteSocialNetwork>());
    _networks.push_back(std::make_unique<FacebookSocialNetwork>());
    _networks.push_back(std::make_unique<OdnoklassnikiSocialNetwork>());
    _networks.push_back(std::make_unique<GoogleSocialNetwork>());
    _networks.push_back(std::make_unique<MobileDeviceNetwork>());
    _networks.push_back(std::make_unique<AppleSocialNetwork>());
    _networks.push_back(std::make_unique<AuthNetwork>());
  }
  return _networks;
}

ISocialNetworkImpl* SocialNetwork::Find(SocnetType type) {
  for (auto& network : networks())
    if (network->socnetType() == type) return network.get();
  return nullptr;
}

SocnetType SocialNetwork::currentSocnet() const { return _current ? _current->socnetType() : SocnetType::Disconnected; }

std::string SocialNetwork::currentPlatformId() const { return PlatformIdOf(currentSocnet()); }

std::optional<MeUser> SocialNetwork::meUser() const { return _current ? _current->meUser : std::nullopt; }

std::optional<std::vector<User>> SocialNetwork::friends() const { return _current ? _current->friends : std::nullopt; }

engine::Routine SocialNetwork::Initialize(ProgressStatePtr state) {
  Logg::Log("Social networks: initializing...");
  std::vector<std::shared_ptr<Utils::AsyncTask>> tasks;
  for (auto& network : networks()) {
    ISocialNetworkImpl* provider = network.get();
    tasks.push_back(std::make_shared<Utils::FunctionalTask>(
        [provider](ProgressStatePtr taskState) { return taskState->SafeContinue(provider->Initialize(taskState)); }));
  }
  auto group = std::make_shared<Utils::ParallelTasks>(std::move(tasks));
  co_await group->ProcessTask(state->SubProgress(0.7f));
  Logg::Log("Social networks: Initialized!");
}

engine::Routine SocialNetwork::LoginAsync(SocnetType socnetType, ProgressStatePtr state) {
  Logg::Log("Social networks: starting logging into " + SocnetTypeName(socnetType) + "...");
  ISocialNetworkImpl* provider = Find(socnetType);
  if (provider == _current) co_return;
  if (!provider) {
    Logg::LogError("Social network doesn't implemented: " + SocnetTypeName(socnetType));
    co_return;
  }
  if (_current) co_await LogoutAsync(state);

  _current = provider;
  if (testLoginFail) state->SetError("test");
  else co_await state->SafeContinue(provider->LoginAsync(state));

  if (state->isFailed()) {
    if (_current == provider) _current = nullptr;
    if (state->isCanceled()) Logg::Log("Social networks: canceled");
    else Logg::LogError("Social networks: failed login: " + state->error());
    co_return;
  }
  engine::Preferences::SetString(kLastUsedNetworkKey, provider->className());
  Logg::Log("Social networks: logged in!");
}

engine::Routine SocialNetwork::HardReloginToCurrentSocnetAsync(ProgressStatePtr state) {
  ISocialNetworkImpl* provider = _current;
  if (!provider) co_return;
  co_await state->SafeContinue(provider->LogoutAsync(state));
  co_await state->SafeContinue(provider->LoginAsync(state));
  if (state->isFailed()) {
    if (_current == provider) _current = nullptr;
    Logg::LogError("Social Network: hard relogin is failed: " + state->error());
  }
}

engine::Routine SocialNetwork::LogoutAsync(ProgressStatePtr state) {
  ISocialNetworkImpl* provider = _current;
  if (!provider) co_return;
  Logg::Log("Social networks: logging out from " + SocnetTypeName(provider->socnetType()) + "...");
  co_await state->SafeContinue(provider->LogoutAsync(state));
  engine::Preferences::SetString(kLastUsedNetworkKey, "");
  if (_current == provider) _current = nullptr;
  Logg::Log("Social networks: logged out!");
}

SocnetType SocialNetwork::GetLastLoggedNetwork() {
  const std::string name = engine::Preferences::GetString(kLastUsedNetworkKey, "");
  for (auto& network : networks())
    if (name == network->className()) return network->socnetType();
  return SocnetType::Disconnected;
}

void SocialNetwork::DeleteLocalData() {
  engine::Preferences::SetString(kLastUsedNetworkKey, "");
  _current = nullptr;
}

engine::Routine SocialNetwork::LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) {
  ISocialNetworkImpl* provider = _current;
  if (!provider) co_return;
  Logg::Log("Social networks: getting photo albums from: " + SocnetTypeName(provider->socnetType()) + "...");
  co_await state->SafeContinue(provider->LoadPhotoAlbumsAsync(state));
  Logg::Log("Social networks: got photo albums!");
}

engine::Routine SocialNetwork::LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) {
  ISocialNetworkImpl* provider = _current;
  if (!provider) co_return;
  Logg::Log("Social networks: getting photos from album album with id " + albumId + " from: " +
            SocnetTypeName(provider->socnetType()) + "...");
  co_await state->SafeContinue(provider->LoadPhotosInAlbumAsync(state, albumId));
  Logg::Log("Social networks: got photos from album with id " + albumId + "!");
}

}  // namespace Merovint::Socnet
