#pragma once
// The emoticons' animation data from the content groups, loaded by emoticon id and kept for the
// life of the app: a second opening of the emoticons costs no loading.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "ui/framework/EmoticonAnimations.h"

namespace Vorl {

namespace Widgets {
class EmoticonDataAsset;
}

class EmoticonAnimationAssetsService final : public UI::IEmoticonAnimations {
 public:
  using Asset = std::shared_ptr<Widgets::EmoticonDataAsset>;
  using AssetState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<Asset>>;

  // "emoticon_12" for id 12.
  static std::string AddressOf(int id) { return "emoticon_" + std::to_string(id); }

  // `onLoaded` gets the result (none when the load gave none); a failed load only logs.
  void LoadSkeletonDataById(int id, std::function<void(Asset)> onLoaded);
  void LoadEmoticonAnimationData(int32_t emoticonId, Loaded onLoaded) override;
  // All at once; `onLoaded` gets every asset loaded so far, and only when every load succeeded.
  void LoadSkeletonDataListByIds(const std::vector<int>& ids, std::function<void(const std::map<int, Asset>&)> onLoaded);
  engine::Routine LoadSkeletonData(AssetState state, int id);
  void Dispose();

  const std::map<int, Asset>& cache() const { return _emoticonsAnimationAssets; }
  // Reads an asset's data: {"name", "animations": [{"name", "duration"}]}; none for other text.
  static Asset FromText(const std::string& text);

 private:
  std::map<int, Asset> _emoticonsAnimationAssets;
};

}  // namespace Vorl
