#pragma once
// The event contest's country group on a profile: the group's name and place; a tap opens the
// group's screen.

#include <cstdint>
#include <functional>

#include "net/records/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class EventContestGeoProfileWidget : public engine::Component {
 public:
  void SetActive(bool active);
  // `onClick` gets the group id.
  void Init(const GeoGroupShort& group, std::function<void(uint32_t)> onClick);

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  engine::Text* _geoWidgetText = nullptr;
  engine::Button* _button = nullptr;
  uint32_t _groupId = 0;
  std::function<void(uint32_t)> _onClick;
  bool _bound = false;
};

}  // namespace Vorl
