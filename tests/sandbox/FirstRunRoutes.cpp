/*
 * Builds a generated first-run flow with players sitting in rooms and answers the sandbox's
 * requests from it. Generate makes the world, AddPhotoVerification may renumber its steps, and the
 * install functions register handlers that read that same world at request time, so a flag set
 * later shows in the next answer. The answer handler converts incoming values to fixed types
 * before storing them, which lets AnswersOf read them back directly. The world has to outlive the
 * handlers, and InstallFirstRunRoutes has to follow Generate, as it writes picture addresses into
 * the players present at that moment.
 */
#include "sandbox/FirstRunRoutes.h"

#include "sandbox/OptionsWorld.h"

namespace sandbox {

using nlohmann::json;

namespace {

json Button(int id, int nextStepId, const std::string& text, int type = 10, const std::string& name = "", const std::string& icon = "") {
  return {{"id", id}, {"nextStepId", nextStepId}, {"name", name}, {"text", text}, {"imgName", icon}, {"type", type},
          {"isTransparentBg", false}};
}

// Stamps the common keys over `fields`, so a caller passes just what its page kind adds. The
// background name comes from the id given here: step 3 gets "bg_3.png" and keeps it if the step is
// renumbered later.
json Step(int stepId, const std::string& name, json fields) {
  fields["stepId"] = stepId;
  fields["stepName"] = name;
  fields["bgName"] = "bg_" + std::to_string(stepId) + ".png";
  return fields;
}

// A lone Step is passed through json::array, because a braced argument holding one json can be
// read as that json itself, which would make "steps" an object. Two Steps in braces form an array
// unaided.
json Pages(json steps) { return {{"steps", std::move(steps)}}; }

// Looks in the query, then a JSON body, then a form part; the first hit wins and a key found
// nowhere gives null. The same key may thus come as text or as a number, which Number and Text
// even out.
json RequestValue(const ReceivedRequest& request, const std::string& key) {
  if (auto value = request.Query(key)) return *value;
  const json body = request.Json();
  if (body.is_object() && body.contains(key)) return body[key];
  if (const FormPart* part = request.Part(key)) return part->data;
  return nullptr;
}

// Reads text by its leading digits, so "12abc" gives 12. Text without a number or out of range
// throws inside stoll and ends as 0, like null, booleans and objects, so a caller can't tell an
// absent value from a real 0.
int64_t Number(const json& value) {
  if (value.is_number()) return value.get<int64_t>();
  if (value.is_string()) {
    try {
      return std::stoll(value.get<std::string>());
    } catch (...) {
    }
  }
  return 0;
}

std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump(); }

}  // namespace

// Player i gets id 9100 + i, room 700 + i and a match of 97 - 4 * i percent: the sixth has 9105,
// 705 and 77. Names repeat from the ninth player on, ids and rooms do not. A count of 0 or less
// gives no players.
FirstRunWorld FirstRunWorld::Generate(int players) {
  FirstRunWorld w;
  const char* names[] = {"Alina", "Vera", "Kira", "Lena", "Nika", "Sofi", "Dana", "Yana"};
  for (int i = 0; i < players; ++i) {
    const uint64_t userId = 9100 + static_cast<uint64_t>(i);
    json profile = {{"userId", userId},
                    {"firstName", names[i % 8]},
                    {"age", 21 + i},
                    {"sex", 0}};
    w.roomUsers.push_back({{"profile", profile}, {"roomId", 700 + i}, {"matchPercent", 97 - 4 * i}});
  }
  // A json object sorts its keys, so the order written here is lost; stepId carries the flow's
  // order across the page kinds.
  w.questions = {
      {"bgUrlTemplate", ""},
      {"newBgUrlTemplate", ""},
      {"singleButtonPages", Pages(json::array({Step(1, "welcome", {{"titleText", "Meet someone tonight"}, {"imgName", "hearts.png"},
                                                       {"buttons", {Button(1, 0, "Let's go")}}})}))},
      {"simpleInfoPages", Pages(json::array({Step(2, "how", {{"titleText", "Spin the bottle"}, {"description", "Twelve seats, one bottle, real people."},
                                                 {"imgName", "bottle.png"}, {"buttons", {Button(2, 0, "Next")}}})}))},
      {"reviewPages", Pages(json::array({Step(3, "review", {{"comment", "Met my best friend here!"}, {"author", "Marta, 24"},
                                                {"labelText", "4.8 ★ in the store"}, {"buttons", {Button(3, 0, "Continue")}}})}))},
      {"customButtonPages", Pages(json::array({Step(4, "style", {{"titleText", "Who do you want to meet?"},
                                                     {"buttons", {Button(1, 0, "Girls", 10, "girls"), Button(2, 0, "Guys", 10, "guys")}},
                                                     {"stepIds", {5, 6}}, {"newBgTemplate", ""}})}))},
      {"twoButtonPages", Pages({Step(5, "age_range", {{"titleText", "Do you like older partners?"}, {"description", ""},
                                                      {"isAlternative", false}, {"buttons", {Button(1, 0, "Yes"), Button(2, 0, "No")}}}),
                                Step(6, "evening", {{"titleText", "Evenings or nights?"}, {"description", "We match you with people online then"},
                                                    {"isAlternative", true}, {"buttons", {Button(1, 0, "Evenings"), Button(2, 0, "Nights")}}})})},
      {"multiButtonPages", Pages(json::array({Step(7, "interests", {{"titleText", "What do you enjoy?"},
                                                        {"buttons", {Button(1, 0, "Music", 10, "", "music.png"), Button(2, 0, "Travel"),
                                                                     Button(3, 0, "Games")}}})}))},
      {"popupPages", {{"steps", {Step(8, "name", {{"popupType", 0}, {"buttons", json::array()}})}}, {"buttons", json::array()}}},
      {"registrationPage", Pages(json::array({Step(9, "sign_in", {{"isLabelEnabled", true}, {"labelText", "Save your matches"}})}))},
      {"infoPages", Pages(json::array({Step(10, "ready", {{"titleText", "Your matches are ready"}, {"buttons", {Button(1, 0, "Show me")}}})}))},
      {"universalPages", Pages(json::array({Step(11, "tips", {{"titleText", "One tip"}, {"description", "Send a gift to say hello"},
                                                  {"viewType", "card"}, {"imgName", "gift.png"},
                                                  {"buttons", {Button(1, 0, "Got it")}}})}))},
      {"profilePages", Pages(json::array({Step(12, "matches", {{"titleText", "They are in rooms now"}, {"description", "Tap a player to join"},
                                                   {"panelType", 10}, {"buttons", {Button(1, 0, "Random room")}}})}))},
  };
  return w;
}

