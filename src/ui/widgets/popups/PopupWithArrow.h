#pragma once
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class CanvasGroupAppearController;

// The hint bubble that points at an element: placed on the side with the most room, kept inside
// the screen, its arrow turned toward the element; closed by the next touch anywhere.
// Coordinates are those of the full-screen reference rectangle (lower-left origin, y up).
class PopupWithArrow : public engine::Component, public virtual UI::DeclaredParts {
 public:
  enum class Side { Above, Below, Left, Right };
  struct Placement {
    Side side = Side::Right;
    engine::Rect bubble;
    engine::Vector2 arrowPoint;
    float arrowAngle = 0;
  };

  float _arrowSize = 16.0f;
  float _screenBorder = 10.0f;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _arrow);

  virtual void Show(engine::Rect pointRect, bool iShowFromBottom = false);
  virtual void Hide();
  bool isVisible();

  // Where a bubble of `bubbleSize` goes beside `point` inside `bounds`.
  static Placement Place(engine::Rect bounds, engine::Vector2 bubbleSize, engine::Rect point, float arrowSize, bool fromBottom);

 protected:
  void OnCreated() override;
  void Update() override;
  CanvasGroupAppearController* AppearController();

 private:
  CanvasGroupAppearController* _appearControllerRef = nullptr;
  engine::Rect _bounds;
  int64_t _shownFrame = -1;
};

// Darkens the screen around a rectangle with four strips and glides the hole to each target.
class TutorialShadowHole : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, shadowHole);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, leftShadow);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, rightShadow);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, topShadow);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, bottomShadow);
  float transformCoef = 10.0f;

  void SetRect(const engine::RectTransform* rect);
  void SetRelativeRect(const engine::RectTransform* rect, const engine::RectTransform* other);
  void SetTargetRect(engine::Rect rect) { _rect = rect; }
  engine::Rect targetRect() const { return _rect; }
  engine::Rect currentRect() const { return _currentSmoothRect; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void Layout();
  engine::Rect _rect;
  engine::Rect _currentSmoothRect{1, 0, 0, 0};
};

// The step card of a tutorial over a shadow hole.
class TutorialPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stepNumber);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stepName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stepDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _nextButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nextButtonText);
  TutorialShadowHole* _hole = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _panel);

  void Setup(int number, const std::string& name, const std::string& description, const engine::RectTransform* shadowHole,
             const std::string& nextButtonCaption, std::function<void()> nextButtonAction);
  void Setup(int number, const std::string& name, const std::string& description, const std::string& nextButtonCaption,
             std::function<void()> nextButtonAction);
  void Setup(const engine::RectTransform* shadowHole);
  void Hide();
  bool isVisible() const;
  TutorialShadowHole* hole();

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  void Fill(int number, const std::string& name, const std::string& description, const std::string& caption,
            std::function<void()> action);
};

}  // namespace Vorl::Widgets
