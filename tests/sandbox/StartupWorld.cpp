#include "sandbox/StartupWorld.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <tuple>

#include "sandbox/SkeletonSamples.h"
#include "sandbox/MastersRoutes.h"

#include <QCryptographicHash>

#include "sandbox/Content.h"
#include "sandbox/OptionsWorld.h"

namespace sandbox {

namespace {
// The backend's code of a session whose access token is not the account's.
constexpr int kInvalidTokenCode = 101;
// The backend's code of a banned player's session.
constexpr int kBannedCode = 110;

// The notices a scripted fault adds to an answer's envelope.
// The seconds of maintenance an answer tells of now; 0 outside maintenance.
int MaintenanceLeft(const StartupFaults& faults) {
  if (faults.maintenanceSeconds) return faults.maintenanceSeconds;
  if (!faults.maintenanceEnds) return 0;
  const auto left = std::chrono::ceil<std::chrono::seconds>(*faults.maintenanceEnds - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

Answer WithNotices(Answer answer, const StartupFaults& faults) {
  const int maintenance = MaintenanceLeft(faults);
  if (!maintenance && !faults.newVersionPopup) return answer;
  auto body = nlohmann::json::parse(answer.body, nullptr, false);
  if (!body.is_object()) return answer;
  if (maintenance) body["maintenance"] = {{"seconds", maintenance}};
  if (faults.newVersionPopup)
    body["newVersionPopup"] = {{"title", "New version"},
                               {"text", "Please update the game"},
                               {"buttonText", "Update"},
                               {"url", "https://vorlroom.example/update"},
                               {"type", "update"},
                               {"canClose", faults.newVersionCanClose}};
  answer.body = body.dump();
  return answer;
}

// A session start for another account than the one served parks the served player with its coins
// and serves the one signing in; false when the session names an own account with a token that is
// not its own.
bool SwitchAccount(StartupWorld& world, SessionSocket& socket, const ReceivedRequest& request) {
  const nlohmann::json body = request.Json();
  const std::string socialId = body.is_object() ? body.value("socialId", std::string()) : std::string();
  std::string key = !socialId.empty() && world.otherAccounts.count(socialId) ? socialId : std::string();
  if (world.ownAccount) {
    const auto own = world.ownAccount(socialId, body.is_object() ? body.value("accessToken", std::string()) : std::string());
    if (own.known && !own.tokenFits) return false;
    if (own.known) key = own.player;
  }
  if (key == world.signedInAccount) return true;
  PlayerWorld incoming;
  if (auto parked = world.otherAccounts.find(key); parked != world.otherAccounts.end()) {
    incoming = std::move(parked->second);
    world.otherAccounts.erase(parked);
  } else {
    // A login the backend has just made: a player of its own, named as its address begins.
    incoming = PlayerWorld::Generate(world.player.userId + 1000 + world.otherAccounts.size());
    incoming.profile["firstName"] = key.substr(0, key.find('@'));
    incoming.needsSex = true;
  }
  world.accountCoins[world.signedInAccount] = Answer::StatusMoney();
  world.otherAccounts[world.signedInAccount] = std::move(world.player);
  world.player = std::move(incoming);
  if (auto coins = world.accountCoins.find(key); coins != world.accountCoins.end()) Answer::SetStatusMoney(coins->second);
  world.signedInAccount = key;
  socket.SetSession(world.player.userId, "sandbox-sid");
  if (world.onAccountChanged) world.onAccountChanged(world.player);
  return true;
}
}  // namespace

std::map<std::string, ContentGroup> StartupWorld::DefaultContentGroups() {
  std::map<std::string, ContentGroup> groups;
  for (const char* group : {"hdpi", "xhdpi", "mdpi", "xxhdpi", "pets_0", "pets_1", "pets_2", "pets_3", "rich_effects", "save_the_girl",
                            "wedding_rings"}) {
    const std::string name = group;
    groups[name]["atlas.png"] = MakePng(64, 64, ContentSeed(name));
    groups[name]["layout.json"] = R"({"group":")" + name + R"("})";
  }
  // The emoticons' animation data sits with the pictures of each screen density, one file per
  // emoticon id, loaded by its address ("emoticon_12").
  for (const char* group : {"hdpi", "xhdpi", "mdpi", "xxhdpi"})
    for (int id = 1; id <= kContentEmoticons; ++id) {
      const std::string name = "emoticon_" + std::to_string(id);
      const SkeletonSample sample = skeleton_samples::Emoticon(name);
      groups[group][name + ".json"] = sample.json;
      for (const auto& [file, bytes] : sample.pages) groups[group][file] = bytes;
    }
  // Two rich room effects drawn as skeletons, loaded by their address ("rich_effect_5").
  for (const auto& [effect, seconds, hue] : {std::tuple{"rich_effect_5", 1.5f, 300}, std::tuple{"rich_effect_6", 2.0f, 160}}) {
    const SkeletonSample sample = skeleton_samples::Effect(effect, seconds, hue);
    groups["rich_effects"][std::string(effect) + ".json"] = sample.json;
    for (const auto& [file, bytes] : sample.pages) groups["rich_effects"][file] = bytes;
  }
  // The wedding rings the world's shop and love house show, drawn as skeletons by their address
  // ("wedding_ring_3").
  for (int ring = 1; ring <= 6; ++ring) {
    const std::string name = "wedding_ring_" + std::to_string(ring);
    const SkeletonSample sample = skeleton_samples::Ring(name, (ring * 53) % 360);
    groups["wedding_rings"][name + ".json"] = sample.json;
    for (const auto& [file, bytes] : sample.pages) groups["wedding_rings"][file] = bytes;
  }
  // The story's scenes, one skeleton each by the scene's id, and the pack's address.
  int hue = 200;
  for (const char* scene : {"scene_1", "scene_2", "scene_3", "scene_4", "stg_pack"}) {
    const SkeletonSample sample = skeleton_samples::StoryScene(scene, hue);
    hue = (hue + 47) % 360;
    groups["save_the_girl"][std::string(scene) + ".json"] = sample.json;
    for (const auto& [file, bytes] : sample.pages) groups["save_the_girl"][file] = bytes;
  }
  return groups;
}

void InstallStartupRoutes(Sandbox& server, SessionSocket& socket, StartupWorld& world) {
  // The world's pictures come from this sandbox's content server: a test reaches no other host.
  if (world.options.contentBase.empty()) world.options.contentBase = server.baseUrl();
  InstallOptionsRoutes(server, world.options);
  InstallPlayerRoutes(server, world.player);
  InstallMastersRoutes(server, world.options);
  socket.ServeOn(server);
  socket.SetSession(world.player.userId, "sandbox-sid");

  server.SetHandler("pre_login/get", [&world](const ReceivedRequest&) {
    auto data = MakePreloginData();
    // The device account signs in without a choice.
    data["isMdLogin"] = true;
    return WithNotices(Answer::Envelope(nlohmann::json(data)), world.faults);
  });
  server.SetHandler("api/clan/get", [&world](const ReceivedRequest&) {
    return WithNotices(Answer::Envelope({{"id", 0}, {"name", ""}}), world.faults);
  });
  server.SetHandler("api/options/get_translates", [&world](const ReceivedRequest&) {
    return WithNotices(Answer::Envelope(nlohmann::json(world.translations)), world.faults);
  });
  server.SetHandler("content/groups/manifest.json", [&world](const ReceivedRequest&) {
    if (world.faults.contentUnavailable) return Answer::Error(503, 503, "Content unavailable");
    nlohmann::json groups = nlohmann::json::object();
    for (const auto& [group, files] : world.contentGroups) {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [name, bytes] : files) {
        const QByteArray hash =
            QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
        list.push_back({{"name", name}, {"size", bytes.size()}, {"sha256", hash.toHex().toStdString()}});
      }
      groups[group] = list;
    }
    return Answer::Json({{"groups", groups}});
  });
  for (const auto& [group, files] : world.contentGroups)
    for (const auto& [name, bytes] : files) {
      const std::string path = "content/groups/" + group + "/" + name;
      server.SetHandler(path, [&world, group = group, name = name](const ReceivedRequest&) {
        if (world.faults.contentUnavailable) return Answer::Error(503, 503, "Content unavailable");
        const auto& files = world.contentGroups[group];
        auto it = files.find(name);
        if (it == files.end()) return Answer::Error(404, 404, "No such content");
        return Answer::Text(it->second, 200, "application/octet-stream");
      });
    }
  // The built-in session start, behind the scripted refusals, drops and notices.
  server.SetHandler("api/session", [&server, &socket, &world](const ReceivedRequest& request) {
    StartupFaults& faults = world.faults;
    if (faults.dropSession) return Answer::Dropped();
    if (faults.sessionRefusalCode && faults.sessionRefusals != 0) {
      if (faults.sessionRefusals > 0) --faults.sessionRefusals;
      return Answer::Error(403, faults.sessionRefusalCode, faults.sessionRefusalMessage);
    }
    world.lastDeviceId = request.Field("deviceId");
    if (!SwitchAccount(world, socket, request)) return Answer::Error(403, kInvalidTokenCode, "The sign-in has expired");
    Answer answer = server.BuiltInAnswer(request);
    // With several accounts the session is the served player's, whichever id the device signs in with.
    const bool severalAccounts = !world.otherAccounts.empty() || !world.signedInAccount.empty() || world.ownAccount != nullptr;
    if (world.returningPlayer || world.needChooseGame || severalAccounts || faults.lowAge) {
      auto body = nlohmann::json::parse(answer.body, nullptr, false);
      if (body.is_object() && body.contains("response")) {
        if (world.returningPlayer) body["response"]["is_new"] = false;
        if (world.needChooseGame) body["response"]["isNeedChooseGame"] = true;
        if (severalAccounts) body["response"]["userId"] = world.player.userId;
        if (world.player.needsSex) body["response"]["isNeedSex"] = true;
        if (faults.lowAge) body["response"]["isLowAge"] = true;
      }
      answer.body = body.dump();
    }
    return WithNotices(std::move(answer), faults);
  });
  server.SetHandler("sandbox/startup/new-version", [&world](const ReceivedRequest&) {
    world.faults.newVersionPopup = true;
    world.faults.newVersionCanClose = true;
    return Answer::Envelope({{"newVersionPopup", true}});
  });
  // A maintenance window starts: the socket tells the client at once, as a ping echo carries it,
  // and every answer tells of the time left until the window ends. The window overruns the
  // countdown first told by two seconds, as a server's works may: the reconnect at the
  // countdown's end still finds it closed.
  server.SetHandler("sandbox/startup/maintenance", [&world, &socket](const ReceivedRequest& request) {
    const auto asked = request.Query("seconds");
    const int seconds = asked ? std::max(1, std::atoi(asked->c_str())) : 5;
    world.faults.maintenanceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const int told = std::max(1, seconds - 2);
    socket.Push("ping.send", nlohmann::json{{"response", {{"result", nlohmann::json::object()}}}, {"maintenance", {{"seconds", told}}}}.dump());
    return Answer::Envelope({{"seconds", seconds}});
  });
  // The backend out of reach and back: session starts are dropped without an answer until the
  // second route, as when the server cannot be reached.
  server.SetHandler("sandbox/startup/unreachable", [&world](const ReceivedRequest&) {
    world.faults.dropSession = true;
    return Answer::Envelope({{"unreachable", true}});
  });
  server.SetHandler("sandbox/startup/reachable", [&world](const ReceivedRequest&) {
    world.faults.dropSession = false;
    return Answer::Envelope({{"unreachable", false}});
  });
  // The sex a new account chooses at its first start: its profile keeps it and its sessions stop
  // asking.
  server.SetHandler("api/me/confirm_sex", [&world](const ReceivedRequest& request) {
    const auto asked = request.Query("sex");
    const nlohmann::json body = request.Json();
    const int sex = asked ? std::atoi(asked->c_str()) : body.is_object() ? body.value("sex", 0) : 0;
    world.player.profile["sex"] = sex;
    world.player.needsSex = false;
    return Answer::Envelope({{"isLoadFullOptions", false}, {"isDatingSim", false}});
  });
  // The player banned: every session start from now on is refused with the ban's code.
  server.SetHandler("sandbox/startup/ban", [&world](const ReceivedRequest&) {
    world.faults.sessionRefusalCode = kBannedCode;
    world.faults.sessionRefusalMessage = "You have been banned";
    world.faults.sessionRefusals = -1;
    return Answer::Envelope({{"banned", true}});
  });
  server.SetHandler("sandbox/startup/content-back", [&world](const ReceivedRequest&) {
    world.faults.contentUnavailable = false;
    return Answer::Envelope({{"contentUnavailable", false}});
  });
  server.SetHandler("sandbox/startup/low-age", [&world](const ReceivedRequest&) {
    world.faults.lowAge = true;
    return Answer::Envelope({{"lowAge", true}});
  });
  // The first choice of game: taken once, after which the login no longer asks for it.
  server.SetHandler("api/me/chooseGame", [&world](const ReceivedRequest& request) {
    const auto query = request.Query("game");
    const auto body = request.Json();
    world.chosenGames.push_back(query ? std::atoi(query->c_str()) : body.is_object() ? body.value("game", -1) : -1);
    world.needChooseGame = false;
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
