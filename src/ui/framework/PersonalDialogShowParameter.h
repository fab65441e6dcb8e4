#pragma once
// What the conversation screen is opened with; the features that open a conversation fill it.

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
