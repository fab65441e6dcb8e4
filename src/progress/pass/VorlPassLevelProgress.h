#pragma once
#include "engine/loop/Scene.h"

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
class VorlPassLevelProgress : public engine::Component {
 public:
  engine::Text* _levelText = nullptr;
  engine::Image* _progressImage = nullptr;

  void UpdateProgress(const Config::VorlPassSeasonInfo& seasonInfo);
  void SetActive(bool value);
  float fill() const { return _fill; }

 protected:
  void OnCreated() override;

 private:
  float _fill = 0;
};

}  // namespace Vorl
