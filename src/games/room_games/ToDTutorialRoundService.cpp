/*
 * Listens for the server's tutorial event between Initialize and Clear and hands its task to the
 * room's loop as a chat line. The handler parses the context, works out whether the signed-in
 * player may vote and fetches the round's voting. The callbacks are asked anew at each event and
 * may be unset: a missing id counts as 0, a missing voting as null, and without a loop the line
 * goes nowhere.
 */
#include "games/room_games/ToDTutorialRoundService.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl {

ToDTutorialRoundService::~ToDTutorialRoundService() { Clear(); }

bool ToDTutorialRoundService::isActive() const {
  if (!GameConfig::ModuleEnabled<Config::ToDConfig>()) return false;
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  return config && config->tutorialRoundEnabled;
}

void ToDTutorialRoundService::Initialize() {
  // Clearing first keeps a second Initialize from registering the same handler twice.
  Clear();
  Network::BackendConnection::AddEventsListener<Network::Events::ToDTutorialRoundDoing>({this, &ToDTutorialRoundService::OnTutorialRoundDoing});
  _listening = true;
}

void ToDTutorialRoundService::Clear() {
  if (!_listening) return;
  Network::BackendConnection::RemoveListener<Network::Events::ToDTutorialRoundDoing>({this, &ToDTutorialRoundService::OnTutorialRoundDoing});
  _listening = false;
}

// The server's own line of the tutorial answer. It comes while the tutorial ends, so neither the
// room nor whether the round still runs is checked.
void ToDTutorialRoundService::OnTutorialRoundDoing(const Network::Events::ToDTutorialRoundDoing& event) {
  const std::string& json = event.todContext.text;
  // An empty text and the literal "null" both count as no context and are not parsed.
  std::shared_ptr<Config::ShortToDContext> context =
      json.empty() || json == "null" ? nullptr : Config::ParseChatContext(event.todContextType, json);
  if (!context) {
    Logg::LogWarning("[ToDTutorialRoundService] The tutorial round's task came without a context it could read");
    return;
  }
  const uint64_t own = ownUserId ? ownUserId() : 0;
  // An own id of 0 means unknown and can never vote. With own id 7, a list of null and 7 gives
  // true, since null entries are skipped.
  const bool canVoteOther =
      own != 0 && std::any_of(event.usersCanVote.begin(), event.usersCanVote.end(), [own](const auto& id) { return id && *id == own; });
  std::shared_ptr<ToDVoting> voting = getVoting ? getVoting(*context, event.tutorialRoundId) : nullptr;
  if (ToDLoopContainer* container = loop ? loop() : nullptr) container->OnTodChatMessage(context, voting, canVoteOther);
}

}  // namespace Vorl
