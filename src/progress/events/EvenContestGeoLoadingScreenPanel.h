#pragma once
// The country-group event on the loading screen: the event's title and the three leading flags,
// read from the preferences before any options arrive. Fewer than three flags, or a value that
// cannot be read, hide the panel; a flag address off the content hosts is not fetched.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class EvenContestGeoLoadingScreenPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init();
  // The flag addresses asked for, in order (empty where refused).
  const std::string& flagAddress(int index) const { return _addresses[index < 0 || index > 2 ? 0 : index]; }
  engine::Text* titleText() const { return _title; }

 protected:
  // The loading screen switches the panel on when the event is marked running.
  void OnShown() override { Init(); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag1);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag2);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag3);
  std::string _template;
  std::string _addresses[3];
};

}  // namespace Vorl
