#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class SceneObject;
class Component;
struct Lifecycle;

// A weak reference to a scene object or component: reads null once the target is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  // A destructor with a body: clang 14 emits no implicit one in a source that instantiates a class
  // template explicitly and destroys a Weak there (the procedural tutorials), so the link failed.
  // Declaring it takes away the implicit copy and move, which are the compiler's again below.
  ~Weak() {}
  Weak(const Weak&) = default;
  Weak(Weak&&) noexcept = default;
  Weak& operator=(const Weak&) = default;
  Weak& operator=(Weak&&) noexcept = default;
  Weak(T* target, std::weak_ptr<void> token) : _target(target), _token(std::move(token)) {}
  template <class U>
  Weak(const Weak<U>& other) : _target(other.getUnchecked()), _token(other.token()) {}
  T* get() const { return _token.expired() ? nullptr : _target; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  T* getUnchecked() const { return _target; }
  const std::weak_ptr<void>& token() const { return _token; }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _token;
};

// Base of everything that lives in the scene and can be destroyed.
class SceneItem {
 public:
  virtual ~SceneItem() = default;
  bool isDestroyed() const { return _destroyRequested; }
  std::weak_ptr<void> lifeToken() const { return _token; }

 protected:
  friend class Scene;
  friend class SceneObject;
  std::shared_ptr<void> _token = std::make_shared<char>(0);
  bool _destroyRequested = false;
};

class Component : public SceneItem {
 public:
  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject* sceneObject() const { return _sceneObject; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isEnabledInTree() const;

  // Starts a routine owned by this component; it ends when the component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  Weak<T> weak() {
    return Weak<T>(static_cast<T*>(this), _token);
  }

  // Deferred to the end of the frame.
  static void Destroy(Component* component);

 protected:
  virtual void OnCreated() {}
  virtual void OnShown() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateStep() {}
  virtual void OnHidden() {}
  virtual void OnDestroying() {}
  // The object's parent or its place among its siblings changed (UI rectangles follow it).
  virtual void OnHierarchyChanged() {}

 public:
  // A copy of this component's settings for engine::Instantiate; null when it cannot be copied
  // (the copy then gets a fresh component of a registered type, or none).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:

 private:
  friend class SceneObject;
  friend class Scene;
  friend struct Lifecycle;
  SceneObject* _sceneObject = nullptr;
  bool _enabled = true;
  bool _createdCalled = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnShown ran and OnHidden has not
};

class SceneObject : public SceneItem {
 public:
  // Makes an object under `parent`, or at the scene root when parent is null.
  static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame; children and components go with it.
  static void Destroy(SceneObject* object);

  ~SceneObject() override;

  const std::string& name() const { return _name; }
  void SetName(const std::string& name) { _name = name; }
  bool isActive() const { return _active; }
  bool isActiveInTree() const;
  void SetActive(bool active);
  bool keepAcrossLoads = false;

  SceneObject* parent() const { return _parent; }
  void SetParent(SceneObject* parent);
  const std::vector<SceneObject*>& children() const { return _childView; }
  // The place among the parent's children (or the scene roots); drawing and layouts follow it.
  int GetSiblingIndex() const;
  // Moves the object to `index` among its siblings (clamped; -1 or past the end: last).
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(-1); }
  void MoveToBack() { SetSiblingIndex(0); }
  SceneObject* FindChild(const std::string& name, bool recursive = true) const;

  template <class T, class... Args>
  T* MakeComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Attaches a component made elsewhere (a copy from Component::Clone).
  Component* AddExistingComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* FindComponent() const {
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* FindComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !isActiveInTree()) return nullptr;
    if (auto* t = FindComponent<T>()) return t;
    for (auto* child : _childView)
      if (auto* t = child->FindComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void FindComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !isActiveInTree()) return;
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : _childView) child->FindComponentsInChildren<T>(out, includeInactive);
  }
  std::vector<Component*> components() const;

  Weak<SceneObject> weak() { return Weak<SceneObject>(this, _token); }

 private:
  friend class Scene;
  friend class Component;
  explicit SceneObject(std::string name) : _name(std::move(name)) {}
  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  void NotifyHierarchyChanged();

  std::string _name;
  bool _active = true;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<SceneObject*> _childView;
  std::vector<std::unique_ptr<Component>> _components;
};

// While one lives, components attached to active objects wake (OnCreated, OnShown) only when the
// outermost one ends, in the order they were attached: a prefab's components all exist before the
// first of them wakes, so a component finds the parts its children's components make.
class WakeTogether {
 public:
  WakeTogether();
  ~WakeTogether();
  WakeTogether(const WakeTogether&) = delete;
  WakeTogether& operator=(const WakeTogether&) = delete;
};

// The scene: root objects, the per-frame component calls and deferred destruction.
class Scene {
 public:
  static const std::vector<SceneObject*>& roots();
  // Finds the first live component of type T on an active object (or any object).
  template <class T>
  static T* FindFirstOfType(bool includeInactive = false) {
    for (auto* root : roots())
      if (auto* t = root->FindComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  static SceneObject* Find(const std::string& name);

  // Frame phases, called by the frame loop.
  static void StartAndUpdate();
  static void LateStep();
  static void ProcessDestroyed();
  // Destroys every object at once, again while destroy hooks make new ones (tests and shutdown).
  static void Clear();
  // The app's exit: from now on nothing should make new scene singletons (isTearingDown), then
  // everything is destroyed.
  static void Shutdown();
  static bool isTearingDown();
  // Clears the scene and ends a teardown, so the next test starts as the app does.
  static void ResetForTests();

 private:
  friend class SceneObject;
  friend class Component;
};

}  // namespace engine
