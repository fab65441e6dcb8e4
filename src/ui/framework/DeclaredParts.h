#pragma once
// Template parts declared once in a view: one line is the field, its binding and the objectName
// it is found by (the field's own name).
//
//   VORL_PART(engine::Text, _title);                // required: a missing part fails the load
//   VORL_OPTIONAL_PART(engine::Image, _badge);       // may be absent: null then
//   VORL_BUTTON(_closeButton, HideClick());          // a button and what its press does
//   VORL_OPTIONAL_BUTTON(_backgroundButton, OnBackgroundPressed());
//
// The manager binds a view's declared parts, in declaration order, before its BindTemplateParts
// runs; a part reads as the pointer it holds (`_title->SetText(...)`, `SetShown(_title, true)`).
//
// A view whose header only declares its parts' types (a screen of many widgets, included by many
// sources) declares them with VORL_DECLARED_PART / VORL_DECLARED_OPTIONAL_PART, and its own
// source, which includes the widgets and ui/framework/DeclaredPartsBinding.h, makes their binding
// once per type:
//
//   VORL_DECLARED_OPTIONAL_PART(LobbyButton, _tasksButton);     // in the header
//   VORL_PART_BINDING(LobbyButton);                              // in the view's .cpp

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"

namespace Vorl::UI {

class DeclaredPartBase;

// What a view (or any component that takes template parts) declared.
class DeclaredParts {
 public:
  void BindDeclaredParts(const engine::TemplateParts& parts) const;

 private:
  friend class DeclaredPartBase;
  std::vector<DeclaredPartBase*> _declared;
};

class DeclaredPartBase {
 public:
  DeclaredPartBase(DeclaredParts* owner, const char* name, bool required) : _name(name), _required(required) {
    owner->_declared.push_back(this);
  }
  virtual ~DeclaredPartBase() = default;
  DeclaredPartBase(const DeclaredPartBase&) = delete;
  DeclaredPartBase& operator=(const DeclaredPartBase&) = delete;
  virtual void Bind(const engine::TemplateParts& parts) = 0;

 protected:
  const char* _name;
  bool _required;
};

// How a part of type T is found; made once per type where T is complete (VORL_PART_BINDING).
template <class T>
void BindPartOfType(const engine::TemplateParts& parts, T*& part, const char* name, bool required);

// A part of type T. With `boundInSource` its binding is made in the view's source, so its type
// may be only declared where the part is.
template <class T, bool boundInSource = false>
class DeclaredPart final : public DeclaredPartBase {
 public:
  using DeclaredPartBase::DeclaredPartBase;
  T* get() const { return _part; }
  T* operator->() const { return _part; }
  operator T*() const { return _part; }
  void Bind(const engine::TemplateParts& parts) override {
    if constexpr (boundInSource) BindPartOfType(parts, _part, _name, _required);
    else if (_required) parts.Bind(_part, _name);
    else parts.BindOptional(_part, _name);
  }

 private:
  T* _part = nullptr;
};

// A button part whose press runs the view's handler for the view's whole life.
class DeclaredButton final : public DeclaredPartBase {
 public:
  DeclaredButton(DeclaredParts* owner, const char* name, bool required, std::function<void()> onPress)
      : DeclaredPartBase(owner, name, required), _onPress(std::move(onPress)) {}
  engine::Button* get() const { return _part; }
  engine::Button* operator->() const { return _part; }
  operator engine::Button*() const { return _part; }
  void Bind(const engine::TemplateParts& parts) override {
    if (_required) parts.Bind(_part, _name);
    else parts.BindOptional(_part, _name);
    if (_part && _onPress) _part->onClick.AddListener(_onPress);
  }

 private:
  engine::Button* _part = nullptr;
  std::function<void()> _onPress;
};

inline void DeclaredParts::BindDeclaredParts(const engine::TemplateParts& parts) const {
  for (DeclaredPartBase* part : _declared) part->Bind(parts);
}

}  // namespace Vorl::UI

#define VORL_PART(Type, name) ::Vorl::UI::DeclaredPart<Type> name{this, #name, true}
#define VORL_OPTIONAL_PART(Type, name) ::Vorl::UI::DeclaredPart<Type> name{this, #name, false}
#define VORL_DECLARED_PART(Type, name) ::Vorl::UI::DeclaredPart<Type, true> name{this, #name, true}
#define VORL_DECLARED_OPTIONAL_PART(Type, name) ::Vorl::UI::DeclaredPart<Type, true> name{this, #name, false}
#define VORL_BUTTON(name, onPress) ::Vorl::UI::DeclaredButton name{this, #name, true, [this] { onPress; }}
#define VORL_OPTIONAL_BUTTON(name, onPress) ::Vorl::UI::DeclaredButton name{this, #name, false, [this] { onPress; }}
