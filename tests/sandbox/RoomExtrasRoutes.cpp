/*
 * Answers the requests for nudges, emoticons, sticker rewards, loot boxes and polls out of one
 * RoomExtrasWorld, which the handlers change and a test can read afterwards. A handler checks the
 * request first; a refused one leaves a line in `refusals` and gets a 403, while an accepted one
 * is recorded in a list of its own where the world has one. Nudges, granted stickers and purchases
 * are also pushed through the socket, before the answer is returned. The handlers hold references,
 * so the world and the socket have to outlive their use by the server.
 */
#include "sandbox/RoomExtrasRoutes.h"

#include <algorithm>
#include <chrono>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {
// Zero stands for no usable id: a body that is no object, a missing key, a string, a fraction or a
// negative number all give it, and callers need to test for that single value.
uint64_t Id(const json& body, const char* key) {
  if (!body.is_object() || !body.contains(key)) return 0;
  const json& v = body[key];
  if (v.is_number_unsigned()) return v.get<uint64_t>();
  if (v.is_number_integer() && v.get<int64_t>() > 0) return static_cast<uint64_t>(v.get<int64_t>());
  return 0;
}
}  // namespace

// With the clock running, whole seconds since `startedAt` are added to `now`. The steady clock
// keeps a change of the machine's time from moving it; otherwise time stands still until a test
// sets `now`.
uint64_t RoomExtrasWorld::Now() const {
  if (!clockRuns) return now;
  return now + static_cast<uint64_t>(
                   std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - startedAt).count());
}

