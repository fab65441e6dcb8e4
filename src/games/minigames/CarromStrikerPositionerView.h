#pragma once
// The striker's slider under the board: the knob follows the finger's way along the track, and its
// place becomes a shift between -1 (the track's left end) and 1 (its right end) along the
// player's placement line. While it is off the slider shows at half opacity and takes no drag.

#include <string>

#include "engine/loop/Signal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "games/minigames/CarromMatchPanels.h"

namespace engine {
class Image;
class OpacityGroup;
class SceneObject;
}  // namespace engine

namespace Vorl::MiniGames {

class CarromStrikerPositionerView : public CarromWidget,
                                    public engine::IDragStartReceiver,
                                    public engine::IDragReceiver,
                                    public engine::IDragEndReceiver {
 public:
  static constexpr float kStrikerImageFadeSeconds = 0.3f;
  engine::Signal<> onBeginDrag;
  engine::Signal<float> onDrag;
  engine::Signal<> onDragEnd;

  bool dragEnabled() const { return _dragEnabled; }
  void SetDragEnabled(bool enabled);
  // The last shift the knob reported (or was put at).
  float currentStrikerPos() const { return _currentStrikerPos; }
  // Puts the knob at `shift` without reporting it (a turn's start, a step of the tutorial).
  void SetStrikerPos(float shift);
  // The knob's picture from the content server; an empty path keeps the template's picture.
  void SetStrikerImage(const std::string& imgPath);
  bool dragging() const { return _dragging; }

  void OnBeginDrag(engine::PointerInput& eventData) override;
  void OnDrag(engine::PointerInput& eventData) override;
  void OnEndDrag(engine::PointerInput& eventData) override;

 private:
  void Bind();
  float HalfTravel() const;
  void MoveKnobBy(float dx);
  VORL_OPTIONAL_PART(engine::OpacityGroup, _canvasGroup);
  VORL_OPTIONAL_PART(engine::Image, _strikerImage);
  VORL_OPTIONAL_PART(engine::Image, _dragAreaImage);
  // The track; the slider's own object when the template names none.
  VORL_OPTIONAL_PART(engine::SceneObject, _dragAreaRt);
  VORL_PART(engine::SceneObject, _strikerRt);
  bool _dragEnabled = true;
  // Pointer moves come in layout units already: one unit of the finger is one of the knob.
  float _canvasScaleFactor = 1.0f;
  float _currentStrikerPos = 0;
  engine::Color _dragColor = engine::Color::FromBytes(255, 214, 90, 140);
  engine::Color _dragAreaDefaultColor = engine::Color::white();
  bool _defaultColorRead = false;
  bool _dragging = false;
};

// Holds the match's striker slider (the slider under it).
class CarromStrikerPlacePanel : public engine::Component {
 public:
  CarromStrikerPositionerView* striker();

 private:
  CarromStrikerPositionerView* _striker = nullptr;
};

}  // namespace Vorl::MiniGames
