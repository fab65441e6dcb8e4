#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/loop/Scene.h"

namespace Vorl::Utils {

template <class Sig>
class Delegate;

// A callback that can be compared with another, so that it can be removed from a handler list or
// used as the key of a pending call:
//   - made from a free function: equal to every delegate of the same function;
//   - made from an object and one of its member functions: equal when both are the same;
//   - made from any other callable (a lambda): equal only to its own copies.
// A delegate bound to a scene component or to an object held by a shared pointer watches its
// owner: once the owner is gone, calling it does nothing, so a late callback never reaches
// freed memory.
template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  Delegate(R (*fn)(A...)) {  // NOLINT(google-explicit-constructor)
    if (!fn) return;
    _fn = fn;
    _kind = Kind::Bound;
    _type = &typeid(fn);
    StoreMethod(fn);
  }

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
             !std::is_null_pointer_v<std::remove_cvref_t<F>> && std::is_invocable_r_v<R, std::remove_cvref_t<F>&, A...>)
  Delegate(F&& fn) : _fn(std::forward<F>(fn)) {  // NOLINT(google-explicit-constructor)
    if (_fn) {
      _kind = Kind::Unique;
      _id = NextId();
    }
  }

  // A member function of `obj`. The method may take its arguments in any form they convert to.
  template <class T, class MR, class... MA>
    requires std::is_invocable_v<MR (T::*)(MA...), T*, A...>
  Delegate(T* obj, MR (T::*method)(MA...)) {
    BindMember(obj, method, [obj, method](A... args) -> R { return static_cast<R>((obj->*method)(std::forward<A>(args)...)); });
  }
  template <class T, class MR, class... MA>
    requires std::is_invocable_v<MR (T::*)(MA...) const, const T*, A...>
  Delegate(T* obj, MR (T::*method)(MA...) const) {
    BindMember(obj, method, [obj, method](A... args) -> R { return static_cast<R>((obj->*method)(std::forward<A>(args)...)); });
  }
  // A member function of an object held by a shared pointer: dropped once the object is gone.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, A...>
  Delegate(const std::shared_ptr<T>& obj, M method) : Delegate(obj.get(), method) {
    if (obj) Watch(std::weak_ptr<void>(obj));
  }

  // Any callable whose calls are dropped once `life` has expired.
  template <class F>
  static Delegate Guarded(std::weak_ptr<void> life, F&& fn) {
    Delegate d(std::forward<F>(fn));
    if (d) d.Watch(std::move(life));
    return d;
  }
  // Any callable whose calls are dropped once `owner` (a scene object or component) is destroyed.
  template <class F>
  static Delegate Guarded(const engine::SceneItem* owner, F&& fn) {
    Delegate d(std::forward<F>(fn));
    if (d && owner) d.Watch(owner->lifeToken());
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(_fn); }
  bool empty() const { return !_fn; }
  // False once the watched owner is gone.
  bool isAlive() const { return _fn && !(_watches && _life.expired()); }

  R operator()(A... args) const {
    if (!_fn || (_watches && _life.expired())) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return _fn(std::forward<A>(args)...);
  }
  R Invoke(A... args) const { return (*this)(std::forward<A>(args)...); }

  bool operator==(const Delegate& o) const {
    if (_kind != o._kind) return false;
    switch (_kind) {
      case Kind::Empty: return true;
      case Kind::Unique: return _id == o._id;
      case Kind::Bound: return _target == o._target && *_type == *o._type && _method == o._method;
    }
    return false;
  }

 private:
  enum class Kind : uint8_t { Empty, Unique, Bound };

  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  template <class M>
  void StoreMethod(const M& m) {
    static_assert(sizeof(M) <= sizeof(_method), "member function pointer larger than expected");
    std::memcpy(_method.data(), &m, sizeof(M));
  }

  template <class T, class M, class F>
  void BindMember(T* obj, M method, F&& fn) {
    if (!obj || !method) return;
    _fn = std::forward<F>(fn);
    _kind = Kind::Bound;
    _target = static_cast<const void*>(obj);
    _type = &typeid(M);
    StoreMethod(method);
    if constexpr (std::is_base_of_v<engine::SceneItem, T>) Watch(static_cast<const engine::SceneItem*>(obj)->lifeToken());
  }

  void Watch(std::weak_ptr<void> life) {
    _life = std::move(life);
    _watches = true;
  }

  Function _fn;
  std::weak_ptr<void> _life;
  const void* _target = nullptr;
  const std::type_info* _type = nullptr;
  uint64_t _id = 0;
  std::array<unsigned char, 16> _method{};
  Kind _kind = Kind::Empty;
  bool _watches = false;
};

using Action = Delegate<void()>;

}  // namespace Vorl::Utils
