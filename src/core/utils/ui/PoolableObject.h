#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/ui/PoolInterfaces.h"
#include "engine/ui/Geometry.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils::Pooling {

// Carried by every pooled instance: its pool, the transform it was made with, and its state.
class PoolableObject : public engine::Component {
 public:
  // Back to the pool, with every pooled object placed under it (each to its own pool).
  void ReturnToPool();
  void Init(std::shared_ptr<IReturnToPool> returnToPool);
  void TearDown();
  void ResetComponents();
  void RememberLocalTransform();
  void ResetLocalTransform();
  void ReturnToPoolSingleObject();

  bool IsTaken = false;
  bool IsDirty = false;
  // Stashed instances are hidden from the hierarchy view of the editor while they wait.
  bool hideInHierarchy = false;
  Vorl::Utils::Event<> OnDestroyEvent;

  const std::shared_ptr<IReturnToPool>& returnToPoolDelegate() const { return _returnToPoolDelegate; }

 protected:
  void OnDestroying() override;

 private:
  std::shared_ptr<IReturnToPool> _returnToPoolDelegate;
  engine::Vector3 _initialPosition;
  engine::Quaternion _initialRotation;
  engine::Vector3 _initialScale{1, 1, 1};
  bool _hasTransform = false;

  // Scratch lists shared by every instance (filled and emptied within one call).
  static std::vector<IStateReset*> STATE_RESET_BUFFER;
  static std::vector<PoolableObject*> POOLABLE_OBJECTS_BUFFER;
  static std::deque<std::vector<ITearDown*>> TEAR_DOWN_BUFFERS;
};

}  // namespace Vorl::Utils::Pooling
