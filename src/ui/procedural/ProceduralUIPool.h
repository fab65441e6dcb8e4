#pragma once
// Idle instances of every procedural component template, handed out when a screen, popup, block
// or container is built and taken back when it is reset.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"

namespace Vorl::Procedural {

class AProceduralComponent;

class ProceduralUIPool {
 public:
  // One component class: its name (the definition's "componentType") and how an instance is made
  // (its prefab under "Procedural/Components/<name>", with the component on the prefab's root).
  struct Template {
    std::string componentType;
    std::function<AProceduralComponent*(engine::SceneObject* parent)> make;
  };

  ProceduralUIPool(int minSize, int maxSize, std::vector<Template> templates, engine::SceneObject* idleParent);
  ~ProceduralUIPool();
  ProceduralUIPool(const ProceduralUIPool&) = delete;
  ProceduralUIPool& operator=(const ProceduralUIPool&) = delete;

  // An active instance of the class; none (logged) for an unknown class.
  AProceduralComponent* Get(const std::string& forComponentType);
  // Takes an instance back (inactive, under the idle parent); over the maximum it is destroyed.
  void Return(AProceduralComponent* instance);
  // Destroys every idle instance and forgets every class.
  void Clear();

  bool Has(const std::string& componentType) const { return _poolsByComponentName.count(componentType) != 0; }
  int IdleCount(const std::string& componentType) const;
  // Instances made since the pool was made (what a reuse has to keep still).
  int createdCount() const { return _created; }
  // Instances handed out and not yet returned.
  int outstandingCount() const { return _outstanding; }

 private:
  struct TypePool {
    Template tmpl;
    bool used = false;
    std::vector<engine::Weak<engine::SceneObject>> idle;
  };
  AProceduralComponent* MakeInstance(TypePool& pool);
  void FirstUse(TypePool& pool);

  int _minSize;
  int _maxSize;
  engine::Weak<engine::SceneObject> _idleParent;
  std::map<std::string, std::unique_ptr<TypePool>, std::less<>> _poolsByComponentName;
  int _created = 0;
  int _outstanding = 0;
};

}  // namespace Vorl::Procedural
