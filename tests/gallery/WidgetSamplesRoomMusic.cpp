// Gallery samples of room music: the panel's Selection tab on a category, its search without
// results, the Queue tab with the players who queued, and the chat's music widget with its hint.
#include "net/records/RoomMusicRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "gallery/WidgetShowcase.h"
#include "room/extras/RoomMusicModel.h"
#include "room/extras/RoomMusicPages.h"
#include "room/extras/RoomMusicPanel.h"
#include "room/extras/RoomMusicPlayer.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Builds a music model with three categories, five videos in the first of them and three queued
// entries, and shows it in the room music panel. The three panel samples take the same path:
// SampleMusic makes the model, StagePanel moves and stretches the root, OpenPanel shows it on the
// chosen tab, and engine steps let it settle before the sample presses, types or notifies. The
// widget sample uses no model and starts three separate prefabs.
std::shared_ptr<RoomMusicModel> SampleMusic() {
  Config::RoomMusicConfig config;
  config.videoPathTemplate = "https://music.example/room/{roomId}";
  config.maxVideosInQueuePerUser = 2;
  config.maxVideosPerDay = 10;
  config.maxVideosInQueue = 20;
  config.remainingVideosTodayCount = 8;
  config.isMusicEnabled = true;
  config.categories = {{1, "Pop"}, {2, "Rock"}, {3, "Dance"}};
  // Both callbacks return constants, so the model gets the same answers on each run and the
  // picture does not depend on the clock or on a signed-in player.
  auto model = std::make_shared<RoomMusicModel>(config, [] { return int64_t{7}; }, [] { return uint64_t{1}; });
  const char* titles[] = {"Sunny day", "Night drive", "Dance floor <b>remix</b>", "Sea breeze", "Golden hour"};
  for (int i = 0; i < 5; ++i) {
    auto video = std::make_shared<Config::RoomMusicVideoInfoShort>();
    video->videoId = "pop" + std::to_string(i);
    video->title = titles[i];
    // Id 1 is one of the categories in the config above, which the lookup relies on. Categories 2
    // and 3 are left without videos.
    model->GetCategoryById(1)->videos.Add(video);
  }
  const char* names[] = {"Mia", "Leo", "Zoe"};
  for (int i = 0; i < 3; ++i) {
    auto entry = std::make_shared<Config::RoomMusicVideoQueueInfo>();
    entry->videoId = "q" + std::to_string(i);
    // Titles are taken from the end of the list: q0 gets "Golden hour", q1 "Sea breeze" and q2 the
    // dance title with its tags, so the queue also shows how markup in a title is drawn.
    entry->title = titles[4 - i];
    // Creation times rise 0, 1, 2 with the order of insertion, so sorting by time and keeping the
    // order of adding give the same queue.
    entry->createTime = i;
    entry->user = std::make_shared<ShortProfile>();
    entry->user->userId = 10 + i;
    entry->user->firstName = names[i];
    model->AddVideoInQueue(entry);
  }
  return model;
}

RoomMusicPanel* StagePanel(const std::vector<engine::SceneObject*>& made) {
  engine::SceneObject* root = made[0];
  // The sheet covers the stage as it covers the room.
  if (root->parent() && root->parent()->parent()) root->SetParent(root->parent()->parent());
  // Stretching comes after the move, so it is the new parent that gets filled and not the one the
  // prefab was created under.
  if (auto* rect = engine::RectTransform::Of(root)) rect->FillParent();
  return root->FindComponent<RoomMusicPanel>();
}

void OpenPanel(RoomMusicPanel* panel, const std::shared_ptr<RoomMusicModel>& model, RoomMusicTabType tab,
               RoomMusicPanel::SearchHandler search = nullptr) {
  // Apart from the search handler the callbacks do nothing, so presses in the gallery have no
  // effect outside the panel. The handler is null unless the caller gives one, and it is moved on
  // into the panel.
  panel->ShowPanel(
      model, [](const std::string&, bool) {}, [] {}, [](int) {}, [](int) {}, std::move(search), tab);
  // The count is handed over separately, once the panel is shown, and is read from the model's own
  // queue so that the two agree.
  panel->OnQueueCountChanged(model->queue.Count());
}

