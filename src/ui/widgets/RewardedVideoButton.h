#pragma once
// A button that offers an ad point's video with its reward text, as a screen of any feature shows
// it; the advertising feature supplies the component. A press asks the advertising facade for the
// point's video and grants nothing: the reward comes with the server's check.
#include <string>

#include "engine/loop/Scene.h"

namespace Vorl {
struct AdPoint;
}

namespace Vorl::Widgets {

class RewardedVideoButton : public engine::Component {
 public:
  // `key` is the label's localisation key ("You get {amount}{product}").
  virtual void Initialize(const AdPoint& adPoint, const std::string& key) = 0;
  // Takes presses only while a video is loaded; its owner refreshes it on the facade's news.
  virtual void SetInteractable(bool value) = 0;
  virtual std::string labelText() const = 0;
  virtual bool interactable() const = 0;
};

}  // namespace Vorl::Widgets
