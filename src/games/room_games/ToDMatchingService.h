#pragma once
// Truth-or-dare matches: the server tells when a seated player becomes or stops being a match of
// the player. The seat's profile is marked, the match counters kept, and once a voting on the
// player's own answer has ended the new first matches show in the match dialog, one at a time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"

namespace Vorl {

class Profile;
class ToDNetService;
class ToDVotingService;
namespace Config {
struct ToDMatchingCounters;
}
namespace Network::Events {
struct ToDMatchStarted;
struct ToDMatchEnded;
}  // namespace Network::Events

class ToDMatchingService {
 public:
  static constexpr float DEFAULT_FIRST_MATCHES_DELAY = 5.0f;

  // `seatedProfile` gives the profile of a seated player (none when nobody of that id sits here).
  explicit ToDMatchingService(std::function<std::shared_ptr<Profile>(uint64_t)> seatedProfile)
      : _seatedProfile(std::move(seatedProfile)) {}
  ~ToDMatchingService() { Clear(); }

  // Where the matching's own requests go (the controller's net service, none before it is made).
  void SetupNet(std::function<ToDNetService*()> net) { _net = std::move(net); }
  void Initialize(ToDVotingService* votings);
  void Clear();

  bool isMatchingListEnabled() const;
  // Shows the pending first matches in the match dialog (not with fast matching).
  void CheckFirstMatches();
  // The player wrote to that user: the match is no longer pending.
  void RemoveFromFirstMatches(uint64_t userId);
  void ClearFirstMatches() { firstMatches.clear(); }
  void UpdateMatchingCount(const Config::ToDMatchingCounters* counters);
  // The player has seen the matching hint of that type: it leaves the loaded hints and the server
  // is told (its answer changes nothing here).
  void SendTutorialCompleted(int hintType);

  void OnMatchStarted(const Network::Events::ToDMatchStarted& event);
  void OnMatchEnded(const Network::Events::ToDMatchEnded& event);

  // The pending first matches by user id, in the order they came.
  std::vector<uint64_t> firstMatches;
  int currentFirstMatchUserIdx = 0;
  int unwatchedMatchingCount = 0;
  int countOfMatchingCount = 0;
  // How often the match dialog was asked for, and with how many profiles the last time.
  int matchDialogsShown = 0;
  size_t lastShownProfiles = 0;

 private:
  // Expires with the service: a dialog that outlives it clears nothing.
  std::shared_ptr<char> _life = std::make_shared<char>();
  void ShowMatchDialog(std::vector<std::shared_ptr<Profile>> profiles, int index);
  // Fast matching: no waiting list, the match dialog at the server's word.
  void ProcessFastMatchingStarted(const Network::Events::ToDMatchStarted& event, const std::shared_ptr<Profile>& seated);
  engine::Routine CheckAfter(float seconds);
  std::function<std::shared_ptr<Profile>(uint64_t)> _seatedProfile;
  std::function<ToDNetService*()> _net;
  std::map<uint64_t, std::shared_ptr<Profile>> _profiles;
  ToDVotingService* _votings = nullptr;
  uint64_t _votingToken = 0;
  bool _listening = false;
  engine::RoutineHandle _delay;
};

}  // namespace Vorl