WidgetSample Selection() {
  return {"Room music, Selection", {"Widgets/hdpi/RoomMusicPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            // Static, so the model is still alive while the panel is drawn after this lambda has
            // returned. A second run puts a fresh model in its place.
            static std::shared_ptr<RoomMusicModel> model;
            model = SampleMusic();
            RoomMusicPanel* panel = StagePanel(made);
            OpenPanel(panel, model, RoomMusicTabType::Selection);
            engine::Engine::Step(40);
            // The press waits for the 40 opening steps, and the five steps after it let its effect
            // reach the picture.
            panel->PressSelectionElement(1);
            engine::Engine::Step(5);
          }};
}

WidgetSample SearchNotFound() {
  return {"Room music, nothing found", {"Widgets/hdpi/RoomMusicPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            static std::shared_ptr<RoomMusicModel> model;
            model = SampleMusic();
            RoomMusicPanel* panel = StagePanel(made);
            // Holds the callback of the latest search until the sample answers it. Being static it
            // needs no capture in the handler below, and it stays valid if the panel searches
            // again after this lambda has ended.
            static RoomMusicPanel::SearchResult pending;
            OpenPanel(panel, model, RoomMusicTabType::Selection,
                      [](const std::string&, RoomMusicPanel::SearchResult result) { pending = std::move(result); });
            engine::Engine::Step(40);
            panel->searchWidget()->inputField()->SetText("zzz");
            // Typing does not hand the sample a callback by itself: the panel has to call the
            // search handler during these steps, and the test of pending below covers the case
            // where it has not.
            engine::Engine::Step(130);
            std::vector<Config::RoomMusicVideoInfoShort> none;
            // The answer is a pointer to an empty list, not a null pointer, so the panel is told
            // that the search ran and found nothing. The list is a local of this lambda.
            if (pending) pending(false, &none);
            engine::Engine::Step(5);
          }};
}

WidgetSample Queue() {
  return {"Room music, Queue", {"Widgets/hdpi/RoomMusicPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            static std::shared_ptr<RoomMusicModel> model;
            model = SampleMusic();
            RoomMusicPanel* panel = StagePanel(made);
            OpenPanel(panel, model, RoomMusicTabType::Queue);
            engine::Engine::Step(40);
            // Sent once the panel has had its opening steps. The text is fixed and is not worked
            // out from the model's queue.
            panel->ShowNotification("Your video added. Your queue number is 3");
            engine::Engine::Step(40);
          }};
}

WidgetSample Widget() {
  return {"Room music widget and hint",
          {"Widgets/hdpi/RoomMusicWidget", "Widgets/hdpi/RoomMusicButtonHint", "Widgets/hdpi/RoomMusicNotificationShower"},
          [](const std::vector<engine::SceneObject*>& made) {
            // The indexes follow the order of the prefab list above: widget, hint, notice. Each is
            // tested on its own, so one missing component does not keep the others from showing.
            if (auto* widget = made[0]->FindComponent<RoomMusicWidget>()) widget->Initialize([] {});
            if (auto* hint = made[1]->FindComponent<RoomMusicButtonHint>()) hint->Show();
            if (auto* notice = made[2]->FindComponent<RoomMusicNotificationShower>()) notice->ShowNotification("Your video is playing");
            engine::Engine::Step(40);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("RoomMusicSelection", Selection())
VORL_WIDGET_SAMPLE("RoomMusicNotFound", SearchNotFound())
VORL_WIDGET_SAMPLE("RoomMusicQueue", Queue())
VORL_WIDGET_SAMPLE("RoomMusicWidget", Widget())

}  // namespace Vorl::UI::GallerySamples
