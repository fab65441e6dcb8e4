// Gallery samples of the inventory's popups: a worn hat with its time left, a locked VIP frame,
// and an effect with its preview button.
#include <memory>

#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "gallery/WidgetShowcase.h"
#include "progress/inventory/InventoryItemPopup.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

constexpr const char* kPrefab = "Widgets/hdpi/InventoryPopups";

std::shared_ptr<ExpiredGood> SampleGood(Artifact::Type type, const std::string& id, uint32_t rarity, bool locked) {
  auto good = std::make_shared<ExpiredGood>();
  good->type = type;
  good->id = id;
  good->rarity = rarity;
  good->isLocked = locked;
  return good;
}

template <class Popup>
Popup* PopupIn(const std::vector<engine::SceneObject*>& made, const char* name) {
  return made.empty() ? nullptr : engine::TemplateParts(made[0]).Find<Popup>(name);
}

WidgetSample WornHat() {
  return {"Inventory item popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static auto hat = SampleGood(Artifact::Type::Hats, "7", 2, false);
            hat->finishTime = 4102444800;
            if (PlayerStats* stats = PlayerStats::Current()) stats->profile().activeGoods = {*hat};
            if (auto* popup = PopupIn<InventoryItemPopup>(made, "_itemPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *hat->readOnly(), [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample LockedFrame() {
  return {"Inventory item popup, locked", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static auto frame = SampleGood(Artifact::Type::Backgrounds, "12", 7, true);
            if (auto* popup = PopupIn<InventoryItemPopup>(made, "_itemPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *frame->readOnly(), [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample Effect() {
  return {"Inventory effect popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static auto effect = SampleGood(Artifact::Type::Icons, "e1", 3, false);
            effect->finishTime = 4102444800;
            if (auto* popup = PopupIn<InventoryEffectPopup>(made, "_effectPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *effect->readOnly(), [] {}, [] {});
            engine::Engine::Step(20);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("InventoryItemPopup", WornHat())
VORL_WIDGET_SAMPLE("InventoryItemPopupLocked", LockedFrame())
VORL_WIDGET_SAMPLE("InventoryEffectPopup", Effect())

}  // namespace Vorl::UI::GallerySamples
