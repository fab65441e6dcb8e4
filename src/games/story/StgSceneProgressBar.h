#pragma once
// The play view's stage bar: one piece per stage of the scene, filled as its stage-complete steps
// are reached (the first piece carries the start counter, the last the stage count), and the
// story's rating star.
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

class StgProgressBarPiece : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // How much an unfilled piece fills each frame once its stage is reached.
  static constexpr float kFillPerFrame = 0.02f;

  void Init(int idx, bool isFirstPiece, bool isLastPiece);
  // Empty at once, or filling frame by frame until full.
  void SetComplete(bool isComplete);
  int stageId() const { return _stageId; }
  bool isFilled() const { return _isFilled; }
  float fillAmount() const;
  bool firstCounterShown() const;
  bool lastCounterShown() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  engine::Routine Fill();

  VORL_OPTIONAL_PART(engine::SceneObject, _firstCounter);
  VORL_OPTIONAL_PART(engine::SceneObject, _lastCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lastCounterText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _fillPiece);
  int _stageId = 0;
  bool _isFilled = false;
  engine::RoutineHandle _filling;
};

class StgSceneProgressBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A scene of more stages than this is drawn with this many pieces.
  static constexpr int kMaxPieces = 20;

  void CreateProgressPiece(int stageCount);
  void ClearPieces();
  void ResetProgress();
  void IncreaseProgress();
  void SetProgress();
  const std::vector<StgProgressBarPiece*>& pieces() const { return _pieces; }
  int currentProgress() const { return _currentProgress; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();

  engine::SceneObject* _barPiece = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _barPlace);
  std::vector<StgProgressBarPiece*> _pieces;
  int _currentProgress = 0;
};

class StgRateStar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int idx, std::function<void(int)> onStarPressed);
  void OnStarButtonPressed();
  void SetLightStar(bool isLight);
  int rateValue() const { return _rateValue; }
  bool isLight() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::SceneObject, _lightStar);
  VORL_OPTIONAL_BUTTON(_starButton, OnStarButtonPressed());
  int _rateValue = 0;
  std::function<void(int)> _onStarPressed;
};

}  // namespace Vorl
