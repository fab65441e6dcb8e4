#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "engine/ui/Prefab.h"

namespace Vorl::UI {

class IScreenViewModel;
class IDialogViewModel;

enum class UiKind { Screen, Dialog };

// The scene of a screen model: "Scenes/hdpi/" + sceneName; its view is the first component of
// the view type found in that scene.
struct ScreenResource {
  std::string sceneName;
  std::string viewType;
};

// The template of a dialog model: "Dialogs/hdpi/" + templateName; its view is the component of the
// view type on the template's root object.
struct DialogResource {
  std::string templateName;
  std::string viewType;
};

// What the framework knows of one screen or dialog model type: its stable name, its resource, how
// to make a model and how to recognise its view. C++ has no attributes, so each model type states
// this once, beside the model (see VORL_SCREEN_RESOURCE and VORL_DIALOG_RESOURCE below).
class UiType {
 public:
  // The model type's short name ("MaintenanceScreen"): statistics, saved screen references.
  const std::string& name() const { return _name; }
  const std::type_info& typeId() const { return *_typeId; }
  UiKind kind() const { return _kind; }
  // The scene name or template name.
  const std::string& resourceName() const { return _resourceName; }
  const std::string& viewTypeName() const { return _viewTypeName; }
  // "Scenes/hdpi/<scene>" or "Dialogs/hdpi/<template>".
  std::string resourcePath() const;
  // Whether a component is of the view type (subclasses count, as a component search does).
  bool IsView(const engine::Component* component) const { return component && _isView(component); }
  // A model made with its parameterless constructor; null for the other kind.
  std::shared_ptr<IScreenViewModel> CreateScreen() const;
  std::shared_ptr<IDialogViewModel> CreateDialog() const;
  // Whether `model` is of exactly this type (a subclass does not match).
  template <class M>
  bool IsExactTypeOf(const M* model) const {
    return model && typeid(*model) == *_typeId;
  }

  struct Definition {
    std::string name;
    const std::type_info* typeId = nullptr;
    UiKind kind = UiKind::Screen;
    std::string resourceName;
    std::string viewTypeName;
    std::function<bool(const engine::Component*)> isView;
    std::function<std::shared_ptr<IScreenViewModel>()> createScreen;
    std::function<std::shared_ptr<IDialogViewModel>()> createDialog;
    // A test's stand-in for a product type of the same name: found by name only while a
    // StandInScope holds it, so it never clashes with the type it stands in for.
    bool standIn = false;
  };
  explicit UiType(Definition d);

 private:
  std::string _name;
  const std::type_info* _typeId;
  UiKind _kind;
  std::string _resourceName;
  std::string _viewTypeName;
  std::function<bool(const engine::Component*)> _isView;
  std::function<std::shared_ptr<IScreenViewModel>()> _createScreen;
  std::function<std::shared_ptr<IDialogViewModel>()> _createDialog;
};

using UiTypePtr = const UiType*;

// Every declared screen and dialog model type, by run-time type and by stable name.
class UiTypes {
 public:
  // The type of a model object's exact run-time type; null when it was never declared.
  static UiTypePtr Find(const std::type_info& type);
  // By stable name (also the form saved in screen references); null when unknown.
  static UiTypePtr FindByName(const std::string& name);
  // Every declared type of a kind, ordered by name.
  static std::vector<UiTypePtr> All(UiKind kind);
  // The declared type of T (T must declare itself with VORL_UI_MODEL).
  template <class T>
  static const UiType& Of() {
    static_assert(std::is_same_v<typename T::VorlUiSelf, T>,
                  "this model type lacks its own VORL_UI_MODEL declaration (a base's would be used)");
    return T::StaticUiType();
  }

  // Names that two registered types share (the first registered keeps the name). A debug build
  // stops at start-up on the first one; the tests assert there are none.
  static std::vector<std::string> Clashes();

  // While alive, FindByName answers the stand-in for its name (tests of the rules that look for a
  // product screen by name).
  class StandInScope {
   public:
    explicit StandInScope(const UiType& standIn);
    ~StandInScope();
    StandInScope(const StandInScope&) = delete;
    StandInScope& operator=(const StandInScope&) = delete;

   private:
    std::string _name;
    UiTypePtr _previous = nullptr;
  };

