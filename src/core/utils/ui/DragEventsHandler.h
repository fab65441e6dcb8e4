#pragma once
#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"

namespace Vorl::Utils {

// Relays the begin-drag, drag and end-drag of its element to listeners set by the views.
class DragEventsHandler : public engine::Component {
 public:
  using PointerEvent = Vorl::Utils::Event<engine::PointerInput>;
  PointerEvent onBeginDrag;
  PointerEvent onDrag;
  PointerEvent onEndDrag;

  void OnBeginDrag(const engine::PointerInput& data) { onBeginDrag.Invoke(data); }
  void OnDrag(const engine::PointerInput& data) { onDrag.Invoke(data); }
  void OnEndDrag(const engine::PointerInput& data) { onEndDrag.Invoke(data); }
  void RemoveAllListeners();

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Utils
