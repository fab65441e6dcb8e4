/*
 * Shows a countdown on seven-segment digits. SetTime starts a routine on the shared host that once
 * per interval splits the remaining seconds into decimal digits and hands each to a DigitalNumber,
 * which looks up its segment pattern and recolours its images. The value is shown as plain
 * seconds, so 90 reads 90 and not 1:30.
 */
#include "ui/widgets/effects/DigitalClock.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {

// Taking the remainder first yields the units first: 305 gives 5, 0, 3.
std::vector<int> DigitalNumberConverter::GetIntArray(int num) {
  std::vector<int> digits;
  for (; num > 0; num /= 10) digits.push_back(num % 10);
  return digits;
}

const std::map<int, std::array<bool, 7>>& DigitalNumberConverter::_numbers() {
  //                                                          a  b  c  d  e  f  g
  static const std::map<int, std::array<bool, 7>> numbers{{0, {1, 1, 1, 1, 1, 1, 0}},
                                                          {1, {0, 1, 1, 0, 0, 0, 0}},
                                                          {2, {1, 1, 0, 1, 1, 0, 1}},
                                                          {3, {1, 1, 1, 1, 0, 0, 1}},
                                                          {4, {0, 1, 1, 0, 0, 1, 1}},
                                                          {5, {1, 0, 1, 1, 0, 1, 1}},
                                                          {6, {1, 0, 1, 1, 1, 1, 1}},
                                                          {7, {1, 1, 1, 0, 0, 0, 0}},
                                                          {8, {1, 1, 1, 1, 1, 1, 1}},
                                                          {9, {1, 1, 1, 1, 0, 1, 1}}};
  return numbers;
}

std::array<bool, 7> DigitalNumberConverter::ConvertIntToBoolValues(int value) {
  const auto& numbers = _numbers();
  auto it = numbers.find(value);
  if (it == numbers.end()) {
    Vorl::Logg::LogError("Value must be between 0-9; value=" + std::to_string(value));
    return {};
  }
  return it->second;
}

void DigitalNumber::OnCreated() {
  if (!_images.empty()) return;
  static const char* kSegments[] = {"a", "b", "c", "d", "e", "f", "g"};
  for (const char* s : kSegments) {
    engine::SceneObject* part = sceneObject()->FindChild(s);
    // A missing segment is stored as null rather than skipped, because an image's index must match
    // its place in the a to g pattern.
    _images.push_back(part ? part->FindComponent<engine::Image>() : nullptr);
  }
}

void DigitalNumber::SetValue(int value) {
  _value = value;
  const auto lit = DigitalNumberConverter::ConvertIntToBoolValues(value);
  for (size_t i = 0; i < _images.size() && i < lit.size(); ++i) {
    engine::Image* image = _images[i];
    if (!image) continue;
    image->SetColor(_settings.GetColor(lit[i]));
    // Without a sprite name for this state, the image keeps its present sprite and changes only in
    // colour.
    if (!_settings.GetSprite(lit[i]).empty()) image->SetSprite(_settings.GetSprite(lit[i]));
  }
}

void DigitalClock::OnCreated() { CollectDigits(); }

void DigitalClock::CollectDigits() {
  // A prefab makes the digits' components after the clock's own: looked up again on first use.
  if (_digitalNumbers.empty()) {
    sceneObject()->FindComponentsInChildren(_digitalNumbers, true);
    // The template places digits left to right; the clock counts them units first.
    std::reverse(_digitalNumbers.begin(), _digitalNumbers.end());
  }
}

void DigitalClock::SetTime(int value) {
  _currentTime = value;
  // The old countdown must stop before the new one starts, or both would decrement _currentTime
  // and the clock would run too fast. Clear leaves the digits showing their last value.
  Clear();
  _timerRoutine = CoroutinesHost::StartCoroutine(Countdown());
}

void DigitalClock::Clear() {
  CoroutinesHost::StopCoroutine(_timerRoutine);
  _timerRoutine = {};
}

void DigitalClock::SetTimeValue(int value) {
  CollectDigits();
  const std::vector<int> digits = DigitalNumberConverter::GetIntArray(value);
  // Unused high digits show 0, which also covers the empty list for value 0. Digits that do not
  // fit are dropped: 125 on two digits shows 25.
  for (size_t i = 0; i < _digitalNumbers.size(); ++i)
    if (_digitalNumbers[i]) _digitalNumbers[i]->SetValue(i < digits.size() ? digits[i] : 0);
}

engine::Routine DigitalClock::Countdown() {
  auto self = weak<DigitalClock>();
  // Zero is shown for a full interval too: from 2 the clock shows 2, 1, 0 and ends with
  // _currentTime at -1. A negative start shows nothing new.
  while (self && _currentTime >= 0) {
    SetTimeValue(_currentTime);
    co_await engine::WaitSeconds(timeInterval);
    // The clock may have been destroyed during the wait, so this check comes before the member is
    // touched.
    if (!self) co_return;
    --_currentTime;
  }
}

}  // namespace Vorl::Widgets

namespace {
// Initialising this constant registers both components during static initialisation, without an
// explicit call.
[[maybe_unused]] const bool kDigitalClockRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::DigitalNumber>("DigitalNumber");
  engine::ComponentRegistry::Register<Vorl::Widgets::DigitalClock>("DigitalClock");
  return true;
}();
}  // namespace
