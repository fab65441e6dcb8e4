/*
 * Finds six named parts of a layout, keeps their rectangles as plain pointers, and registers the
 * component type under a string name during static initialisation.
 */
#include "games/dating/SpeakersRoomRectTransformHelper.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Vorl {

void SpeakersRoomRectTransformHelper::Bind(engine::SceneObject* root) {
  const engine::TemplateParts parts(root ? root : sceneObject());
  // A part missing from the layout gives null rather than an error, so callers have to check each
  // getter's result. Binding again overwrites all six.
  const auto rect = [&parts](const char* name) -> engine::RectTransform* {
    engine::SceneObject* object = parts.FindObject(name);
    return object ? engine::RectTransform::Of(object) : nullptr;
  };
  _speakersSlotsRect = rect("_speakersSlotsRect");
  _leagueButtonRect = rect("_leagueButtonRect");
  _contextMenuRect = rect("_contextMenuRect");
  _multiGiftButtonRect = rect("_multiGiftButtonRect");
  _vorlPassButtonRect = rect("_vorlPassButtonRect");
  _chatRoomButtonRect = rect("_chatRoomButtonRect");
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSpeakersRoomRectTransformHelperRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomRectTransformHelper>("SpeakersRoomRectTransformHelper");
  return true;
}();
}  // namespace