// Makes room before inserting: steps from 10 up move on by one (12 becomes 13, 9 stays), then the
// popup takes 10. Pushed first, it would be moved to 11 itself. A second call would shift the
// first popup and add another.
void FirstRunWorld::AddPhotoVerification() {
  constexpr int kPhotoStep = 10;
  for (auto& [kind, pages] : questions.items()) {
    // The URL templates sit beside the page kinds as plain strings and have no steps to move.
    if (!pages.is_object() || !pages.contains("steps")) continue;
    for (auto& step : pages["steps"])
      if (step.value("stepId", 0) >= kPhotoStep) step["stepId"] = step.value("stepId", 0) + 1;
  }
  questions["popupPages"]["steps"].push_back(
      Step(kPhotoStep, "photo_check",
           {{"popupType", 3}, {"buttons", {Button(0, 0, "Save"), Button(1, 0, "Skip"), Button(2, 0, "Back")}}}));
}

std::vector<std::pair<int, int>> FirstRunWorld::AnswersOf(const std::string& eventType) const {
  std::vector<std::pair<int, int>> out;
  for (const auto& a : answers)
    if (a.value("eventType", "") == eventType) out.emplace_back(a.value("stepId", 0), a.value("buttonId", 0));
  return out;
}

void InstallFirstRunRoutes(Sandbox& server, FirstRunWorld& world) {
  // Pictures come from the sandbox's own content server.
  const std::string images = server.baseUrl() + "content/image/";
  // The address is known once there is a server, so the templates are filled here. The braces stay
  // as literal text; the base URL must end with a slash, as the path is appended directly.
  world.questions["bgUrlTemplate"] = images + "first_run/{resolution}/{imgName}";
  world.questions["newBgUrlTemplate"] = images + "first_run/choice/{resolution}/{imgName}";
  for (auto& user : world.roomUsers)
    user["profile"]["photo"] = {{"100", images + "u" + std::to_string(user["profile"]["userId"].get<uint64_t>()) + ".png"}};
  server.SetHandler("api/dating/answer", [&world](const ReceivedRequest& request) {
    json answer;
    for (const char* key : {"stepId", "buttonId", "userId"}) answer[key] = Number(RequestValue(request, key));
    for (const char* key : {"stepName", "eventType", "optionDetails", "deviceId"}) answer[key] = Text(RequestValue(request, key));
    // Checked before the push, so an answer of another event type is refused and leaves `answers`
    // as it was.
    if (answer["eventType"] != "started" && answer["eventType"] != "finished")
      return Answer::Envelope({{"success", false}, {"error", "unknown_event"}});
    world.answers.push_back(std::move(answer));
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
  server.SetHandler("api/dating/getRoomUsers", [&world](const ReceivedRequest& request) {
    if (world.roomUsersFail) return Answer::Envelope({{"success", false}});
    // A missing or negative count becomes 0 and gives an empty list with success; one above the
    // number of players gives them all.
    const int64_t count = std::max<int64_t>(0, Number(RequestValue(request, "count")));
    json users = json::array();
    for (size_t i = 0; i < world.roomUsers.size() && static_cast<int64_t>(i) < count; ++i) users.push_back(world.roomUsers[i]);
    return Answer::Envelope({{"success", true}, {"users", users}});
  });
  server.SetHandler("api/room/chooseRoom", [&world](const ReceivedRequest& request) {
    const int64_t roomId = Number(RequestValue(request, "roomId"));
    const int64_t chosen = Number(RequestValue(request, "chosenUserId"));
    bool together = false;
    // Both ids must match in one entry: player 9102 is accepted with room 702 and refused with
    // 703.
    for (const auto& user : world.roomUsers)
      if (user["roomId"] == roomId && user["profile"]["userId"] == chosen) together = true;
    if (world.chooseRoomRefused || !together) return Answer::Envelope({{"success", false}, {"error", "room_full"}});
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
}

// Registers its own route and sets no picture addresses; those come from InstallFirstRunRoutes on
// the same world. The flow is copied into a newly made answer per request, so a step added after
// installing is still sent.
void InstallFirstRunPrelogin(Sandbox& server, FirstRunWorld& world) {
  server.SetHandler("pre_login/get", [&world](const ReceivedRequest&) {
    auto data = MakePreloginData();
    data["isMdLogin"] = world.deviceAccountLogin;
    data["questions"] = world.questions;
    return Answer::Envelope(json(data));
  });
}

}  // namespace sandbox
