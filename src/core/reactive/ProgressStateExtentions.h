#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/reactive/IErrorResponse.h"
#include "core/reactive/ProgressState.h"

namespace Vorl::Utils {

class ProgressStateExtentions {
 public:
  // Checks a response held by a result state. True: the state had already failed, or the response
  // carries no error text. False: this call has just recorded a failure on the state, either
  // "empty result" (no response) or the response's error text.
  template <class T>
  static bool CheckOnSuccess(Merovint::Utils::ProgressWithResultState<T>& state) {
    if (!state.isSuccess()) return true;
    const auto* response = Pointee(state.result());
    if (!response) {
      state.SetError("empty result");
      return false;
    }
    const std::string text = ErrorTextOf(*response);
    if (text.empty()) return true;
    state.SetError(text);
    return false;
  }
  template <class T>
  static bool CheckOnSuccess(const std::shared_ptr<Merovint::Utils::ProgressWithResultState<T>>& state) {
    return state ? CheckOnSuccess(*state) : true;
  }

 private:
  // The response a result refers to, or null when the result is absent.
  template <class P>
  static const auto* Pointee(const std::shared_ptr<P>& p) { return p.get(); }
  template <class P>
  static const auto* Pointee(const std::unique_ptr<P>& p) { return p.get(); }
  template <class P>
  static const auto* Pointee(const std::optional<P>& p) { return p ? &*p : nullptr; }
  template <class P>
  static const P* Pointee(P* const& p) { return p; }
  template <class P>
    requires ErrorResponse<P>
  static const P* Pointee(const P& p) { return &p; }
};

}  // namespace Vorl::Utils
