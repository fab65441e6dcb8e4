#pragma once
// The relationship feature's requests: admiring, the admirers, rings, marriage proposals and
// divorce; a repeatable Initialize that starts afresh. It owns no view.

#include <memory>
#include <cstddef>
#include <string>
#include <vector>

#include <cstdint>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

class PlayerStats;
namespace Config {
struct LoveHouseConfig;
struct FlirtationConfig;
class ModulesController;
}
namespace Network {
class BackendConnection;
struct RelationshipStartAdmireResponse;
struct RelationshipGetAdmirersResponse;
struct RelationshipWeddingResponse;
struct RelationshipGetLoveHouseResponse;
struct RelationshipGetTopResponse;
struct RelationshipGetWeddingsTopResponse;
namespace Events {
struct RelationshipWeddingStateChanged;
struct RelationshipFlirtationStateChanged;
struct RelationshipAcceptMarriageProposal;
struct PartnerDivorced;
}  // namespace Events
}

// How a wedding ring is drawn: a still picture, or its animation plain or rich.
enum class WeddingRingTier : int32_t { Static = 0, SimpleAnimation = 1, RichAnimation = 2 };

class RelationshipController {
 public:
  RelationshipController() = default;
  ~RelationshipController();
  RelationshipController(const RelationshipController&) = delete;
  RelationshipController& operator=(const RelationshipController&) = delete;
  // Stores the three and listens to the wedding-state and courtship pushes from now on; a
  // second call listens once still.
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Config::ModulesController* modulesController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Config::ModulesController* modulesController() const { return _modulesController; }
  // At every options load and module update of "relationship": starts afresh, then listens to the
  // accepted proposal and the partner's divorce while the feature is on.
  void Initialize();
  void Clear();
  // The "relationship" module is on and its record is there.
  bool enabled() const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // A player's relationship state changed: the user id, the love house and the flirtation.
  Utils::Event<uint64_t, std::shared_ptr<Config::LoveHouseConfig>, std::shared_ptr<Config::FlirtationConfig>> onFlirtationStateChanged;

  // Raised when the wedding's state changes (the relationship feature reads its pushes).
  Utils::Event<int32_t> onWeddingStateChanged;  // the new WeddingState
  // The player's wedding situation, about `userId` as the expected partner (0 for none)
  // ("api/relationship/wedding"); the answer on `state`.
  engine::Routine GetWedding(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipWeddingResponse>>> state,
      uint64_t userId);
  // A player's love house ("api/relationship/getLoveHouse").
  engine::Routine GetLoveHouse(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetLoveHouseResponse>>> state,
      uint64_t userId);
  // A player's defenders, best first ("api/relationship/top").
  engine::Routine GetRelationshipTop(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetTopResponse>>> state,
      uint64_t userId);
  // The love houses' tops of all time, the week and the month ("api/relationship/getLoveHouseTop").
  engine::Routine GetWeddingsTop(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetWeddingsTopResponse>>> state);
  // Starts admiring the player for `price` coins ("api/relationship/startAdmire"); the answer on
  // `state`, a failure without a connection.
  engine::Routine StartAdmire(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>> state,
      uint64_t userId, int price);
  // The own admirers, best first ("api/relationship/getAdmirers").
  engine::Routine GetAdmirers(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipGetAdmirersResponse>>> state);
  // Ends the own couple ("api/relationship/divorce"); the answer's ring is marked not owned in the
  // ring catalogue. Anything but a successful answer fails `state`.
  engine::Routine Divorce(Merovint::Utils::ProgressStatePtr state);
  // Buys a ring ("api/relationship/buyRing"); the server charges its price. A missing answer or
  // one without success fails `state` with "success == false".
  engine::Routine BuyRing(Merovint::Utils::ProgressStatePtr state, int ringId);
  // Proposes to `userId` with the ring ("api/relationship/marriageProposal"); the result is the
  // seconds the proposal stays open. Anything but an answer with time left fails `state`.
  engine::Routine DoMarriageProposal(std::shared_ptr<Merovint::Utils::ProgressWithResultState<int>> state, uint64_t userId,
                                     int ringId);
  // Shows the ring with the own love house ("api/relationship/setPublicRing"); a failure is
  // logged and fails `state` with the request's name and error.
  engine::Routine SetPublicRing(Merovint::Utils::ProgressStatePtr state, int ringId);
  // Answers the proposal received ("api/relationship/proposalAccept" / "proposalDecline").
  engine::Routine AcceptProposal(Merovint::Utils::ProgressStatePtr state);
  engine::Routine DeclineProposal(Merovint::Utils::ProgressStatePtr state);
  // Reloads the own profile into the player state, so its love house follows the server.
  engine::Routine UpdateProfileRoutine(Merovint::Utils::ProgressStatePtr state);
  // The same as a task of its own; a failure changes nothing.
  void UpdateProfile();
  // The server's popups announcing weddings and courtship, shown at once while the feature is on.
  void CheckShowWeddingAvailableDialog();
  void CheckShowFlirtationAvailableDialog();
  // The help page of `anchor`: the module's "faqUrl" with the anchor as its fragment. Only an
  // https address on one of `helpHosts`, without user info, is opened; the anchor cannot leave the
  // fragment (anything but letters, digits and "-_.~" is percent-encoded). Empty otherwise.
  static std::string FaqAddress(const std::string& faqUrl, const std::string& anchor,
                                const std::vector<std::string>& helpHosts);
  // "relationship_faq_open" with the anchor, then the web view at FaqAddress; a refused address is
  // logged and nothing opens.
  static void ShowFaq(const std::string& anchor);
  // Writes the local wedding state into the module record (nothing without one).
  static void SetLocalWeddingState(int32_t state);

  // The pushes, as the backend hands them.
  void OnWeddingStateChanged(const Network::Events::RelationshipWeddingStateChanged& push);
  void OnFlirtationStateChanged(const Network::Events::RelationshipFlirtationStateChanged& push);
  void OnAcceptMarriageProposal(const Network::Events::RelationshipAcceptMarriageProposal& push);
  void OnPartnerDivorced(const Network::Events::PartnerDivorced& push);
  bool verboseLogging = true;
  // Marks the ring owned or not in the module record's catalogue; an unknown id is passed over.
  static void SetRingOwned(int ringId, bool owned);

 private:
  void OnModuleUpdated(const std::vector<std::string>& keys);
  bool _listeningAlways = false;
  bool _listeningEnabled = false;
  uint64_t _modulesRegistration = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Config::ModulesController* _modulesController = nullptr;
};

}  // namespace Vorl
