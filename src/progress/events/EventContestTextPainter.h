#pragma once
// Paints the text on its object in the running event's text and outline colours ("colorText" and
// "colorOutline" of the event, both needed); without them the defaults stay. The outline is this
// text's own style, so no other text changes colour with it.

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Text;
}

namespace Vorl {

class EventContestTextPainter : public engine::Component {
 public:
  engine::Color _colorTextDefault = engine::Color(1, 1, 1, 1);
  engine::Color _colorOutlineDefault = engine::Color(0, 0, 0, 1);
  void Paint();

 protected:
  void Start() override { Paint(); }

 private:
  engine::Text* _text = nullptr;
};

}  // namespace Vorl
