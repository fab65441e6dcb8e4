#pragma once
// The feature events the room screen follows while it shows: made at every show in this order and
// removed at every hide, so a hidden room screen hears none of them and a shown one hears each once.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Vorl {
namespace Room {
struct RoomCollaborators;
}
}

namespace Vorl::Room {

class RoomScreen;

struct RoomScreenSubscription {
  const char* name;
  // The handlers the source holds now; none when the app has no such source.
  std::function<std::optional<size_t>(const RoomCollaborators&)> count;
  // Registers the screen's handler and returns what takes it off again (empty without a source).
  std::function<std::function<void()>(const RoomCollaborators&, RoomScreen&)> subscribe;
};

const std::vector<RoomScreenSubscription>& RoomScreenSubscriptions();

}  // namespace Vorl::Room
