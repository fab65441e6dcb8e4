#pragma once
// What the sticker pictures and the sticker reward dialog ask of the sticker catalogue: a
// sticker's full and preview pictures, and the pending rewards accepted with the server. The
// message stickers controller answers it and hands itself to the views it fills.

#include <cstdint>
#include <functional>
#include <string>

namespace Vorl::UI {

class IMessageStickers {
 public:
  // The record's templates with the id filled; empty without record or template.
  virtual std::string GetStickerImageUrl(int32_t id) const = 0;
  virtual std::string GetStickerPreviewImageUrl(int32_t id) const = 0;
  // A failed request, or an answer that does not confirm the rewards, calls `onFailed`.
  virtual void GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) = 0;

 protected:
  ~IMessageStickers() = default;
};

}  // namespace Vorl::UI
