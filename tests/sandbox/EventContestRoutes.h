#pragma once
// The sandbox's seasonal event: its record (module "event_contest") in one of four kinds (country
// groups, helix, progress points or boxes), and the routes "api/eventContest/...". A helix start
// spends a try and issues a key and IV of its own; a finish is deciphered under the key of the
// player's last start, refused for a used or unknown key, a score that is not a number or one above
// the try's cap. A box costs its price in currency, a point needs its currency and is taken once,
// a task reward needs the task done. The pushes "eventContest.addResource",
// "eventContest.addEventItem" and "eventContest.questProgress".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct EventContestWorld {
  enum class Kind { Geo, Helix, Progress, Box };
  Kind kind = Kind::Helix;
  // The record as the options load sends it (its currency, tries and points change as the routes
  // accept requests).
  nlohmann::json module;
  // The country groups, best first, and each group's players.
  nlohmann::json geoGroups = nlohmann::json::array();
  nlohmann::json helixTop = nlohmann::json::array();
  nlohmann::json top = nlohmann::json::array();
  // The highest score one helix try may report.
  int32_t maxPointPerTry = 120;
  // Seconds from a claim to the next free try.
  int32_t freeTryPeriod = 3600;
  // The free try may be claimed now; a claim gives a try and starts the period.
  bool freeTryDue = true;
  // Every try key issued, in order, with whether a finish used it.
  struct TryKey {
    std::string key, iv;
    bool used = false;
  };
  std::vector<TryKey> keys;
  // Answers the next start with a key of this many bytes instead of 32 (a broken server).
  size_t nextKeyLength = 32;
  // The scores the finishes reported, as deciphered.
  std::vector<int32_t> finishedScores;
  std::vector<std::string> refusals;
  // The event's single offer runs (its dialog opens at start-up once the store is ready).
  bool offerOn = false;
  // The helix event's multiple offer runs instead (`kHelixOfferPacks`, and the free try).
  bool multipleOfferOn = false;
  // No seasonal event runs ("--event none"): its module is off, so the season's contest shows
  // in its place.
  bool running = true;
  // Broken answers: a finish that names place 0, a box opened without a prize.
  bool answerPlaceZero = false;
  bool openWithoutPrize = false;
  int starts = 0;

  static EventContestWorld Make(Kind kind, uint64_t endTime);
  // "geo", "helix", "progress" or "box"; false for another word.
  static bool KindByName(const std::string& name, Kind& kind);
  uint64_t currency() const;
  uint64_t tries() const;
  // The player's own country group of a geo event, as a profile carries it (none without one).
  nlohmann::json OwnGeoGroup() const;
};

void InstallEventContestRoutes(Sandbox& server, SessionSocket& socket, EventContestWorld& world);
// Puts the world's record into an options snapshot's "event_contest" module, and switches the
// two offer modules on only while the offer runs.
void PutEventContestIntoOptions(nlohmann::ordered_json& snapshot, const EventContestWorld& world);

// The helix event's multiple offer's packs, which the run's store sells: the tries the server adds
// to the event's record, and the currency it adds and pushes.
struct HelixOfferPack {
  const char* sku;
  double price;
  const char* title;
  uint64_t tries;
  uint64_t currency;
};
inline constexpr HelixOfferPack kHelixOfferPacks[] = {{"helix_pack_1", 0.99, "Handful", 3, 0},
                                                      {"helix_pack_2", 2.99, "Bag", 10, 100}};

// The event's pack verified: its currency is the player's, told by "eventContest.addResource"; a
// helix offer's pack adds its tries too. Another sku changes nothing.
void CreditEventPack(SessionSocket& socket, EventContestWorld& world, const std::string& sku);

namespace EventContestPushes {
void AddResource(SessionSocket& socket, uint64_t count);
void AddEventItem(SessionSocket& socket, int type);
void QuestProgress(SessionSocket& socket, uint32_t taskId, int32_t completedStages);
}  // namespace EventContestPushes

}  // namespace sandbox