void InstallRoomExtrasRoutes(Sandbox& server, SessionSocket& socket, RoomExtrasWorld& world) {
  // Copied into the handlers that can refuse, so that the recorded reason and the one in the
  // answer are the same text.
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  server.SetHandler("api/shake/send", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const uint64_t receiver = Id(body, "receiverId");
    if (receiver == 0 || receiver == world.ownUserId) return refuse("api/shake/send", "no one to nudge");
    // The lock ends at its own second: nudged at 1'700'000'000 with a cooldown of 3600, the player
    // can be nudged again at exactly 1'700'003'600.
    if (auto it = world.shakeLockedUntil.find(receiver); it != world.shakeLockedUntil.end() && world.Now() < it->second)
      return refuse("api/shake/send", "the player was nudged a moment ago");
    world.shakes.push_back(body);
    // The push carries the end of the lock as a server time, not as a number of seconds left.
    const uint64_t until = world.Now() + world.shakeCooldown;
    world.shakeLockedUntil[receiver] = until;
    socket.Push("shake.delivered", json{{"userId", receiver}, {"cooldown", until}}.dump());
    return Answer::Envelope({{"success", true}, {"error", ""}});
  });
  server.SetHandler("api/shake/receive", [&world](const ReceivedRequest& r) {
    world.shakeAcks.push_back(r.Json());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/messageSticker/acceptReward", [&world](const ReceivedRequest&) {
    // Read before the list is cleared, since it decides both the record and the `result` of the
    // answer. A second accept in a row finds nothing and records nothing.
    const bool any = !world.pendingStickerRewards.empty();
    if (any) world.acceptedStickerRewards.push_back(world.pendingStickerRewards);
    world.pendingStickerRewards.clear();
    return Answer::Envelope({{"success", true}, {"result", any}});
  });
  // A journey's stand-in for stickers the server grants: two of the second pack, pushed as the
  // server's "sticker.got" and waiting for the player's accept.
  server.SetHandler("sandbox/stickers/got", [&world, &socket](const ReceivedRequest&) {
    // Assigns rather than appends: two calls without an accept between them still leave two
    // stickers pending.
    world.pendingStickerRewards = {11, 12};
    socket.Push("sticker.got", json{{"rewards", world.pendingStickerRewards}}.dump());
    return Answer::Envelope({{"result", true}});
  });
  server.SetHandler("api/retroStore/buyLootBox", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const std::string id = body.is_object() ? body.value("id", std::string()) : std::string();
    // Both refusals come before the crystals are touched, so a refused purchase costs nothing. A
    // balance equal to the price is enough.
    auto price = world.lootBoxPrices.find(id);
    if (price == world.lootBoxPrices.end()) return refuse("api/retroStore/buyLootBox", "an unknown box");
    if (world.crystals < price->second) return refuse("api/retroStore/buyLootBox", "not enough crystals");
    // Cannot go below zero after the check above: 500 crystals less 100 for "general_1" leave 400,
    // and 400 is the count pushed.
    world.crystals -= price->second;
    world.boughtLootBoxes.push_back(id);
    // The crystals left reach the player as the server's product count.
    socket.Push("products.update", json{{"products", json::array({{{"id", 78}, {"count", world.crystals}}})}}.dump());
    json answer{{"success", true}};
    // A box may have a price and no prizes, as "broken" does: its 10 crystals are spent and the
    // answer has success without a `prizes` key.
    if (auto prizes = world.lootBoxPrizes.find(id); prizes != world.lootBoxPrizes.end()) {
      answer["prizes"] = prizes->second;
      Answer::CreditPrizeCoins(prizes->second);
    }
    return Answer::Envelope(answer);
  });
  server.SetHandler("api/retroStore/lootBoxContent", [&world](const ReceivedRequest& r) {
    const std::string id = r.Query("id").value_or("");
    // An unknown or missing id gets an empty list here, unlike the purchase, which refuses it.
    auto goods = world.lootBoxContents.find(id);
    return Answer::Envelope({{"goods", goods == world.lootBoxContents.end() ? json::array() : goods->second}});
  });
  server.SetHandler("api/emoticons/get", [&world](const ReceivedRequest&) {
    return Answer::Envelope({{"success", true}, {"list", world.emoticons}});
  });
  server.SetHandler("api/emoticons/send", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const uint64_t id = Id(body, "id");
    // The same entry has to match the id and be unlocked; of the default three, emoticon 3 is
    // known but refused.
    const bool owned = std::any_of(world.emoticons.begin(), world.emoticons.end(), [id](const json& e) {
      return e.value("id", 0u) == id && e.value("isAvailable", false);
    });
    if (!owned) return refuse("api/emoticons/send", "a locked or unknown emoticon");
    world.emoticonsShown.push_back(body);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/emoticons/saveSlots", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    if (!body.is_object() || !body.contains("emoticonIds") || !body["emoticonIds"].is_array())
      return refuse("api/emoticons/saveSlots", "no slots");
    // Every id is checked before any slot changes, so a refused request leaves the old slots
    // whole. The check for a number also protects the conversion in the second pass.
    for (const json& id : body["emoticonIds"]) {
      const bool owned = std::any_of(world.emoticons.begin(), world.emoticons.end(), [&id](const json& e) {
        return id.is_number() && e.value("id", 0) == id.get<int>() && e.value("isAvailable", false);
      });
      if (!owned) return refuse("api/emoticons/saveSlots", "a locked or unknown emoticon in a slot");
    }
    int slot = 0;
    // Emptying all the slots first frees those of emoticons left out of the list; an empty list
    // therefore clears them all.
    for (json& e : world.emoticons) e["slotId"] = 0;
    // The place in the list is the slot, counted from 1: [2, 1] puts emoticon 2 into slot 1 and
    // emoticon 1 into slot 2. An id given twice keeps its later slot.
    for (const json& id : body["emoticonIds"]) {
      ++slot;
      for (json& e : world.emoticons)
        if (e.value("id", 0) == id.get<int>()) e["slotId"] = slot;
    }
    world.slotsSaved.push_back(body);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/vote/answer", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    // A missing or unusable `voteId` becomes 0, which is refused unless a poll is configured under
    // 0.
    const int vote = static_cast<int>(Id(body, "voteId"));
    auto poll = world.polls.find(vote);
    if (poll == world.polls.end()) return refuse("api/vote/answer", "no such poll");
    world.answers.push_back(body);
    // An answer (not a decline) is paid once; the poll is then gone.
    if (body.contains("answerId") && body["answerId"].is_string() && !body["answerId"].get<std::string>().empty())
      Answer::SetStatusMoney(Answer::StatusMoney() + static_cast<long long>(poll->second));
    return Answer::Envelope({{"success", true}});
  });
}

void AddFirstPurchasePoll(nlohmann::ordered_json& snapshot, const RoomExtrasWorld& world) {
  // The poll is fixed to id 1; its amount goes into both the description and the reward, and
  // "api/vote/answer" pays from the same entry, so the promise and the payment agree. Without that
  // poll the snapshot stays as it is.
  const auto poll = world.polls.find(1);
  if (poll == world.polls.end() || !snapshot.contains("modules")) return;
  using ordered = nlohmann::ordered_json;
  const ordered item = {
      {"id", 1},
      {"title", "How was your purchase?"},
      {"description", "Tell us what you think and get " + std::to_string(poll->second) + " coins"},
      {"answers", ordered::array({{{"id", "1"}, {"type", ""}, {"text", "Great, all went well"}, {"placeholder", ""}},
                                  {{"id", "2"}, {"type", ""}, {"text", "It took too long"}, {"placeholder", ""}},
                                  {{"id", "3"}, {"type", "text"}, {"text", "Something else"}, {"placeholder", "Your comment"}}})},
      {"rewards", ordered::array({{{"id", 1}, {"count", poll->second}}})},
      {"canClose", true},
      {"sendButtonText", "Send"},
      {"declineButtonText", "Not now"},
      {"hintText", "Pick an answer first"}};
  // The whole `parameters` object of a "vote" module is replaced, not merged.
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "vote") module["parameters"] = {{"votingList", ordered::array({item})}};
}

}  // namespace sandbox
