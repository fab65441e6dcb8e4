#include "room/extras/MessageStickersController.h"

#include "data/config/GameConfig.h"
#include "data/config/MessengerConfigRecords.h"

namespace Vorl {

std::string MessageStickersController::GetStickerImageUrl(const std::string& id) {
  if (id.empty() || !GameConfig::hasInstance()) return {};
  auto config = GameConfig::instance()->messageStickersConfig();
  if (!config || config->baseUrl.empty()) return {};
  std::string url = config->baseUrl;
  if (auto at = url.find("{id}"); at != std::string::npos) return url.replace(at, 4, id);
  return url + id;
}

}  // namespace Vorl