  // Registration (through the macros).
  static const UiType& Register(UiType::Definition definition);
  template <class TModel, class TView>
  static const UiType& DefineScreen(const std::string& sceneName, bool standIn = false);
  template <class TModel, class TView>
  static const UiType& DefineDialog(const std::string& templateName);
  // A model type that takes its resource from its base (resources are read with inheritance).
  template <class TModel, class TBase>
  static const UiType& DefineInherited();
};

std::string ShortName(const std::type_info& type);

template <class TModel, class TView>
const UiType& UiTypes::DefineScreen(const std::string& sceneName, bool standIn) {
  const std::string viewName = ShortName(typeid(TView));
  if (!engine::ComponentRegistry::Has(viewName)) engine::ComponentRegistry::Register<TView>(viewName);
  UiType::Definition d;
  d.name = ShortName(typeid(TModel));
  d.typeId = &typeid(TModel);
  d.kind = UiKind::Screen;
  d.resourceName = sceneName;
  d.viewTypeName = viewName;
  d.isView = [](const engine::Component* c) { return dynamic_cast<const TView*>(c) != nullptr; };
  d.createScreen = []() -> std::shared_ptr<IScreenViewModel> { return std::make_shared<TModel>(); };
  d.standIn = standIn;
  return Register(std::move(d));
}

template <class TModel, class TView>
const UiType& UiTypes::DefineDialog(const std::string& templateName) {
  const std::string viewName = ShortName(typeid(TView));
  if (!engine::ComponentRegistry::Has(viewName)) engine::ComponentRegistry::Register<TView>(viewName);
  UiType::Definition d;
  d.name = ShortName(typeid(TModel));
  d.typeId = &typeid(TModel);
  d.kind = UiKind::Dialog;
  d.resourceName = templateName;
  d.viewTypeName = viewName;
  d.isView = [](const engine::Component* c) { return dynamic_cast<const TView*>(c) != nullptr; };
  d.createDialog = []() -> std::shared_ptr<IDialogViewModel> { return std::make_shared<TModel>(); };
  return Register(std::move(d));
}

template <class TModel, class TBase>
const UiType& UiTypes::DefineInherited() {
  static_assert(std::is_base_of_v<TBase, TModel>, "the resource comes from a base type");
  const UiType& base = TBase::StaticUiType();
  UiType::Definition d;
  d.name = ShortName(typeid(TModel));
  d.typeId = &typeid(TModel);
  d.kind = base.kind();
  d.resourceName = base.resourceName();
  d.viewTypeName = base.viewTypeName();
  d.isView = [&base](const engine::Component* c) { return base.IsView(c); };
  if (base.kind() == UiKind::Screen) {
    if constexpr (std::is_convertible_v<TModel*, IScreenViewModel*>)
      d.createScreen = []() -> std::shared_ptr<IScreenViewModel> { return std::make_shared<TModel>(); };
  } else {
    if constexpr (std::is_convertible_v<TModel*, IDialogViewModel*>)
      d.createDialog = []() -> std::shared_ptr<IDialogViewModel> { return std::make_shared<TModel>(); };
  }
  return Register(std::move(d));
}

}  // namespace Vorl::UI

// ---- Declaring a model type
//
// In the model's class body (public part):          VORL_UI_MODEL(MaintenanceScreen)
// In the model's .cpp, in the model's namespace:   VORL_SCREEN_RESOURCE(MaintenanceScreen, "MaintenanceScreen", MaintenanceScreenView)
//                                                   VORL_DIALOG_RESOURCE(MessageDialog, "MessageDlg", MessageDialogView)
//                                                   VORL_INHERITED_RESOURCE(RateUsSexyDialog, RateUsDialog)
// The .cpp declaration registers the type at start-up, registers the view component under its
// short name (so prefabs can name it in `components`), and gives the framework the factory.
#define VORL_UI_MODEL(Class)                       \
  using VorlUiSelf = Class;                        \
  static const ::Vorl::UI::UiType& StaticUiType(); \
  const ::Vorl::UI::UiType& uiType() const { return StaticUiType(); }

#define VORL_UI_CONCAT_INNER(a, b) a##b
#define VORL_UI_CONCAT(a, b) VORL_UI_CONCAT_INNER(a, b)
// A name for a registration variable that no other registration in the same translation unit has,
// also when several sources are compiled as one (a batch of the batched build): the counter differs
// between uses, the line tells the reader where it came from.
#define VORL_UI_UNIQUE_NAME(prefix) VORL_UI_CONCAT(VORL_UI_CONCAT(prefix, __COUNTER__), VORL_UI_CONCAT(_, __LINE__))

#define VORL_SCREEN_RESOURCE(Class, sceneName, ViewClass)                                                \
  const ::Vorl::UI::UiType& Class::StaticUiType() {                                                      \
    static const ::Vorl::UI::UiType& t = ::Vorl::UI::UiTypes::DefineScreen<Class, ViewClass>(sceneName); \
    return t;                                                                                            \
  }                                                                                                      \
  namespace {                                                                                            \
  [[maybe_unused]] const ::Vorl::UI::UiType& VORL_UI_UNIQUE_NAME(vorlUiType_) = Class::StaticUiType(); \
  }

// A test's stand-in for the product screen of the same short name (see UiTypes::StandInScope).
#define VORL_SCREEN_STAND_IN(Class, sceneName, ViewClass)                                                      \
  const ::Vorl::UI::UiType& Class::StaticUiType() {                                                            \
    static const ::Vorl::UI::UiType& t = ::Vorl::UI::UiTypes::DefineScreen<Class, ViewClass>(sceneName, true); \
    return t;                                                                                                  \
  }                                                                                                            \
  namespace {                                                                                                  \
  [[maybe_unused]] const ::Vorl::UI::UiType& VORL_UI_UNIQUE_NAME(vorlUiType_) = Class::StaticUiType();       \
  }

#define VORL_DIALOG_RESOURCE(Class, templateName, ViewClass)                                                \
  const ::Vorl::UI::UiType& Class::StaticUiType() {                                                         \
    static const ::Vorl::UI::UiType& t = ::Vorl::UI::UiTypes::DefineDialog<Class, ViewClass>(templateName); \
    return t;                                                                                               \
  }                                                                                                         \
  namespace {                                                                                               \
  [[maybe_unused]] const ::Vorl::UI::UiType& VORL_UI_UNIQUE_NAME(vorlUiType_) = Class::StaticUiType(); \
  }

#define VORL_INHERITED_RESOURCE(Class, BaseClass)                                                   \
  const ::Vorl::UI::UiType& Class::StaticUiType() {                                                 \
    static const ::Vorl::UI::UiType& t = ::Vorl::UI::UiTypes::DefineInherited<Class, BaseClass>(); \
    return t;                                                                                       \
  }                                                                                                 \
  namespace {                                                                                       \
  [[maybe_unused]] const ::Vorl::UI::UiType& VORL_UI_UNIQUE_NAME(vorlUiType_) = Class::StaticUiType(); \
  }
