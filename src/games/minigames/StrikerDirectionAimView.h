#pragma once
// The striker's aim: a finger pulled back from the striker shows an arrow from the striker towards
// the shot, its length the pull's force, and letting go reports the pull over the length of a
// full-force pull (not clamped: the physics limits a longer one). The opponent's shot shows the
// same arrow, growing to its force.

#include <optional>

#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl::MiniGames {

class StrikerDirectionAimView : public virtual UI::DeclaredParts {
 public:
  // Arrow length per unit of force.
  static constexpr float _offsetCoeff = 0.42f;
  // How long the opponent's arrow takes to grow to its force.
  static constexpr float kShowAimSeconds = 0.2f;
  // On the board the full-force pull is this share of the board picture's side.
  static constexpr float kFullPullBoardShare = 0.35f;
  // A release shorter than this (squared, of the reported pull) shoots nothing.
  static constexpr float kMinShotSquared = 0.05f;

  // `root` is the arrow, drawn from its bottom edge; hidden until the first pull or ShowAim.
  void Bind(engine::SceneObject* root);
  bool dragEnabled = false;
  // A full-force pull's length, layout units; never negative.
  void SetMaxForceDistance(float distance);
  float maxForceDistance() const { return _maxForceDistance; }
  float minScaleValue() const { return _minScaleValue; }
  // The arrow's root under the striker, picture coordinates.
  void SetAnchoredPosition(engine::Vector2 at);
  void HideAim();
  bool shown() const;
  float arrowLength() const;
  // The circle around the striker (the arrow's "_dragZone"): its side shows the pull's force.
  float dragZoneSize() const;

  // The finger's pull: accepted only while aiming is enabled.
  bool OnBeginDrag(engine::Vector2 pressPosition);
  void OnDrag(engine::Vector2 pointer);
  // Hides the aim; the pull over a full-force pull when one was under way.
  std::optional<engine::Vector2> OnEndDrag(engine::Vector2 pointer);
  bool dragging() const { return _dragging; }

  // A shot not pulled here, from `strikerPos` (picture coordinates) towards `direction`.
  void ShowAim(engine::Vector2 strikerPos, engine::Vector2 direction, float normalizedForceDistance, double now);
  // Grows a shown shot's arrow.
  void Update(double now);

 private:
  void Point(engine::Vector2 direction);
  void SetForce(float force);
  void SetDragZone(float size);
  engine::SceneObject* _rt = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _dragZone);
  float _minScaleValue = 5.0f;
  float _maxForceDistance = 150.0f;
  engine::Vector2 _pressPosition;
  engine::Vector2 _direction;
  bool _dragging = false;
  // The shown shot's growth: from the smallest arrow to its force.
  double _growStartedAt = -1;
  float _growTo = 0;
};

}  // namespace Vorl::MiniGames
