#pragma once
// A room screen's table in its prefab over a room state of twelve seats (seat 7 free, the local
// player on seat 4), on a device clock the test sets, for the table's view tests.

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "net/backend/RoomStatus.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "room/game/RoomState.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomScreenView.h"
#include "support/TestSupport.h"

namespace vorltest {

inline uint64_t gRoomTableClock = 1000;
inline uint64_t RoomTableClock() { return gRoomTableClock; }

class RoomTableTest : public EngineTest {
 protected:
  static constexpr uint64_t kOwn = 4242;
  static constexpr uint64_t kSpinner = 9001;

  // The table's seats: odd seats are of `oddGender`, the others of the other one.
  void BuildTable(int timeoutSpinning, Vorl::Gender oddGender) {
    using namespace Vorl;
    previousClock = RoundState::deviceSeconds;
    RoundState::deviceSeconds = &RoomTableClock;
    gRoomTableClock = 1000;
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    stats->profile().userId = kOwn;
    stats->profile().firstName = "Own";
    const Gender evenGender = oddGender == Gender::Male ? Gender::Female : Gender::Male;
    stats->profile().gender = evenGender;
    room = engine::SceneObject::Create("RoomState")->MakeComponent<RoomState>();
    room->SetupDependencies(stats, nullptr);
    for (uint64_t i = 0; i < 12; ++i) {
      auto p = std::make_shared<Profile>();
      p->userId = i == 4 ? kOwn : 9000 + i;
      p->firstName = i == 4 ? "Own" : "Bot " + std::to_string(i);
      p->gender = i % 2 ? oddGender : evenGender;
      profiles.push_back(i == 7 ? nullptr : p);
    }
    RoomStartState::GameSettings settings;
    settings.timeoutChance = 10;
    settings.timeoutSpinning = timeoutSpinning;
    settings.timeoutAnswer = 8;
    settings.timeoutAfterAnswer = 3;
    snapshot = RoomState::LocalSnapshot(settings, profiles);
    snapshot->roomId = 5;
    room->InitializeRoom(snapshot, true, false);
    root = engine::Prefabs::Instantiate("Scenes/hdpi/RoomScreen", engine::Ui::canvas());
    ASSERT_TRUE(root);
    view = root->FindComponent<Vorl::Room::RoomScreenView>();
    ASSERT_TRUE(view);
    // As the screen manager loads a screen: the declared parts, then the view's own.
    const engine::TemplateParts parts(root);
    view->BindDeclaredParts(parts);
    view->BindTemplateParts(parts);
    view->OnInitialized();
    view->Show();
    room->AddTransportEventsDelegate(view);
    room->AddRoomLoopEventsDelegate(view->centralZone());
  }
  void TearDown() override {
    if (room && view) {
      room->RemoveTransportEventsDelegate(view);
      room->RemoveRoomLoopEventsDelegate(view->centralZone());
    }
    if (previousClock) Vorl::RoundState::deviceSeconds = previousClock;
    EngineTest::TearDown();
  }

  uint64_t (*previousClock)() = nullptr;
  Vorl::PlayerStats* stats = nullptr;
  Vorl::RoomState* room = nullptr;
  std::vector<std::shared_ptr<Vorl::Profile>> profiles;
  std::shared_ptr<Vorl::RoomStartState> snapshot;
  engine::SceneObject* root = nullptr;
  Vorl::Room::RoomScreenView* view = nullptr;
};

}  // namespace vorltest
