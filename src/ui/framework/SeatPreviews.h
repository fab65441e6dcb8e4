#pragma once
// A dialog that shows an effect on a seat: its template holds room seats ("PlayerSlot"), a
// choice place ("PlayerAnswerPlaceRich") or a mutual animation player with its animation table
// ("MutualVorlAnimationPlayer", "MutualVorlAnimationSoProvider"). The room owns those parts and
// plays them for the dialog; the dialog hands over the objects and never includes the room.

#include "engine/loop/Routine.h"
#include "net/records/GoodsRecords.h"

namespace engine {
class SceneObject;
}
namespace Vorl {
class Profile;
}

namespace Vorl::UI {

class ISeatPreviews {
 public:
  // Seats a player made from `profile` on the room seat `seat` (seat 1, no kick marks, no
  // extras); no profile seats an unnamed player. False when `seat` holds no room seat.
  virtual bool SeatPlayer(engine::SceneObject* seat, const Profile* profile) const = 0;
  // The choice place `place` takes the seat `seat` and plays the partner-choice effect
  // `effectId` with a yes, as the table does for a player wearing it. False without either part.
  virtual bool PreviewChoiceEffect(engine::SceneObject* place, engine::SceneObject* seat, int effectId) const = 0;
  // The choice place shows no answer and no effect again.
  virtual void ResetChoicePlace(engine::SceneObject* place) const = 0;
  // The mutual animation player `player` plays the animation `effectId` of its own table, in a
  // loop. False when it has no such animation (logged) or `player` is no such player.
  virtual bool PlayMutualAnimation(engine::SceneObject* player, int effectId) const = 0;
  // The animation player hides; its animation stops with it.
  virtual void StopMutualAnimation(engine::SceneObject* player) const = 0;
  // The seat gets ready for a room effect of that kind as the table does before one (an entering
  // player is not there yet, a leaving one is).
  virtual void PrepareRoomEffect(engine::SceneObject* seat, EffectType type) const = 0;
  // The seat's card moves into the answer place `place`, with the move effect; false without
  // either part.
  virtual bool MoveSeatToPlace(engine::SceneObject* seat, engine::SceneObject* place) const = 0;
  // The seat's card comes back from its answer place.
  virtual void MoveSeatBack(engine::SceneObject* seat) const = 0;
  // The seat plays the room effect `effectId` of that kind; awaited, the routine ends with the
  // effect (at once without a seat).
  virtual engine::Routine PlayRoomEffect(engine::SceneObject* seat, int effectId, EffectType type) const = 0;

 protected:
  ~ISeatPreviews() = default;
};

}  // namespace Vorl::UI
