/*
 * Plays round sounds according to the state's turn and choice, at once or through a routine on
 * CoroutinesHost. Each delayed sound has its own handle, which blocks a second request and lets
 * Clear cancel it. The routines use this object after their wait, so the destructor has to stop
 * them.
 */
#include "games/room_games/ToDSoundProvider.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "games/room_games/PartyLoopContainers.h"
#include "ui/framework/SoundPlayer.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

namespace {
void ToDSoundsStop(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) CoroutinesHost::StopCoroutine(handle);
  handle = {};
}
}  // namespace

bool ToDSoundProvider::IsTarget() const { return _state && _state->isMyTurn(); }

void ToDSoundProvider::Play(UI::GameSound sound) { UI::PlaySoundOn(_sounds, sound); }

engine::Routine ToDSoundProvider::PlayLater(float seconds, UI::GameSound sound) {
  // Even a zero delay waits one frame.
  if (seconds > 0) co_await engine::WaitSeconds(seconds);
  else co_await engine::NextFrame();
  Play(sound);
}

void ToDSoundProvider::PlayStartChoiceSound() {
  if (!IsTarget() || _startChoice.IsRunning()) return;
  // 3 s of spinning plus 0.7 s gives 3.7 s.
  _startChoice = CoroutinesHost::StartCoroutine(PlayLater(TIMEOUT_SPINNING + AUDIO_SYNC_DELAY, UI::GameSound::todChoose));
}

void ToDSoundProvider::PlayEndChoiceSound() {
  if (!IsTarget()) return;
  switch (_state->choice) {
    case ToDTypeEnum::Truth:
    case ToDTypeEnum::Dare: {
      if (_endTimer.IsRunning()) return;
      // A stage shorter than the warning's lead (the tutorial's reads 0) warns at once.
      const int seconds = std::max(0, _state->currentStageDuration() - AUDIO_TIMER_DELTA);
      // A 30 s stage warns after 25 s; a 3 s stage is clamped to 0.
      _endTimer = CoroutinesHost::StartCoroutine(PlayLater(static_cast<float>(seconds), UI::GameSound::todEndTimer));
      break;
    }
    default: Play(UI::GameSound::todDontChoose); break;
  }
}

void ToDSoundProvider::PlayEndRoundSound(bool isTaskCompleted) {
  if (IsTarget()) {
    ToDSoundsStop(_endTimer);
    // Stopping the routine cancels only a warning still waiting; one already sounding must be
    // stopped in the player.
    if (_sounds) _sounds->StopSound(UI::GameSound::todEndTimer);
    Play(isTaskCompleted ? UI::GameSound::todCompleteTask : UI::GameSound::todIncompleteTask);
  } else if (isTaskCompleted) {
    Play(UI::GameSound::todCompleteTaskOther);
  }
}

void ToDSoundProvider::Clear() {
  ToDSoundsStop(_startChoice);
  ToDSoundsStop(_endTimer);
}

}  // namespace Vorl
