#pragma once
#include <unordered_set>

#include "games/session/ByteStream.h"

namespace Vorl::Session {

// A pool of objects (T is a handle, usually a pointer the pool owns while idle) with a minimum
// fill made on first use and a maximum kept while idle. Main thread only.
template <class T>
class BasePool {
 public:
  BasePool(int minSize, int maxSize) : _minSize(minSize), _maxSize(maxSize) {}
  virtual ~BasePool() = default;
  BasePool(const BasePool&) = delete;
  BasePool& operator=(const BasePool&) = delete;

  T Get() {
    FirstUse();
    if (_pool.empty()) AddNew();
    auto it = _pool.begin();
    T item = *it;
    _pool.erase(it);
    Enable(item);
    return item;
  }

  void Return(T item) {
    FirstUse();
    Disable(item);
    if (_pool.count(item)) return;
    if (static_cast<int>(_pool.size()) < _maxSize)
      _pool.insert(item);
    else
      Destroy(item);
  }

  // Destroys every idle object; nothing when the pool was never used.
  void Clear() {
    if (!_used) return;
    for (T item : _pool) Destroy(item);
    _pool.clear();
  }

  int IdleCount() const { return static_cast<int>(_pool.size()); }

 protected:
  virtual T Create() = 0;
  virtual void Destroy(T item) = 0;
  virtual void Enable(T item) = 0;
  virtual void Disable(T item) = 0;

 private:
  void FirstUse() {
    if (_used) return;
    _used = true;
    _pool.reserve(static_cast<size_t>(_minSize > 0 ? _minSize : 0));
    for (int i = 0; i < _minSize; ++i) AddNew();
  }
  void AddNew() {
    T item = Create();
    Enable(item);
    Disable(item);
    _pool.insert(item);
  }

  int _minSize;
  int _maxSize;
  bool _used = false;
  std::unordered_set<T> _pool;
};

// Byte writers for sends: a returned writer is empty again.
class NetWriterPool final : public BasePool<ByteWriter*> {
 public:
  NetWriterPool(int minSize, int maxSize) : BasePool(minSize, maxSize) {}
  ~NetWriterPool() override { Clear(); }

 protected:
  ByteWriter* Create() override { return new ByteWriter(); }
  void Destroy(ByteWriter* item) override { delete item; }
  void Enable(ByteWriter*) override {}
  void Disable(ByteWriter* item) override { item->Reset(); }
};

}  // namespace Vorl::Session
