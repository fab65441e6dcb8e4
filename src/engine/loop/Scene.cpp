#include "engine/loop/Scene.h"
#include "engine/loop/Guarded.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/device/Log.h"

namespace engine {
namespace {

void RunDestroyHooks(SceneObject* o);
void FreeAll(std::vector<std::unique_ptr<SceneObject>>& objects);

// Set once the scene's lists are gone at process exit: a component freed later (one held outside
// the scene by a static) has nothing left to leave.
bool g_sceneGone = false;

struct SceneState {
  std::vector<Component*> all;  // creation order; null slots are compacted after each frame
  std::vector<SceneItem*> pendingDestroy;
  bool hasHoles = false;
  bool tearingDown = false;
  std::vector<SceneObject*> rootView;
  std::vector<std::unique_ptr<SceneObject>> roots;
  // Objects asked for after the teardown began: never part of the scene, freed with it.
  std::vector<std::unique_ptr<SceneObject>> refused;
  // What the exit's Shutdown left (nothing, unless something outlived it) goes in the same two
  // phases as a clear, before the lists its destructors search.
  ~SceneState() {
    tearingDown = true;
    for (auto* root : std::vector<SceneObject*>(rootView)) RunDestroyHooks(root);
    rootView.clear();
    FreeAll(roots);
    FreeAll(refused);
    g_sceneGone = true;
  }
};

SceneState& Scenes() {
  static SceneState s;
  return s;
}

using detail::Guarded;

void CallEnable(Component* c, bool enable);

}  // namespace

// Lifecycle calls go through the scene so they can reach the protected hooks.
struct Lifecycle {
  static void OnCreated(Component* c) {
    if (c->_createdCalled) return;
    c->_createdCalled = true;
    Guarded("OnCreated", [&] { c->OnCreated(); });
  }
  static void Enable(Component* c) {
    if (c->_enabledCalled) return;
    c->_enabledCalled = true;
    Guarded("OnShown", [&] { c->OnShown(); });
  }
  static void Disable(Component* c) {
    if (!c->_enabledCalled) return;
    c->_enabledCalled = false;
    Guarded("OnHidden", [&] { c->OnHidden(); });
  }
  static void Start(Component* c) { Guarded("Start", [&] { c->Start(); }); }
  static void Update(Component* c) { Guarded("Update", [&] { c->Update(); }); }
  static void LateStep(Component* c) { Guarded("LateStep", [&] { c->LateStep(); }); }
  static void Destroyed(Component* c) {
    Disable(c);
    Routines::StopAllOf(c);
    if (c->_createdCalled) Guarded("OnDestroying", [&] { c->OnDestroying(); });
  }
  static bool& Started(Component* c) { return c->_started; }
  static bool EnabledFlag(Component* c) { return c->_enabled; }
};

namespace {
void CallEnable(Component* c, bool enable) {
  if (enable) {
    Lifecycle::OnCreated(c);
    if (Lifecycle::EnabledFlag(c)) Lifecycle::Enable(c);
  } else {
    Lifecycle::Disable(c);
  }
}
}  // namespace

// ---- Component

Component::~Component() {
  Routines::StopAllOf(this);
  if (g_sceneGone) return;
  auto& all = Scenes().all;
  auto it = std::find(all.begin(), all.end(), this);
  if (it != all.end()) {
    *it = nullptr;
    Scenes().hasHoles = true;
  }
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_sceneObject && _sceneObject->isActiveInTree() && !_destroyRequested) CallEnable(this, enabled);
}

bool Component::isEnabledInTree() const {
  return _enabled && !_destroyRequested && _sceneObject && _sceneObject->isActiveInTree();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_destroyRequested) {
    Log::Write(LogLevel::Warning, "Coroutine couldn't be started because the component is destroyed");
    return {};
  }
  return Routines::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Component::StopAllRoutines() { Routines::StopAllOf(this); }

void Component::Destroy(Component* component) {
  if (!component || component->_destroyRequested) return;
  component->_destroyRequested = true;
  Scenes().pendingDestroy.push_back(component);
}

// ---- SceneObject

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(name));
  SceneObject* raw = obj.get();
  if (Scenes().tearingDown) {
    // The exit has begun: the object is handed out so its maker can go on, but it is going
    // already, so none of its components' hooks run and no lookup finds it.
    Log::Write(LogLevel::Warning, "Scene: \"" + name + "\" was asked for after the exit began; it is not made");
    raw->_destroyRequested = true;
    Scenes().refused.push_back(std::move(obj));
    return raw;
  }
  if (parent) {
    raw->_parent = parent;
    parent->_children.push_back(std::move(obj));
    parent->_childView.push_back(raw);
  } else {
    Scenes().roots.push_back(std::move(obj));
    Scenes().rootView.push_back(raw);
  }
  return raw;
}

