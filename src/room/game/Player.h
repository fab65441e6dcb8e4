#pragma once
// A seated player and its read-only view.

#include <memory>

#include "net/records/Profile.h"
#include "net/records/RoomStateRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"

namespace Vorl {

class Player;

// What every feature reads of a seat. An empty view (no player) is not valid.
class PlayerReadOnly {
 public:
  PlayerReadOnly() = default;
  explicit PlayerReadOnly(std::shared_ptr<const Player> player) : _player(std::move(player)) {}

  bool isValid() const { return _player != nullptr; }
  // None when the player has no profile.
  const ProfileReadOnly* profile() const;
  float chance() const;
  int position() const;
  PlayerAnswer answer() const;
  ToDTypeEnum todChoice() const;
  bool kicked() const;
  bool isGoldenKicked() const;

 private:
  std::shared_ptr<const Player> _player;
};

class Player : public std::enable_shared_from_this<Player> {
 public:
  Player(std::shared_ptr<Profile> profile, int position, bool kicked = false, bool isGoldenKicked = false)
      : profile(std::move(profile)), position(position), kicked(kicked), isGoldenKicked(isGoldenKicked) {}

  // For the own player this is the player state's profile object, so local changes show at once.
  std::shared_ptr<Profile> profile;
  // 1 means no increase.
  float chance = 1;
  int position = 0;
  PlayerAnswer answer = PlayerAnswer::Nothing;
  ToDTypeEnum todChoice = ToDTypeEnum::None;
  bool kicked = false;
  bool isGoldenKicked = false;

  uint64_t userId() const { return profile ? profile->userId : 0; }
  PlayerReadOnly readOnly() const { return PlayerReadOnly(shared_from_this()); }

  void IncrementChance(float coeficient) { chance = coeficient + 1; }
  void ResetChance() { chance = 1; }
  void OnAnswered(PlayerAnswer value) { answer = value; }
  void OnChoisedTod(ToDTypeEnum choice) { todChoice = choice; }
  void ResetAnswer() {
    answer = PlayerAnswer::Nothing;
    todChoice = ToDTypeEnum::None;
  }
  void Kick() { kicked = true; }
  void KickGolden() { isGoldenKicked = true; }
  // A save lifts a plain kick only; a golden kick stands.
  void KickSave() { kicked = false; }
  void DeactivateFreeGift() {
    if (profile) profile->canReceiveFreeNewbieGift = false;
  }
  void DeactivateLeagueFreeGift() {
    if (profile) profile->canReceiveLeagueFreeGift = false;
  }
};

inline const ProfileReadOnly* PlayerReadOnly::profile() const {
  return _player && _player->profile ? _player->profile->readOnly() : nullptr;
}
inline float PlayerReadOnly::chance() const { return _player ? _player->chance : 1; }
inline int PlayerReadOnly::position() const { return _player ? _player->position : -1; }
inline PlayerAnswer PlayerReadOnly::answer() const { return _player ? _player->answer : PlayerAnswer::Nothing; }
inline ToDTypeEnum PlayerReadOnly::todChoice() const { return _player ? _player->todChoice : ToDTypeEnum::None; }
inline bool PlayerReadOnly::kicked() const { return _player && _player->kicked; }
inline bool PlayerReadOnly::isGoldenKicked() const { return _player && _player->isGoldenKicked; }

}  // namespace Vorl
