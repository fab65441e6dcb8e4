#pragma once
// The seats a preview dialog plays an effect on: the player's own seat and a partner seat (the
// woman's for a man, the man's otherwise), moved to the partner's place. The choice panel plays
// the player's partner-choice effect with a yes, again and again; the mutual panel plays the
// pair's mutual animation in a loop. The room fills and plays the seats (UI::ISeatPreviews).

#include <cstdint>

#include "engine/loop/Scene.h"
#include "engine/loop/Routine.h"
#include "net/records/Profile.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::UI {
class ISeatPreviews;
}

namespace Vorl::FeatureDialogs {

// The seat parts both panels share: "_player", "_fakePlace", "_fakeWoman", "_fakeMan".
class RichEffectSeatsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::SceneObject* player() const { return _player; }
  // The seat beside the player: shown at the partner's place; the other one is hidden.
  engine::SceneObject* partner() const { return _partner; }

 protected:
  // Seats the player and places the partner seat; false without the player's seat.
  bool SeatThePair(const UI::ISeatPreviews* seats, const Profile* playerProfile);

  VORL_OPTIONAL_PART(engine::SceneObject, _player);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakePlace);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeWoman);
  VORL_OPTIONAL_PART(engine::SceneObject, _fakeMan);
  engine::SceneObject* _partner = nullptr;
  const UI::ISeatPreviews* _seats = nullptr;
};

class PlayerChooseRichEffectPanel : public RichEffectSeatsPanel {
 public:
  static constexpr float kShowSeconds = 1.7f;

  void Init(const UI::ISeatPreviews* seats, const Profile* playerProfile, int32_t effectId);
  void OnHide();
  bool isLooping() const { return _loop.IsRunning(); }
  // How many times the loop has played the effect since Init.
  int playedTimes() const { return _playedTimes; }

 private:
  engine::Routine PlayLoop(int32_t effectId);

  VORL_OPTIONAL_PART(engine::SceneObject, _answerPlace);
  engine::RoutineHandle _loop;
  int _playedTimes = 0;
};

class MutualVorlAnimatedPanel : public RichEffectSeatsPanel {
 public:
  void Initialize(const UI::ISeatPreviews* seats, const Profile* playerProfile, int32_t effectId);
  void OnHide();
  // The animation player's object ("_animationPlayer").
  engine::SceneObject* animationPlayer() const { return _animationPlayer; }
  // Whether the last Initialize found the animation and plays it.
  bool isPlaying() const { return _playing; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _animationPlayer);
  bool _playing = false;
};

}  // namespace Vorl::FeatureDialogs
