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

  // How the instances are reached; the answer may be null (the app is exiting).
  using Source = ITemplateInstances* (*)();
  static void SetSource(Source source);
  // Null without a source or when the source has none.
  static ITemplateInstances* Current();
};

}  // namespace Vorl::UI
