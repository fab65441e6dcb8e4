#pragma once
// The truth-or-dare round's sounds for the player: the chime when the bottle stops at them, the
// sound of a missed choice, the warning before the answer's time runs out, and the end of the
// answer (done or not, and a done task of another player). The delayed ones wait on the routine
// host; a delayed sound asked for again while it waits is not asked twice, and none outlives the
// room it was asked in (`Clear`).

#include "engine/loop/Routine.h"

namespace Vorl {

class ToDState;

namespace UI {
class ISoundPlayer;
enum class GameSound;
}  // namespace UI

class ToDSoundProvider {
 public:
  // The bottle's spin, after which the chosen player hears the chime.
  static constexpr int TIMEOUT_SPINNING = 3;
  // How long before the answer's end the warning sounds.
  static constexpr int AUDIO_TIMER_DELTA = 5;
  static constexpr float AUDIO_SYNC_DELAY = 0.7f;

  ~ToDSoundProvider() { Clear(); }
  // Without a player the game stays silent.
  void SetupDependencies(const ToDState* state, UI::ISoundPlayer* sounds) {
    _state = state;
    _sounds = sounds;
  }

  // The bottle was spun: the chosen player hears the chime once it stops.
  void PlayStartChoiceSound();
  // The choice was made: a missed one sounds at once, a made one warns before the answer's end.
  void PlayEndChoiceSound();
  // The answer is in: the warning is called off; the target hears whether the task counted,
  // the others hear a done task.
  void PlayEndRoundSound(bool isTaskCompleted);
  // The delayed sounds are called off (the room left or changed, the player signed out).
  void Clear();

  bool isStartChoicePending() const { return _startChoice.IsRunning(); }
  bool isEndTimerPending() const { return _endTimer.IsRunning(); }

 private:
  bool IsTarget() const;
  void Play(UI::GameSound sound);
  engine::Routine PlayLater(float seconds, UI::GameSound sound);
  const ToDState* _state = nullptr;
  UI::ISoundPlayer* _sounds = nullptr;
  engine::RoutineHandle _startChoice;
  engine::RoutineHandle _endTimer;
};

}  // namespace Vorl
