/*
 * Keeps a mutable JSON record of a dating module and answers HTTP routes from it, pushing socket
 * messages when a quest moves or ends. A world is built first, optionally moved to another
 * starting point, and then installed on the server. From there the handlers look entries up
 * through the world's finders and change them in place. Reporting the last line of a dialog makes
 * that dialog current, and only then does its quest count as active for progress, skipping or
 * completion. The handlers hold the world and the socket by reference, so both must stay at the
 * same address for as long as the server can call them. Purchases draw on the one balance kept in
 * Answer.
 */
#include "sandbox/DatingRoutesRoutes.h"

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

// The nested braces become a JSON object because each inner pair starts with a string. Callers
// read the amount back from "count".
json DatingPrice(long long coins) { return {{"id", 1}, {"count", coins}}; }

// Builds one spoken line. An empty next step on a line without answers ends the dialog; with
// answers, the chosen answer carries the step instead.
json DatingLine(const std::string& code, const std::string& text, const std::string& next, json answers = json::array()) {
  return {{"code", code}, {"text", text}, {"nextStep", next}, {"actor", "none"}, {"answers", std::move(answers)},
          {"emotion", {{"type", "smile"}, {"duration", 1.0}, {"delay", 0.0}, {"isLoopReverse", false}}}};
}

// A null paid argument leaves "paidInfo" out altogether, so a free answer has no such key rather
// than a null one.
json DatingAnswer(const std::string& code, const std::string& text, int points, const std::string& next, json paid = nullptr) {
  json a = {{"code", code}, {"text", text}, {"flirtPoints", points}, {"nextStep", next}};
  if (!paid.is_null()) a["paidInfo"] = std::move(paid);
  return a;
}

// Progress starts at 0 and is counted up inside the record by DatingRoutesPlayerGotVorl. The type
// "vorl" also selects the button text, the link 1 and a banner; other types get "Go", link 0 and
// an empty banner.
json DatingQuest(const std::string& type, const std::string& photoId, int max, const std::string& title, json hints) {
  return {{"type", type}, {"photoId", photoId}, {"questProgress", {{"current", 0}, {"max", max}}}, {"titleText", title},
          {"mainText", title}, {"buttonText", type == "vorl" ? "To the room" : "Go"}, {"internalLink", type == "vorl" ? 1 : 0},
          {"hints", std::move(hints)}, {"bannerText", type == "vorl" ? "Get {amount} more vorls at the table" : ""},
          {"fulfillConditions", {{"gifts", json::array()}, {"isNoCheckingMoney", false}}}};
}

// The first dialog of a character: a greeting, a choice of three (free with points, paid, advert),
// a closing line that ends the dialog.
json DatingFirstDialog(const std::string& prefix, const std::string& name, json quest) {
  json lines = json::array();
  lines.push_back(DatingLine(prefix + "_l1", "Hi! I'm " + name + ". Nice to meet you.", prefix + "_l2"));
  // This line names no next step itself: all three answers lead to the "_l3" line, worth 10, 20 or
  // 15 points.
  lines.push_back(DatingLine(prefix + "_l2", "Do you like it here?", "",
                             json::array({DatingAnswer(prefix + "_a1", "I love it, especially now.", 10, prefix + "_l3"),
                                          DatingAnswer(prefix + "_a2", "Let me buy you a drink.", 20, prefix + "_l3",
                                                       {{"sku", ""}, {"price", DatingPrice(15)}, {"isAds", false}}),
                                          DatingAnswer(prefix + "_a3", "Watch the sunset with me?", 15, prefix + "_l3",
                                                       {{"sku", ""}, {"isAds", true}})})));
  // The closing line must stay last in the array, because dialogLineComplete recognises the end of
  // a dialog by comparing with the last element, not by the empty next step.
  lines.push_back(DatingLine(prefix + "_l3", "Let's meet in the room tonight!", ""));
  return {{"code", prefix + "_d1"}, {"status", 1}, {"lines", lines}, {"quest", std::move(quest)}, {"isShowFooterHand", true},
          {"prefabId", "RemoteSprite"}, {"spriteId", prefix}};
}

