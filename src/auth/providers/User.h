#pragma once
#include <cstdint>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Merovint::Socnet {

// A person's sex as the login providers report it.
enum class Gender { Female = 0, Male = 1, Both = 2, Unknown = 3, Bot = 4 };
VORL_ENUM_NAMES(Gender, Female, Male, Both, Unknown, Bot)

// A person as a login provider reports them.
struct User {
  User() = default;
  User(std::string socialId, std::string name, std::string surname, Gender sex, int32_t age, std::string avatarUrl)
      : socialId(std::move(socialId)),
        name(std::move(name)),
        surname(std::move(surname)),
        sex(sex),
        age(age),
        avatarUrl(std::move(avatarUrl)) {}

  std::string socialId;
  std::string name;
  std::string surname;
  Gender sex = Gender::Female;
  // Years; 0 when the provider does not report it.
  int32_t age = 0;
  // Empty when there is no picture.
  std::string avatarUrl;

  std::string fullName() const { return name + " " + surname; }
};
VORL_RECORD(User, VORL_FIELD(socialId), VORL_FIELD(name), VORL_FIELD(surname), VORL_FIELD(sex), VORL_FIELD(age),
            VORL_FIELD(avatarUrl))

// The signed-in player: the backend checks `tokenId` together with `socialId`.
struct MeUser : User {
  MeUser() = default;
  MeUser(std::string socialId, std::string tokenId, std::string name, std::string surname, Gender sex, int32_t age,
         std::string avatarUrl)
      : User(std::move(socialId), std::move(name), std::move(surname), sex, age, std::move(avatarUrl)),
        tokenId(std::move(tokenId)) {}

  // The access token or credential. A secret: never logged.
  std::string tokenId;
};
VORL_RECORD_DERIVED(MeUser, User, VORL_FIELD(tokenId))

}  // namespace Merovint::Socnet
