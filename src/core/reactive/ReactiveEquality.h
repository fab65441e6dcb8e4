#pragma once
#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>

namespace Vorl::RX {

// When writing a value counts as a change: numbers, enumerations, texts and optionals by value;
// floating point also takes NaN as equal to NaN; pointers are equal when they point to the same
// object, are both empty, or point to objects whose own equality says they are equal.
// Specialise ReactiveEquality<T> for a type that needs another rule.
template <class T>
struct ReactiveEquality {
  static bool Equal(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::equality_comparable<T>) {
      return a == b;
    } else {
      static_assert(std::equality_comparable<T>, "a reactive value needs an equality");
      return false;
    }
  }
};

template <class P>
struct PointerEquality {
  static bool Equal(const P& a, const P& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    using Element = std::remove_cvref_t<decltype(*a)>;
    if constexpr (std::equality_comparable<Element>) return *b == *a;
    else return false;
  }
};

template <class U>
struct ReactiveEquality<std::shared_ptr<U>> : PointerEquality<std::shared_ptr<U>> {};
template <class U>
struct ReactiveEquality<U*> : PointerEquality<U*> {};

template <class T>
bool ReactiveEquals(const T& a, const T& b) {
  return ReactiveEquality<T>::Equal(a, b);
}

}  // namespace Vorl::RX
