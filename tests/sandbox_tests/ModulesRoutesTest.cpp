#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SeasonRoutes.h"
#include "sandbox/SessionSocket.h"
#include "sandbox_tests/SandboxFetchTest.h"

namespace {

class ModulesRoutesTest : public vorltest::SandboxFetchTest {};

// A module the client fetches again after "module.update" is the feature's world as it stands, also
// where the options are set after the feature's routes (as the run command's sandbox does): a
// finished win-streak tour reaches the client.
TEST_F(ModulesRoutesTest, AModuleFetchedAgainIsTheFeaturesWorldAsItStands) {
  sandbox::SessionSocket socket;
  auto season = sandbox::SeasonWorld::Generate(4242, server.baseUrl());
  sandbox::InstallSeasonRoutes(server, socket, season);
  sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot());
  season->winStreak["previousTour"] = {{"status", 4}, {"playersCount", 5}};
  auto request = engine::WebRequest::Post(server.baseUrl() + "api/modules", R"({"types":["win_streak"]})", "application/json");
  request->SendWebRequest();
  engine::Engine::StepUntil([&] { return request->isDone(); }, 3000, engine::Engine::kFrameTime, 5);
  ASSERT_EQ(request->result(), engine::WebRequest::Result::Success);
  const auto modules = nlohmann::json::parse(request->text())["response"]["modules"];
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(modules[0]["parameters"]["previousTour"].value("status", 0), 4);
}

// The season's routes installed after the event's (as the run command's sandbox does) answer the
// event's module from the event's world, beside their own: the event as it stands, not the options'.
TEST_F(ModulesRoutesTest, TheSeasonsRoutesLeaveTheEventsModuleToTheEventsWorld) {
  sandbox::SessionSocket socket;
  auto event = sandbox::EventContestWorld::Make(sandbox::EventContestWorld::Kind::Helix, 1'700'000'000 + 3600);
  event.module["sandboxMark"] = "the event's own";
  sandbox::InstallEventContestRoutes(server, socket, event);
  auto season = sandbox::SeasonWorld::Generate(4242, server.baseUrl());
  sandbox::InstallSeasonRoutes(server, socket, season);
  auto request = engine::WebRequest::Post(server.baseUrl() + "api/modules", R"({"types":["event_contest","win_streak"]})", "application/json");
  request->SendWebRequest();
  engine::Engine::StepUntil([&] { return request->isDone(); }, 3000, engine::Engine::kFrameTime, 5);
  ASSERT_EQ(request->result(), engine::WebRequest::Result::Success);
  const auto modules = nlohmann::json::parse(request->text())["response"]["modules"];
  ASSERT_EQ(modules.size(), 2u);
  EXPECT_EQ(modules[0].value("type", ""), "event_contest");
  EXPECT_EQ(modules[0]["parameters"].value("sandboxMark", ""), "the event's own");
  EXPECT_EQ(modules[1].value("type", ""), "win_streak");
}

}  // namespace
