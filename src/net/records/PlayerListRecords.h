#pragma once
// Entries of player lists: profile guests and lines of a top list.

#include <cstdint>
#include <memory>

#include "net/records/ShortProfile.h"

namespace Vorl {

class GuestReadOnly;

// A visit to the player's profile.
struct Guest : Utils::ReadOnlyProvider<GuestReadOnly> {
  std::shared_ptr<ShortProfile> user;
  uint64_t time = 0;
  // Visits.
  uint32_t count = 0;
  bool isAnonymous = false;
};
VORL_RECORD(Guest, VORL_FIELD(user), VORL_FIELD(time), VORL_FIELD(count), VORL_FIELD(isAnonymous))

class GuestReadOnly : public Utils::ReadOnlyBase<Guest> {
 public:
  // The card's own view; none without a card.
  ShortProfileReadOnly* user() const { return _object && _object->user ? _object->user->readOnly() : nullptr; }
  uint64_t time() const { return _object ? _object->time : 0; }
  uint32_t count() const { return _object ? _object->count : 0; }
  bool isAnonymous() const { return _object && _object->isAnonymous; }
};

// A line of a top list.
struct Place {
  int32_t rank = 0;
  int32_t count = 0;
  std::shared_ptr<ShortProfile> user;
};
VORL_RECORD(Place, VORL_FIELD(rank), VORL_FIELD(count), VORL_FIELD(user))

}  // namespace Vorl
