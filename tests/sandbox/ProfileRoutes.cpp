/*
 * Plays the server side of player profiles: looking at others, guests, photos, complaints, support
 * tickets, settings and the moderated about-me text and facts. Generate fills a world with fixed
 * players and guests, and the installer binds handlers to that world and to the signed-in player,
 * both held by reference and so needed for as long as the server answers. A request is checked,
 * recorded in the world for tests to read, and where it changes the own profile written into the
 * player's record, which later profile requests then return. Moderation verdicts go out through
 * the world's push hook during the request itself.
 */
#include "sandbox/ProfileRoutes.h"

#include <algorithm>
#include <ctime>

#include "sandbox/Content.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PlayerWorld.h"

namespace sandbox {

using nlohmann::json;

namespace {

// A field of a request wherever the client put it: the query, a JSON body or a form part.
std::optional<std::string> FieldOf(const ReceivedRequest& r, const std::string& key) {
  // The first place that has the key wins, so a query value hides one of the same name in the
  // body.
  if (auto value = r.Query(key)) return value;
  const json body = r.Json();
  if (body.is_object() && body.contains(key)) {
    const json& v = body[key];
    // A value that is no string comes back as its JSON text: 5 as "5" and true as "true". Callers
    // can therefore compare and parse text whichever way the client sent it.
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  // A file part under the same name does not count as a field; uploads are read with Part
  // directly.
  if (const FormPart* part = r.Part(key); part && !part->isFile()) return part->data;
  return std::nullopt;
}

// Accepts plain digits only, so "", "-5" and "12a" give nothing, just as a missing field does. The
// routes also use it to check other numeric fields, such as a complaint's reason or a setting's
// group.
std::optional<uint64_t> ProfileIdOf(const ReceivedRequest& r, const std::string& key) {
  auto text = FieldOf(r, key);
  if (!text || text->empty() || !std::all_of(text->begin(), text->end(), ::isdigit)) return std::nullopt;
  return std::strtoull(text->c_str(), nullptr, 10);
}

uint64_t Now() { return static_cast<uint64_t>(std::time(nullptr)); }

// All three sizes are one picture; the smaller ones differ only by the size asked for in the
// query.
json Photo(const std::string& base, uint64_t id) {
  const std::string url = base + "content/image/photo_" + std::to_string(id);
  return {{"100", url + ".png?w=100&h=100"}, {"200", url + ".png?w=200&h=200"}, {"orig", url + ".png"}};
}

// The varying values derive from the id, so a player looks the same in every run. Id 501 is odd
// and lives in Porto, with 10 + 501 % 90 = 61 for `vorlesCount` and 100 + 501 % 400 = 201 tour
// points; its gallery picture is photo_1501.
json Player(const std::string& base, uint64_t id, const std::string& name, int gender, int age, const std::string& about,
            bool canPeek) {
  return {{"userId", id},
          {"firstName", name},
          {"sex", gender},
          {"age", age},
          {"photo", Photo(base, id)},
          {"city", id % 2 ? "Porto" : "Gdańsk"},
          {"country", id % 2 ? "Portugal" : "Poland"},
          {"vorlesCount", 10 + id % 90},
          {"giftsCount", 3},
          {"tourPoints", 100 + id % 400},
          {"gifts", json::array({{{"giftId", 11}, {"senderId", 9}, {"receiverId", id}, {"created", 100}},
                                 {{"giftId", 12}, {"senderId", 9}, {"receiverId", id}, {"created", 90}}})},
          {"leagueCups", json::array({{{"level", 1}, {"count", 2}, {"short_name", "Bronze"}},
                                      {{"level", 2}, {"count", 1}, {"short_name", "Silver"}}})},
          {"league_level", 2},
          {"about", about},
          {"facts", json::array({{{"slotId", 1}, {"factId", 3}, {"factText", "My favourite dish"}, {"answerText", "Pierogi"}},
                                 {{"slotId", 2}, {"factId", 7}, {"factText", "I'm afraid of"}, {"answerText", "<b>spiders</b>"}}})},
          {"photoGallery", json::array({Photo(base, id + 1000)})},
          {"userSubscriptionInfo", {{"visitors", 1520}, {"following", 12}, {"followers", 999}, {"isUserInSubscribes", false}}},
          {"canPeekGuests", canPeek}};
}

// A seat's card made a full profile: the card's identity with a world player's lists.
json FromCard(const json& card, const std::string& base) {
  // The defaults let a card with missing fields still become a complete profile.
  json full = Player(base, card.value("userId", uint64_t{0}), card.value("firstName", ""), card.value("sex", 0),
                     card.value("age", 0), "Here for the bottle and the company.", false);
  // Runs after the generated profile is built, so whatever the card carries replaces the generated
  // value, and the rest stays.
  for (auto& [key, value] : card.items()) full[key] = value;
  return full;
}

// The prompt of a fact of the options' catalogue; empty for an unknown id.
std::string FactText(int factId) {
  const auto module = MakeModule("extended_profile");
  for (const auto& fact : module["parameters"]["factsSettings"]["facts"])
    if (fact.value("factId", 0) == factId) return fact.value("factText", "");
  return {};
}

Answer Refuse(int status, const std::string& message) { return Answer::Error(status, status, message); }

}  // namespace

ProfileWorld ProfileWorld::Generate(const std::string& base) {
  ProfileWorld w;
  struct Named {
    uint64_t id;
    const char* name;
    int gender;
    int age;
    const char* about;
    bool canPeek;
  };
  // The contacts of the player world (501 to 503), the blocked player (77), visitors, and the pets
  // top's leader (777).
  const Named named[] = {
      {501, "Ada", 0, 25, "Painter, climber, night owl.", true},
      {502, "Bo", 1, 29, "", false},
      {503, "Cy", 1, 33, "<script>alert('about')</script> — still just text", false},
      {77, "Blocked Bob", 1, 40, "You should not see this.", false},
      {610, "<img src=x onerror=alert(1)>", 0, 23, "[b]not markup[/b] {user} %s %n", true},
      {611, "Ｚａｌｇｏ ̸̢̛̤", 1, 27, "A very long about text that keeps going well beyond what fits into the collapsed block of the "
                                      "profile, about travel, music, books and the sea, so that show-more has work to do.",
       false},
      {612, "Léa", 0, 21, "Bonjour 👋", true},
      {777, "Other", 1, 31, "Foxes, mostly.", false},
  };
  // Must come before the visits below, which copy their names, ages and photos out of these
  // players.
  for (const Named& n : named) w.players[n.id] = Player(base, n.id, n.name, n.gender, n.age, n.about, n.canPeek);
  // The pets top's leader keeps a house of the pets world's own kind, which the profile's pets
  // button opens.
  w.players[777]["petsType"] = 2;
  // Léa plays the event contest for her country group and has won two medals; the group's name
  // is the server's text, shown as it stands.
  w.players[612]["eventContestGeoGroup"] = {{"place", 3}, {"points", 1250}, {"groupId", 49}, {"countryCode", "FR"},
                                            {"title", "France <3 & co"}};
  w.players[612]["achievementMedals"] = json::array({{{"version", 1}, {"medalType", 1}, {"currentStage", 2}, {"stageName", "Silver"}},
                                                     {{"version", 1}, {"medalType", 5}, {"currentStage", 1}, {"stageName", "Bronze"}}});
  // Visit times count back from the moment of generating, so the guests' ages stay the same
  // whatever day the tests run.
  const uint64_t now = Now();
  // The id has to be one of the players above, because operator[] would add an empty player for an
  // unknown one. Even ids are shown online: here 612 and 610, but not 611 and 501.
  auto visit = [&](uint64_t id, uint64_t ago, uint32_t count, bool anonymous) {
    json card = w.players[id];
    w.guests.push_back({{"user", {{"userId", id}, {"firstName", card["firstName"]}, {"age", card["age"]},
                                  {"photo", card["photo"]}, {"online", id % 2 == 0}}},
                        {"time", now - ago},
                        {"count", count},
                        {"isAnonymous", anonymous}});
  };
  // The visits are added newest first: 3 hours, 30 hours, 50 hours and 9 days ago. The one by 611
  // is anonymous.
  visit(612, 3 * 3600, 2, false);
  visit(610, 30 * 3600, 1, false);
  visit(611, 50 * 3600, 4, true);
  visit(501, 9 * 86400, 1, false);
  return w;
}

void InstallProfileRoutes(Sandbox& server, ProfileWorld& world, PlayerWorld& player) {
  auto route = [&server, &world](const std::string& path, std::function<Answer(const ReceivedRequest&)> body) {
    server.SetHandler(path, [&world, path, body = std::move(body)](const ReceivedRequest& r) {
      if (std::find(world.failing.begin(), world.failing.end(), path) != world.failing.end())
        return Answer::Error(500, 500, "Failing on request: " + path);
      return body(r);
    });
  };
  // Read once, when the routes are installed, and copied into the lookup below; the server's
  // address must be settled by then.
  const std::string base = server.baseUrl();
  // Resolves an id in a fixed order: the signed-in player, the world's players, then the optional
  // card lookup. It returns a copy, so callers cannot change the world through it, and a profile
  // made from a card is built again at each request. Own edits show up at once because the live
  // record is read.
  auto fullProfile = [&world, &player, base](uint64_t id) -> std::optional<json> {
    if (id == player.userId) return player.profile;
    if (auto it = world.players.find(id); it != world.players.end()) return it->second;
    if (world.findCard)
      if (auto card = world.findCard(id)) return FromCard(*card, base);
    return std::nullopt;
  };

  route("api/profile/get", [fullProfile](const ReceivedRequest& r) {
    const auto id = ProfileIdOf(r, "userId");
    // A missing or malformed id is answered with 400, a well-formed id that nobody has with 404.
    if (!id) return Refuse(400, "userId is required");
    auto profile = fullProfile(*id);
    if (!profile) return Refuse(404, "No such user");
    return Answer::Envelope(*profile);
  });
  route("api/guest/add", [&world, &player, fullProfile](const ReceivedRequest& r) {
    const auto id = ProfileIdOf(r, "user_id");
    if (!id || !fullProfile(*id)) return Refuse(400, "No such user");
    // The own id also resolves to a profile, so a visit to oneself needs its own refusal before it
    // is recorded.
    if (*id == player.userId) return Refuse(400, "A visit to oneself");
    world.visits.push_back(*id);
    return Answer::Envelope({{"result", true}});
  });
  // The player's own list keeps the anonymous visits; only peeking at someone leaves them out.
  route("api/guest/list", [&world](const ReceivedRequest&) { return Answer::Envelope({{"list", world.guests}}); });
  route("api/guest/peek", [&world, fullProfile](const ReceivedRequest& r) {
    const auto id = ProfileIdOf(r, "userId");
    // A missing id and an unknown one both end up as no profile, and so as the same 404.
    auto profile = id ? fullProfile(*id) : std::nullopt;
    if (!profile) return Refuse(404, "No such user");
    // A profile without the flag counts as private.
    if (!profile->value("canPeekGuests", false)) return Refuse(403, "This player's guests are private");
    // Whoever is peeked at, the answer is built from the world's one guest list. With the
    // generated guests it holds three of the four, without 611.
    json list = json::array();
    for (const json& g : world.guests)
      if (!g.value("isAnonymous", false)) list.push_back(g);
    return Answer::Envelope({{"list", list}});
  });
  route("api/blackList/getProfiles", [&player, fullProfile](const ReceivedRequest&) {
    json users = json::array();
    // A blocked id that resolves to no profile is left out of the answer but stays on the black
    // list.
    for (uint64_t id : player.blackList)
      if (auto p = fullProfile(id))
        users.push_back({{"userId", id}, {"firstName", (*p)["firstName"]}, {"age", (*p)["age"]}, {"photo", (*p)["photo"]}});
    return Answer::Envelope({{"users", users}});
  });

  // Shared by the photo and the gif path. The checks run in order: the file, the remaining
  // allowance, then the verdict a test has queued. Only an upload that passes all of them is
  // stored and becomes the player's photo.
  auto upload = [&world, &player](const ReceivedRequest& r) {
    const FormPart* file = r.Part("photo");
    if (!file || !file->isFile() || file->data.empty()) return Refuse(400, "photo is required");
    // Recorded before the limit is checked, so refused attempts are listed too, and back() further
    // down is this request's own flag.
    world.faceChecks.push_back(FieldOf(r, "isNeedFaceValidate").value_or(""));
    // Returns before a queued verdict is taken, so that verdict waits for the next upload within
    // the limit.
    if (world.photoUploadsLeft <= 0) return Answer::Envelope({{"error", "limit"}, {"url", ""}});
    // Spent before the verdict is known: a rejected upload costs one as well.
    --world.photoUploadsLeft;
    std::string verdict;
    // Each upload uses up one queued verdict; with none queued the upload is accepted.
    if (!world.nextUploads.empty()) {
      verdict = world.nextUploads.front();
      world.nextUploads.pop_front();
    }
    if (verdict == ProfileWorld::kRefusedUpload) return Answer::Envelope({{"error", "rejected"}, {"url", ""}});
    // Must precede the address below, whose number is the size of this list: the first accepted
    // upload is photo_upload_1.
    world.uploadedPhotos.push_back(file->fileName);
    // Kept and served on the content host: the player sees the photo sent.
    const bool gif = r.path == "api/me/update_gif";
    const std::string url =
        "content/host/" + KeepUploadedPhoto("photo_upload_" + std::to_string(world.uploadedPhotos.size()) + (gif ? ".gif" : ".jpg"), file->data);
    player.profile["photo"] = {{"100", url}, {"200", url}, {"orig", url}};
    // The push needs a hook, a request that asked for the face check and a verdict other than
    // unmoderated. A refused face still leaves the photo saved, since the profile already has the
    // new address; only the error text differs.
    if (world.push && world.faceChecks.back() == "true" && verdict != ProfileWorld::kUnmoderatedUpload) {
      const bool faceRefused = verdict == ProfileWorld::kFaceRefusedUpload;
      world.push("moderation.photo", {{"error", faceRefused ? "savedAndRejectedFace" : ""}, {"url", url}, {"limitCount", world.photoUploadsLeft}});
    }
    return Answer::Envelope({{"error", ""}, {"url", url}});
  };
  route("api/me/editPhoto", [&world, &player](const ReceivedRequest& r) {
    const auto original = FieldOf(r, "originalUrl");
    if (!original || original->empty()) return Refuse(400, "originalUrl is required");
    json sent = json::object();
    // Absent addresses are recorded as empty strings, so a test finds all five keys. Only three of
    // them go on into the profile.
    for (const char* key : {"smallUrl", "mediumUrl", "originalUrl", "photo300", "photo1000"}) sent[key] = FieldOf(r, key).value_or("");
    world.editedPhotos.push_back(sent);
    player.profile["photo"] = {{"100", sent["smallUrl"]}, {"200", sent["mediumUrl"]}, {"orig", *original}};
    return Answer::Envelope({{"success", true}});
  });
  route("api/me/update_photo", upload);
  // A journey's read-back of what the server holds: the player's photo is the last one uploaded.
  server.SetHandler("sandbox/profile/photo-uploaded", [&world, &player](const ReceivedRequest&) {
    const json held = player.profile.contains("photo") ? player.profile["photo"] : json();
    const std::string photo = held.is_object() ? held.value("orig", std::string()) : std::string();
    // The number of accepted uploads names the last one: after two, the address must contain
    // "photo_upload_2". An avatar or an edited photo set since then is answered with 409.
    if (world.uploadedPhotos.empty() || photo.find("photo_upload_" + std::to_string(world.uploadedPhotos.size())) == std::string::npos)
      return Answer::Error(409, 409, "the player's photo is no upload: " + photo);
    return Answer::Envelope({{"photo", photo}});
  });
  route("api/me/update_gif", upload);

  route("api/user/complain", [&world, fullProfile](const ReceivedRequest& r) {
    const auto id = ProfileIdOf(r, "userId");
    if (!id || !fullProfile(*id)) return Refuse(400, "No such user");
    // The reason must be a number; text is refused as if it were missing.
    if (!ProfileIdOf(r, "reason")) return Refuse(400, "reason is required");
    // A complaint refused this way is not recorded, and the client learns of it from `result`, not
    // from an error status.
    if (std::count(world.complaintsRefusedAbout.begin(), world.complaintsRefusedAbout.end(), *id))
      return Answer::Envelope({{"result", false}});
    // The reason can be dereferenced because the check above found it; the comment is optional.
    world.complaints.push_back({{"userId", *id}, {"reason", *FieldOf(r, "reason")}, {"comment", FieldOf(r, "comment").value_or("")}});
    return Answer::Envelope({{"result", true}});
  });
  route("api/support/createTicket", [&world](const ReceivedRequest& r) {
    const auto email = FieldOf(r, "email");
    const auto comment = FieldOf(r, "comment");
    if (!email || email->empty() || !comment || comment->empty()) return Refuse(400, "email and comment are required");
    world.tickets.push_back({{"email", *email}, {"comment", *comment}, {"subjectId", FieldOf(r, "subjectId").value_or("")},
                             {"name", FieldOf(r, "name").value_or("")}, {"device_info", FieldOf(r, "device_info").value_or("")}});
    // The log is optional and only its file name is kept, so this list can be shorter than the
    // tickets and need not line up with them.
    if (const FormPart* log = r.Part("logFile"); log && log->isFile()) world.ticketLogs.push_back(log->fileName);
    return Answer::Envelope({{"success", true}});
  });
  route("api/settings/save", [&world](const ReceivedRequest& r) {
    // Both ids must be digits, while the value may be any text, even an empty one, as long as it
    // is present.
    if (!ProfileIdOf(r, "groupId") || !ProfileIdOf(r, "settingId") || !FieldOf(r, "value")) return Refuse(400, "groupId, settingId and value");
    world.settingsSaves.push_back({{"groupId", *FieldOf(r, "groupId")}, {"settingId", *FieldOf(r, "settingId")},
                                   {"value", *FieldOf(r, "value")}});
    return Answer::Envelope({{"success", true}});
  });
  route("api/me/save", [&world, &player](const ReceivedRequest& r) {
    const std::string name = FieldOf(r, "firstName").value_or("");
    // size() counts bytes and a UTF-8 character takes at most four, so no name within the
    // character limit is refused here: a limit of 20 allows 80 bytes.
    if (name.empty() || static_cast<int>(name.size()) > world.maxNameLength * 4)
      return Answer::Envelope({{"result", false}, {"error", "nameLength"}});
    // A missing or unreadable birthday becomes 0, which skips the age check and leaves the
    // profile's birthday as it was.
    const int64_t birthday = std::strtoll(FieldOf(r, "birthday").value_or("0").c_str(), nullptr, 10);
    // Ages are compared in seconds: with a minimum of 18, a birthday is refused until 18 *
    // kSecondsPerYear seconds have passed since it.
    if (birthday > 0 && static_cast<int64_t>(Now()) - birthday < static_cast<int64_t>(PreloginMinAge()) * kSecondsPerYear)
      return Answer::Envelope({{"result", false}, {"error", "cantBaby"}});
    // Reached by accepted saves only. The sex is recorded here but not written into the profile.
    world.meSaves.push_back({{"firstName", name}, {"birthday", birthday}, {"sex", FieldOf(r, "sex").value_or("")}});
    player.profile["firstName"] = name;
    if (birthday > 0) player.profile["birthday"] = birthday;
    return Answer::Envelope({{"result", true}, {"error", ""}});
  });
  route("api/relationship/getAdmirers", [&world](const ReceivedRequest&) { return Answer::Envelope({{"admirers", world.admirers}}); });
  route("api/guest/privacy", [&world](const ReceivedRequest& r) {
    const auto mode = ProfileIdOf(r, "privacy");
    if (!mode) return Refuse(400, "privacy");
    world.guestPrivacySaves.push_back(static_cast<int>(*mode));
    return Answer::Envelope({{"success", true}});
  });
  route("api/user/dropAccount", [&world](const ReceivedRequest&) {
    // Only counted: the player's record stays and goes on being answered.
    ++world.accountDeletions;
    return Answer::Envelope({{"success", true}});
  });
  // The about-me text goes to moderation: the profile keeps its text until the verdict, which a
  // test delivers as the moderation push.
  route("api/profile/aboutSave", [&world, &player](const ReceivedRequest& r) {
    const std::string text = FieldOf(r, "text").value_or("");
    // Refusals here keep `success` true; `errorCode` is what tells them apart, with 0 for a text
    // that was taken.
    if (text.empty()) return Answer::Envelope({{"success", true}, {"errorCode", 1}, {"error", "The text is too short"}});
    if (static_cast<int>(text.size()) > world.maxAboutLength)
      return Answer::Envelope({{"success", true}, {"errorCode", 2}, {"error", "The text is too long"}});
    const json body = r.Json();
    // Recorded before the verdict, so a text that moderation refuses is listed as well. A request
    // whose body is no JSON object counts as not generated.
    world.aboutSaves.push_back({{"text", text}, {"isGenerated", body.is_object() && body.value("isGenerated", false)}});
    // With a push hook the verdict falls within this request, and a text containing the marker is
    // refused. Without one the text is only recorded and the profile keeps its old one.
    if (world.push) {
      const bool refused = text.find(world.refusedTextMarker) != std::string::npos;
      // Written before the push, so a client that reads the profile again on the verdict finds the
      // new text.
      if (!refused) player.profile["about"] = text;
      world.push("profile.aboutModerationComplete",
                 {{"text", text}, {"moderationResult", !refused}, {"moderationCode", refused ? 4 : 0},
                  {"moderationText", refused ? "The text did not pass moderation" : ""}, {"descriptionText", ""}});
    }
    return Answer::Envelope({{"success", true}, {"errorCode", 0}, {"error", ""}});
  });
  route("api/profile/aboutGenerate", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    // With no attempts left nothing is recorded or pushed; the answer names the time of the next
    // generation.
    if (world.aboutAttempts <= 0)
      return Answer::Envelope({{"success", true}, {"errorCode", 3}, {"error", "No attempts left"}, {"attempts", 0},
                               {"nextGenerationTs", world.aboutNextGenerationTs}});
    --world.aboutAttempts;
    world.aboutGenerations.push_back(body);
    if (world.push) {
      auto field = [&body](const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
      };
      std::string text = "Hi! I'm here for good talks and a spin of the bottle.";
      if (!field("work").empty()) text += " By day I work as " + field("work") + ".";
      if (!field("description").empty()) text += " Friends say I'm " + field("description") + ".";
      if (!field("city").empty()) text += " Find me in " + field("city") + ".";
      world.push("profile.aboutGenerationComplete", {{"text", text}});
    }
    // The count was already lowered: a world starting with 3 attempts answers 2 the first time.
    return Answer::Envelope({{"success", true}, {"errorCode", 0}, {"error", ""}, {"attempts", world.aboutAttempts},
                             {"nextGenerationTs", world.aboutNextGenerationTs}});
  });
  // A journey's stand-in for the server's nudge to complete the profile: its prompt with the facts'
  // button, pushed as "profile.completionUpdate".
  server.SetHandler("sandbox/profile/completion", [&world](const ReceivedRequest&) {
    world.push("profile.completionUpdate",
               {{"newState", {{"percentage", 60}, {"title", "Your profile is 60% complete"},
                              {"description", "Tell the others a little about yourself."},
                              {"buttons", json::array({{{"type", 30}, {"text", "Add facts"}}})}}}});
    return Answer::Envelope({{"result", true}});
  });
  route("api/profile/factsSave", [&world, &player](const ReceivedRequest& r) {
    const json body = r.Json();
    if (!body.is_object() || !body.contains("facts") || !body["facts"].is_array())
      return Answer::Envelope({{"success", true}, {"errorCode", 2}, {"error", "facts are required"}});
    json facts = json::array();
    // The client sends `factAnswer`, while the profile stores the same text as `answerText`.
    for (const json& f : body["facts"])
      facts.push_back({{"slotId", f.value("slotId", 0)}, {"factId", f.value("factId", 0)}, {"answerText", f.value("factAnswer", "")}});
    world.factsSaves.push_back(body["facts"]);
    // The new list replaces the old one whole. Unlike the about-me text it is written at once,
    // before moderation, and a refusal does not take it back.
    player.profile["facts"] = facts;
    if (world.push) {
      // The moderator sends the list back only when it refused an answer.
      bool refusedAny = false;
      json verdict = json::array();
      for (const json& f : body["facts"]) {
        const std::string answer = f.value("factAnswer", "");
        const bool refused = answer.find(world.refusedTextMarker) != std::string::npos;
        refusedAny = refusedAny || refused;
        // The verdict repeats every answer sent, accepted ones with an empty `moderationError`,
        // and adds the prompt from the catalogue. One refused answer out of three therefore pushes
        // all three.
        verdict.push_back({{"slotId", f.value("slotId", 0)}, {"factId", f.value("factId", 0)},
                           {"factText", FactText(f.value("factId", 0))}, {"answerText", answer},
                           {"moderationError", refused ? "The answer did not pass moderation" : ""}});
      }
      if (refusedAny) world.push("profile.factsModerationComplete", {{"facts", verdict}});
    }
    return Answer::Envelope({{"success", true}, {"errorCode", 0}, {"error", ""}});
  });
  route("api/profile/aboutSkip", [&world](const ReceivedRequest&) {
    ++world.aboutSkips;
    return Answer::Envelope({{"success", true}});
  });
  // "sandbox/about/nudge": the server's nudge to fill in the about-me text for a reward.
  server.SetHandler("sandbox/about/nudge", [&world](const ReceivedRequest&) {
    // With no push hook the request still succeeds, but nothing is sent.
    if (world.push) world.push("profile.showAboutEditPopup", {{"reward", {{"id", 1}, {"count", 50}}}});
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
