#pragma once
// The error texts with which the server refuses a name or a description its moderation rejected;
// the profile features compare an update answer's `error` with them.

namespace Vorl::Network {

class BackendResponseErrors {
 public:
  static constexpr const char* moderationNameError = "moderation_name_error";
  static constexpr const char* moderationDescriptionError = "moderation_description_error";
};

}  // namespace Vorl::Network
