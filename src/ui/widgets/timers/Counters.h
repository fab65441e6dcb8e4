#pragma once
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

// A numeric badge that hides itself at zero.
class Counter : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named text, or the first text below.
  engine::Text* _counterText = nullptr;
  virtual void SetCount(int count) { UpdateCount(count, "", ""); }
  void UpdateCount(int count, const std::string& prefix, const std::string& postfix);

 protected:
  void OnCreated() override;

 private:
  VORL_NAMED_OPTIONAL_PART(engine::Text, _counterTextPart, "_counterText");
};

// Shows the limit and a plus beyond it ("99+").
class CounterWithLimit : public Counter {
 public:
  int _limit = 99;
  void SetCount(int count) override;
};

// A vertical bar that grows to its value.
class VerticalProgressBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _back);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _progress);
  float _duration = 1.0f;

  void SetProgress(float progress, bool force);
  bool isAnimated() const { return _isAnimated; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  float _clampProgress = 0;
  bool _isAnimated = false;
  float _animTime = 0;
};

// Reports which link of the rich text on its object was tapped.
class TextMeshProLinkRaycaster : public engine::Component {
 public:
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
  Vorl::Utils::Event<std::string> onLinkPressed;

  // A tap at a canvas point: raises onLinkPressed when a link is there.
  void OnPointerClick(engine::Vector2 canvasPoint);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Pressed(const std::string& link);
  engine::Text* _textLabel = nullptr;
  int _token = 0;
};

}  // namespace Vorl::Widgets
