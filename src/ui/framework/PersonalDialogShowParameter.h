#pragma once
// The show parameter of the conversation screen, for the features that open a conversation (a
// ward's from the mentor's page, a table's player).

#include <memory>
#include <string>
#include <variant>

namespace Vorl {

class ShortProfile;
class ShortProfileReadOnly;

// The opening parameter; a bare partner card (or its read-only view) opens as these with
// `isWard` false and no start message.
struct PersonalDialogScreenParams {
  std::shared_ptr<ShortProfile> profile;
  bool isWard = false;
  std::string startWithMessage;
};
using PersonalDialogShowParameter =
    std::variant<PersonalDialogScreenParams, std::shared_ptr<ShortProfile>, ShortProfileReadOnly*>;

}  // namespace Vorl
