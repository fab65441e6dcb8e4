// Gallery samples of the speakers room's panels: the spectator's read-only view of a room with its
// hashtags, and the player list of the room with a seated player, the viewer and a listener.
#include <memory>

#include "data/config/ModulesConfig.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "net/records/Profile.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// The line break inside this raw string falls between two array elements, where JSON allows white
// space; inside a title it would break the parsing. The third title has tags in it to show how
// markup is drawn.
constexpr const char* kVoicePanelsSpeakersModule = R"({"hashTags":[{"id":1,"title":"Music","colorActive":"ff3d77","colorInactive":"4a2370"},
  {"id":2,"title":"Talk","colorActive":"27c97a","colorInactive":"4a2370"},{"id":3,"title":"<b>Games</b>","colorActive":"ffc940","colorInactive":"4a2370"}]})";

// Each call makes a fresh profile, so no two players share one. The id and name go into the
// profile, the slot and points onto the player itself.
Config::SpeakerPlayer VoicePanelsPlayer(uint64_t id, const std::string& name, int32_t slot, int32_t points) {
  Config::SpeakerPlayer player;
  player.profile = std::make_shared<Profile>();
  player.profile->userId = id;
  player.profile->firstName = name;
  player.voiceSlot = slot;
  player.voicePoint = points;
  return player;
}

WidgetSample VoiceRoomSpectatorBlock() {
  return {"Speakers room: about the room", {"Widgets/hdpi/VoiceRooms/SpeakersSpectatorBlock"},
          [](const std::vector<engine::SceneObject*>& made) {
            // The module has to be loaded before GetRoomHashTags runs below: the room holds only
            // tag ids, while the titles and colours are in the module's JSON.
            Config::ModulesConfig::instance().Setup();
            Config::ModulesConfig::instance().UpdateModules({{"speakers_room", true, {kVoicePanelsSpeakersModule}}});
            Config::SpeakersRoom room;
            room.roomId = 12;
            room.title = "Evening <b>talks</b>";
            room.description = "Songs, stories and a quiz at nine";
            // Tags 3 and 1 exist in the module, in the opposite order there, and 99 does not, so
            // the lookup meets an unknown id between two known ones.
            room.hashTags = {3, 99, 1};
            if (auto* block = made[0]->FindComponent<SpectatorBlockView>()) block->Initialize(room, SpectatorBlockView::GetRoomHashTags(room));
            engine::Engine::Step(2);
          }};
}

WidgetSample VoiceRoomPlayerList() {
  return {"Speakers room: players", {"Widgets/hdpi/VoiceRooms/SpeakersPlayerListPanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<SpeakersMenuPlayerListPanel>();
            if (!panel) return;
            // The viewer's id 42 must match the "Me" entry passed to Show.
            panel->Initialize(true, 42, nullptr, nullptr);
            // Nora and the viewer both have slot 0, so slots may repeat, and the points 12, 3 and
            // 40 are deliberately unsorted input.
            panel->Show({VoicePanelsPlayer(7, "Nora", 0, 12), VoicePanelsPlayer(42, "Me", 0, 3), VoicePanelsPlayer(9, "Max <i>the loud</i>", 2, 40)},
                        SpeakerUserListType::RoomPlayers, std::nullopt);
            // Reached only when the panel was found, after the list is filled; the spectator
            // sample steps the engine either way.
            engine::Engine::Step(3);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("VoiceRoomSpectatorBlock", VoiceRoomSpectatorBlock())
VORL_WIDGET_SAMPLE("VoiceRoomPlayerList", VoiceRoomPlayerList())

}  // namespace Vorl::UI::GallerySamples
