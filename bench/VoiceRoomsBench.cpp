// The voice rooms' goals. A frame's 50 room pushes (entries, exits, points, slot moves and a chat
// line) on a room of 1,000 listeners, each answered by the room's state as the controller's
// handlers answer it, under 2 ms of main-thread time (BM_VoiceRoomPushes50), beside the same
// pushes only read (BM_VoiceRoomPushes50Bare). A page of 20 rooms appended to a lobby list of
// 1,000 with the frame that shows it, under 2 ms (BM_VoiceLobbyAppend20), beside the frame alone
// (BM_VoiceLobbyAppend20Bare).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/Profile.h"
#include "net/records/VoiceRoomRecords.h"
#include "UiBenchSupport.h"

namespace {

namespace VoiceBench = Vorl;

// Also the number of rooms in the lobby benchmark, so changing it resizes both tests.
constexpr int kVoiceBenchListeners = 1000;
// Five kinds of push share this number, giving 50 / 5 = 10 rounds. Keep it a multiple of five: 52
// would still make 10 rounds, and so 50 pushes.
constexpr int kVoiceBenchPushes = 50;

// Points and names are derived from the id and repeat, while the ids stay distinct: user 10,499
// has 499 points and user 10,500 has 0.
VoiceBench::Config::SpeakerPlayer VoiceBenchPlayer(uint64_t userId, int slot) {
  VoiceBench::Config::SpeakerPlayer player;
  player.voiceSlot = slot;
  player.voicePoint = static_cast<int32_t>(userId % 500);
  player.profile = std::make_shared<VoiceBench::Profile>();
  player.profile->userId = userId;
  player.profile->firstName = "Listener " + std::to_string(userId % 97);
  return player;
}

std::shared_ptr<VoiceBench::Config::SpeakersRoom> VoiceBenchRoom() {
  auto room = std::make_shared<VoiceBench::Config::SpeakersRoom>();
  room->roomId = 1;
  room->title = "Evening talks";
  for (int slot = 1; slot <= 8; ++slot) room->slots.push_back({slot, false, false});
  // Ids run from 10,000 to 10,999. The first seven players take slots 2 to 8 (10,000 gets 2,
  // 10,006 gets 8), slot 1 stays without a player, and the others carry slot 0.
  for (int i = 0; i < kVoiceBenchListeners; ++i) room->players.push_back(VoiceBenchPlayer(static_cast<uint64_t>(10'000 + i), i < 7 ? i + 2 : 0));
  return room;
}

// With `handle` the room state answers the pushes; without it the loop only adds up ids, which
// gives the cost to compare against.
void VoiceBenchRoomPushes(benchmark::State& state, bool handle) {
  VoiceBench::VoiceRooms::SpeakersRoomState roomState(nullptr);
  // This id is outside both the listeners' range and the entering players' range, so none of the
  // pushes concerns the own user.
  roomState.ownUserId = [] { return uint64_t{4242}; };
  roomState.voiceAllowed = [] { return false; };
  // The pushes of one frame: 10 of each kind, on listeners all over the list.
  std::vector<VoiceBench::Config::SpeakerPlayer> entering;
  std::vector<VoiceBench::ChatMessageData> lines;
  for (int i = 0; i < kVoiceBenchPushes / 5; ++i) {
    // Ids from 90,000 up cannot match a listener already in the room, so each entry brings a new
    // player.
    entering.push_back(VoiceBenchPlayer(static_cast<uint64_t>(90'000 + i), 0));
    VoiceBench::ChatMessageData line;
    line.json.text = R"({"id":"l)" + std::to_string(i) + R"(","type":"ChatMessage","message":"hello","user":{"userId":10001,"firstName":"Ann"}})";
    lines.push_back(line);
  }
  for (auto _ : state) {
    state.PauseTiming();
    // The pushes change the room, so each iteration starts from a newly built one. Otherwise the
    // next round of exits would name listeners who had already left. Building 1,000 players is
    // kept out of the timing.
    roomState.SetRoomData(VoiceBenchRoom());
    state.ResumeTiming();
    uint64_t sum = 0;
    for (int i = 0; i < kVoiceBenchPushes / 5; ++i) {
      // Steps of 97 spread the targets over the list: 10,000, then 10,097, up to 10,873 for i = 9.
      const uint64_t listener = static_cast<uint64_t>(10'000 + (i * 97) % kVoiceBenchListeners);
      if (!handle) {
        sum += entering[static_cast<size_t>(i)].profile->userId + listener;
        continue;
      }
      roomState.OnUserEnter(entering[static_cast<size_t>(i)]);
      roomState.OnPointUpdate(listener, 700 + i);
      // Slots go 2 to 8 and then start again at 2 for i = 7. At i = 0 the target is 10,000, who
      // has held slot 2 from the start.
      roomState.OnSlotUse(listener, 2 + i % 7);
      // A different stride picks who leaves: 10,500 first, 10,631 next, and 10,024 at i = 4, where
      // the index wraps. The two sequences meet once: 10,679 gets points and a slot at i = 7 and
      // leaves at i = 9.
      roomState.OnOtherUserExit(static_cast<uint64_t>(10'000 + (i * 131 + 500) % kVoiceBenchListeners), 0);
      roomState.OnChatMessageReceived(lines[static_cast<size_t>(i)]);
    }
    // Gives the bare loop's sum a use, so the compiler cannot drop the loop.
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(roomState.activeRoom()->players.size());
  }
}

void BM_VoiceRoomPushes50(benchmark::State& state) { VoiceBenchRoomPushes(state, true); }
void BM_VoiceRoomPushes50Bare(benchmark::State& state) { VoiceBenchRoomPushes(state, false); }
// A fixed count adds "/iterations:2000" to the benchmark's name, and main looks the figures up
// under that full name. Change both together.
BENCHMARK(BM_VoiceRoomPushes50)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_VoiceRoomPushes50Bare)->Unit(benchmark::kMillisecond)->Iterations(2000);

std::vector<VoiceBench::Config::SpeakersRoomShort> VoiceBenchRooms(int count, int from) {
  std::vector<VoiceBench::Config::SpeakersRoomShort> rooms;
  rooms.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    VoiceBench::Config::SpeakersRoomShort room;
    room.roomId = from + i;
    room.title = "Room " + std::to_string(from + i);
    room.userCount = (from + i) % 300;
    rooms.push_back(room);
  }
  return rooms;
}

void VoiceBenchLobbyAppend(benchmark::State& state, bool append) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Scenes/hdpi/VoiceGameLobbyScreen", engine::Ui::canvas());
  auto* grid = root->FindChild("_hotGridAdapter", true)->FindComponent<VoiceBench::VoiceGameRoomGridAdapter>();
  grid->Initialize(nullptr, nullptr);
  // The page's ids, 1001 to 1020, continue the thousand's 1 to 1000, so no room appears twice.
  const auto page = VoiceBenchRooms(20, kVoiceBenchListeners + 1);
  const auto thousand = VoiceBenchRooms(kVoiceBenchListeners, 1);
  engine::Engine::Step(2);
  for (auto _ : state) {
    state.PauseTiming();
    // Puts the list back to a thousand rooms and lets a frame settle it untimed, so that pages do
    // not pile up and each append meets the same list.
    grid->SetRooms(thousand);
    engine::Engine::Step(1);
    state.ResumeTiming();
    if (append) grid->AppendRooms(page);
    // Timed in both variants, so the difference between them is the append and what it adds to the
    // frame.
    engine::Engine::Step(1);
  }
  state.counters["rooms"] = static_cast<double>(grid->count());
  engine::Engine::ResetForTests();
}

void BM_VoiceLobbyAppend20(benchmark::State& state) { VoiceBenchLobbyAppend(state, true); }
void BM_VoiceLobbyAppend20Bare(benchmark::State& state) { VoiceBenchLobbyAppend(state, false); }
BENCHMARK(BM_VoiceLobbyAppend20)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_VoiceLobbyAppend20Bare)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("50 room pushes on a room of 1,000 listeners", r.CpuMs("BM_VoiceRoomPushes50/iterations:2000"), "ms", true, 2.0,
                     {"the pushes only read", r.CpuMs("BM_VoiceRoomPushes50Bare/iterations:2000")});
    benchgoals::Line("a page of 20 rooms appended to 1,000 in the lobby, with a frame", r.CpuMs("BM_VoiceLobbyAppend20/iterations:200"), "ms", true, 2.0,
                     {"the frame alone", r.CpuMs("BM_VoiceLobbyAppend20Bare/iterations:200")});
  });
}
