#pragma once
// A backend client wired to the sandbox on 127.0.0.1, and a few records to send through it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/HangStatistics.h"
#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "support/TestSupport.h"

namespace backend_test {

using namespace Vorl::Network;

enum class Kind { First = 0, Second = 1 };
VORL_ENUM_NAMES(Kind, First, Second)

class ThingGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/test/get", Get, None)
  int a = 1;
  bool flag = true;
  std::vector<int> list{1, 2};
  std::string text = "x";
  float ratio = 1.5f;
  Kind kind = Kind::Second;
};
VORL_RECORD_DERIVED(ThingGetRequest, ServerRequestBase, VORL_FIELD(a), VORL_FIELD(flag), VORL_FIELD(list), VORL_FIELD(text),
                    VORL_FIELD(ratio), VORL_FIELD(kind))

class ThingPostRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/test/post", Post, None)
  int x = 7;
  bool off = false;
  std::string accessToken = "secret-token-1";
  std::string password = "secret-password-1";
};
VORL_RECORD_DERIVED(ThingPostRequest, ServerRequestBase, VORL_FIELD(x), VORL_FIELD(off), VORL_FIELD(accessToken),
                    VORL_FIELD(password))

class HiddenPostRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/test/hidden", Post, Both)
  int x = 7;
};
VORL_RECORD_DERIVED(HiddenPostRequest, ServerRequestBase, VORL_FIELD(x))

class UploadRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/test/upload", Post, None)
  std::string text = "caption & more";
  FileVorl image;
  FileVorl voice;
  int seconds = 3;
};
VORL_RECORD_DERIVED(UploadRequest, ServerRequestBase, VORL_FIELD(text),
                    VORL_FIELD_FLAGS(image, "image", Vorl::Records::kBinaryData),
                    VORL_FIELD_FLAGS(voice, "voice", Vorl::Records::kBinaryData), VORL_FIELD(seconds))

class MaybeGetRequest : public ServerRequestBase {
 public:
  VORL_REQUEST("api/test/maybe", Get, None)
  std::optional<int> id;
};
VORL_RECORD_DERIVED(MaybeGetRequest, ServerRequestBase, VORL_FIELD(id))

struct ThingResponse : ServerResponseErrorBase {
  int value = 0;
  std::string name;
};
VORL_RECORD_DERIVED(ThingResponse, ServerResponseErrorBase, VORL_FIELD(value), VORL_FIELD(name))

// Derives from none of the bases: never fails by itself.
struct PlainResponse {
  int value = 0;
};
VORL_RECORD(PlainResponse, VORL_FIELD(value))

struct HookedResponse : ServerResponseBase, IOnDeserialized {
  int value = 0;
  int doubled = 0;
  void OnDeserialized() override { doubled = value * 2; }
};
VORL_RECORD_DERIVED(HookedResponse, ServerResponseBase, VORL_FIELD(value))

struct PackedResponse : ServerResponseBase {
  static constexpr bool kMsgPack = true;
  int value = 0;
  std::vector<std::string> names;
};
VORL_RECORD_DERIVED(PackedResponse, ServerResponseBase, VORL_FIELD(value), VORL_FIELD(names))

// Records every error statistic.
struct StatisticsRecorder : Vorl::IStatisticsChannel {
  struct Entry {
    std::string key, value, error;
  };
  std::vector<Entry> errors;
  void SendError(const std::string& key, const std::string& value, const std::optional<Vorl::StatisticData>& data) override {
    std::string error;
    if (data) {
      auto it = data->find("error");
      if (it != data->end()) error = it->second.text();
    }
    errors.push_back({key, value, error});
  }
};

struct HangRecorder : Vorl::IHangStatisticsSink {
  std::vector<bool> results;
  void BackendRequestFinished(double, bool success, const std::string&) override { results.push_back(success); }
};

class BackendTest : public vorltest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start());
    auto* boot = engine::SceneObject::Create("Boot");
    settings = boot->MakeComponent<BackendConnectionSettings>();
    std::string error;
    ASSERT_TRUE(settings->LoadSettingsJson(SettingsJson(server.baseUrl()), &error)) << error;
    playerStats = boot->MakeComponent<Vorl::PlayerStats>();
    backend = boot->MakeComponent<BackendConnection>();
    backend->SetupDependencies(playerStats);
    statistics = std::make_shared<StatisticsRecorder>();
    Vorl::Statistic::AddChannel(statistics);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);  // debug builds count too
    Vorl::Statistic::enabledErrorsLogging = true;      // as the remote settings' defaults do
    hangs = std::make_shared<HangRecorder>();
    Vorl::HangStatistics::SetSink(hangs);
  }

  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    Vorl::Statistic::enabledErrorsLogging = false;
    Vorl::HangStatistics::SetSink(nullptr);
    engine::Reachability::ClearOverride();
    EngineTest::TearDown();
  }

  static std::string SettingsJson(const std::string& url) {
    return R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":2,"serversSettings":[)"
           R"({"name":"Product","serverUrl":"http://127.0.0.1:1/"},)"
           R"({"name":"Sandbox","serverUrl":")" +
           url + R"(","socketUrl":"ws://127.0.0.1:1/","username":"tester","password":"pa:ss"}]})";
  }

  // Runs the progress-state form to its end.
  template <class TResponse, class TRequest>
  ResponseStatePtr<TResponse> Send(TRequest request, int maxFrames = 600) {
    auto state = std::make_shared<ResponseState<TResponse>>();
    auto handle = engine::Routines::Start(nullptr, backend->SendServerRequestAsync<TRequest, TResponse>(state, std::move(request)));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, maxFrames)) << "the request never ended";
    return state;
  }

  // Starts the sandbox's socket with the session `sid` of player `userId` and signs the client in
  // to it as a device player, as every signed-in test of a feature starts.
  void SignInThroughSocket(sandbox::SessionSocket& socket, uint64_t userId, const std::string& sid) {
    ASSERT_TRUE(socket.Start());
    socket.SetSession(userId, sid);
    settings->serversSettings[1].socketUrl = socket.url();
    settings->SetCurrentServer("Sandbox");
    SessionEnvironment env;
    env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
    env.currentSocnet = [] { return SocnetType::MobileDevice; };
    backend->SetupSessionDependencies(env);
    playerStats->profile().userId = userId;
  }

  int FailedRequestStatistics() const {
    int n = 0;
    for (const auto& e : statistics->errors) n += e.key == "failed_server_request";
    return n;
  }

  sandbox::Sandbox server;
  BackendConnectionSettings* settings = nullptr;
  Vorl::PlayerStats* playerStats = nullptr;
  BackendConnection* backend = nullptr;
  std::shared_ptr<StatisticsRecorder> statistics;
  std::shared_ptr<HangRecorder> hangs;
};

}  // namespace backend_test
