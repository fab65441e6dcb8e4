// Gallery samples of the player visuals: the icon with its photo and the name lines.
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/player/GoodViews.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/GoodsRecords.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::UI::GallerySamples {
namespace {

using namespace Vorl::Widgets;

// Fills three prefabs with a fixed player and fixed goods, through callbacks that run once the
// widgets exist. The icon and the names need nothing but the objects they are given. The goods
// also depend on the shared game configuration, so that callback borrows or creates one, replaces
// its rarity names, fills the cells and then undoes its change.
WidgetSample Icon() {
  return {"Player icon", {"Widgets/hdpi/PlayerIcon"}, [](const std::vector<engine::SceneObject*>& made) {
            // No content server in the gallery: the photo is drawn in place.
            auto* avatar = made[0]->FindComponentInChildren<PlayerAvatar>(true);
            auto photo = engine::Texture::Create(32, 32);
            photo->Fill({255, 160, 190, 255});
            if (avatar && avatar->rawImage()) avatar->rawImage()->SetTexture(photo);
          }};
}

WidgetSample Names() {
  return {"Names", {"Widgets/hdpi/PlayerNames"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* withIcons = made[0]->FindChild("_nameWithIcons")->FindComponent<NameWithIcons>();
            // The name holds a bare "<" that opens no tag, a case the name line has to show as
            // plain text.
            Vorl::NameWithIconsData data("Katya <3", nullptr, 0);
            if (withIcons) withIcons->SetNameWithIcons(&data, false);
            auto* nameAge = made[0]->FindChild("_nameAge")->FindComponent<NameAge>();
            if (nameAge) {
              nameAge->SetName("Alex");
              nameAge->SetAge(27, false, false);
            }
          }};
}

WidgetSample Goods() {
  return {"Goods and rarity", {"Widgets/hdpi/GoodViews"}, [](const std::vector<engine::SceneObject*>& made) {
            // The server's rarity names, on a configuration that lives only for the set-up.
            const bool own = !Vorl::GameConfig::hasInstance();
            // An existing configuration is used as it is; a new one is made only when there is
            // none, and only that one is destroyed at the end.
            Vorl::GameConfig* config = own ? engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>()
                                           : Vorl::GameConfig::instance();
            // A copy, not a reference, so the names survive the assignment on the next line and
            // can be put back.
            const auto names = config->rarity;
            // The keys cover the rarities 2, 3 and 4 used by the goods below; a good with another
            // rarity needs its entry here.
            config->rarity = {{2, "rare"}, {3, "epic"}, {4, "legendary"}};
            const struct {
              Vorl::Artifact::Type type;
              uint32_t rarity;
              int level;
              bool selected;
            } goods[] = {{Vorl::Artifact::Type::Bottles, 2, 0, false},
                         {Vorl::Artifact::Type::Frames, 3, 5, true},
                         {Vorl::Artifact::Type::Badges, 4, 0, false}};
            // The index ties three things together: goods[1] goes to "_good1" and its rarity to
            // "_sticker1".
            for (int i = 0; i < 3; ++i) {
              engine::SceneObject* cell = made[0]->FindChild("_good" + std::to_string(i));
              auto* view = cell ? cell->FindComponent<GoodView>() : nullptr;
              // This skips the sticker of the same index as well, not only the cell.
              if (!view) continue;
              Vorl::ExpiredGood good;
              good.type = goods[i].type;
              good.rarity = goods[i].rarity;
              good.displayLevel = goods[i].level;
              view->Initialize(good, goods[i].selected);
              engine::SceneObject* sticker = made[0]->FindChild("_sticker" + std::to_string(i));
              if (auto* s = sticker ? sticker->FindComponent<RaritySticker>() : nullptr) s->Initialize(goods[i].rarity);
            }
            // Undone only after the loop, since the widgets are initialized while the sample names
            // are in place.
            if (own) engine::SceneObject::Destroy(config->sceneObject());
            else config->rarity = names;
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("GoodViews", Goods())
VORL_WIDGET_SAMPLE("PlayerIcon", Icon())
VORL_WIDGET_SAMPLE("PlayerNames", Names())

}  // namespace Vorl::UI::GallerySamples
