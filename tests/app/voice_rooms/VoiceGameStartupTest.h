#pragma once
// The running app against the sandbox with the voice game on: the lobby's, the speakers rooms'
// and the voice game's routes over their default worlds, the "voice_game" module switched on with
// the world's record. A test edits the options snapshot further through EditOptions and sends it
// again with ApplyOptions.

#include <ctime>
#include <string>

#include "app/startup/StartupTestSupport.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "sandbox/VoiceGameRoutes.h"

namespace startup_test {

class VoiceGameStartupTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    sandbox::InstallLobbyRoutes(server);
    speakers = sandbox::SpeakersRoomWorld::Default();
    speakers.ownUserId = world.player.userId;
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    voice = sandbox::VoiceGameWorld::Default();
    sandbox::InstallVoiceGameRoutes(server, socket, voice, speakers);
    ApplyOptions();
  }
  // A test's own changes to the snapshot, after the voice game is switched on.
  virtual void EditOptions(nlohmann::ordered_json& options) {}
  void ApplyOptions() {
    auto options = sandbox::MakeOptionsSnapshot(world.options);
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "voice_game") {
        module["enabled"] = true;
        module["parameters"] = nlohmann::ordered_json::parse(voice.ModuleJson(static_cast<uint64_t>(std::time(nullptr))).dump());
      }
    EditOptions(options);
    sandbox::SetOptionsSnapshot(server, options);
  }
  sandbox::SpeakersRoomWorld speakers;
  sandbox::VoiceGameWorld voice;
};

}  // namespace startup_test
