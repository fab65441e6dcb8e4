#pragma once
#include <string>
#include <vector>

#include "auth/providers/ASocialNetwork.h"
#include "auth/providers/CredentialPrefs.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Merovint::Socnet {

// Facebook sign-in and Graph API requests through the Facebook client.
class FacebookSocialNetwork : public ASocialNetwork {
 public:
  // The last id and token, stored in protected storage as "facebookLastLoggedMeUser" (JSON with
  // "tokenId" then "socialId").
  struct SerializableMeUser {
    std::string tokenId;
    std::string socialId;
    bool IsEmpty() const { return tokenId.empty() || socialId.empty(); }
  };

  // Whether the client holds a session.
  bool isLogged() const override;
  SocnetType socnetType() const override { return SocnetType::Facebook; }
  const char* className() const override { return "FacebookSocialNetwork"; }

  // Ends when the client reports its initialisation; sets nothing on `state`.
  engine::Routine Initialize(ProgressStatePtr state) override;
  engine::Routine LoginSdkAsync(ProgressStatePtr state) override;
  engine::Routine LogoutSdkAsync(ProgressStatePtr state) override;
  engine::Routine LoadPhotoAlbumsSdkAsync(PhotoAlbumsStatePtr state) override;
  engine::Routine LoadPhotosInAlbumSdkAsync(PhotosStatePtr state, std::string albumId) override;

  engine::Routine RequestMeUser(ProgressStatePtr state);
  // Fills `friends`.
  engine::Routine RequestFriends(ProgressStatePtr state);
  // The photos of the given ids that could be loaded, in id order.
  engine::Routine LoadPhotos(PhotosStatePtr state, std::vector<std::string> photoIds);
  engine::Routine LoadPhotoInfo(Utils::ProgressWithResultStatePtr<std::optional<Photo>> state, std::string photoId);
  void SaveSerializableMeUser(const std::string& socialId);

  static Gender ConvertGenderName(const std::string& text);
  // Whole years since a month/day/year date, by the device's local clock; 0 when incomplete.
  static int32_t GetAge(const std::string& birthday);

  static constexpr const char* kMeUserKey = CredentialPrefs::kFacebookLastLoggedMeUser;
};

}  // namespace Merovint::Socnet

namespace Merovint::Socnet {
VORL_RECORD(FacebookSocialNetwork::SerializableMeUser, VORL_FIELD(tokenId), VORL_FIELD(socialId))
}