// Makes a dialog of a single line, which is therefore also its last: reporting "mira_d2_l1" is
// enough to make mira_d2 current. A null quest or a price of 0 leaves the matching key out, and
// ActiveQuest and DatingPriceOf both allow for that.
json DatingPlainDialog(const std::string& code, int status, json quest = nullptr, long long price = 0) {
  json d = {{"code", code}, {"status", status}, {"prefabId", "RemoteSprite"},
            {"lines", json::array({DatingLine(code + "_l1", "It's good to see you again.", "")})}};
  if (!quest.is_null()) d["quest"] = std::move(quest);
  if (price > 0)
    d["paidInfo"] = {{"sku", ""}, {"price", DatingPrice(price)}, {"title", "A date with her"}, {"description", "Unlock the dialog"},
                     {"buttonText", "Unlock"}};
  return d;
}

// The photo id is the key that quests and purchases use to find the photo, so it has to be unique
// across the galleries of all characters.
json DatingPhoto(const std::string& id, int status, long long price = 0, bool hot = false) {
  json p = {{"photoId", id}, {"status", status}, {"isHot", hot}};
  if (price > 0) p["paidInfo"] = {{"sku", ""}, {"price", DatingPrice(price)}};
  return p;
}

// Takes the price from the shared balance, or refuses and leaves the balance as it was. With 300
// coins a price of 300 succeeds and leaves 0, while with 299 it returns false. A price of 0
// succeeds without changing anything. Since success has a side effect, callers test every other
// condition first.
bool DatingCharge(long long price) {
  if (price < 0 || Answer::StatusMoney() < price) return false;
  Answer::SetStatusMoney(Answer::StatusMoney() - price);
  return true;
}

// Reads the price from the record entry itself, so what is charged is what the client was shown.
// An entry without a price object gives 0, which DatingCharge accepts as free.
long long DatingPriceOf(const json& holder) {
  if (!holder.contains("paidInfo") || !holder["paidInfo"].is_object()) return 0;
  const json& paid = holder["paidInfo"];
  return paid.contains("price") && paid["price"].is_object() ? paid["price"].value("count", 0LL) : 0;
}

// Looks in the query first and falls back to the JSON body. Only a string in the body counts: a
// missing key, a number or a body that is not an object gives an empty string.
std::string DatingField(const ReceivedRequest& r, const std::string& key) {
  if (auto v = r.Query(key)) return *v;
  const json body = r.Json();
  return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

}  // namespace

