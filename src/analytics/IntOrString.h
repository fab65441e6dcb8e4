#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorl {

// The value of one event field: a 32-bit integer or a text (a null text is allowed).
class IntOrString {
 public:
  IntOrString() : _text(std::nullopt) {}
  IntOrString(int value) : _isInt(true), _int(value) {}  // NOLINT: made implicitly, as fields are written
  IntOrString(std::string text) : _text(std::move(text)) {}  // NOLINT
  IntOrString(const char* text) : _text(text ? std::optional<std::string>(text) : std::nullopt) {}  // NOLINT
  static IntOrString Null() { return IntOrString(); }

  bool isInt() const { return _isInt; }
  bool isNull() const { return !_isInt && !_text; }
  int intValue() const { return _int; }
  // The text, empty for an integer or a null text.
  const std::string& text() const;
  // The value as the event line shows it: the integer in decimal, else the text.
  std::string ToString() const;

  bool operator==(const IntOrString& o) const = default;

 private:
  bool _isInt = false;
  int _int = 0;
  std::optional<std::string> _text;
};

// The extra fields of an event, kept in the order they were added (the event line shows them in
// that order). Each name appears once: Add refuses a name already present.
class StatisticData : public std::vector<std::pair<std::string, IntOrString>> {
 public:
  using vector::vector;
  const_iterator find(std::string_view name) const;
  iterator find(std::string_view name);
  bool Contains(std::string_view name) const { return find(name) != end(); }
  // Appends the field; false (nothing added) when the name is already there.
  bool Add(std::string name, IntOrString value);
};

}  // namespace Vorl
