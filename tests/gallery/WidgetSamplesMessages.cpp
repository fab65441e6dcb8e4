// Gallery sample of the sticker and emoji picker of a conversation: the recent row with its emoji,
// the emoji section and two packs, one owned and one still to be won.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "room/extras/MessageStickersController.h"
#include "social/messages/MessageStickersPanel.h"
#include "social/messages/PushDisabledView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

const char* kPickerStickers = R"({
  "packUrl": "", "baseUrl": "", "previewUrl": "",
  "recentStickers": [1, 2],
  "packs": [{"id": 1, "name": "Cats"}, {"id": 2, "name": "Dogs", "minLeagueLevel": 3}],
  "stickers": [{"id": 1, "packId": 1, "isAvailable": true}, {"id": 2, "packId": 1, "isAvailable": true},
               {"id": 3, "packId": 1, "isAvailable": true}, {"id": 11, "packId": 2}, {"id": 12, "packId": 2}],
  "emoji": {"enabled": true, "recentEmoji": ["😀", "❤️", "🔥"],
            "emojis": ["😀", "😂", "😍", "😎", "😭", "👍", "🙏", "🔥", "🎉", "❤️", "🍾", "🌹"], "recentMin": 3, "recentMax": 27}
})";

MessageStickersController& PickerCatalogue() {
  // Kept to the end of the process: its push listener is dropped with the dispatcher's tables.
  static auto* kept = new MessageStickersController();
  MessageStickersController& catalogue = *kept;
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"sticker", true, {kPickerStickers}}});
  catalogue.Initialize();
  return catalogue;
}

WidgetSample PickerSample() {
  return {"Conversation: the sticker and emoji picker", {"Widgets/hdpi/Messages/MessageStickersPanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<MessageStickersPanel>();
            if (!panel) return;
            static std::shared_ptr<char> alive = std::make_shared<char>();
            panel->SetupDependencies(&PickerCatalogue(), nullptr, alive);
            panel->Show();
            panel->Initialize([](int32_t) {}, [] {}, true, [](const std::string&) {});
          }};
}

WidgetSample PushBannerSample() {
  return {"Conversations: the banner asking to allow push notifications", {"Widgets/hdpi/Messages/PushDisabledView"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* banner = made[0]->FindComponent<PushDisabledView>()) banner->SetShown(true);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("MessageStickersPanel", PickerSample())
VORL_WIDGET_SAMPLE("PushDisabledView", PushBannerSample())

}  // namespace Vorl::UI::GallerySamples