SceneObject::~SceneObject() {
  // Children first, then components, in reverse order of creation.
  _childView.clear();
  while (!_children.empty()) _children.pop_back();
  while (!_components.empty()) _components.pop_back();
}

namespace {
void RunDestroyHooks(SceneObject* o) {
  for (auto* child : std::vector<SceneObject*>(o->children())) RunDestroyHooks(child);
  for (auto* c : o->components()) Lifecycle::Destroyed(c);
}

void FreeAll(std::vector<std::unique_ptr<SceneObject>>& objects) {
  while (!objects.empty()) {
    auto last = std::move(objects.back());
    objects.pop_back();
    last.reset();
  }
}
}  // namespace

void SceneObject::Destroy(SceneObject* object) {
  if (!object || object->_destroyRequested) return;
  // Flags the object, its components and its subtree as going, so lookups skip them at once. A
  // member of SceneObject may set the flag of any scene item; nothing needs a cast for it.
  const auto mark = [](const auto& self, SceneObject* o) -> void {
    o->_destroyRequested = true;
    for (auto& c : o->_components) c->_destroyRequested = true;
    for (auto* child : o->_childView) self(self, child);
  };
  mark(mark, object);
  Scenes().pendingDestroy.push_back(object);
}

bool SceneObject::isActiveInTree() const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (!o->_active) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_active == active) return;
  bool was = isActiveInTree();
  _active = active;
  bool now = isActiveInTree();
  if (was != now && !_destroyRequested) PropagateActive(now);
}

void SceneObject::PropagateActive(bool nowActive) {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (!c->_destroyRequested) CallEnable(c, nowActive);
  }
  // Going off reaches every child: one a hook above switched off already (its own SetActive saw
  // no change, the tree being off) still has shown components, and each hears its OnHidden once.
  for (size_t i = 0; i < _childView.size(); ++i)
    if (!nowActive || _childView[i]->_active) _childView[i]->PropagateActive(nowActive);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == _parent) return;
  for (SceneObject* p = parent; p; p = p->_parent)
    if (p == this) {
      Log::Write(LogLevel::Error, "SetParent: an object cannot become its own descendant");
      return;
    }
  bool was = isActiveInTree();
  std::unique_ptr<SceneObject> self;
  auto& fromList = _parent ? _parent->_children : Scenes().roots;
  auto& fromView = _parent ? _parent->_childView : Scenes().rootView;
  for (auto it = fromList.begin(); it != fromList.end(); ++it)
    if (it->get() == this) {
      self = std::move(*it);
      fromList.erase(it);
      break;
    }
  std::erase(fromView, this);
  _parent = parent;
  if (parent) {
    parent->_children.push_back(std::move(self));
    parent->_childView.push_back(this);
  } else {
    Scenes().roots.push_back(std::move(self));
    Scenes().rootView.push_back(this);
  }
  NotifyHierarchyChanged();
  bool now = isActiveInTree();
  if (was != now && !_destroyRequested) PropagateActive(now);
}

int SceneObject::GetSiblingIndex() const {
  const auto& view = _parent ? _parent->_childView : Scenes().rootView;
  auto it = std::find(view.begin(), view.end(), this);
  return it == view.end() ? 0 : static_cast<int>(it - view.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& view = _parent ? _parent->_childView : Scenes().rootView;
  const int current = GetSiblingIndex();
  const int last = static_cast<int>(view.size()) - 1;
  const int target = (index < 0 || index > last) ? last : index;
  if (target == current) return;
  view.erase(view.begin() + current);
  view.insert(view.begin() + target, this);
  NotifyHierarchyChanged();
}

void SceneObject::NotifyHierarchyChanged() {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (!c->_destroyRequested) Guarded("OnHierarchyChanged", [&] { c->OnHierarchyChanged(); });
  }
}

SceneObject* SceneObject::FindChild(const std::string& name, bool recursive) const {
  for (auto* c : _childView)
    if (c->_name == name && !c->_destroyRequested) return c;
  if (recursive)
    for (auto* c : _childView)
      if (auto* found = c->FindChild(name, true)) return found;
  return nullptr;
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> out;
  out.reserve(_components.size());
  for (auto& c : _components) out.push_back(c.get());
  return out;
}

namespace {
int g_wakeTogetherDepth = 0;
// Each with its life, so one freed by an earlier one's wake is passed over.
std::vector<std::pair<Component*, std::weak_ptr<void>>>& WaitingToWake() {
  static std::vector<std::pair<Component*, std::weak_ptr<void>>> waiting;
  return waiting;
}
}  // namespace

WakeTogether::WakeTogether() { ++g_wakeTogetherDepth; }

