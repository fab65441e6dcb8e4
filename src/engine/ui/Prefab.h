#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/loop/Scene.h"

namespace engine {

// A prefab that is missing, does not compile, or lacks a template part a view asked for.
class PrefabError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The readable name of a type ("engine::Text" -> "Text").
std::string ShortTypeName(const std::type_info& type);

// Component types a prefab may name in its `components` list, by name. The engine registers its
// own UI handles; features register their views and widgets once at start-up (the composition
// root), before the prefabs that name them are instantiated.
class ComponentRegistry {
 public:
  using Factory = std::function<Component*(SceneObject*)>;

  template <class T>
  static void Register(const std::string& name) {
    Add(name, typeid(T), [](SceneObject* o) -> Component* { return o->MakeComponent<T>(); });
  }
  static void Add(const std::string& name, const std::type_info& type, Factory factory);
  static bool Has(const std::string& name);
  // Adds the named component; null (and an error line) when the name is unknown.
  static Component* Create(SceneObject* object, const std::string& name);
  // Adds a fresh component of the same registered type as `like`; null when it is not registered.
  static Component* CreateLike(SceneObject* object, const Component& like);
};

// The instance root of a prefab carries this: which prefab it came from, so it can be made again.
class PrefabInstance : public Component {
 public:
  struct Source;
  explicit PrefabInstance(std::shared_ptr<Source> source) : _source(std::move(source)) {}
  // The resource path ("Dialogs/hdpi/BankDlg") or, for a template inside a prefab, the prefab's
  // path and the template's name ("Dialogs/hdpi/BankDlg#_cellPrefab").
  const std::string& path() const;
  const std::shared_ptr<Source>& source() const { return _source; }
  // Components that the prefab declared (the rest were added by code).
  std::vector<const Component*> declared;

 private:
  std::shared_ptr<Source> _source;
};

// Prefabs: QML files under the assets folder at their resource path ("Dialogs/hdpi/<name>",
// "Scenes/hdpi/<name>"; the ".qml" is optional).
//
// Instantiating one makes a scene object for every item with an objectName (the root object is
// named after the file), nested as the items are; each gets a RectTransform, the UI handle its
// item's kind implies (Text, Image, Button, Toggle, InputField, Slider, Dropdown, ScrollPane,
// VirtualList, LayoutGroup), and the components its `components` list names (engine handles such
// as "OpacityGroup", "Animator", "LayoutElement", "SkeletonAnimation", "AudioSource",
// "ParticleBurst", or registered feature types). Items that start hidden give inactive objects.
class Prefabs {
 public:
  static bool Exists(const std::string& resourcePath);
  // Throws PrefabError naming the path when the file is missing or does not compile.
  static SceneObject* Instantiate(const std::string& resourcePath, SceneObject* parent = nullptr);
  // Compiles now so that the first instantiation is quick; false when it cannot.
  static bool Preload(const std::string& resourcePath);
  // The template part `name` of an instance: a QML Component inside the prefab, made once as an
  // inactive scene object under `root` (a template to copy, as the pools do). Null when missing.
  static SceneObject* FindTemplate(SceneObject* root, const std::string& name);
  // The resource path of the prefab instance that `object` belongs to (empty when none).
  static std::string PathOf(const SceneObject* object);
  // Forgets compiled prefabs (a test that rewrote a file).
  static void ClearCache();
  // A further folder laid out like the assets folder, searched after it: tests and benchmarks
  // keep their own sample prefabs there, out of the app's assets.
  static void AddSearchRoot(const std::string& folder);

  // For the instantiation benchmark: makes the prefab's QML objects with no scene objects or
  // handles, and destroys them. Returns the number of items made.
  static int CreateAndDestroyRawQml(const std::string& resourcePath);
};

// Copies a scene object under `parent` (scene root when null). A prefab instance is made again
// from its prefab and given the original's name, active state and the components code added to
// its root (through Component::Clone or, for registered types, a fresh one); a plain object is
// copied with its children the same way.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);

// The template parts of a prefab instance, found by object name below its root. A view takes its
// parts in OnCreated:
//   TemplateParts parts(sceneObject());
//   parts.Bind(_descriptionText, "_descriptionText");   // throws when missing or of another kind
//   parts.BindOptional(_badge, "_badge");                // stays null when missing
class TemplateParts {
 public:
  explicit TemplateParts(SceneObject* root);

  SceneObject* root() const { return _root; }
  // "Dialogs/hdpi/BankDlg", or the root's name when it is no prefab instance.
  std::string prefabName() const;

  SceneObject* FindObject(const std::string& name) const;
  SceneObject* GetObject(const std::string& name) const;
  SceneObject* GetTemplate(const std::string& name) const;

  template <class T>
  T* Find(const std::string& name) const {
    SceneObject* o = FindObject(name);
    return o ? o->FindComponent<T>() : nullptr;
  }
  template <class T>
  T* Get(const std::string& name) const {
    SceneObject* o = GetObject(name);
    if (T* t = o->FindComponent<T>()) return t;
    Fail(name, "is no " + ShortTypeName(typeid(T)));
    return nullptr;
  }
  template <class T>
  void Bind(T*& field, const std::string& name) const {
    if constexpr (std::is_same_v<T, SceneObject>) field = GetObject(name);
    else field = Get<T>(name);
  }
  template <class T>
  void BindOptional(T*& field, const std::string& name) const {
    if constexpr (std::is_same_v<T, SceneObject>) field = FindObject(name);
    else field = Find<T>(name);
  }

 private:
  [[noreturn]] void Fail(const std::string& part, const std::string& what) const;
  SceneObject* _root;
};

}  // namespace engine
