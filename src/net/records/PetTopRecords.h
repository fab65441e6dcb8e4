#pragma once
// An entry of the pets rating.

#include <cstdint>
#include <memory>

#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

struct PetTopUser {
  int32_t score = 0;
  int32_t rank = 0;
  std::shared_ptr<ShortProfile> user;

  PetTopUser() = default;
  // The own player's entry, built from the full profile.
  explicit PetTopUser(const Profile& profile) : user(std::make_shared<Profile>(profile)) {}
};
VORL_RECORD(PetTopUser, VORL_FIELD(score), VORL_FIELD(rank), VORL_FIELD(user))

}  // namespace Vorl::Config
