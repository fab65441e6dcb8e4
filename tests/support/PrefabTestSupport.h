#pragma once
// A view test's prefab: made on the canvas, given its first frame, and its view handed back (on
// the prefab's root or the first one below it; none when the prefab could not be made).

#include <string>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"

namespace vorltest {

template <class T>
T* MakeFromPrefab(const std::string& prefab) {
  engine::SceneObject* root = engine::Prefabs::Instantiate(prefab, engine::Ui::canvas());
  engine::Engine::Step();
  return root ? root->FindComponentInChildren<T>(true) : nullptr;
}

}  // namespace vorltest