// Builds the starting state. On a location, dialog or photo, status 4 is the one the purchase
// routes accept as for sale. Ids tie the parts together: "currentLocationId", "currentGirl" and
// "currentDialogCode" are followed by CurrentDialog, and each quest's "photoId" names a gallery
// photo that completion unlocks.
DatingRoutesWorld DatingRoutesWorld::Generate(const std::string& contentBase, uint64_t ownUserId) {
  DatingRoutesWorld w;
  w.ownUserId = ownUserId;
  // The paths are appended directly, so a given base must end with a slash, as the default does.
  // The names in braces stay in the templates unfilled.
  const std::string cdn = contentBase.empty() ? "https://content.vorlroom.example/" : contentBase;
  // This quest needs 2 vorls, so the second call of DatingRoutesPlayerGotVorl completes it and
  // unlocks photo_mira_1.
  json miraFirst = DatingFirstDialog("mira", "Mira", DatingQuest("vorl", "photo_mira_1", 2, "Get 2 vorls in a room", json::array({"giveGift", "agreeVorl", "waitBottle", "seeLeague"})));
  json park = {
      {"id", "restaurant"}, {"currentGirl", "mira"}, {"currentSceneId", "intro_walk"}, {"status", 1},
      {"autoStartedDialogs", json::array()},
      {"intro", json::array({
          {{"id", "intro_walk"}, {"actor", "narrator"}, {"actorName", ""}, {"text", "A warm evening at the restaurant."},
           {"isHideCharacters", true}, {"animations", json::array({{{"type", "BottleSpin"}, {"duration", 2.0}, {"delay", 0.0}, {"isLocked", false}}})}},
          {{"id", "intro_meet"}, {"actor", "me"}, {"actorName", "You"}, {"text", "Someone waves at you from the fountain."},
           {"isHideCharacters", false},
           {"animations", json::array({{{"type", "BottleSpin"}, {"duration", 0.5}, {"delay", 0.0}, {"isLocked", false}},
                                       {{"type", "MiraBowVorl"}, {"duration", 0.5}, {"delay", 0.2}, {"isLocked", false}}})}},
          {{"id", "intro_gate"}, {"actor", "narrator"}, {"actorName", ""}, {"text", "The gate closes behind you."},
           {"isHideCharacters", true}, {"animations", json::array({{{"type", "BottleSpin"}, {"duration", 0.5}, {"delay", 0.0}, {"isLocked", true}}})}},
          {{"id", "main"}, {"actor", "none"}, {"text", ""}, {"animations", json::array()}}})},
      {"girls", json::array({
          {{"id", "mira"}, {"name", "Mira"}, {"status", 1}, {"currentDialogCode", ""},
           {"dialogs", json::array({miraFirst,
                                    DatingPlainDialog("mira_d2", 4, DatingQuest("tasks_with_user", "photo_mira_2", 3, "Play with a partner",
                                                                                json::array({"partnerTask"})), kDatingDialogPrice),
                                    DatingPlainDialog("mira_d3", 2)})}},
          {{"id", "lena"}, {"name", "Lena"}, {"status", 3}, {"currentDialogCode", ""},
           {"dialogs", json::array({DatingPlainDialog("lena_d1", 1, DatingQuest("gift", "photo_lena_1", 1, "Send a gift", json::array())),
                                    DatingPlainDialog("lena_d2", 2), DatingPlainDialog("lena_d3", 2)})}}})}};
  // The beach has no current character yet. After it is bought there is still no active quest
  // until a dialog there is finished, which sets the character.
  json beach = {{"id", "beach"}, {"currentGirl", ""}, {"currentSceneId", "main"}, {"status", 4},
                {"intro", json::array({{{"id", "main"}, {"actor", "none"}, {"text", ""}}})},
                {"girls", json::array({{{"id", "sara"}, {"name", "Sara"}, {"status", 2}, {"dialogs", json::array({DatingPlainDialog("sara_d1", 2)})}}})},
                {"paidInfo", {{"sku", ""}, {"price", DatingPrice(kDatingLocationPrice)}, {"title", "The beach"},
                              {"description", "Sara waits for you by the sea"}, {"buttonText", "Open"}}}};
  w.record = {
      {"currentLocationId", "restaurant"},
      {"girlAvatarTemplate", cdn + "dating/{resolution}/avatar_{name}.png"},
      {"girlRemoteSpritePrefabTemplate", cdn + "dating/{resolution}/sprite_{name}"},
      {"bubblePaidPhotoDialogText", "Only for you <3"},
      {"isProgressAvailable", true},
      {"isLocalPushEnabled", true},
      {"isShowAlertIcon", true},
      {"isForWoman", false},
      {"bubblePaidPhotoDialogText", "Want to see more?"},
      {"locations", json::array({park, beach})},
      {"photoGallery", {{"photoTemplate", cdn + "dating/{resolution}/photo_{photoId}.jpg"},
                        {"items", json::array({{{"name", "Mira"},
                                                {"photos", json::array({DatingPhoto("photo_mira_1", 2), DatingPhoto("photo_mira_2", 2),
                                                                        DatingPhoto("photo_mira_hot", 4, kDatingPhotoPrice, true),
                                                                        DatingPhoto("photo_mira_seen", 1), DatingPhoto("photo_mira_new", 1)})}},
                                               {{"name", "Lena"},
                                                {"photos", json::array({DatingPhoto("photo_lena_1", 2), DatingPhoto("photo_lena_blocked", 5),
                                                                        DatingPhoto("photo_lena_offer", 6)})}}})}}},
      {"ds61Data", {{"featuresEnabled", true}, {"hideDialogsTab", false}, {"dsScreenTutorial", false}}},
      {"progressBar", {{"active", true}, {"isClearPoints", true}, {"pointsCount", 30}, {"currentPoints", 0},
                       {"rewards", json::array({{{"id", 1}, {"count", 20}}, {{"id", 2}, {"count", 1}}, {{"id", 3}, {"count", 1}}})}}}};
  // Gives ids 8801 to 8803 and ages 24 to 26. The name is picked by index from a list of three, so
  // a higher loop bound needs more names as well. The third name holds tags as literal text.
  for (uint64_t i = 0; i < 3; ++i)
    w.candidates.push_back({{"userId", 8801 + i}, {"firstName", std::vector<std::string>{"Anna", "Kate", "<b>Zoe</b>"}[i]}, {"sex", 0},
                            {"age", 24 + i}, {"online", true}});
  w.onboarding = {{"datingRoutesOnboarding", {{"isHideSkipButton", false}, {"selectedUsers", json::array()}}}};
  return w;
}

