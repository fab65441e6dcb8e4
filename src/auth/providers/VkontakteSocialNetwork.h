#pragma once
#include <memory>
#include <string>
#include <vector>

#include "auth/providers/ASocialNetwork.h"

namespace Merovint::Socnet {

// VK sign-in and API methods through the VK client. An "invalid session" answer to the profile
// request logs out and signs in again, once per login.
class VkontakteSocialNetwork : public ASocialNetwork {
 public:
  bool isLogged() const override;
  SocnetType socnetType() const override { return SocnetType::VKontakte; }
  const char* className() const override { return "VkontakteSocialNetwork"; }

  engine::Routine LoginSdkAsync(ProgressStatePtr state) override;
  engine::Routine LogoutSdkAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) override;

  engine::Routine GetPhotosDetails(std::vector<std::string> photoIds, PhotosStatePtr state);
  engine::Routine RequestMeUser(ProgressStatePtr state);
  engine::Routine RequestFriends(ProgressStatePtr state);

  static Gender ConvertGenderId(int64_t id);
  // Whole years since a day.month.year date, by the device's local clock; 0 when incomplete.
  static int32_t GetAge(const std::string& bdate);

 private:
  engine::Routine LoginOnce(ProgressStatePtr state, bool mayRelogin);

  // Set while the one re-login after an "invalid session" runs, so that it cannot start another.
  bool _relogging = false;
};

}  // namespace Merovint::Socnet
