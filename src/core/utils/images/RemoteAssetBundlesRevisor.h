#pragma once
#include <memory>
#include <vector>

#include "core/utils/images/RemoteAssetBundle.h"
#include "engine/loop/Scene.h"

// Shows the bundle cache's live lists for inspection and switches its informational logging:
// its `verbose` is copied into the cache every frame.
class RemoteAssetBundlesRevisor : public engine::Component {
 public:
  bool verbose = false;
  const std::vector<std::shared_ptr<Vorl::Utils::RemoteAssetBundle::Container>>* containers = nullptr;
  const std::vector<std::shared_ptr<Vorl::Utils::RemoteAssetBundle::Container>>* unloadQueue = nullptr;

 protected:
  void OnCreated() override { Vorl::Utils::RemoteAssetBundle::BindRevisor(this); }
  void Update() override { Vorl::Utils::RemoteAssetBundle::verboseLogging = verbose; }
};
