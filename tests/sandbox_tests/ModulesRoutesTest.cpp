#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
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

}  // namespace
