#pragma once
// The emoticons' animation data by emoticon id, as the dialogs that preview an emoticon ask for
// it. The room's emoticon assets service answers it; Game hands it over.

#include <cstdint>
#include <functional>
#include <memory>

namespace Vorl::Widgets {
class EmoticonDataAsset;
}

namespace Vorl::UI {

class IEmoticonAnimations {
 public:
  using Loaded = std::function<void(std::shared_ptr<const Widgets::EmoticonDataAsset>)>;
  // `onLoaded` gets the data, or none when the load gave none.
  virtual void LoadEmoticonAnimationData(int32_t emoticonId, Loaded onLoaded) = 0;

 protected:
  ~IEmoticonAnimations() = default;
};

}  // namespace Vorl::UI
