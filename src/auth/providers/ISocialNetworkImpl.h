#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/providers/User.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"

namespace Merovint::Socnet {

using Vorl::Photo;
using Vorl::PhotoAlbum;
using Vorl::PhotodData;
using Vorl::SocnetType;
using Utils::ProgressStatePtr;
using Utils::ProgressWithResultStatePtr;

// The result of an album list request.
using PhotoAlbumsState = Utils::ProgressWithResultState<std::vector<PhotoAlbum>>;
using PhotoAlbumsStatePtr = std::shared_ptr<PhotoAlbumsState>;
// The result of a photo list request.
using PhotosState = Utils::ProgressWithResultState<std::vector<Photo>>;
using PhotosStatePtr = std::shared_ptr<PhotosState>;

// Every login provider. Each operation is a routine of the caller's task: failure is an error on
// `state`, completion is progress 1 (set by the provider, never by the facade).
class ISocialNetworkImpl {
 public:
  virtual ~ISocialNetworkImpl() = default;

  // Set by a successful login; none before the first. Logout keeps it.
  std::optional<MeUser> meUser;
  // Where a provider loads them; none otherwise.
  std::optional<std::vector<User>> friends;

  virtual bool isLogged() const = 0;
  virtual SocnetType socnetType() const = 0;
  // The provider's class name, as "lastUsedNetwork" stores it.
  virtual const char* className() const = 0;
  // Ends at once and sets nothing, unless a provider has something to set up.
  virtual engine::Routine Initialize(ProgressStatePtr state);
  virtual engine::Routine LoginAsync(ProgressStatePtr state) = 0;
  virtual engine::Routine LogoutAsync(ProgressStatePtr state) = 0;
  virtual engine::Routine LoadPhotoAlbumsAsync(PhotoAlbumsStatePtr state) = 0;
  virtual engine::Routine LoadPhotosInAlbumAsync(PhotosStatePtr state, std::string albumId) = 0;
};

// The short id of a provider kind ("vk", "ok", "fb", "gg", "md", "ai", "auth"); empty for none.
std::string PlatformIdOf(SocnetType type);
// The class name stored under "lastUsedNetwork" for a kind; empty for none.
std::string ClassNameOf(SocnetType type);
// The kind's name as it travels ("Odnoklassninki" spelled so); "Disconnected" for none.
std::string SocnetTypeName(SocnetType type);

}  // namespace Merovint::Socnet
