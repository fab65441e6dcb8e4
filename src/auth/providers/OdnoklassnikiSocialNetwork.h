#pragma once
#include <string>
#include <vector>

#include "auth/providers/ASocialNetwork.h"

namespace Merovint::Socnet {

// Odnoklassniki sign-in and REST methods through the Odnoklassniki client, which keeps its own
// session between runs.
class OdnoklassnikiSocialNetwork : public ASocialNetwork {
 public:
  bool isLogged() const override;
  SocnetType socnetType() const override { return SocnetType::Odnoklassninki; }
  const char* className() const override { return "OdnoklassnikiSocialNetwork"; }

  // Ends when the client's initialisation callback arrives, whatever it says.
  engine::Routine Initialize(ProgressStatePtr state) override;
  engine::Routine LoginSdkAsync(ProgressStatePtr state) override;
  engine::Routine LogoutSdkAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) override;

  engine::Routine RequestMeUser(ProgressStatePtr state);
  engine::Routine RequestFriends(ProgressStatePtr state);

  static std::vector<std::string> ToStringArray(const std::vector<std::string>& list);
  static Gender ConvertGenderName(const std::string& text);
};

}  // namespace Merovint::Socnet
