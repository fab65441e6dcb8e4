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
};

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void PlaySound(GameSound sound) = 0;
};

// Plays `sound` on `player`, if there is one.
inline void PlaySoundOn(ISoundPlayer* player, GameSound sound) {
  if (player) player->PlaySound(sound);
}

}  // namespace Vorl::UI
