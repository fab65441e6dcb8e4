/*
 * Loads prefab-backed scenes across frames and unloads them. LoadSceneAsync queues a shared
 * SceneLoad, which the early-update hook preloads on one frame and instantiates on a later one.
 * The new root is remembered by path through a weak reference, so the scene tree keeps ownership
 * and the lookups must allow for a root that has gone. Unloading flags the root at once, while the
 * signal waits for the end-of-frame hook.
 */
#include "engine/loop/SceneLoader.h"

#include <algorithm>
#include <map>

#include "engine/loop/Engine.h"
#include "engine/device/Log.h"
#include "engine/ui/Prefab.h"
#include "engine/loop/Scene.h"

namespace engine {
namespace {

struct LoaderState {
  std::vector<std::shared_ptr<SceneLoad>> pending;
  std::map<std::string, Weak<SceneObject>> loaded;
  std::vector<std::string> unloading;
  Signal<const std::string&> unloaded;
  int hook = 0;
  int endHook = 0;
};

LoaderState& Loader() {
  static LoaderState s;
  return s;
}

}  // namespace

SceneObject* SceneLoad::root() const {
  auto weak = std::static_pointer_cast<Weak<SceneObject>>(_root);
  return weak ? weak->get() : nullptr;
}

namespace {
void EnsureHooks() {
  auto& s = Loader();
  if (!s.hook) {
    s.hook = Engine::AddFrameHook(FramePhase::EarlyUpdate, [] {
      auto& st = Loader();
      // Works on a copy: instantiating may queue or cancel loads, which changes the pending list.
      // A load added meanwhile waits for the next run.
      auto batch = st.pending;
      for (auto& op : batch) {
        // A load cancelled by an earlier one in this batch is still in the copy.
        if (op->_done) continue;
        if (op->_stage == 0) {
          op->_stage = 1;
          if (!Prefabs::Preload(op->_path)) {
            op->_error = "Scene \"" + op->_path + "\" cannot be loaded";
            op->_done = true;
            op->_progress = 1;
            Log::Write(LogLevel::Error, "[SceneLoader] " + op->_error);
          } else {
            // Progress goes 0, 0.9, then 1 once the next run has instantiated the scene.
            op->_progress = 0.9f;
          }
        } else {
          try {
            SceneObject* root = Prefabs::Instantiate(op->_path, nullptr);
            root->SetName(op->_path);
            st.loaded[op->_path] = root->weak();
            // Must hold exactly this type, since root() casts it back unchecked.
            op->_root = std::make_shared<Weak<SceneObject>>(root->weak());
          } catch (const std::exception& e) {
            op->_error = e.what();
          }
          op->_progress = 1;
          op->_done = true;
        }
      }
      std::erase_if(st.pending, [](const std::shared_ptr<SceneLoad>& op) { return op->_done; });
    });
    s.endHook = Engine::AddFrameHook(FramePhase::EndOfFrame, [] {
      // Taken out before the listeners run, so an unload made by one joins a fresh list for the
      // next run.
      auto names = std::move(Loader().unloading);
      Loader().unloading.clear();
      for (auto& n : names) Loader().unloaded.Invoke(n);
    });
  }
}
}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& resourcePath) {
  EnsureHooks();
  auto load = std::make_shared<SceneLoad>();
  load->_path = resourcePath;
  Loader().pending.push_back(load);
  return load;
}

SceneObject* SceneLoader::GetSceneRoot(const std::string& resourcePath) {
  auto it = Loader().loaded.find(resourcePath);
  SceneObject* root = it == Loader().loaded.end() ? nullptr : it->second.get();
  // Destroy only flags the root until it is freed, so the weak reference alone would still return
  // it.
  return root && !root->isDestroyed() ? root : nullptr;
}

std::vector<std::string> SceneLoader::loadedScenes() {
  std::vector<std::string> out;
  for (auto& [name, root] : Loader().loaded)
    if (root.get() && !root.get()->isDestroyed()) out.push_back(name);
  return out;
}

bool SceneLoader::CancelLoad(const std::shared_ptr<SceneLoad>& load) {
  if (!load || load->_done) return false;
  std::erase(Loader().pending, load);
  load->_error = "cancelled";
  load->_progress = 1;
  load->_done = true;
  return true;
}

bool SceneLoader::UnloadSceneAsync(const std::string& resourcePath) {
  SceneObject* root = GetSceneRoot(resourcePath);
  if (!root) return false;
  SceneObject::Destroy(root);
  Loader().loaded.erase(resourcePath);
  Loader().unloading.push_back(resourcePath);
  EnsureHooks();
  return true;
}

Signal<const std::string&>& SceneLoader::sceneUnloaded() { return Loader().unloaded; }

}  // namespace engine
