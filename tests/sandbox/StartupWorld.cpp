#include "sandbox/StartupWorld.h"

#include <cstdlib>

#include <tuple>

#include "sandbox/SkeletonSamples.h"
#include "sandbox/MastersRoutes.h"

#include <QCryptographicHash>

#include "sandbox/Content.h"
#include "sandbox/OptionsWorld.h"

namespace sandbox {

namespace {
// The notices a scripted fault adds to an answer's envelope.
Answer WithNotices(Answer answer, const StartupFaults& faults) {
  if (!faults.maintenanceSeconds && !faults.newVersionPopup) return answer;
  auto body = nlohmann::json::parse(answer.body, nullptr, false);
  if (!body.is_object()) return answer;
  if (faults.maintenanceSeconds) body["maintenance"] = {{"seconds", faults.maintenanceSeconds}};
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
// and serves the one signing in.
void SwitchAccount(StartupWorld& world, SessionSocket& socket, const ReceivedRequest& request) {
  if (world.otherAccounts.empty() && world.signedInAccount.empty()) return;
  const nlohmann::json body = request.Json();
  const std::string socialId = body.is_object() ? body.value("socialId", std::string()) : std::string();
  const std::string key = !socialId.empty() && world.otherAccounts.count(socialId) ? socialId : std::string();
  if (key == world.signedInAccount) return;
  PlayerWorld incoming = std::move(world.otherAccounts[key]);
  world.otherAccounts.erase(key);
  world.accountCoins[world.signedInAccount] = Answer::StatusMoney();
  world.otherAccounts[world.signedInAccount] = std::move(world.player);
  world.player = std::move(incoming);
  if (auto coins = world.accountCoins.find(key); coins != world.accountCoins.end()) Answer::SetStatusMoney(coins->second);
  world.signedInAccount = key;
  socket.SetSession(world.player.userId, "sandbox-sid");
  if (world.onAccountChanged) world.onAccountChanged(world.player);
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
    SwitchAccount(world, socket, request);
    Answer answer = server.BuiltInAnswer(request);
    // With several accounts the session is the served player's, whichever id the device signs in with.
    const bool severalAccounts = !world.otherAccounts.empty() || !world.signedInAccount.empty();
    if (world.returningPlayer || world.needChooseGame || severalAccounts) {
      auto body = nlohmann::json::parse(answer.body, nullptr, false);
      if (body.is_object() && body.contains("response")) {
        if (world.returningPlayer) body["response"]["is_new"] = false;
        if (world.needChooseGame) body["response"]["isNeedChooseGame"] = true;
        if (severalAccounts) body["response"]["userId"] = world.player.userId;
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
