// Gallery samples of the inventory's popups: a worn hat with its time left, a locked VIP frame,
// and an effect with its preview button.
#include <memory>

#include "core/utils/text/DateUtils.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "gallery/WidgetShowcase.h"
#include "progress/inventory/InventoryItemPopup.h"
#include "progress/inventory/InventoryItemPreviewPopups.h"
#include "core/utils/ui/ColorGradient.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Each function here describes one popup picture: a title, the prefab to build and a lambda that
// runs on the built objects. The lambda makes a sample good, finds its popup by name inside the
// prefab, shows it at a fixed rectangle and steps the engine on before returning. The samples
// share the current PlayerStats, which some of them change, so those that show the player's own
// card reset it first through SampleOwnCard.
constexpr const char* kPrefab = "Widgets/hdpi/InventoryPopups";

// Sets no finish time; a sample that needs a time left sets finishTime on the returned good before
// showing it.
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
  // Looks only inside the first built object. With nothing built it returns null, and the callers
  // then skip Show but still step the engine.
  return made.empty() ? nullptr : engine::TemplateParts(made[0]).Find<Popup>(name);
}

WidgetSample WornHat() {
  return {"Inventory item popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            // Static, so the good is made once and outlives the lambda while the popup may still
            // be on screen. The finish time below is set anew on each run.
            static auto hat = SampleGood(Artifact::Type::Hats, "7", 2, false);
            // 6 * 86400 + 3 * 3600 is 529200 seconds, so the hat ends six days and three hours
            // after the current clock. Counting from now keeps the time left the same whenever the
            // picture is taken.
            hat->finishTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + 6 * 86400 + 3 * 3600;
            // Replaces the whole list, leaving the hat as the only active good. It comes after the
            // finish time is set because the entry is built from the hat as it stands here.
            // Without a current PlayerStats the popup is shown with no worn entry recorded.
            if (PlayerStats* stats = PlayerStats::Current()) stats->profile().activeGoods = {*hat};
            if (auto* popup = PopupIn<InventoryItemPopup>(made, "_inventoryItemPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *hat->readOnly(), [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample LockedFrame() {
  return {"Inventory item popup, locked", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static auto frame = SampleGood(Artifact::Type::Backgrounds, "12", 7, true);
            if (auto* popup = PopupIn<InventoryItemPopup>(made, "_inventoryItemPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *frame->readOnly(), [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample Effect() {
  return {"Inventory effect popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static auto effect = SampleGood(Artifact::Type::Icons, "e1", 3, false);
            // 20 * 3600 is 72000 seconds, less than a day, so this sample covers a time left with
            // no whole days, unlike the hat's.
            effect->finishTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + 20 * 3600;
            if (auto* popup = PopupIn<InventoryEffectPopup>(made, "_inventoryEffectPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *effect->readOnly(), [] {}, [] {});
            engine::Engine::Step(20);
          }};
}

// The own card the preview popups show: a name with markup, shown as typed.
void SampleOwnCard() {
  // Reuses the current player if there is one and creates a component only otherwise, so repeated
  // samples change one profile.
  PlayerStats* stats = PlayerStats::Current();
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  Profile& own = stats->profile();
  // An id that is already set is kept; only a profile without one gets 4242.
  if (own.userId == 0) own.userId = 4242;
  own.firstName = "<b>Mira</b>";
  // Drops goods that another sample left active, such as the hat from WornHat, so the card does
  // not depend on the order in which samples run.
  own.activeGoods.clear();
}

WidgetSample Badge() {
  return {"Inventory badge popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            SampleOwnCard();
            static auto badge = SampleGood(Artifact::Type::Badges, "vip5", 5, false);
            if (auto* popup = PopupIn<InventoryItemBadgePopup>(made, "_inventoryItemBadgePopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *badge->readOnly(), [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample NameColor() {
  return {"Inventory name colour popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            SampleOwnCard();
            static auto colour = SampleGood(Artifact::Type::NameColors, "3", 3, false);
            // Static because Show receives its address: a local gradient would be gone once the
            // lambda returned. The name colours go in the third and fourth fields, whereas the
            // message colour sample fills the first and second.
            static const ColorGradient gold{"", "", "#ffd54a", "#ff7a00"};
            if (auto* popup = PopupIn<InventoryItemNameColorPopup>(made, "_inventoryItemNameColorPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *colour->readOnly(), &gold, [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample MessageColor() {
  return {"Inventory message colour popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            SampleOwnCard();
            static auto colour = SampleGood(Artifact::Type::MessageColors, "4", 4, false);
            static const ColorGradient pink{"#ff6fb5", "#8a2be2", "", ""};
            if (auto* popup = PopupIn<InventoryItemMessageColorPopup>(made, "_inventoryItemMessageColorPopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *colour->readOnly(), &pink, [] {});
            engine::Engine::Step(20);
          }};
}

WidgetSample MessageFrame() {
  return {"Inventory message frame popup", {kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            SampleOwnCard();
            static auto frame = SampleGood(Artifact::Type::MessageFrame, "2", 2, false);
            if (auto* popup = PopupIn<InventoryItemMessageFramePopup>(made, "_inventoryItemMessageFramePopup"))
              popup->Show(engine::Rect(220, 620, 80, 80), *frame->readOnly(), "emoji:💎", [] {});
            engine::Engine::Step(20);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("InventoryItemBadgePopup", Badge())
VORL_WIDGET_SAMPLE("InventoryItemNameColorPopup", NameColor())
VORL_WIDGET_SAMPLE("InventoryItemMessageColorPopup", MessageColor())
VORL_WIDGET_SAMPLE("InventoryItemMessageFramePopup", MessageFrame())
VORL_WIDGET_SAMPLE("InventoryItemPopup", WornHat())
VORL_WIDGET_SAMPLE("InventoryItemPopupLocked", LockedFrame())
VORL_WIDGET_SAMPLE("InventoryEffectPopup", Effect())

}  // namespace Vorl::UI::GallerySamples
