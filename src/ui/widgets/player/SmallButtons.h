#pragma once
#include <functional>
#include <string>

#include "engine/loop/Scene.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {

class Counter;

// A button with a count badge.
class ButtonWithCount : public engine::Component {
 public:
  Counter* _counter = nullptr;

  void Initialize(std::function<void()> onPressed, int count, const std::string& prefix);
  void UpdateCount(int count, const std::string& prefix);
  void OnButtonPressed();
  void Clear() { _onPressed = nullptr; }

 private:
  std::function<void()> _onPressed;
};

// "City, Country" under a name.
class CityCountry : public engine::Component {
 public:
  engine::Text* _city = nullptr;
  engine::Text* _country = nullptr;
  void Setup(const std::string& city, const std::string& country, bool isMe, bool isHide);
};

// A filled picture with "current/max" over it.
class ImageFillProgressBar : public engine::Component {
 public:
  engine::Image* _progressImage = nullptr;
  engine::Text* _progressText = nullptr;
  engine::Text* _progressMaskText = nullptr;
  void SetProgress(int current, int max, const std::string& delimiter);
};

// A horizontal bar that grows to its value.
class ProgressBar : public engine::Component {
 public:
  engine::RectTransform* _back = nullptr;
  engine::RectTransform* _progress = nullptr;
  float _duration = 1.0f;
  void SetProgress(float progress, bool force);

 protected:
  void Update() override;

 private:
  float _backWidth = 0, _backHeight = 0;
  float _clampProgress = 0;
  bool _isAnimated = false;
  float _animTime = 0;
};

}  // namespace Vorl::Widgets
