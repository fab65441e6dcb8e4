#pragma once
// The room as the features beside the table watch it: plain argument-free events for those that
// only need to know that something happened at the table, and the few facts they read. The room
// state's read-only view answers it once the room state made that view.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/reactive/Event.h"

namespace Vorl {

struct RoomTableEvents {
  // Never raised by the room.
  Utils::Event<> UserUpdated;
  Utils::Event<> RoomEnter;
  Utils::Event<> RoomExit;
  Utils::Event<> RoundSpinBottle;
  Utils::Event<> RoundSpinEnd;
  Utils::Event<> RoundStarted;
  Utils::Event<> RoundFinished;
  Utils::Event<> PlayerAnswered;
  Utils::Event<> RoundAnsweringEnd;
  Utils::Event<> ChanceTimeout;
};

class IRoomView {
 public:
  virtual ~IRoomView() = default;
  virtual bool isTutorial() const = 0;
  virtual RoomTableEvents& tableEvents() = 0;
  // The user ids of the spinning player and of the one the bottle points at; none for an empty
  // seat or a player without a profile.
  virtual std::optional<uint64_t> spinningUserId() const = 0;
  virtual std::optional<uint64_t> spinnedToUserId() const = 0;

  // The room's view; none before the room state made one. Holding it keeps the view (and its
  // events) alive as holding the room state's view does.
  static std::shared_ptr<IRoomView> Current() { return _lookup ? _lookup() : nullptr; }
  // Set by the room state's view when it is made.
  static void SetLookup(std::shared_ptr<IRoomView> (*lookup)()) { _lookup = lookup; }

 private:
  static inline std::shared_ptr<IRoomView> (*_lookup)() = nullptr;
};

}  // namespace Vorl
