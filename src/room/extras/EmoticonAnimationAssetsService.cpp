/*
 * Loads emoticon animations by id and keeps each success in one map, which the single and the list
 * requests share. Both go through `LoadSkeletonData`, a coroutine that answers from the map or
 * asks the resources provider, then reports through the caller's progress state. The list request
 * starts its loads together, waits until they have ended and hands out the whole map. The
 * coroutines hold a raw pointer to the service, so it has to outlive them.
 */
#include "room/extras/EmoticonAnimationAssetsService.h"

#include <exception>


#include "core/utils/log/Logg.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressWithResultState;

EmoticonAnimationAssetsService::Asset EmoticonAnimationAssetsService::FromText(const std::string& text) {
  std::string error;
  auto data = engine::ReadSkeletonData(text, error);
  if (!data) return nullptr;
  auto asset = std::make_shared<Widgets::EmoticonDataAsset>();
  asset->skeletonData = std::move(data);
  return asset;
}

// Each way out either completes or fails `state`, and the callers' checks rest on that. A failure
// is not stored, so the next request for the same id tries again.
engine::Routine EmoticonAnimationAssetsService::LoadSkeletonData(AssetState state, int id) {
  if (auto it = _emoticonsAnimationAssets.find(id); it != _emoticonsAnimationAssets.end()) {
    state->SetResult(it->second);
    state->Complete();
    co_return;
  }
  const std::string address = AddressOf(id);
  auto skeleton = std::make_shared<ProgressWithResultState<std::shared_ptr<engine::SkeletonDataAsset>>>();
  if (auto* resources = VorlAddressableResourcesProvider::instance())
    co_await resources->LoadAsset<engine::SkeletonDataAsset>(skeleton, address);
  else
    skeleton->OnFailed("No content groups");
  // Stays null both when the load failed and when it ended without a result. The block below turns
  // the two cases into one failure with different error texts.
  Asset asset;
  if (!skeleton->isFailed() && skeleton->result()) {
    asset = std::make_shared<Widgets::EmoticonDataAsset>();
    asset->skeletonData = skeleton->result();
  }
  if (!asset) {
    const std::string error = skeleton->isFailed() ? skeleton->error() : "not an animation";
    Logg::LogError("Failed to load EmoticonDataAsset from address " + address + " is failed with error: " + error);
    state->OnFailed(error);
    co_return;
  }
  // Stored before `state` completes, so whoever reacts to the completion already finds the asset
  // in the map.
  _emoticonsAnimationAssets[id] = asset;
  state->SetResult(asset);
  state->Complete();
}

void EmoticonAnimationAssetsService::LoadSkeletonDataById(int id, std::function<void(Asset)> onLoaded) {
  auto state = std::make_shared<ProgressWithResultState<Asset>>();
  // The lambda captures nothing on purpose: a coroutine's parameters are copied into its frame,
  // while captures would die with the temporary lambda at the end of this statement.
  CoroutinesHost::StartCoroutine([](EmoticonAnimationAssetsService* self, AssetState s, int i,
                                    std::function<void(Asset)> done) -> engine::Routine {
    co_await self->LoadSkeletonData(s, i);
    if (s->isFailed()) {
      Logg::LogError("Loading emoticon animation is failed with error: " + s->error());
      co_return;
    }
    if (done) done(s->result());
  }(this, state, id, std::move(onLoaded)));
}

void EmoticonAnimationAssetsService::LoadEmoticonAnimationData(int32_t emoticonId, Loaded onLoaded) {
  // Without a callback nothing is loaded at all, whereas `LoadSkeletonDataById` with an empty
  // callback still fills the map.
  if (!onLoaded) return;
  LoadSkeletonDataById(emoticonId, [onLoaded = std::move(onLoaded)](Asset asset) { onLoaded(std::move(asset)); });
}

void EmoticonAnimationAssetsService::LoadSkeletonDataListByIds(const std::vector<int>& ids,
                                                                std::function<void(const std::map<int, Asset>&)> onLoaded) {
  CoroutinesHost::StartCoroutine([](EmoticonAnimationAssetsService* self, std::vector<int> list,
                                    std::function<void(const std::map<int, Asset>&)> done) -> engine::Routine {
    std::vector<AssetState> states;
    std::vector<engine::RoutineHandle> loads;
    for (int id : list) {
      states.push_back(std::make_shared<ProgressWithResultState<Asset>>());
      // A load that throws fails the list like any failed load; the others still run.
      try {
        loads.push_back(CoroutinesHost::StartCoroutine(self->LoadSkeletonData(states.back(), id)));
      } catch (const std::exception& e) {
        Logg::LogError(std::string("Loading emoticon animation list is failed with exception: ") + e.what());
        // An error the state already carries is kept. Failing it here matters because no handle
        // was stored for this load, so the wait below cannot notice it.
        if (!states.back()->isFailed()) states.back()->OnFailed(e.what());
      }
    }
    auto allEnded = [&loads] {
      for (const auto& h : loads)
        if (h.IsRunning()) return false;
      return true;
    };
    co_await engine::WaitUntil(allEnded);
    for (const auto& s : states)
      if (s->isFailed()) {
        Logg::LogError("Loading emoticon animation list is failed with error: " + s->error());
        co_return;
      }
    // The whole map is passed, not just the ids asked for: with 1 loaded earlier and a list of 3
    // and 4, the callback sees 1, 3 and 4.
    if (done) done(self->_emoticonsAnimationAssets);
  }(this, ids, std::move(onLoaded)));
}

void EmoticonAnimationAssetsService::Dispose() {
  // The assets are our own reading of the content files, held by nothing else: letting go of
  // them frees them, and a later request loads again.
  _emoticonsAnimationAssets.clear();
}

}  // namespace Vorl
