#pragma once
// Sole ownership of one object, for records that hold many objects of different types (the app's
// record of its services). It does what std::unique_ptr does for them, but GCC's C++20
// std::unique_ptr instantiates a dozen class templates per pointee type (its tuple-based storage)
// in every source that merely declares the member: about 1.4 MB of compile memory each, over
// 150 MB for a record of a hundred services, in every source that includes it.
//
// Moves only; deletes its object when destroyed, reset or assigned; takes its object over from a
// std::unique_ptr (only the source that makes the object instantiates that one). MakeOwned makes
// the object without a std::unique_ptr at all, which is what the record's constructor uses.

#include <cstddef>
#include <memory>
#include <utility>

namespace Vorl::Utils {

template <class T>
class Owned {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  explicit Owned(T* object) noexcept : ptr_(object) {}
  template <class U>
  Owned(std::unique_ptr<U>&& object) : ptr_(object.release()) {}
  Owned(Owned&& other) noexcept : ptr_(other.release()) {}
  template <class U>
  Owned(Owned<U>&& other) noexcept : ptr_(other.release()) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  template <class U>
  Owned& operator=(std::unique_ptr<U>&& object) {
    reset(object.release());
    return *this;
  }
  Owned& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  T* get() const noexcept { return ptr_; }
  T* operator->() const noexcept { return ptr_; }
  T& operator*() const noexcept { return *ptr_; }
  explicit operator bool() const noexcept { return ptr_ != nullptr; }
  friend bool operator==(const Owned& owned, std::nullptr_t) noexcept { return owned.ptr_ == nullptr; }

  T* release() noexcept { return std::exchange(ptr_, nullptr); }
  // As std::unique_ptr: the new object is in place before the old one is deleted.
  void reset(T* object = nullptr) noexcept {
    static_assert(sizeof(T) > 0, "Owned<T> deletes T: its type must be complete here");
    T* old = std::exchange(ptr_, object);
    delete old;
  }

 private:
  T* ptr_ = nullptr;
};

// As std::make_unique.
template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Vorl::Utils
