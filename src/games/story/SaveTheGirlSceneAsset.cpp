/*
 * Resolves the address of the story's pack scene, downloads the group it belongs to and loads that
 * scene as proof that the pack is usable. Only then is the configuration marked, and each way out
 * of Fetch completes the state.
 */
#include "games/story/SaveTheGirlSceneAsset.h"

#include "app/shell/AddressableCommonLoader.h"
#include "core/reactive/ProgressState.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonDataAsset.h"

namespace Vorl {

std::string SaveTheGirlFullPack::Address(const Config::SaveTheGirlConfig& config) {
  return config.padSceneName.empty() ? std::string(kDefaultAddress) : config.padSceneName;
}

engine::Routine SaveTheGirlFullPack::Fetch(std::shared_ptr<Merovint::Utils::ProgressState> state,
                                           std::shared_ptr<Config::SaveTheGirlConfig> config) {
  if (!config) {
    state->SetError("No story configuration");
    state->Complete();
    co_return;
  }
  const std::string address = Address(*config);
  // The pack's group holds every scene; a device that downloaded only the first ones fetches it now.
  auto download = std::make_shared<Merovint::Utils::ProgressState>();
  // The download's own outcome does not stop the routine: the load below decides, so a scene that
  // can be read counts as success.
  co_await AddressableLoader::InitByGroup(download, AddressableCommonLoader::SAVE_THE_GIRL_BUNDLE_NAME, nullptr);
  auto loaded = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<SaveTheGirlSceneAsset>>>();
  co_await VorlAddressableResourcesProvider::instance()->LoadAsset<SaveTheGirlSceneAsset>(loaded, address);
  if (!loaded->isSuccess() || !loaded->result()) {
    // The load's error comes first; the download's is used when the load gave no text.
    state->SetError(!loaded->error().empty() ? loaded->error() : download->error());
    state->Complete();
    co_return;
  }
  // Marked last, so a failed fetch leaves the flag alone.
  config->SetLoadFullPack();
  state->Complete();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSaveTheGirlSceneHolderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SaveTheGirlSceneHolder>("SaveTheGirlSceneHolder");
  return true;
}();
}  // namespace
