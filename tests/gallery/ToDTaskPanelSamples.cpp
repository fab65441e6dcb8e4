// Gallery samples of the own truth-or-dare task over the table: a task naming a player, prepared
// answers, a task in words about a player, and who looks like a picture.
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "engine/loop/Scene.h"
#include "games/room_games/ToDPanel.h"
#include "games/room_games/ToDTutorialLockPanel.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "gallery/WidgetShowcase.h"
#include "net/records/Profile.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Builds six players with ids 40 to 45 in the order of the names, so "Me" is 40, Ivy 41 and Zoe
// 45. The samples that pass this list also pass 40 as a separate argument, which has to stay the
// id of "Me".
std::vector<std::shared_ptr<Profile>> ToDSamplePlayers() {
  std::vector<std::shared_ptr<Profile>> players;
  const char* names[] = {"Me", "Ivy", "Max", "Mila", "Leo", "Zoe"};
  for (int i = 0; i < 6; ++i) {
    auto p = std::make_shared<Profile>();
    p->userId = static_cast<uint64_t>(40 + i);
    p->firstName = names[i];
    // Odd positions are female: Ivy, Mila and Zoe; Me, Max and Leo are male.
    p->gender = i % 2 ? Gender::Female : Gender::Male;
    players.push_back(p);
  }
  // The null goes in at index 3, so the list has seven entries for six players: Max stays at index
  // 2 and Mila moves to 4. Code that walks this list must test an entry before reading it, and an
  // index is no longer the id minus 40.
  players.insert(players.begin() + 3, nullptr);
  return players;
}

// Finds the panel on the first created object, or gives null when nothing was created or the
// component is absent; the callers then leave without drawing. The config is created first and
// only if no instance exists, so the samples can run in any order and share one.
ToDPanel* ToDSamplePanel(const std::vector<engine::SceneObject*>& made) {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  return made.empty() ? nullptr : made[0]->FindComponent<ToDPanel>();
}

// Sets only the type and the text; other fields keep their defaults. Callers keep the result in a
// local and pass its address, so that pointer is good only until the sample's lambda returns.
Config::ToDActivity ToDSampleActivity(ActivityTypeEnum type, const std::string& text) {
  Config::ToDActivity activity;
  activity.type = type;
  activity.text = text;
  return activity;
}

WidgetSample ToDTaskPlayers() {
  return {"Truth or dare: a task naming a player", {"Widgets/hdpi/ToDTaskPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            ToDPanel* panel = ToDSamplePanel(made);
            if (!panel) return;
            const auto activity = ToDSampleActivity(ActivityTypeEnum::Vorl, "Kiss the player you like the most");
            panel->SetupActivityDoingPhase(24, ToDTypeEnum::Dare, &activity, nullptr);
            // The task is set up first and the choice of player is added to it. The callback is
            // empty, so a pick has no effect here.
            panel->SetupSelectPlayerPhase(ToDSamplePlayers(), 40, [](uint64_t) {});
          }};
}

WidgetSample ToDTaskPrescripts() {
  return {"Truth or dare: prepared answers", {"Widgets/hdpi/ToDTaskPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            ToDPanel* panel = ToDSamplePanel(made);
            if (!panel) return;
            const auto activity = ToDSampleActivity(ActivityTypeEnum::PrescriptText, "Would you go on a trip with a stranger?");
            panel->SetupActivityDoingPhase(18, ToDTypeEnum::Truth, &activity, nullptr);
            // The third answer carries bold tags, so the picture shows what the panel does with
            // markup in an answer's text.
            panel->SetupSelectTextPanel({{1, "Yes, right now"}, {2, "Only with a friend"}, {3, "<b>Never</b>"}}, [](int) {});
          }};
}

WidgetSample ToDTaskInWords() {
  return {"Truth or dare: a task in words about a player", {"Widgets/hdpi/ToDTaskPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            ToDPanel* panel = ToDSamplePanel(made);
            if (!panel) return;
            // The player the task is about travels in this shared record, not in the activity,
            // which has only the words. Id 41 and the name match Ivy in ToDSamplePlayers and in
            // the task's text, so change them together.
            auto data = std::make_shared<Config::ToDActivityDataProfile>();
            data->activityProfile = std::make_shared<ShortProfile>();
            data->activityProfile->userId = 41;
            data->activityProfile->firstName = "Ivy";
            const auto activity = ToDSampleActivity(ActivityTypeEnum::TextAssignments, "Tell Ivy something nice");
            panel->SetupActivityDoingPhase(30, ToDTypeEnum::Dare, &activity, data);
            panel->ShowModerationError();
          }};
}

WidgetSample ToDTaskLookLike() {
  return {"Truth or dare: who looks like the picture", {"Widgets/hdpi/ToDTaskPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            ToDPanel* panel = ToDSamplePanel(made);
            if (!panel) return;
            const auto activity = ToDSampleActivity(ActivityTypeEnum::WhoLooksLike, "Who looks like this picture?");
            panel->SetupActivityDoingPhase(20, ToDTypeEnum::Dare, &activity, nullptr);
            panel->SetupLookLikeImagePanel(ToDSamplePlayers(), 40, [](uint64_t) {}, "");
            // Nobody turns pages in a gallery, so the page change is reported by hand, after the
            // setup call has given the panel its players.
            panel->lookLikeImagePanel().OnPageChanged(1);
          }};
}

// The tutorial's shade over the table with its first hint, and the hand over a vote button.
WidgetSample ToDTutorialHint() {
  return {"Truth or dare: the tutorial's shade and hint", {"Widgets/hdpi/ToDTutorialLockPanel", "Widgets/hdpi/PopupWithTextInfo"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Both prefabs are needed: the shade is the first object and the popup the second, in
            // the order of the list above, and this check keeps made[1] in range.
            if (made.size() < 2) return;
            auto* lock = made[0]->FindComponent<ToDTutorialLockPanel>();
            auto* popup = made[1]->FindComponent<Widgets::PopupWithTextInfo>();
            if (!lock || !popup) return;
            lock->Show();
            lock->SetupTutorial();
            // The followed object and the hand are switched on directly after the tutorial's
            // setup, and each is skipped if the panel has none.
            if (engine::SceneObject* follow = lock->followObject()) follow->SetActive(true);
            if (engine::SceneObject* hand = lock->handAnim()) hand->SetActive(true);
            // Without an entry under this key the popup is left alone and the shade is shown
            // without a hint.
            if (const auto* data = lock->hintsData().GetDataInfo("choiceHintTutorial")) {
              popup->sceneObject()->SetActive(true);
              popup->Show(*data, {170, 420, 232, 52}, false, false, nullptr);
            }
          }};
}

}  // namespace

// The sample functions are local to this file, so these lines are the only way to reach them; a
// new sample needs its own line.
VORL_WIDGET_SAMPLE("ToDTutorialHint", ToDTutorialHint())
VORL_WIDGET_SAMPLE("ToDTaskPlayers", ToDTaskPlayers())
VORL_WIDGET_SAMPLE("ToDTaskPrescripts", ToDTaskPrescripts())
VORL_WIDGET_SAMPLE("ToDTaskInWords", ToDTaskInWords())
VORL_WIDGET_SAMPLE("ToDTaskLookLike", ToDTaskLookLike())

}  // namespace Vorl::UI::GallerySamples
