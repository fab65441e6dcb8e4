#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class GameObject;
class Component;
struct Lifecycle;

// A weak reference to a scene object or component: reads null once the target is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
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
  friend class GameObject;
  std::shared_ptr<void> _token = std::make_shared<char>(0);
  bool _destroyRequested = false;
};

class Component : public SceneItem {
 public:
  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return _gameObject; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component; it ends when the component is destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  template <class T>
  Weak<T> weak() {
    return Weak<T>(static_cast<T*>(this), _token);
  }

  // Deferred to the end of the frame.
  static void Destroy(Component* component);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object's parent or its place among its siblings changed (UI rectangles follow it).
  virtual void OnHierarchyChanged() {}

 public:
  // A copy of this component's settings for engine::Instantiate; null when it cannot be copied
  // (the copy then gets a fresh component of a registered type, or none).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:

 private:
  friend class GameObject;
  friend class Scene;
  friend struct Lifecycle;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
};

class GameObject : public SceneItem {
 public:
  // Makes an object under `parent`, or at the scene root when parent is null.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Deferred to the end of the frame; children and components go with it.
  static void Destroy(GameObject* object);

  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(const std::string& name) { _name = name; }
  bool activeSelf() const { return _active; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool dontDestroyOnLoad = false;

  GameObject* parent() const { return _parent; }
  void SetParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return _childView; }
  // The place among the parent's children (or the scene roots); drawing and layouts follow it.
  int GetSiblingIndex() const;
  // Moves the object to `index` among its siblings (clamped; -1 or past the end: last).
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  GameObject* FindChild(const std::string& name, bool recursive = true) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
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
  T* GetComponent() const {
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : _childView)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : _childView) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  std::vector<Component*> components() const;

  Weak<GameObject> weak() { return Weak<GameObject>(this, _token); }

 private:
  friend class Scene;
  friend class Component;
  explicit GameObject(std::string name) : _name(std::move(name)) {}
  void AttachComponent(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  void NotifyHierarchyChanged();

  std::string _name;
  bool _active = true;
  GameObject* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<GameObject*> _childView;
  std::vector<std::unique_ptr<Component>> _components;
};

// The scene: root objects, the per-frame component calls and deferred destruction.
class Scene {
 public:
  static const std::vector<GameObject*>& roots();
  // Finds the first live component of type T on an active object (or any object).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (auto* root : roots())
      if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  static GameObject* Find(const std::string& name);

  // Frame phases, called by the frame loop.
  static void StartAndUpdate();
  static void LateUpdate();
  static void ProcessDestroyed();
  // Destroys every object at once (tests and shutdown).
  static void Clear();

 private:
  friend class GameObject;
  friend class Component;
};

}  // namespace engine
