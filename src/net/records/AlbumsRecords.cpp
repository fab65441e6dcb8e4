#include "net/records/AlbumsRecords.h"

#include <algorithm>

#include "core/mapping/RecordImpl.h"
#include "data/config/GameConfig.h"
#include "data/config/PathTemplateRecords.h"

namespace Vorl::Albums {

VORL_RECORD_IMPL(Sticker, Collection, StickerAction, CollectedStickers, CollectionStickerCollected, AlbumsContent)

AlbumsContent AlbumsConfig::content() const {
  AlbumsContent out;
  if (json.empty()) return out;
  std::string error;
  if (!Records::ReadJson(json.text, out, error)) return AlbumsContent{};
  return out;
}

std::optional<Collection> AlbumsConfig::FindCollection(int32_t collectionId) const {
  AlbumsContent all = content();
  auto it = std::find_if(all.collections.begin(), all.collections.end(), [&](const Collection& c) { return c.collectionId == collectionId; });
  if (it == all.collections.end()) return std::nullopt;
  return std::move(*it);
}

std::string AlbumsConfig::GetStickerIconURL(int32_t id, bool regular) const {
  const std::string tpl = content().stickerIconTemplate;
  if (tpl.empty()) return "";
  std::string url = Config::ReplaceAll(tpl, "{size}", regular ? "regular" : "big");
  url = Config::ReplaceAll(url, "{resolution}", GameConfig::CurrentResolutionName());
  return Config::ReplaceAll(url, "{sticker_id}", std::to_string(id));
}

}  // namespace Vorl::Albums
