#pragma once
#include <concepts>
#include <string>

namespace Vorl {

// A response record that carries an error text. Records stay plain aggregates, so the interface
// is met either by deriving from IErrorResponse (a record that cannot hold the field itself) or,
// usually, by a public `std::string error` member (see ErrorResponse below).
class IErrorResponse {
 public:
  virtual ~IErrorResponse() = default;
  virtual std::string GetError() const = 0;
  virtual void SetError(const std::string& value) = 0;
};

template <class T>
concept ErrorResponse = std::derived_from<T, IErrorResponse> || requires(const T& t) {
  { t.error } -> std::convertible_to<std::string>;
};

template <ErrorResponse T>
std::string ErrorTextOf(const T& response) {
  if constexpr (std::derived_from<T, IErrorResponse>) return response.GetError();
  else return std::string(response.error);
}

}  // namespace Vorl
