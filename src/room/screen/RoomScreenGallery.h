#pragma once
// The gallery's room: a full table of twelve in the middle of a round, the local player chosen.

#include <any>

namespace Vorl::Room {

// Seats the sample table in the scene's room state (made when there is none) and returns the
// screen's parameter.
std::any MakeFullTableMidRoundSample();
// The same table with seats kicked, golden-kicked and with raised chances.
std::any MakeSeatStatesSample();
// The same table with the player card open on a seat.
std::any MakePlayerCardSample();
// The card's universal form on a courted player, and the card of a player without a seat.
std::any MakeUniversalPlayerCardSample();
std::any MakePlayerCardWithoutSeatSample();
// The same table with the change-room menu open during its countdown.
std::any MakeChangeRoomMenuSample();
std::any MakeChangeRoomWithPhotosSample();
// The same table while the player drags the chat half way up over it.
std::any MakeChatOpeningSample();
// The same table covered while the next one is set.
std::any MakeRoomChangingSample();
// The tutorial's first step on the same table: the player spins, the step's card and hand over it.
std::any MakeTutorialFirstStepSample();

}  // namespace Vorl::Room
