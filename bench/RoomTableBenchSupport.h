#pragma once
// The table the room benchmarks play at: the room state and its controller, and with the screen
// the room screen's prefab, its view the room's listener as the screen's model makes it at show,
// twelve players seated and a round under way. Optionally the seats' photos come from a content
// server (the sandbox's) and the chat holds lines that arrived before the measured frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RoomBenchSupport.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "room/chat/RoomChatView.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomScreenView.h"

namespace roombench {

constexpr int kRoomId = 7;
constexpr uint64_t kOwn = 1;

struct TableOptions {
  bool withScreen = true;
  // "http://host:port/": the seats' photos are that server's content pictures.
  std::string photosFrom;
  int chatLines = 0;
  // The rounds' pushes carry the pair's answers too.
  bool withVorles = false;
};

struct Table {
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  std::unique_ptr<Vorl::RoomController> controller;
  Vorl::Network::BackendEventDispatch dispatch;
  engine::SceneObject* screen = nullptr;
  Vorl::Room::RoomScreenView* view = nullptr;
  std::vector<std::string> pushes;
  size_t next = 0;

  explicit Table(const TableOptions& options) : pushes(PushStream(kRoomId, options.withVorles)) {
    engine::Engine::ResetForTests();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Vorl::Network::VisitPushEvents(v); });
    auto* boot = engine::SceneObject::Create("Boot");
    stats = boot->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = kOwn;
    stats->profile().firstName = "You";
    room = boot->MakeComponent<Vorl::RoomState>();
    room->SetupDependencies(stats, nullptr);
    room->verboseLogging = false;
    controller = std::make_unique<Vorl::RoomController>();
    Vorl::RoomControllerDependencies deps;
    deps.roomState = room;
    deps.playerStats = stats;
    controller->SetupDependencies(std::move(deps));
    if (options.withScreen) {
      screen = engine::Prefabs::Instantiate("Scenes/hdpi/RoomScreen", engine::Ui::canvas());
      view = screen ? screen->FindComponent<Vorl::Room::RoomScreenView>() : nullptr;
      if (view) {
        view->BindTemplateParts(engine::TemplateParts(screen));
        view->OnInitialized();
        view->Show();
        room->AddTransportEventsDelegate(view);
        room->AddRoomUserEventsDelegate(view);
        room->AddKickEventsDelegate(view);
        room->AddRoomLoopEventsDelegate(view->centralZone());
      }
    }
    auto snapshot = std::make_shared<Vorl::RoomStartState>();
    snapshot->roomId = kRoomId;
    snapshot->gameSettings = std::make_shared<Vorl::RoomStartState::GameSettings>(Vorl::RoomState::LocalSettings());
    for (uint64_t u = 1; u <= 12; ++u) {
      auto p = std::make_shared<Vorl::Profile>();
      p->userId = u;
      p->firstName = "Player " + std::to_string(u);
      if (!options.photosFrom.empty()) {
        p->photo = std::make_shared<Vorl::UserPhoto>();
        const std::string url = options.photosFrom + "content/image/photo" + std::to_string(u) + ".jpg?w=200&h=200";
        p->photo->x100 = p->photo->x200 = p->photo->x300 = p->photo->x400 = p->photo->original = url;
      }
      snapshot->players.push_back(p);
    }
    room->InitializeRoom(snapshot, false, false);
    if (view && view->chatView()) {
      for (int i = 0; i < options.chatLines; ++i) {
        auto line = std::make_shared<Vorl::Chat::ChatMessageData>();
        line->id = "l" + std::to_string(i);
        line->user = std::make_shared<Vorl::Profile>();
        line->user->userId = 2 + static_cast<uint64_t>(i % 11);
        line->user->firstName = "Player " + std::to_string(line->user->userId);
        line->text = i % 11 == 0 ? "You, look at this one " + std::to_string(i) : "message number " + std::to_string(i);
        view->chatView()->OnNewChatMessage(line);
      }
    }
    // Mid-round before the measured frames begin, the photos (if any) loaded and shown.
    for (int i = 0; i < 3; ++i) PushNext();
    engine::Engine::Step(30);
    if (!options.photosFrom.empty())
      engine::Engine::StepUntil([] { return engine::ThreadPool::PendingCount() == 0; }, 600, engine::Engine::kFrameTime, 5);
    engine::Engine::Step(10);
  }
  void PushNext() {
    dispatch.OnSocketsRecieved(pushes[next]);
    next = (next + 1) % pushes.size();
  }
  ~Table() {
    if (view) {
      room->RemoveTransportEventsDelegate(view);
      room->RemoveRoomUserEventsDelegate(view);
      room->RemoveKickEventsDelegate(view);
      room->RemoveRoomLoopEventsDelegate(view->centralZone());
    }
    controller.reset();
    engine::Scene::Clear();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::Engine::ResetForTests();
  }
};

}  // namespace roombench
