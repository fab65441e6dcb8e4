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
// sources) declares them with VORL_DECLARED_PART / VORL_DECLARED_OPTIONAL_PART. The binding of such
// a type is made once, in a source where the type is complete (the view's own, or the part type's
// own when several views declare it), which includes ui/framework/DeclaredPartsBinding.h:
//
//   VORL_DECLARED_OPTIONAL_PART(LobbyButton, _tasksButton);     // in the header
//   VORL_PART_BINDING(LobbyButton);                              // in a .cpp that includes LobbyButton
//
// The part keeps only a pointer to that binding, which no other source instantiates, so any
// source may include the view's header (and the binding header) without the part's type. A
// part whose type's binding was never made fails the load as a missing part does.
//
// A component that is no dialog or screen view (a widget, a list row) derives from DeclaredParts
// too (virtually, so a base and its subclass, or a view base and a widget base, share one list)
// and calls BindDeclaredParts(parts) where it took its parts by hand (its OnCreated, its first
// binding). The call binds every part the object declares, its bases' and subclasses' too; a
// subclass that calls it again finds them again, and a button's press still runs once.
//
// A part found under another objectName than the field's (a field that reads better than the
// template's name, one object taken as two types: its button and its picture) names it:
//
//   VORL_NAMED_OPTIONAL_PART(engine::Image, _buttonImage, "_button");
//   VORL_NAMED_DECLARED_OPTIONAL_PART(LobbyButton, _tasks, "_tasksButton");   // a type only declared here
//
// A part the template may leave out because the object itself is it (a row whose own picture is
// its background) falls back to the object's own component of that type:
//
//   VORL_PART_OR_OWN(engine::Graphic, _background);
//   VORL_DECLARED_PART_OR_OWN(engine::Animator, _animator);                  // a type only declared here
//   VORL_BUTTON_OR_OWN(_button, OnPressed());
//
// Parts under another object than the one bound (a panel handed in, a tile of a list) are a
// small DeclaredParts of their own, bound with that object's parts:
//
//   struct BadgeParts : virtual UI::DeclaredParts { VORL_OPTIONAL_PART(engine::Text, _counterText); } _badge;
//   _badge.BindDeclaredParts(engine::TemplateParts(badgeObject));

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"

namespace Vorl::UI {

class DeclaredPartBase;

// Finds a part by its name: a missing required part fails the load, a missing optional one is
// null, or the bound object's own component of that type where the part may be the object itself.
template <class T>
void BindPartField(const engine::TemplateParts& parts, T*& field, const char* name, bool required, bool ownComponent) {
  if (required) parts.Bind(field, name);
  else parts.BindOptional(field, name);
  if (!field && ownComponent && parts.root()) field = parts.root()->FindComponent<T>();
}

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
  // How a part that is not found by its name is taken.
  enum class Missing { Fails, Null, OwnComponent };
  DeclaredPartBase(DeclaredParts* owner, const char* name, bool required)
      : DeclaredPartBase(owner, name, required ? Missing::Fails : Missing::Null) {}
  DeclaredPartBase(DeclaredParts* owner, const char* name, Missing missing)
      : _name(name), _required(missing == Missing::Fails), _ownComponent(missing == Missing::OwnComponent) {
    owner->_declared.push_back(this);
  }
  virtual ~DeclaredPartBase() = default;
  DeclaredPartBase(const DeclaredPartBase&) = delete;
  DeclaredPartBase& operator=(const DeclaredPartBase&) = delete;
  virtual void Bind(const engine::TemplateParts& parts) = 0;

 protected:
  template <class T>
  void BindField(const engine::TemplateParts& parts, T*& field) const {
    BindPartField(parts, field, _name, _required, _ownComponent);
  }

  const char* _name;
  bool _required;
  bool _ownComponent = false;
};

// How a part of type T is found, for a T the declaring header may leave incomplete: set once
// where T is complete (VORL_PART_BINDING), before any view is loaded.
template <class T>
struct PartTypeBinding {
  using Binder = void (*)(const engine::TemplateParts& parts, T*& part, const char* name, bool required, bool ownComponent);
  static inline Binder bind = nullptr;
};

// Fails the load of a part whose type's binding was never made.
[[noreturn]] void FailUnboundPartType(const engine::TemplateParts& parts, const char* name);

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
    if constexpr (boundInSource) {
      if (!PartTypeBinding<T>::bind) FailUnboundPartType(parts, _name);
      PartTypeBinding<T>::bind(parts, _part, _name, _required, _ownComponent);
    } else BindField(parts, _part);
  }

 private:
  T* _part = nullptr;
};

// A button part whose press runs the view's handler for the view's whole life.
class DeclaredButton final : public DeclaredPartBase {
 public:
  DeclaredButton(DeclaredParts* owner, const char* name, bool required, std::function<void()> onPress)
      : DeclaredPartBase(owner, name, required), _onPress(std::move(onPress)) {}
  DeclaredButton(DeclaredParts* owner, const char* name, Missing missing, std::function<void()> onPress)
      : DeclaredPartBase(owner, name, missing), _onPress(std::move(onPress)) {}
  engine::Button* get() const { return _part; }
  engine::Button* operator->() const { return _part; }
  operator engine::Button*() const { return _part; }
  void Bind(const engine::TemplateParts& parts) override {
    BindField(parts, _part);
    // A second binding (a subclass's, a row's again) finds the same button: one press, one run.
    if (_part && _onPress && _part != _listened) {
      _part->onClick.AddListener(_onPress);
      _listened = _part;
    }
  }

 private:
  engine::Button* _part = nullptr;
  engine::Button* _listened = nullptr;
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
#define VORL_NAMED_PART(Type, name, objectName) ::Vorl::UI::DeclaredPart<Type> name{this, objectName, true}
#define VORL_NAMED_OPTIONAL_PART(Type, name, objectName) ::Vorl::UI::DeclaredPart<Type> name{this, objectName, false}
#define VORL_NAMED_BUTTON(name, objectName, onPress) \
  ::Vorl::UI::DeclaredButton name{this, objectName, true, [this] { onPress; }}
#define VORL_NAMED_OPTIONAL_BUTTON(name, objectName, onPress) \
  ::Vorl::UI::DeclaredButton name{this, objectName, false, [this] { onPress; }}
#define VORL_NAMED_DECLARED_PART(Type, name, objectName) ::Vorl::UI::DeclaredPart<Type, true> name{this, objectName, true}
#define VORL_NAMED_DECLARED_OPTIONAL_PART(Type, name, objectName) \
  ::Vorl::UI::DeclaredPart<Type, true> name{this, objectName, false}
#define VORL_DECLARED_PART_OR_OWN(Type, name) \
  ::Vorl::UI::DeclaredPart<Type, true> name{this, #name, ::Vorl::UI::DeclaredPartBase::Missing::OwnComponent}
#define VORL_PART_OR_OWN(Type, name) \
  ::Vorl::UI::DeclaredPart<Type> name{this, #name, ::Vorl::UI::DeclaredPartBase::Missing::OwnComponent}
#define VORL_BUTTON_OR_OWN(name, onPress) \
  ::Vorl::UI::DeclaredButton name{this, #name, ::Vorl::UI::DeclaredPartBase::Missing::OwnComponent, [this] { onPress; }}
