#pragma once
#include <utility>

namespace Vorl::Utils {

// Calls plain callbacks (a std::function, a Delegate or an Event) only when they are set.
class DelegateExtentions {
 public:
  template <class Callback, class... Args>
  static void Dispatch(const Callback& del, Args&&... params) {
    if (IsSet(del)) del(std::forward<Args>(params)...);
  }

 private:
  template <class Callback>
  static bool IsSet(const Callback& del) {
    if constexpr (requires { del.empty(); }) return !del.empty();
    else return static_cast<bool>(del);
  }
};

}  // namespace Vorl::Utils
