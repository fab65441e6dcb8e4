#pragma once
// The sandbox's answers to the own profile's name and age changes:
//   api/me/confirm_name       takes `name` (kept in `names`) and writes it into the own record;
//                             the name in `moderatedNames` is refused with "moderation_name_error"
//   api/me/confirm_birthday   takes the age (each body kept in `birthdays`) and writes it into the
//                             own record; refused with `ageError` while that is set, and for an
//                             age under the world's minimum (PreloginMinAge)
//   api/me/setDefaultPhoto    counted; the own record's photo becomes the standard one; refused
//                             with `defaultPhotoError` while that is set
//   api/me/setGeneratedPhoto  takes `avatar_options` (each kept, parsed, in `generatedPhotos`); the
//                             own record's photo becomes the avatar's; `success` false while
//                             `refuseGeneratedPhoto` is set
// A path in `failing` answers a server error.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;

struct ProfileEditWorld {
  std::vector<std::string> names;
  std::vector<nlohmann::json> birthdays;
  std::vector<std::string> moderatedNames;
  std::string ageError;
  int defaultPhotos = 0;
  std::string defaultPhotoError;
  std::vector<nlohmann::json> generatedPhotos;
  bool refuseGeneratedPhoto = false;
  std::vector<std::string> failing;
  // The own user record the changes go into ("api/me/get" answers it); none: only kept.
  nlohmann::json* profile = nullptr;
};

void InstallProfileEditRoutes(Sandbox& server, ProfileEditWorld& world);

// The profile module's ready-made avatars: race, beard or hair length and hair colour, the
// pictures on the content server at `contentBase` ("content/image/avatar_{gender}_...png").
nlohmann::json GeneratedAvatarsOptions(const std::string& contentBase);

}  // namespace sandbox
