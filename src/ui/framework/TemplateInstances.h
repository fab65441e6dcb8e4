#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace engine {
class SceneObject;
}

namespace Vorl::UI {

// The app's templates instantiated for the widgets and tracked until they are destroyed (the
// shell's addressable resources provider answers it, app/shell/VorlAddressableResourcesProvider.h;
// the app installs the way to it before the first frame, app/AppServices.h). Main thread only.
class ITemplateInstances {
 public:
  using ObjectState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<engine::SceneObject*>>;
  // Whether a made object has the component the caller wants.
  using Accepts = std::function<bool(const engine::SceneObject& made)>;

  virtual ~ITemplateInstances() = default;
  // The template at `addressKey` instantiated; the result is the object when `accepts` takes it,
  // else the object goes and the state fails with "The template has no <componentName>".
  virtual engine::Routine InstantiateTemplate(ObjectState state, std::string addressKey, Accepts accepts,
                                              std::string componentName) = 0;
  // An effect by its address ("p_icon_effect_7"): the app's template of that name when one is
  // shipped, else the skeleton of that address from the downloaded groups drawn in a new instance of
  // `skeletonTemplate` (an app template with the wanted component and a SkeletonAnimation). Fails
  // with one logged line, nothing left instantiated, when neither is there or the skeleton does
  // not read, or when `accepts` does not take the object made.
  virtual engine::Routine InstantiateEffect(ObjectState state, std::string address, Accepts accepts, std::string componentName,
                                            std::string skeletonTemplate) = 0;

  // How the instances are reached; the answer may be null (the app is exiting).
  using Source = ITemplateInstances* (*)();
  static void SetSource(Source source);
  // Null without a source or when the source has none.
  static ITemplateInstances* Current();
};

}  // namespace Vorl::UI
