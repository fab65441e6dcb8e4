#pragma once
// What the sticker pictures, the sticker reward dialog and the conversations' sticker panel ask
// of the sticker catalogue: its record with the packs, a sticker's full, preview and pack
// pictures, the new stickers mark, the pending rewards accepted with the server, and the unlocked
// stickers and recent emoji as they change. The message stickers controller answers it and hands
// itself to the views it fills.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"

namespace Vorl::Config {
struct MessageSticker;
struct MessageStickersConfig;
}  // namespace Vorl::Config

namespace Vorl::UI {

class IMessageStickers {
 public:
  // The record's templates with the id filled; empty without record or template.
  virtual std::string GetStickerImageUrl(int32_t id) const = 0;
  virtual std::string GetStickerPreviewImageUrl(int32_t id) const = 0;
  virtual std::string GetCategoryImageUrl(int32_t id) const = 0;
  // A failed request, or an answer that does not confirm the rewards, calls `onFailed`.
  virtual void GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) = 0;
  // The catalogue record, none before the module arrived.
  virtual std::shared_ptr<Config::MessageStickersConfig> config() const = 0;
  virtual const Config::MessageSticker* GetStickerByStickerId(int32_t stickerId) const = 0;
  // 0 when stickers are off or no sticker has that id.
  virtual int32_t GetPackIdByStickerId(int32_t stickerId) const = 0;
  // Stickers are on and newly unlocked ones have not been looked at.
  virtual bool CheckShowNewToolTip() const = 0;
  // The sticker ids just unlocked.
  virtual Utils::Event<std::vector<int32_t>>& rewardsAdded() = 0;
  // The number of lines the recent-emoji view has to add; 0 when only the order changed.
  virtual Utils::Event<int>& recentEmojiChanged() = 0;

 protected:
  ~IMessageStickers() = default;
};

// A sticker record's picture template with "{id}" and "{resolution}" filled; empty for an empty
// template.
std::string FillStickerTemplate(const std::string& tpl, const std::string& idText);
// A sticker's full picture for callers without the catalogue at hand, from the configuration's
// current sticker record; empty without an id or a record.
std::string CurrentStickerImageUrl(const std::string& id);

}  // namespace Vorl::UI
