#pragma once
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Config {
struct VorlPassSeasonInfo;
}

namespace Vorl {

// The season pass's level bar in its least form: the next level's number and the fill of the
// current level's points.
class VorlPassLevelProgress : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressImage);

  void UpdateProgress(const Config::VorlPassSeasonInfo& seasonInfo);
  void SetActive(bool value);
  float fill() const { return _fill; }

 protected:
  void OnCreated() override;

 private:
  float _fill = 0;
};

}  // namespace Vorl