// Replaces the whole intro rather than adding to it, and must set the current scene too, because
// the earlier scene ids are gone. The main scene stays last so that completing "intro_photo" has a
// scene to move on to.
void DatingRoutesWorld::StartWithProfileScenes() {
  json* restaurant = Location("restaurant");
  if (!restaurant) return;
  auto scene = [](const std::string& id, const std::string& text, int link) {
    return json{{"id", id}, {"actor", "mira"}, {"actorName", "Mira"}, {"text", text}, {"isHideCharacters", false},
                {"animations", json::array()},
                {"quest", {{"type", "profile"}, {"internalLink", link}, {"mainText", text}, {"titleText", text}, {"buttonText", "Answer"}}}};
  };
  (*restaurant)["currentSceneId"] = "intro_name";
  (*restaurant)["intro"] = json::array({scene("intro_name", "Hi! What's your name?", 3), scene("intro_age", "And how old are you?", 4),
                                        scene("intro_photo", "Show me how you look!", 5),
                                        {{"id", "main"}, {"actor", "none"}, {"text", ""}, {"animations", json::array()}}});
}

// Returns a pointer into the record, so callers change the world through it. It is valid only
// while the locations array is not resized or replaced. With duplicate ids the first one wins.
json* DatingRoutesWorld::Location(const std::string& id) {
  for (json& l : record["locations"])
    if (l.value("id", "") == id) return &l;
  return nullptr;
}

// The character is searched for only inside the named location; an unknown location gives null,
// like an unknown character.
json* DatingRoutesWorld::Girl(const std::string& location, const std::string& girl) {
  json* l = Location(location);
  if (!l) return nullptr;
  for (json& g : (*l)["girls"])
    if (g.value("id", "") == girl) return &g;
  return nullptr;
}

json* DatingRoutesWorld::Dialog(const std::string& location, const std::string& girl, const std::string& dialog) {
  json* g = Girl(location, girl);
  if (!g) return nullptr;
  for (json& d : (*g)["dialogs"])
    if (d.value("code", "") == dialog) return &d;
  return nullptr;
}

// Searches the galleries of all characters, since a photo is asked for by id alone.
json* DatingRoutesWorld::Photo(const std::string& photoId) {
  for (json& item : record["photoGallery"]["items"])
    for (json& p : item["photos"])
      if (p.value("photoId", "") == photoId) return &p;
  return nullptr;
}

// Follows the chain from current location to current character to current dialog code, and gives
// null where a link is missing. Clearing "currentDialogCode" is thus how a dialog stops being in
// progress.
json* DatingRoutesWorld::CurrentDialog() {
  json* l = Location(record.value("currentLocationId", ""));
  if (!l) return nullptr;
  json* g = Girl((*l).value("id", ""), (*l).value("currentGirl", ""));
  return g ? Dialog((*l).value("id", ""), (*g).value("id", ""), (*g).value("currentDialogCode", "")) : nullptr;
}

// Once "mira_l3" of mira_d1 is reported, this gives the vorl quest. A current dialog without a
// quest object, such as mira_d3, gives null.
json* DatingRoutesWorld::ActiveQuest() {
  json* d = CurrentDialog();
  return d && d->contains("quest") && (*d)["quest"].is_object() ? &(*d)["quest"] : nullptr;
}

// Copies the record as it is at the moment of the call, so later purchases show only in a later
// answer.
json DatingRoutesWorld::Module() const { return {{"type", "dating_routes"}, {"enabled", true}, {"parameters", record}}; }

// The flag set here is the one that the setTutorialCompleted route clears.
void DatingRoutesWorld::StartWithScreenTutorial() {
  record["ds61Data"]["dsScreenTutorial"] = true;
  if (json* park = Location("restaurant")) (*park)["currentSceneId"] = "main";
  if (json* photo = Photo("photo_mira_seen")) (*photo)["status"] = 3;
}

