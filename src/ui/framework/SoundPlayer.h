#pragma once
// The short sounds a feature asks the app for, by what happened. The app answers it with its sound
// player and hands it to the controllers; without one a feature stays silent (the gallery, a
// controller made on its own). Main thread only.

namespace Vorl::UI {

enum class GameSound {
  carromLose,
  carromVictory,
  carromChipsCollided,
  carromChipsBoardCollided,
  carromChipsReturn,
  carromChipsPocketed,
  carromStrikerSliderMove,
  carromFlyingCoins,
  todChoose,
  todDontChoose,
  todEndTimer,
  todCompleteTask,
  todCompleteTaskOther,
  todIncompleteTask,
};

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(GameSound sound) = 0;
  // Stops the sound if it is playing; a player that only plays short sounds may ignore it.
  virtual void StopSound(GameSound sound) { (void)sound; }
  // Stops every sound that plays.
  virtual void StopAll() {}
};

// Plays `sound` on `player`, if there is one.
inline void PlaySoundOn(ISoundPlayer* player, GameSound sound) {
  if (player) player->PlaySound(sound);
}

}  // namespace Vorl::UI
