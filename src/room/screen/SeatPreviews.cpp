/*
 * Plays the room's seat, choice and mutual effects on scene objects that the caller hands in. Each
 * method searches under the given object for the room widget it needs and passes the call on;
 * nothing is remembered between calls. A missing object or widget is an ordinary case: the methods
 * with a result return false, the others do nothing, and PlayRoomEffect returns a routine that
 * ends at once.
 */
#include "room/screen/SeatPreviews.h"

#include <memory>

#include "core/utils/log/Logg.h"
#include "engine/loop/Scene.h"
#include "net/records/Profile.h"
#include "room/game/Player.h"
#include "room/screen/CentralZone.h"
#include "room/screen/MutualVorlRoomController.h"
#include "room/screen/PlayerAnswerPlaceRich.h"
#include "room/screen/PlayerSlot.h"

namespace Vorl::Room {

namespace {

PlayerSlot* PreviewSeat(engine::SceneObject* seat) { return seat ? seat->FindComponentInChildren<PlayerSlot>(true) : nullptr; }

// Stands in for a seat's effect when there is no seat, so the caller can run the result without
// asking first.
engine::Routine NoSeatEffect() { co_return; }

}  // namespace

// A null profile does not fail: the seat is then filled from a default-built one. False means only
// that no seat widget was found.
bool SeatPreviews::SeatPlayer(engine::SceneObject* seat, const Profile* profile) const {
  PlayerSlot* slot = seat ? seat->FindComponentInChildren<PlayerSlot>(true) : nullptr;
  if (!slot) return false;
  // A copy: the preview's seat must not change the shown profile, nor keep it alive.
  auto copy = std::make_shared<Profile>(profile ? *profile : Profile{});
  // The seat holds a read-only view of the player; the player lives as long as the seat shows it.
  auto player = std::make_shared<Player>(std::move(copy), 1);
  slot->Initialize(player->readOnly());
  return true;
}

bool SeatPreviews::PreviewChoiceEffect(engine::SceneObject* place, engine::SceneObject* seat, int effectId) const {
  PlayerAnswerPlaceRich* answerPlace = place ? place->FindComponentInChildren<PlayerAnswerPlaceRich>(true) : nullptr;
  PlayerSlot* slot = seat ? seat->FindComponentInChildren<PlayerSlot>(true) : nullptr;
  // Both widgets are looked up before either is touched, so a failed preview leaves the place and
  // the seat as they were.
  if (!answerPlace || !slot) return false;
  answerPlace->SetupSlot(slot);
  answerPlace->ShowPreviewRichEffect(effectId);
  return true;
}

void SeatPreviews::ResetChoicePlace(engine::SceneObject* place) const {
  if (PlayerAnswerPlaceRich* answerPlace = place ? place->FindComponentInChildren<PlayerAnswerPlaceRich>(true) : nullptr)
    answerPlace->Reset();
}

bool SeatPreviews::PlayMutualAnimation(engine::SceneObject* player, int effectId) const {
  auto* animation = player ? player->FindComponentInChildren<MutualVorlAnimationPlayer>(true) : nullptr;
  if (!animation) return false;
  auto* provider = player->FindComponentInChildren<MutualVorlAnimationSoProvider>(true);
  animation->Setup(provider);
  // A missing provider and a provider without data for this id end alike: the id is logged,
  // nothing is played and the result is false.
  if (!provider || !provider->GetSkeletonData(effectId)) {
    Logg::LogError("Skeleton data for id " + std::to_string(effectId) + " not found");
    return false;
  }
  animation->PlayAnimation(effectId, nullptr);
  return true;
}

void SeatPreviews::StopMutualAnimation(engine::SceneObject* player) const {
  // Stopping is done by deactivating the animation's object, not by ending the effect itself.
  if (auto* animation = player ? player->FindComponentInChildren<MutualVorlAnimationPlayer>(true) : nullptr) animation->SetActive(false);
}

void SeatPreviews::PrepareRoomEffect(engine::SceneObject* seat, EffectType type) const {
  if (PlayerSlot* slot = PreviewSeat(seat)) slot->SetEffectPreposition(type);
}

bool SeatPreviews::MoveSeatToPlace(engine::SceneObject* seat, engine::SceneObject* place) const {
  PlayerSlot* slot = PreviewSeat(seat);
  PlayerAnswerPlace* answerPlace = place ? place->FindComponentInChildren<PlayerAnswerPlace>(true) : nullptr;
  if (!slot || !answerPlace) return false;
  // The place learns its slot before the slot is told to move there, so both sides know each other
  // when the move starts.
  answerPlace->SetupSlot(slot);
  slot->MoveToAnswerPlace(answerPlace, false);
  return true;
}

// Undoes MoveSeatToPlace from the seat's side alone; the answer place is not told.
void SeatPreviews::MoveSeatBack(engine::SceneObject* seat) const {
  if (PlayerSlot* slot = PreviewSeat(seat)) slot->MoveBackFromAnswerPlace();
}

engine::Routine SeatPreviews::PlayRoomEffect(engine::SceneObject* seat, int effectId, EffectType type) const {
  PlayerSlot* slot = PreviewSeat(seat);
  return slot ? slot->PlayRoomEffect(effectId, type, {}) : NoSeatEffect();
}

}  // namespace Vorl::Room
