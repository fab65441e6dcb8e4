#pragma once

namespace Vorl::Utils::Pooling {

class PoolableObject;

// Takes a pooled object back (the pools).
class IReturnToPool {
 public:
  virtual ~IReturnToPool() = default;
  virtual void ReturnToPool(PoolableObject* poolable) = 0;
};

// Components of a pooled object that clean up when it goes back to its pool.
class ITearDown {
 public:
  virtual ~ITearDown() = default;
  virtual void TearDown() = 0;
};

// Components of a pooled object that reset when it is taken again.
class IStateReset {
 public:
  virtual ~IStateReset() = default;
  virtual void ResetState() = 0;
};

}  // namespace Vorl::Utils::Pooling
