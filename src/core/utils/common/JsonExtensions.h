#pragma once
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vorl::Utils {

// JSON helpers over nlohmann-json: types take part through its to_json / from_json.
class JsonExtensions {
 public:
  // Fills an existing object from a JSON value: members the value names are replaced (nested
  // objects merge member by member), the others keep what they hold. A value that does not fit
  // is logged and leaves the target unchanged; returns whether it was applied.
  template <class T>
  static bool Populate(const nlohmann::json& value, T& target) {
    try {
      nlohmann::json current = target;
      Merge(current, value);
      T filled = current.template get<T>();
      target = std::move(filled);
      return true;
    } catch (...) {
      LogException(std::current_exception());
      return false;
    }
  }

  // True for a missing token, JSON null, an empty array, object or string.
  static bool IsNullOrEmpty(const nlohmann::json* token);
  static bool IsNullOrEmpty(const nlohmann::json& token) { return IsNullOrEmpty(&token); }

  // Empty text gives none; any error is logged and gives none.
  template <class T>
  static std::optional<T> SafeDeserialize(const std::string& from) {
    if (from.empty()) return std::nullopt;
    try {
      return nlohmann::json::parse(from).template get<T>();
    } catch (...) {
      LogException(std::current_exception());
      return std::nullopt;
    }
  }

  // The text of the app resource "Mocks/<name>" (development stand-ins for server answers);
  // empty when there is none.
  static std::string GetMockJson(const std::string& name);
  template <class T>
  static std::optional<T> GetMockObject(const std::string& name) {
    const std::string text = GetMockJson(name);
    LogMock(name, text);
    return SafeDeserialize<T>(text);
  }

 private:
  static void Merge(nlohmann::json& target, const nlohmann::json& patch);
  static void LogException(const std::exception_ptr& error);
  static void LogMock(const std::string& name, const std::string& text);
};

}  // namespace Vorl::Utils
