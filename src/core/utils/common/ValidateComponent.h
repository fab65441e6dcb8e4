#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utils/common/TypeName.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils {

// Marks a listed reference that the wiring check leaves alone (it may stay empty by design).
struct DontValidate {};

// One reference field of a component as the wiring check sees it.
struct ValidatedField {
  std::string name;
  std::string typeName;
  bool isNull = false;
  bool dontValidate = false;
};

// The base scene component of most views, dialogs, screens, panels and singletons. C++ has no
// field reflection, so a component lists the references its template wires (scene objects,
// components, textures) in ValidatedFields; the editing-time check and ParametersValidateUtils
// read that list. Nothing in the shipped app runs the check.
class ValidateComponent : public engine::Component {
 public:
  virtual std::vector<ValidatedField> ValidatedFields() const { return {}; }

  // Warns "!!! Field validation failed: <field> in <object>:<type>" for every listed field that
  // is empty and not marked DontValidate. Returns how many warnings it wrote.
  int OnValidate() const;

 protected:
  // Describes a reference field: a raw pointer, an engine::Weak, a smart pointer or any handle
  // that tests as bool.
  template <class T>
  static ValidatedField Field(std::string name, const T& value) {
    return ValidatedField{std::move(name), PointeeName<T>(), !static_cast<bool>(value), false};
  }
  template <class T>
  static ValidatedField Field(std::string name, const T& value, DontValidate) {
    auto field = Field(std::move(name), value);
    field.dontValidate = true;
    return field;
  }

 private:
  template <class T>
  static std::string PointeeName() {
    if constexpr (std::is_pointer_v<T>) return ShortTypeName<std::remove_cv_t<std::remove_pointer_t<T>>>();
    else if constexpr (requires { typename T::element_type; }) return ShortTypeName<typename T::element_type>();
    else if constexpr (requires(const T& t) { t.get(); }) return ShortTypeName<std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<const T&>().get())>>>();
    else return ShortTypeName<T>();
  }
};

}  // namespace Vorl::Utils
