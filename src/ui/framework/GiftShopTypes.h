#pragma once
// What the gift shop's openers hand it: the short-shop kinds, a receiver with where its gifts fly,
// and the callbacks that report sent and failed gifts.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/records/GiftPackRecords.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class Profile;
namespace Widgets {
class PlayerIcon;
}

// Never sent: how a short shop was opened.
enum class CustomShortShop : int32_t { Free = 0, DatingSim = 1, SpeakersRoom = 2, Novice = 3, CongratsLeague = 4 };

// The receiver's user id and the gifts sent to (or failed for) that receiver.
using GiftsSentCallback = std::function<void(uint64_t userId, const std::vector<GiftPack>& gifts)>;

// One receiver of the shop. The profile object itself is the key the sender's callbacks are
// matched against.
struct ProfileTarget {
  std::shared_ptr<Profile> profile;
  // Where a bought gift flies to.
  engine::RectTransform* giftRectTransform = nullptr;
  // The receiver's seat picture, or none.
  Widgets::PlayerIcon* playerIcon = nullptr;

  ProfileTarget() = default;
  ProfileTarget(std::shared_ptr<Profile> p, engine::RectTransform* rect) : profile(std::move(p)), giftRectTransform(rect) {}
  // The rectangle is the icon's gift picture.
  ProfileTarget(std::shared_ptr<Profile> p, Widgets::PlayerIcon* icon);
};

}  // namespace Vorl
