#pragma once
#include <memory>
#include <vector>

#include "core/utils/images/RemoteTexture.h"
#include "engine/loop/Scene.h"

// Shows the remote-texture cache's live lists for inspection and switches its informational
// logging: its `verbose` is copied into the cache every frame.
class RemoteTexturesRevisor : public engine::Component {
 public:
  bool verbose = false;
  const std::vector<std::shared_ptr<Vorl::Utils::RemoteTexture::Container>>* containers = nullptr;
  const std::vector<std::shared_ptr<Vorl::Utils::RemoteTexture::Container>>* unloadQueue = nullptr;

 protected:
  void OnCreated() override { Vorl::Utils::RemoteTexture::BindRevisor(this); }
  void Update() override { Vorl::Utils::RemoteTexture::verboseLogging = verbose; }
};
