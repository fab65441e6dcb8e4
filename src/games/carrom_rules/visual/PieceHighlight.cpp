/*
 * Shows a pulsing marker on a target object, using a child quad whose texture is chosen by colour.
 * Init creates the quad and has to run before SetHLColor can take effect, whereas the enabled
 * state may be set earlier and is applied then. SetTarget moves the marker by reparenting it, and
 * Update rescales it from the global clock.
 */
#include "games/carrom_rules/visual/PieceHighlight.h"

#include <algorithm>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::Carrom::Visual {

void PieceHighlight::Init() {
  // Repeated calls keep the existing quad, and a call without a scene object can be tried again
  // later.
  if (_quadMesh || !sceneObject()) return;
  _quadMesh = engine::SceneObject::Create("Quad", sceneObject());
  auto* transform = _quadMesh->MakeComponent<engine::RectTransform>();
  transform->SetLocalPosition({0.0f, -_downshift, 0.0f});
  transform->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  _quadMesh->SetActive(_enabled);
}

void PieceHighlight::SetHLEnabled(bool enabled) {
  _enabled = enabled;
  if (_quadMesh) _quadMesh->SetActive(enabled);
}

void PieceHighlight::SetHLColor(HighlightColor color) {
  if (!_quadMesh) {
    _color = HighlightColor::Unknown;
    return;
  }
  if (color == _color) {
    // The same colour again applies nothing and forgets it, so the next setting applies anew.
    _color = HighlightColor::Unknown;
    return;
  }
  const auto found = std::find_if(_colors.begin(), _colors.end(), [color](const HighlightInfo& i) { return i.HLColor == color; });
  if (found != _colors.end()) {
    _appliedTexture = found->HLTexture;
    _color = color;
    return;
  }
  // Falls back to the first entry and records that entry's colour, so asking for the missing
  // colour again logs again.
  Logg::LogError("[PieceHighlight] Cannot find texture for color " + std::to_string(static_cast<int32_t>(color)));
  if (_colors.empty()) {
    _color = HighlightColor::Unknown;
    return;
  }
  _appliedTexture = _colors.front().HLTexture;
  _color = _colors.front().HLColor;
}

void PieceHighlight::SetTarget(engine::SceneObject* target) {
  if (!sceneObject() || target == sceneObject()->parent()) return;
  _target = target;
  sceneObject()->SetParent(target);
  if (auto* transform = engine::RectTransform::Of(sceneObject())) {
    // Clears the local offset and rotation so that the marker sits on its new parent.
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation(engine::Quaternion{});
  }
}

// Each transition time is one half of the pulse, growing in even cycles and shrinking in odd ones.
// With a transition of 2, time 3 is halfway through shrinking and time 5 halfway through growing.
// A transition time of zero or less counts as 1 to avoid dividing by zero.
float PieceHighlight::PulseScale(double t) const {
  const double period = _transitionTimeS > 0.0f ? static_cast<double>(_transitionTimeS) : 1.0;
  const double number = std::floor(t / period);
  const float x = SineApprox(std::clamp(static_cast<float>(std::fmod(t, period) / period), 0.0f, 1.0f));
  const bool growing = static_cast<int64_t>(number) % 2 == 0;
  return growing ? _minSize + (_maxSize - _minSize) * x : _maxSize + (_minSize - _maxSize) * x;
}

void PieceHighlight::Update() {
  const float scale = PulseScale(engine::Time::time());
  if (auto* transform = engine::RectTransform::Of(sceneObject())) transform->SetLocalScale({scale, scale, scale});
}

}  // namespace Vorl::Carrom::Visual
