#pragma once
#include "core/utils/ui/Easing.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class OpacityGroup;
class Graphic;
}  // namespace engine

namespace Vorl::Utils::UI {

// A panel that fades out and in, in steps, on a routine of its own.
class IFadeComponent : public engine::Component {
 public:
  float _duration = 1.0f;
  int _fadeSteps = 25;
  Easing::EasingType easing = Easing::EasingType::Linear;

  // Starts fading out (or in); ignored while a fade runs.
  void Fade();
  void Fade(float duration);
  void Show();
  void Show(float duration);
  void FadeImmidiately();
  void ShowImmidiately();
  void InitIfNot();
  bool inProgress() const { return _fadeInProgress; }

 protected:
  virtual void SetGraphicAlpha(float alpha) = 0;
  virtual float GetGraphicAlpha() const = 0;
  virtual void SetGraphicEnabled(bool enabled) = 0;
  virtual void InitGraphic() = 0;

  void OnCreated() override;
  void OnHidden() override;

 private:
  void StartFade(bool isFading, float duration);
  engine::Routine FadeRoutine(bool isFading, float duration);
  float _cachedAlpha = 1.0f;
  bool _fadeInProgress = false;
  bool _inited = false;
};

// Fades a whole subtree through its canvas group; hidden means its object is switched off.
class CanvasGroupFadeComponent : public IFadeComponent {
 public:
  engine::OpacityGroup* canvasGroup = nullptr;

 protected:
  void SetGraphicAlpha(float alpha) override;
  float GetGraphicAlpha() const override;
  void SetGraphicEnabled(bool enabled) override;
  void InitGraphic() override;
};

// Fades one graphic; hidden means the graphic is not drawn.
class GraphicFadeComponent : public IFadeComponent {
 public:
  engine::Graphic* graphic = nullptr;

 protected:
  void SetGraphicAlpha(float alpha) override;
  float GetGraphicAlpha() const override;
  void SetGraphicEnabled(bool enabled) override;
  void InitGraphic() override;
};

}  // namespace Vorl::Utils::UI
