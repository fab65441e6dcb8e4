#include "core/utils/ui/PoolableObject.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Utils::Pooling {

std::vector<IStateReset*> PoolableObject::STATE_RESET_BUFFER = [] {
  std::vector<IStateReset*> v;
  v.reserve(8);
  return v;
}();
std::vector<PoolableObject*> PoolableObject::POOLABLE_OBJECTS_BUFFER = [] {
  std::vector<PoolableObject*> v;
  v.reserve(8);
  return v;
}();
std::deque<std::vector<ITearDown*>> PoolableObject::TEAR_DOWN_BUFFERS;

void PoolableObject::Init(std::shared_ptr<IReturnToPool> returnToPool) { _returnToPoolDelegate = std::move(returnToPool); }

void PoolableObject::TearDown() {
  std::vector<ITearDown*> list;
  if (!TEAR_DOWN_BUFFERS.empty()) {
    list = std::move(TEAR_DOWN_BUFFERS.front());
    TEAR_DOWN_BUFFERS.pop_front();
  } else {
    list.reserve(8);
  }
  sceneObject()->FindComponentsInChildren<ITearDown>(list, true);
  // A teardown may return other objects: they take lists of their own from the queue.
  for (ITearDown* t : list) t->TearDown();
  list.clear();
  TEAR_DOWN_BUFFERS.push_back(std::move(list));
}

void PoolableObject::ResetComponents() {
  sceneObject()->FindComponentsInChildren<IStateReset>(STATE_RESET_BUFFER, true);
  for (IStateReset* r : STATE_RESET_BUFFER) r->ResetState();
  STATE_RESET_BUFFER.clear();
}

void PoolableObject::RememberLocalTransform() {
  auto* rt = engine::RectTransform::Of(sceneObject());
  _hasTransform = rt != nullptr;
  if (!rt) return;
  _initialPosition = rt->localPosition();
  _initialRotation = rt->localRotation();
  _initialScale = rt->localScale();
}

void PoolableObject::ResetLocalTransform() {
  auto* rt = engine::RectTransform::Of(sceneObject());
  if (!rt || !_hasTransform) return;
  // A row, column or layout places its children itself; a position set here would be the
  // element's own from then on and fight the layout at its next resize (the place it was made
  // at, the scene root, is another place under a parent of another size).
  const engine::SceneObject* parent = sceneObject()->parent();
  if (!parent || !parent->FindComponent<engine::LayoutGroup>()) rt->SetLocalPosition(_initialPosition);
  rt->SetLocalRotation(_initialRotation);
  rt->SetLocalScale(_initialScale);
}

void PoolableObject::ReturnToPoolSingleObject() {
  if (_returnToPoolDelegate) _returnToPoolDelegate->ReturnToPool(this);
}

void PoolableObject::ReturnToPool() {
  TearDown();
  sceneObject()->FindComponentsInChildren<PoolableObject>(POOLABLE_OBJECTS_BUFFER, true);
  // The object's own component comes first; each goes to its own pool.
  auto buffer = POOLABLE_OBJECTS_BUFFER;
  POOLABLE_OBJECTS_BUFFER.clear();
  for (PoolableObject* p : buffer) p->ReturnToPoolSingleObject();
}

void PoolableObject::OnDestroying() { OnDestroyEvent.Invoke(); }

}  // namespace Vorl::Utils::Pooling