WakeTogether::~WakeTogether() {
  if (--g_wakeTogetherDepth > 0) return;
  auto waiting = std::move(WaitingToWake());
  WaitingToWake().clear();
  for (auto& [c, life] : waiting) {
    if (life.expired() || c->isDestroyed()) continue;
    SceneObject* object = c->sceneObject();
    if (object && object->isActiveInTree() && !object->isDestroyed()) CallEnable(c, true);
  }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_sceneObject = this;
  if (_destroyRequested) raw->_destroyRequested = true;
  _components.push_back(std::move(c));
  Scenes().all.push_back(raw);
  if (g_wakeTogetherDepth > 0) {
    WaitingToWake().emplace_back(raw, raw->lifeToken());
    return;
  }
  if (isActiveInTree() && !_destroyRequested) CallEnable(raw, true);
}

// ---- Scene

const std::vector<SceneObject*>& Scene::roots() { return Scenes().rootView; }

SceneObject* Scene::Find(const std::string& name) {
  for (auto* r : Scenes().rootView) {
    if (r->_name == name && !r->_destroyRequested) return r;
    if (auto* f = r->FindChild(name, true)) return f;
  }
  return nullptr;
}

void Scene::StartAndUpdate() {
  auto& all = Scenes().all;
  const size_t n = all.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = all[i];
    if (c && !Lifecycle::Started(c) && c->isEnabledInTree()) {
      Lifecycle::Started(c) = true;
      Lifecycle::Start(c);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = all[i];
    if (c && Lifecycle::Started(c) && c->isEnabledInTree()) Lifecycle::Update(c);
  }
}

void Scene::LateStep() {
  auto& all = Scenes().all;
  const size_t n = all.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = all[i];
    if (c && Lifecycle::Started(c) && c->isEnabledInTree()) Lifecycle::LateStep(c);
  }
}

void Scene::ProcessDestroyed() {
  auto& s = Scenes();
  while (!s.pendingDestroy.empty()) {
    auto batch = std::move(s.pendingDestroy);
    s.pendingDestroy.clear();
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (SceneItem* item : batch) {
      if (auto* o = dynamic_cast<SceneObject*>(item))
        objects.push_back(o);
      else
        components.push_back(static_cast<Component*>(item));
    }
    const auto inBatch = [&](const SceneObject* from) {
      for (const SceneObject* o = from; o; o = o->_parent)
        if (std::find(objects.begin(), objects.end(), o) != objects.end()) return true;
      return false;
    };
    // An object that goes with an ancestor of the same batch, and a component that goes with its
    // object, are handled through that ancestor or object: once each.
    std::erase_if(components, [&](const Component* c) { return inBatch(c->_sceneObject); });
    const std::vector<SceneObject*> asked = objects;
    std::erase_if(objects, [&](const SceneObject* o) {
      for (const SceneObject* p = o->_parent; p; p = p->_parent)
        if (std::find(asked.begin(), asked.end(), p) != asked.end()) return true;
      return false;
    });
    // Every destroy hook of the batch runs before anything of it is freed, so a hook may still
    // reach whatever else goes with it.
    for (auto* o : objects) RunDestroyHooks(o);
    for (auto* c : components) Lifecycle::Destroyed(c);
    // Components first: their objects are all still there to leave.
    for (auto* c : components)
      if (auto* go = c->_sceneObject)
        std::erase_if(go->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    for (auto* o : objects) {
      auto& list = o->_parent ? o->_parent->_children : s.roots;
      auto& view = o->_parent ? o->_parent->_childView : s.rootView;
      std::erase(view, o);
      std::erase_if(list, [o](const std::unique_ptr<SceneObject>& p) { return p.get() == o; });
    }
  }
  if (s.hasHoles) {
    std::erase(s.all, nullptr);
    s.hasHoles = false;
  }
}

void Scene::Clear() {
  auto& s = Scenes();
  // A destroy hook may make a new root (a statistic sent on the way out finds its sender gone and
  // makes one): clear again until nothing is left, a few times at most.
  constexpr int kMaxPasses = 8;
  // Last made, first gone: what was made later may use what was made before it (the screens and
  // dialogs the services of the boot object), never the other way round, so the roots go in
  // reverse order of creation, as the process exit frees its leftovers.
  for (int pass = 0; pass < kMaxPasses && (!s.rootView.empty() || !s.pendingDestroy.empty()); ++pass) {
    const std::vector<SceneObject*> roots(s.rootView.rbegin(), s.rootView.rend());
    for (auto* r : roots) SceneObject::Destroy(r);
    ProcessDestroyed();
  }
  if (!s.rootView.empty())
    Log::Write(LogLevel::Warning, "Scene: " + std::to_string(s.rootView.size()) +
                                      " objects were made again while the scene was cleared; the first: " +
                                      s.rootView.front()->name());
}

void Scene::Shutdown() {
  Scenes().tearingDown = true;
  Clear();
  FreeAll(Scenes().refused);
}

bool Scene::isTearingDown() { return Scenes().tearingDown; }

void Scene::ResetForTests() {
  Scenes().tearingDown = false;
  Clear();
  FreeAll(Scenes().refused);
}

}  // namespace engine
