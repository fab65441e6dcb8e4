/*
 * Forwards the drag events of the element's handle, adding a handle if there is none, to this
 * component's own three events.
 */
#include "core/utils/ui/DragEventsHandler.h"

namespace Vorl::Utils {

void DragEventsHandler::OnCreated() {
  // The engine's drags of this element arrive through its drag handle.
  auto* handle = sceneObject()->FindComponent<engine::DragHandle>();
  if (!handle) handle = sceneObject()->MakeComponent<engine::DragHandle>();
  // The listeners hold the component weakly, so a handle that outlives it calls nothing.
  auto self = weak<DragEventsHandler>();
  handle->onBeginDrag.AddListener([self](const engine::PointerInput& e) {
    if (auto* h = self.get()) h->OnBeginDrag(e);
  });
  handle->onDrag.AddListener([self](const engine::PointerInput& e) {
    if (auto* h = self.get()) h->OnDrag(e);
  });
  handle->onEndDrag.AddListener([self](const engine::PointerInput& e) {
    if (auto* h = self.get()) h->OnEndDrag(e);
  });
}

void DragEventsHandler::RemoveAllListeners() {
  onBeginDrag.Clear();
  onDrag.Clear();
  onEndDrag.Clear();
}

}  // namespace Vorl::Utils
