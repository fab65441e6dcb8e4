// Gallery samples of the room's conversations panel: the conversation list, and one partner's
// messenger with a day of messages, collapsed and expanded.
#include "data/player/PlayerStats.h"
#include "net/records/ShortProfile.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gallery/WidgetShowcase.h"
#include "social/messages/DialogsScreen.h"
#include "social/messages/MessagesController.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Shows one conversations panel prefab in two ways: without a partner, which gives the list, and
// with a partner, which opens the messenger. In either case the sample's lambda moves the created
// root two levels up the tree, then calls Init, Show and a run of engine steps, in that order, so
// the panel has frames to settle in before it is pictured. The messenger's lines are put into the
// shared PlayerStats before the panel opens.
RoomPersonalDialogsPanel* StageDialogsPanel(const std::vector<engine::SceneObject*>& made) {
  // The root stays where it was created when it has no grandparent to move to.
  engine::SceneObject* root = made[0];
  // The sheet lies over the stage as it lies over the room.
  if (root->parent() && root->parent()->parent()) root->SetParent(root->parent()->parent());
  return root->FindComponent<RoomPersonalDialogsPanel>();
}

std::shared_ptr<ShortProfile> RoomMessengerPartner() {
  // A PlayerStats already in the scene is reused, and one is created only when the search finds
  // none, so samples that run one after another add to the same store.
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  auto partner = std::make_shared<ShortProfile>();
  partner->userId = 9301;
  partner->firstName = "Mia";
  partner->age = 24;
  partner->isOnline = true;
  const uint64_t day = 1767052800;  // a fixed day, so that the picture stays the same
  auto line = [](uint64_t time, std::string text, bool incoming) {
    return Message(time, std::move(text), incoming, "en", 0, nullptr, "", nullptr);
  };
  // The conversation is filed under partner->userId, so the profile given to Show must carry this
  // same id. The day constant is a multiple of 86400, the start of a UTC day, so the three lines
  // fall at 20:00:00, 20:00:40 and 20:01:30 UTC.
  stats->dialogsContent().AddMessagesInDialogById(
      partner->userId,
      {line(day + 3600 * 20, "Nice spin! 🍾", true), line(day + 3600 * 20 + 40, "Thanks 😊 you next?", false),
       line(day + 3600 * 20 + 90, "<b>Only</b> if you kiss me back 😉", true)},
      false, true);
  return partner;
}

WidgetSample DialogsPanelList() {
  return {"Room conversations panel: the list", {"Widgets/hdpi/Messages/RoomPersonalDialogsPanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            DialogsScreen::GallerySample();
            RoomPersonalDialogsPanel* panel = StageDialogsPanel(made);
            if (!panel) return;
            panel->Init(nullptr, nullptr, 0);
            panel->Show("gallery", nullptr);
            engine::Engine::Step(40);
          }};
}

WidgetSample DialogsPanelMessenger(bool expanded) {
  return {expanded ? "Room conversations panel: the messenger, expanded" : "Room conversations panel: the messenger",
          {"Widgets/hdpi/Messages/RoomPersonalDialogsPanel"}, [expanded](const std::vector<engine::SceneObject*>& made) {
            auto partner = RoomMessengerPartner();
            RoomPersonalDialogsPanel* panel = StageDialogsPanel(made);
            // A prefab without the panel component ends the sample here, before any call is made
            // on it.
            if (!panel) return;
            panel->Init(nullptr, nullptr, 0);
            panel->Show("gallery", partner);
            engine::Engine::Step(40);
            // The press comes after 40 steps, so it acts on a panel that has had time to open. The
            // 40 steps after it run in both variants, so the collapsed one is pictured after 80
            // steps in all.
            if (expanded) panel->OnExpandPressed();
            engine::Engine::Step(40);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("RoomPersonalDialogsList", DialogsPanelList())
VORL_WIDGET_SAMPLE("RoomPersonalMessenger", DialogsPanelMessenger(false))
VORL_WIDGET_SAMPLE("RoomPersonalMessengerExpanded", DialogsPanelMessenger(true))

}  // namespace Vorl::UI::GallerySamples
