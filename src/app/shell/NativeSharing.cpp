#include "app/shell/NativeSharing.h"

#include "data/config/GameConfig.h"
#include "platform/ShareSheet.h"

namespace Vorl::DeepLinks {

std::string NativeSharing::GameInviteText(const std::string& prefixText, uint64_t userId) {
  std::string text = prefixText;
  if (GameConfig::hasInstance()) text += " " + GameConfig::instance()->GetStoreUrl();
  // The store page alone would lose the invitation: only a link of the app's own scheme reaches
  // the router, whatever the store page's address already holds.
  text += std::string(" ") + kAppScheme + "://invite?spyUserId=" + std::to_string(userId);
  return text;
}

void NativeSharing::ShareGameInvite(const std::string& prefixText, uint64_t userId) {
  platform::ShareSheet::ShareText(GameInviteText(prefixText, userId), kChooserTitle);
}

}  // namespace Vorl::DeepLinks
