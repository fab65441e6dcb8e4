#pragma once
// Game invitations through the system's share sheet. The invitation carries a link with the
// app's own scheme, which the deep-link router turns into the mini-games lobby of the inviting
// player, beside the store page for a friend who has no app yet. Main thread only.

#include <cstdint>
#include <string>

namespace Vorl::DeepLinks {

// The app's own URL scheme: links "vorlroom://..." open the app.
inline constexpr const char* kAppScheme = "vorlroom";

class NativeSharing {
 public:
  static constexpr const char* kChooserTitle = "Select App To Share With";

  // "<prefix> <store link> vorlroom://invite?spyUserId=<id>"
  static std::string GameInviteText(const std::string& prefixText, uint64_t userId);
  void ShareGameInvite(const std::string& prefixText, uint64_t userId);
};

}  // namespace Vorl::DeepLinks