void DatingRoutesWorld::StartAtPartnerQuest() {
  json* park = Location("restaurant");
  json* mira = Girl("restaurant", "mira");
  json* first = Dialog("restaurant", "mira", "mira_d1");
  json* second = Dialog("restaurant", "mira", "mira_d2");
  // All four entries are looked up before anything is written, so a record lacking one of them is
  // left untouched instead of half changed.
  if (!park || !mira || !first || !second) return;
  (*first)["status"] = 3;
  (*second)["status"] = 1;
  // The dialog is now available without a purchase, so its price goes along with the old status.
  second->erase("paidInfo");
  (*mira)["currentDialogCode"] = "mira_d2";
  (*park)["currentGirl"] = "mira";
  (*park)["currentSceneId"] = "main";
}

// Does nothing when no quest is active. Otherwise it changes the dialog, the character, the photo
// and the bar first and pushes last, so a client that reloads the module on the push gets the
// finished state.
void DatingRoutesCompleteQuest(SessionSocket& socket, DatingRoutesWorld& world, bool silence) {
  json* dialog = world.CurrentDialog();
  json* quest = world.ActiveQuest();
  if (!dialog || !quest) return;
  const std::string photoId = quest->value("photoId", "");
  (*dialog)["status"] = 3;
  // Clearing the code makes ActiveQuest return null, so a further vorl or a second skip finds no
  // quest to move or charge for.
  if (json* l = world.Location(world.record.value("currentLocationId", "")))
    if (json* g = world.Girl((*l)["id"], (*l).value("currentGirl", ""))) (*g)["currentDialogCode"] = "";
  // A quest without a known photo still completes; only the unlocking is left out.
  if (json* photo = world.Photo(photoId)) (*photo)["status"] = 3;
  // With "isClearPoints" set, as Generate does, points collected so far are dropped: a bar at 10
  // goes back to 0.
  if (world.record["progressBar"].value("isClearPoints", false)) world.record["progressBar"]["currentPoints"] = 0;
  socket.Push("datingRoutes.questCompleted", json{{"photoId", photoId}, {"isClientQuest", false}, {"isSilence", silence}}.dump());
}

// Counts one vorl in the record and pushes the new count. With a max of 2 the first call pushes 1,
// the second pushes 2 and then completes the quest, and a third returns false because nothing is
// active any more.
bool DatingRoutesPlayerGotVorl(SessionSocket& socket, DatingRoutesWorld& world) {
  json* quest = world.ActiveQuest();
  if (!quest || quest->value("type", "") != "vorl") return false;
  json& progress = (*quest)["questProgress"];
  const int current = progress.value("current", 0) + 1;
  progress["current"] = current;
  socket.Push("datingRoutes.questProgress", json{{"currentProgress", current}, {"questType", "vorl"}}.dump());
  // Completion comes after the progress push, so the client receives the final count before the
  // end of the quest. A quest without a max completes at its first vorl.
  if (current >= progress.value("max", 1)) DatingRoutesCompleteQuest(socket, world);
  return true;
}

// Only module entries already in the snapshot are filled; a missing one is not added. The snapshot
// gets a copy, so later changes to the world do not reach it.
void PutDatingRoutesIntoOptions(nlohmann::ordered_json& snapshot, const DatingRoutesWorld& world) {
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", std::string());
    if (type == "dating_routes") {
      module["enabled"] = true;
      // The snapshot keeps its keys in insertion order and is a different JSON type from the
      // record, so the value crosses over as text. The copied parameters come in the record's own
      // sorted key order.
      module["parameters"] = nlohmann::ordered_json::parse(world.record.dump());
    }
    if (type == "game_onboarding") {
      module["enabled"] = true;
      module["parameters"] = nlohmann::ordered_json::parse(world.onboarding.dump());
    }
  }
}

