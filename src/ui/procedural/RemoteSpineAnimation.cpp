/*
 * Loads a skeleton from three loose files and turns it into a looping graphic. ReadAnimation
 * gathers and checks the data without touching the scene, passing the reason for a failure back as
 * text. InitializeAnimation logs that reason, or builds the scene object once the data is
 * complete.
 */
#include "ui/procedural/RemoteSpineAnimation.h"

#include <optional>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"

namespace Vorl::Procedural {

namespace {

// The first line of the atlas text that holds more than blanks, trimmed.
std::string AtlasPageName(const std::string& atlas) {
  // Walks the text line by line. For "\n  hero.png\r\nsize: 64,64" the first line is empty and
  // skipped, and the second is trimmed of blanks and the carriage return to "hero.png". Text with
  // nothing but blanks gives an empty name.
  size_t start = 0;
  while (start < atlas.size()) {
    size_t end = atlas.find('\n', start);
    if (end == std::string::npos) end = atlas.size();
    std::string line = atlas.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos) {
      const size_t last = line.find_last_not_of(" \t\r");
      return line.substr(first, last - first + 1);
    }
    start = end + 1;
  }
  return {};
}

}  // namespace

std::string RemoteSpineAnimation::AnimationsFolder() {
  return engine::Folders::persistentDataPath() + "/../RemoteAnimations/xxhdpi/";
}

std::shared_ptr<engine::SkeletonDataAsset> RemoteSpineAnimation::ReadAnimation(const std::string& folder,
                                                                               const std::string& name, std::string& error) {
  // The name becomes three file names: nothing that climbs out of the folder or names another.
  if (!engine::IsPlainFileName(name)) {
    error = "\"" + name + "\" is not a plain file name";
    return nullptr;
  }
  // The slash is added only where it is missing: "a/b" and "a/b/" both lead to "a/b/hero" for
  // "hero", and an empty folder leaves the bare name.
  const std::string base = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
  std::string document, picture, atlas;
  if (!engine::Folders::ReadFile(base + ".json", document)) {
    error = "no " + name + ".json";
    return nullptr;
  }
  if (!engine::Folders::ReadFile(base + ".png", picture)) {
    error = "no " + name + ".png";
    return nullptr;
  }
  if (!engine::Folders::ReadFile(base + ".atlas.txt", atlas)) {
    error = "no " + name + ".atlas.txt";
    return nullptr;
  }
  std::shared_ptr<engine::SkeletonDataAsset> data = engine::ReadSkeletonData(document, error);
  if (!data) return nullptr;
  const std::string page = AtlasPageName(atlas);
  // The one picture is offered only for the page named by the atlas. A document that asks for any
  // other page gets nothing, and the load fails instead of drawing from the wrong picture.
  if (!engine::LoadSkeletonPages(*data, [&](const std::string& pageName) -> std::optional<std::string> {
        if (pageName != page) return std::nullopt;
        return picture;
      }, error))
    return nullptr;
  return data;
}

engine::SkeletonAnimation* RemoteSpineAnimation::InitializeAnimation(const std::string&, const std::string& animationName,
                                                                     engine::RectTransform* parent,
                                                                     const std::string& startingSkin,
                                                                     const std::string& startingAnimation) {
  std::string error;
  std::shared_ptr<engine::SkeletonDataAsset> data = ReadAnimation(AnimationsFolder(), animationName, error);
  // Checked before anything is created, so a failed read leaves no empty object under the parent.
  if (!data) {
    Logg::LogError("[RemoteSpineAnimation] " + animationName + " does not load: " + error);
    return nullptr;
  }
  engine::SceneObject* object = engine::SceneObject::Create(animationName, parent ? parent->sceneObject() : nullptr);
  auto* rect = object->MakeComponent<engine::RectTransform>();
  rect->FillParent();
  auto* graphic = object->MakeComponent<engine::SkeletonAnimation>();
  // Autoplay is turned off because the starting animation is set explicitly below, once the skin
  // is in place.
  graphic->playOnEnable = false;
  graphic->SetSkeletonData(std::move(data));
  // The order matters: the skeleton must exist before a skin can be set, and the slots are reset
  // after the skin so that they show its attachments rather than those from before. The animation
  // then starts from that pose.
  graphic->Initialize(true);
  graphic->SetSkin(startingSkin);
  graphic->SetSlotsToSetupPose();
  graphic->SetAnimation(0, startingAnimation, true);
  return graphic;
}

}  // namespace Vorl::Procedural
