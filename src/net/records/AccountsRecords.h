#pragma once
// Records of the login providers and of the account dialogs that the wire catalogue reads or
// builds requests from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The outcome of linking two accounts; the server sends its name.
enum class AccountMergeState { error = 0, merged = 1, conflict = 2, switched = 3 };
VORL_ENUM_NAMES(AccountMergeState, error, merged, conflict, switched)

// The account the player keeps in a merge conflict; its name travels.
enum class MergeVariant { md = 0, social = 1, none = 2 };
VORL_ENUM_NAMES(MergeVariant, md, social, none)

// The values the personal-data dialog saves.
struct PersonalData {
  std::string name;
  // Server-time seconds, derived from the chosen age.
  int64_t birthday = 0;
  int32_t age = 0;
  // The profile's gender, sent unchanged.
  int32_t sex = 0;
};

// Login providers; the name travels in account lookups and in the pre-login answer's list of
// providers that sign in with an account the backend already links to the device.
enum class SocnetType {
  Disconnected = 0,
  VKontakte = 1,
  Odnoklassninki = 2,
  Facebook = 3,
  Google = 4,
  MobileDevice = 5,
  Apple = 6,
  Auth = 7
};
VORL_ENUM_NAMES(SocnetType, Disconnected, VKontakte, Odnoklassninki, Facebook, Google, MobileDevice, Apple, Auth)

// Whether an account login is an e-mail address or a phone number.
enum class AuthUserType { None = 0, Email = 1, Phone = 2 };
VORL_ENUM_NAMES(AuthUserType, None, Email, Phone)

// One link of a social photo with its nominal size in pixels.
struct PhotodData {
  uint32_t size = 0;
  std::string link;
};

// A social network's photo as the login providers hand it over.
struct Photo {
  Photo() = default;
  explicit Photo(std::string photoId) : id(std::move(photoId)) {}
  Photo(std::string photoId, std::vector<PhotodData> links) : id(std::move(photoId)), photoData(std::move(links)) {}

  std::string id;
  // In the order the provider added them.
  std::vector<PhotodData> photoData;

  // The first link larger than `size`, else the last one; none without links.
  std::optional<std::string> GetPhotoLinkBySize(uint32_t size) const {
    for (const auto& entry : photoData)
      if (entry.size > size) return entry.link;
    if (photoData.empty()) return std::nullopt;
    return photoData.back().link;
  }
};

// A photo album of a social network.
struct PhotoAlbum {
  PhotoAlbum() = default;
  PhotoAlbum(std::string albumId, std::string albumTitle, uint32_t photoCount, std::optional<std::string> cover)
      : id(std::move(albumId)), title(std::move(albumTitle)), count(photoCount), coverId(std::move(cover)) {}

  std::string id;
  std::string title;
  uint32_t count = 0;
  // None when the album has no cover.
  std::optional<std::string> coverId;
  // Once it is known.
  std::optional<Photo> coverPhoto;

  void UpdateCoverPhoto(Photo photo) { coverPhoto = std::move(photo); }
};

}  // namespace Vorl