// Call this after any handler for getModuleByType that should keep serving the other types,
// because the one present now is picked up and wrapped.
void InstallDatingRoutesRoutes(Sandbox& server, SessionSocket& socket, DatingRoutesWorld& world) {
  // The control route a journey uses: the player gets a vorl at the table, as the table's own
  // vorl does (the vorl quest moves on, and completes at its count).
  server.SetHandler("sandbox/dating/vorl", [&world, &socket](const ReceivedRequest&) {
    return Answer::Envelope({{"result", DatingRoutesPlayerGotVorl(socket, world)}});
  });
  // The server turns the routes' newer features off (a finished quest then shows the older
  // acceptance form) and tells the client to load the module again.
  server.SetHandler("sandbox/dating/older-features", [&world, &socket](const ReceivedRequest&) {
    // The record changes before the push, so the reload it asks for already gets the new value.
    world.record["ds61Data"]["featuresEnabled"] = false;
    socket.Push("datingRoutes.refreshModule", json{{"enable", true}}.dump());
    return Answer::Envelope({{"result", true}});
  });
  server.SetHandler("api/datingRoutes/buyLocation", [&world](const ReceivedRequest& r) {
    json* l = world.Location(DatingField(r, "location"));
    // The charge stands last so that coins are taken only for a location that exists and is for
    // sale. A second purchase finds status 1 and is refused without a charge.
    if (!l || l->value("status", 0) != 4 || !DatingCharge(DatingPriceOf(*l))) return Answer::Envelope({{"success", false}});
    (*l)["status"] = 1;
    world.record["currentLocationId"] = (*l)["id"];
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/datingRoutes/buyPaidDialogue", [&world](const ReceivedRequest& r) {
    // All three ids are needed, since a dialog is looked up within its character and its location.
    json* d = world.Dialog(DatingField(r, "location"), DatingField(r, "girl"), DatingField(r, "dialog"));
    if (!d || d->value("status", 0) != 4 || !DatingCharge(DatingPriceOf(*d))) return Answer::Envelope({{"success", false}});
    (*d)["status"] = 1;
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/datingRoutes/BuyPhoto", [&world](const ReceivedRequest& r) {
    json* p = world.Photo(DatingField(r, "photoId"));
    // The same order of checks as for a location, but this route reports under "result" rather
    // than "success". A bought photo gets status 3, the same as one earned by a quest.
    if (!p || p->value("status", 0) != 4 || !DatingCharge(DatingPriceOf(*p))) return Answer::Envelope({{"result", false}});
    (*p)["status"] = 3;
    return Answer::Envelope({{"result", true}});
  });
  server.SetHandler("api/datingRoutes/buySkipQuest", [&world, &socket](const ReceivedRequest&) {
    // The quest is checked before the charge, so a skip with nothing to skip costs nothing.
    if (!world.ActiveQuest() || !DatingCharge(kSkipQuestPrice)) return Answer::Envelope({{"result", false}});
    DatingRoutesCompleteQuest(socket, world);
    return Answer::Envelope({{"result", true}});
  });
  // Reads the JSON body only, unlike the routes that also take query fields, and ignores anything
  // that is not an object.
  server.SetHandler("api/datingRoutes/dialogLineComplete", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    if (!body.is_object()) return Answer::Envelope(json::object());
    json& bar = world.record["progressBar"];
    const long long points = body.value("flirtPoints", 0LL);
    // Only 1 to 999 points are added; 0, negative values and 1000 or more leave the bar alone. A
    // bar at 10 plus 20 becomes 30, and nothing here caps the sum at "pointsCount".
    if (points > 0 && points < 1000) bar["currentPoints"] = bar.value("currentPoints", 0LL) + points;
    const std::string location = body.value("location", ""), girl = body.value("girl", ""), code = body.value("dialog", "");
    // A dialog that is found proves that its character and location exist, which is why the
    // location can be used below without a check. The character must become current together with
    // the dialog code, as CurrentDialog follows both. The current location is not changed, so the
    // quest is active only if the dialog belongs to it.
    json* d = world.Dialog(location, girl, code);
    json* g = world.Girl(location, girl);
    // The line that ends its dialog starts the dialog's quest.
    if (d && g && !d->at("lines").empty() && d->at("lines").back().value("code", "") == body.value("line", "")) {
      (*g)["currentDialogCode"] = code;
      (*world.Location(location))["currentGirl"] = girl;
    }
    return Answer::Envelope(json::object());
  });
  server.SetHandler("api/datingRoutes/sceneIntroComplete", [&world](const ReceivedRequest& r) {
    json* l = world.Location(DatingField(r, "location"));
    if (!l) return Answer::Envelope(json::object());
    const std::string scene = DatingField(r, "sceneId");
    json& intro = (*l)["intro"];
    // Writing the bound as i + 1 keeps the last scene from moving on and avoids an unsigned wrap
    // for an empty list. Reporting "intro_walk" moves to "intro_meet"; reporting it again gives
    // the same result, since the step depends on the scene named and not on the current one.
    for (size_t i = 0; i + 1 < intro.size(); ++i)
      if (intro[i].value("id", "") == scene) (*l)["currentSceneId"] = intro[i + 1]["id"];
    return Answer::Envelope(json::object());
  });
  // Acknowledges the report without changing the world.
  server.SetHandler("api/datingRoutes/clientQuestProgress", [](const ReceivedRequest&) { return Answer::Envelope(json::object()); });
  server.SetHandler("api/datingRoutes/setTutorialCompleted", [&world](const ReceivedRequest&) {
    world.record["ds61Data"]["dsScreenTutorial"] = false;
    return Answer::Envelope(json::object());
  });
  // Moves a photo from status 1 to 3 and leaves others as they are, so a photo for sale at status
  // 4 cannot be unlocked here without paying.
  server.SetHandler("api/datingRoutes/setPhotoAvailable", [&world](const ReceivedRequest& r) {
    if (json* p = world.Photo(DatingField(r, "photoId")))
      if (p->value("status", 0) == 1) (*p)["status"] = 3;
    return Answer::Envelope(json::object());
  });
  // Must be fetched before the next call replaces it; fetched afterwards it would be the new
  // handler, which would then call itself without end.
  Handler before = server.HandlerFor("api/smartOptions/getModuleByType");
  server.SetHandler("api/smartOptions/getModuleByType", [&world, before](const ReceivedRequest& r) {
    const std::string type = DatingField(r, "type");
    if (type == "dating_routes") return Answer::Envelope({{"module", world.Module()}});
    if (type == "game_onboarding")
      return Answer::Envelope({{"module", {{"type", "game_onboarding"}, {"enabled", true}, {"parameters", world.onboarding}}}});
    // The earlier handler may be empty, in which case the answer is a null module.
    if (before) return before(r);
    return Answer::Envelope({{"module", nullptr}});
  });
  server.SetHandler("api/gameOnboarding/getUsersForQuest", [&world](const ReceivedRequest&) {
    return Answer::Envelope({{"success", true}, {"users", world.candidates}});
  });
  server.SetHandler("sandbox/dating/partner-away", [&world](const ReceivedRequest&) {
    // The flag lasts for one choice: the next selectUserForQuest call uses it up.
    world.partnerAwayOnce = true;
    return Answer::Envelope({{"result", true}});
  });
  server.SetHandler("api/gameOnboarding/selectUserForQuest", [&world](const ReceivedRequest& r) {
    if (world.partnerAwayOnce) {
      // Cleared before the user id is even read, so exactly one choice is refused, whoever it
      // names, and a retry is handled normally.
      world.partnerAwayOnce = false;
      return Answer::Envelope({{"success", false}, {"error", "The player has left"}});
    }
    // Ids are compared as text: "8802" finds the second candidate, while an id sent as a number in
    // the body reads as empty and finds none.
    const std::string id = DatingField(r, "userId");
    for (const json& c : world.candidates)
      if (std::to_string(c.value("userId", uint64_t{0})) == id) {
        // Three tasks, the same number as the max of the "tasks_with_user" quest in mira_d2.
        json tasks = json::array({{{"type", 1}, {"isCompleted", false}, {"title", "Raise your chance while she spins"}},
                                  {{"type", 2}, {"isCompleted", false}, {"title", "Share a mutual vorl"}},
                                  {{"type", 3}, {"isCompleted", false}, {"title", "Send her a gift"}}});
        // Stored in the onboarding parameters, so the next getModuleByType answer for
        // "game_onboarding" lists the partner with the same tasks as this reply.
        world.onboarding["datingRoutesOnboarding"]["selectedUsers"].push_back({{"user", c}, {"tasks", tasks}});
        // The callback is optional and runs after the selection is stored and before the answer is
        // returned, so it already sees the partner in the world.
        if (world.onPartnerSelected) world.onPartnerSelected(c);
        return Answer::Envelope({{"success", true}, {"tasks", tasks}});
      }
    // An id that matches no candidate gets the same refusal as a partner who has left.
    return Answer::Envelope({{"success", false}, {"error", "The player has left"}});
  });
  server.SetHandler("api/gameOnboarding/selectQuest", [](const ReceivedRequest&) { return Answer::Envelope({{"success", true}}); });
}

}  // namespace sandbox
