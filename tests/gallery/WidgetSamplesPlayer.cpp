// Gallery samples of the player visuals: the icon with its photo and the name lines.
#include "data/player/ProfileSubRecords.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

WidgetSample Icon() {
  return {"Player icon", {"Widgets/hdpi/PlayerIcon"}, [](const std::vector<engine::GameObject*>& made) {
            // No content server in the gallery: the photo is drawn in place.
            auto* avatar = made[0]->GetComponentInChildren<PlayerAvatar>(true);
            auto photo = engine::Texture::Create(32, 32);
            photo->Fill({255, 160, 190, 255});
            if (avatar && avatar->rawImage()) avatar->rawImage()->SetTexture(photo);
          }};
}

WidgetSample Names() {
  return {"Names", {"Widgets/hdpi/PlayerNames"}, [](const std::vector<engine::GameObject*>& made) {
            auto* withIcons = made[0]->FindChild("_nameWithIcons")->GetComponent<NameWithIcons>();
            Vorl::NameWithIconsData data("Katya <3", nullptr, 0);
            if (withIcons) withIcons->SetNameWithIcons(&data, false);
            auto* nameAge = made[0]->FindChild("_nameAge")->GetComponent<NameAge>();
            if (nameAge) {
              nameAge->SetName("Alex");
              nameAge->SetAge(27, false, false);
            }
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("PlayerIcon", Icon())
VORL_WIDGET_SAMPLE("PlayerNames", Names())

}  // namespace Vorl::UI::GallerySamples
