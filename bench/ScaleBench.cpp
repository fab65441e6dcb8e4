// A full table played for 30 simulated minutes on the stepped clock, at a busy room's rate: a
// table push every half second (rounds, spins, answers, seats coming and going), a chat line
// every two seconds, a gift of ten pieces flying every ten seconds and a toast every thirty. The
// room screen shows twelve seats with photos from the sandbox's content server; frames are
// stepped (1/60 s each), not drawn. Reported: the resident memory each simulated minute, its
// growth from the end of the first minute to the end (goal: flat, under 5%), and the longest
// frame's main-thread time.
//   build/bench/ScaleBench [--minutes=N]
// A brief run (--benchmark_min_time under half a second, as bench/run --brief gives) plays three
// minutes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "BenchGoals.h"
#include "FlightsBenchSupport.h"
#include "RoomTableBenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "sandbox/Sandbox.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace {

using namespace Vorl::Widgets;

constexpr int kFramesASecond = 60;

std::string ChatPush(int n) {
  const uint64_t from = 2 + static_cast<uint64_t>(n % 11);
  return roombench::Frame("chat.new", {{"chatMessage", {{"type", "ChatMessage"}, {"text", "line number " + std::to_string(n)},
                                                        {"user", {{"userId", from}, {"firstName", "Player " + std::to_string(from)}}}}},
                                       {"roomId", roombench::kRoomId}});
}

int Play(int minutes) {
  sandbox::Sandbox server;
  if (!server.Start()) {
    std::printf("goal: table for %d simulated minutes: not measured (the sandbox did not start)\n", minutes);
    return 1;
  }
  roombench::TableOptions options;
  options.photosFrom = server.baseUrl();
  roombench::Table table(options);
  if (!table.view) {
    std::printf("goal: table for %d simulated minutes: not measured (the room screen did not load)\n", minutes);
    return 1;
  }
  auto* ui = engine::SceneObject::Create("UI");
  ui->MakeComponent<Vorl::UI::UIManager>();
  auto* facade = ui->MakeComponent<Vorl::UI::VorlUI>();
  auto* host = engine::SceneObject::Create("Flying", engine::Ui::canvas());
  host->MakeComponent<engine::RectTransform>()->FillParent();
  auto* mover = host->MakeComponent<FlyingItemsAnimator>();
  mover->animationTypesParameters = {flightsbench::Gift()};
  const std::string rose = server.baseUrl() + "content/image/rose.png?w=40&h=40";
  std::mt19937 random(5);
  std::uniform_real_distribution<float> x(0, 540);

  std::vector<double> residentByMinute;
  double longestMs = 0;
  int chat = 0;
  const int frames = minutes * 60 * kFramesASecond;
  for (int frame = 0; frame < frames; ++frame) {
    const auto t0 = std::chrono::steady_clock::now();
    if (frame % (kFramesASecond / 2) == 0) table.PushNext();
    if (frame % (2 * kFramesASecond) == 0) table.dispatch.OnSocketsRecieved(ChatPush(chat++));
    if (frame % (10 * kFramesASecond) == 0)
      for (int piece = 0; piece < 10; ++piece)
        mover->AnimateWithParticles(rose, nullptr, GiftAnimationType::RegularGift, "regular", engine::Vector2{x(random), 50},
                                    engine::Vector2{x(random), 900}, nullptr, nullptr);
    if (frame % (30 * kFramesASecond) == 0) facade->ShowToastDialog("Toast number " + std::to_string(frame));
    engine::Engine::ProcessEvents(0);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // The first second loads the pictures and makes the first views of each kind.
    if (frame >= kFramesASecond) longestMs = std::max(longestMs, ms);
    if ((frame + 1) % (60 * kFramesASecond) == 0) {
      residentByMinute.push_back(benchgoals::ResidentMb());
      std::printf("minute %zu: resident %.1f MB, longest frame so far %.3f ms\n", residentByMinute.size(), residentByMinute.back(),
                  longestMs);
      std::fflush(stdout);
    }
  }
  const double first = residentByMinute.front(), last = residentByMinute.back();
  const std::string what = "table for " + std::to_string(minutes) + " simulated minutes";
  benchgoals::Line(what + ", resident memory growth after the first minute", 100 * (last - first) / first, "%", true, 5, {},
                   benchgoals::Number(first) + " MB at the first minute, " + benchgoals::Number(last) + " MB at the end");
  benchgoals::Line(what + ", longest frame (main thread, not drawn)", longestMs, "ms", true, 16.7);
  engine::SceneObject::Destroy(ui);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int minutes = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--minutes=", 0) == 0) minutes = std::max(1, std::atoi(arg.c_str() + 10));
    if (arg.rfind("--benchmark_min_time=", 0) == 0 && std::atof(arg.c_str() + 21) < 0.5) minutes = 3;
  }
  engine::Application app(argc, argv);
  // What the app's views reach below the features (remote pictures, template instances), as the app installs it.
  Vorl::AppServices::Install();
  engine::Time::UseManualClock(true);
  return Play(minutes);
}
