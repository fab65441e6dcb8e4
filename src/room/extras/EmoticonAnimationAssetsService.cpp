#include "room/extras/EmoticonAnimationAssetsService.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "ui/widgets/effects/EmoticonDataAsset.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressWithResultState;

EmoticonAnimationAssetsService::Asset EmoticonAnimationAssetsService::FromText(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return nullptr;
  auto data = std::make_shared<engine::SkeletonDataAsset>();
  if (j.contains("name") && j["name"].is_string()) data->name = j["name"].get<std::string>();
  if (j.contains("animations") && j["animations"].is_array())
    for (const auto& a : j["animations"])
      if (a.is_object() && a.contains("name") && a["name"].is_string())
        data->animations.emplace_back(a["name"].get<std::string>(),
                                      a.contains("duration") && a["duration"].is_number() ? a["duration"].get<float>() : 0.0f);
  auto asset = std::make_shared<Widgets::EmoticonDataAsset>();
  asset->skeletonData = std::move(data);
  return asset;
}

engine::Routine EmoticonAnimationAssetsService::LoadSkeletonData(AssetState state, int id) {
  if (auto it = _emoticonsAnimationAssets.find(id); it != _emoticonsAnimationAssets.end()) {
    state->SetResult(it->second);
    state->Complete();
    co_return;
  }
  const std::string address = AddressOf(id);
  auto text = std::make_shared<ProgressWithResultState<std::shared_ptr<std::string>>>();
  if (auto* resources = VorlAddressableResourcesProvider::instance())
    co_await resources->LoadAsset<std::string>(text, address);
  else
    text->OnFailed("No content groups");
  Asset asset = text->isFailed() || !text->result() ? nullptr : FromText(*text->result());
  if (!asset) {
    const std::string error = text->isFailed() ? text->error() : "not an animation";
    Logg::LogError("Failed to load EmoticonDataAsset from address " + address + " is failed with error: " + error);
    state->OnFailed(error);
    co_return;
  }
  _emoticonsAnimationAssets[id] = asset;
  state->SetResult(asset);
  state->Complete();
}

void EmoticonAnimationAssetsService::LoadSkeletonDataById(int id, std::function<void(Asset)> onLoaded) {
  auto state = std::make_shared<ProgressWithResultState<Asset>>();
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
    if (done) done(self->_emoticonsAnimationAssets);
  }(this, ids, std::move(onLoaded)));
}

void EmoticonAnimationAssetsService::Dispose() {
  // The assets are our own reading of the content files, held by nothing else: letting go of
  // them frees them, and a later request loads again.
  _emoticonsAnimationAssets.clear();
}

}  // namespace Vorl
