/*
 * Implements the UI layer's seat preview interface with the room's own widgets, so a dialog can
 * use them through that interface without including room classes; it has no fields, and each
 * method works on the objects passed to it.
 */
#pragma once
// The room's seats, choice places and mutual animations played in a dialog's template.

#include "ui/framework/SeatPreviews.h"

namespace Vorl::Room {

class SeatPreviews final : public UI::ISeatPreviews {
 public:
  // False when no seat widget is found under `seat`.
  bool SeatPlayer(engine::SceneObject* seat, const Profile* profile) const override;
  bool PreviewChoiceEffect(engine::SceneObject* place, engine::SceneObject* seat, int effectId) const override;
  void ResetChoicePlace(engine::SceneObject* place) const override;
  bool PlayMutualAnimation(engine::SceneObject* player, int effectId) const override;
  void StopMutualAnimation(engine::SceneObject* player) const override;
  void PrepareRoomEffect(engine::SceneObject* seat, EffectType type) const override;
  bool MoveSeatToPlace(engine::SceneObject* seat, engine::SceneObject* place) const override;
  void MoveSeatBack(engine::SceneObject* seat) const override;
  engine::Routine PlayRoomEffect(engine::SceneObject* seat, int effectId, EffectType type) const override;
};

}  // namespace Vorl::Room
