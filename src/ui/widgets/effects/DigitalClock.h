#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Image;
}

namespace Vorl::Widgets {

// The look of a lit and an unlit segment.
struct DigitalNumberSettings {
  engine::Color _activeColor = engine::Color::FromBytes(255, 201, 64);
  engine::Color _inActiveColor = engine::Color(1, 1, 1, 0.12f);
  std::string _activeSprite;
  std::string _inActiveSprite;
  engine::Color GetColor(bool isActive) const { return isActive ? _activeColor : _inActiveColor; }
  const std::string& GetSprite(bool isActive) const { return isActive ? _activeSprite : _inActiveSprite; }
};

class DigitalNumberConverter {
 public:
  // The decimal digits, least significant first; empty for 0 and below.
  static std::vector<int> GetIntArray(int num);
  // Segments a (top), b, c, d (bottom), e, f, g (middle) of a digit; all off (and logged) outside 0..9.
  static std::array<bool, 7> ConvertIntToBoolValues(int value);
  // The pattern of each digit, made on first use.
  static const std::map<int, std::array<bool, 7>>& _numbers();
};

// One seven-segment digit.
class DigitalNumber : public engine::Component {
 public:
  std::vector<engine::Image*> _images;
  DigitalNumberSettings _settings;
  void SetValue(int value);
  int value() const { return _value; }

 protected:
  void OnCreated() override;

 private:
  int _value = -1;
};

// A seconds countdown on seven-segment digits (units first).
class DigitalClock : public engine::Component {
 public:
  static constexpr float timeInterval = 1.0f;
  std::vector<DigitalNumber*> _digitalNumbers;

  void SetTime(int value);
  void Clear();
  int currentTime() const { return _currentTime; }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void SetTimeValue(int value);
  void CollectDigits();
  engine::Routine Countdown();
  engine::RoutineHandle _timerRoutine;
  int _currentTime = 0;
};

}  // namespace Vorl::Widgets
