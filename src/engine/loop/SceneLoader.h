#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"

namespace engine {

class SceneObject;

// An additive scene load under way: done after a few frames, with progress 0..1 meanwhile.
class SceneLoad {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  // Empty on success; the reason otherwise (the scene is then not loaded).
  const std::string& error() const { return _error; }
  SceneObject* root() const;

  // Written by the loader only.
  std::string _path;
  float _progress = 0;
  bool _done = false;
  int _stage = 0;
  std::string _error;
  std::shared_ptr<void> _root;  // Weak<SceneObject> inside
};

// Screens live in scenes of their own ("Scenes/hdpi/<name>", a prefab file) loaded beside the
// others. A loaded scene is one root scene object named after the scene's resource path.
class SceneLoader {
 public:
  // Starts loading; the load compiles in the next frame and instantiates in the one after.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& resourcePath);
  // The root object of a loaded scene, null when it is not loaded.
  static SceneObject* GetSceneRoot(const std::string& resourcePath);
  static std::vector<std::string> loadedScenes();
  // Calls off a load not done yet: it never instantiates, and ends with the error "cancelled".
  // A load done already is left as it is (false).
  static bool CancelLoad(const std::shared_ptr<SceneLoad>& load);
  // Destroys the scene's objects (at the end of the frame) and then raises sceneUnloaded.
  static bool UnloadSceneAsync(const std::string& resourcePath);
  static Signal<const std::string&>& sceneUnloaded();
};

}  // namespace engine
