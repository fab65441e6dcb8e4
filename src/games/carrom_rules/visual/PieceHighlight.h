#pragma once
// A pulsing coloured disc under a piece (the striker or the queen) that shows the player what to do.

#include <string>
#include <vector>

#include "engine/loop/Scene.h"

namespace Vorl::Carrom::Visual {

enum class HighlightColor : int32_t { Unknown = 0, White = 1, Yellow = 2, Red = 3 };

struct HighlightInfo {
  HighlightColor HLColor = HighlightColor::Unknown;
  // The texture's resource name.
  std::string HLTexture;
};

class PieceHighlight : public engine::Component {
 public:
  float _minSize = 0.2f;
  float _maxSize = 0.3f;
  float _transitionTimeS = 1.0f;
  float _downshift = 0.02f;
  std::string _hlMaterial;
  // At least one entry; the template gives them.
  std::vector<HighlightInfo> _colors;

  // Makes the disc: a child lying flat just below the highlight.
  void Init();
  bool HLEnabled() const { return _enabled; }
  void SetHLEnabled(bool enabled);
  HighlightColor HLColor() const { return _color; }
  void SetHLColor(HighlightColor color);
  engine::SceneObject* Target() const { return _target; }
  void SetTarget(engine::SceneObject* target);
  // The texture on the disc now (empty before a colour was applied).
  const std::string& appliedTexture() const { return _appliedTexture; }
  engine::SceneObject* disc() const { return _quadMesh; }

  // A smooth step from 0 to 1.
  static float SineApprox(float x) { return 3.0f * x * x - 2.0f * x * x * x; }
  // The disc's scale at `t` seconds: from the smallest to the largest in even periods, back in odd.
  float PulseScale(double t) const;

 protected:
  void Update() override;

 private:
  bool _enabled = false;
  HighlightColor _color = HighlightColor::White;
  engine::SceneObject* _target = nullptr;
  engine::SceneObject* _quadMesh = nullptr;
  std::string _appliedTexture;
};

}  // namespace Vorl::Carrom::Visual
