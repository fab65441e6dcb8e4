#pragma once
// The relations' backend side: one routine per request, and the relation pushes re-raised as
// events. The options load registers the listeners again each time, never twice.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RelationsRecords.h"
#include "net/records/RelationSettingRecords.h"

namespace Vorl {

namespace Network {
struct GetAdvancedRelationsResponse;
struct GetRelationRewardResponse;
struct RelationsSettingsResponse;
struct JoinFriendResponse;
namespace Events {
struct ActivateImageUpload;
struct UserNewMutualVorl;
struct RelationProgressChanged;
struct NewRelationAdded;
struct RelationsCounterChanged;
struct RelationNewLevelPopup;
struct RelationsSummaryProgress;
struct RelationsUpdatedPopup;
struct RelationsUpdateAttentionPoints;
struct RelationsUnlockedByServer;
struct RelationsWarning;
}  // namespace Events
}  // namespace Network

class RelationsController {
 public:
  RelationsController() = default;
  ~RelationsController();
  RelationsController(const RelationsController&) = delete;
  RelationsController& operator=(const RelationsController&) = delete;

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }
  // Every options load: the push listeners, once.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The requests. Each fails `state` on a lost request or an answer that says it failed; the
  // viewed and invitation reports fail only their own state.
  engine::Routine GetAdvancedRelations(Network::ResponseStatePtr<Network::GetAdvancedRelationsResponse> state,
                                       SortType sortType, int offset);
  engine::Routine GetReward(Network::ResponseStatePtr<Network::GetRelationRewardResponse> state, uint64_t userId);
  engine::Routine SendViewedRelations(Merovint::Utils::ProgressStatePtr state, std::vector<uint64_t> userIds);
  engine::Routine SendInvite(Merovint::Utils::ProgressStatePtr state, uint64_t userId);
  engine::Routine GetRelationSettings(Network::ResponseStatePtr<Network::RelationsSettingsResponse> state, uint64_t userId);
  engine::Routine SetRelationSetting(Merovint::Utils::ProgressStatePtr state, uint64_t userId,
                                     Network::RelationSettingType type, int settingId);
  // Sits down at the partner's table; an answer with an error fails `state` with it, and a queued
  // one runs `onQueued` first.
  engine::Routine JoinToUsersRoom(Network::ResponseStatePtr<Network::JoinFriendResponse> state, uint64_t userId,
                                  std::string from, std::function<void()> onQueued);

  Utils::Event<Network::Events::RelationsCounterChanged> onRelationsCounterChanged;
  Utils::Event<Network::Events::RelationProgressChanged> onRelationProgressChanged;
  Utils::Event<Network::Events::NewRelationAdded> onNewRelationAdded;
  Utils::Event<Network::Events::RelationNewLevelPopup> onRelationsNewLevelPopup;
  Utils::Event<Network::Events::RelationsSummaryProgress> onRelationsSummaryProgress;
  Utils::Event<Network::Events::ActivateImageUpload> onActivateImageUpload;
  Utils::Event<> onRoomMutualVorlReceived;
  Utils::Event<Network::Events::RelationsUpdatedPopup> onRelationsUpdated;
  Utils::Event<Network::Events::RelationsUpdateAttentionPoints> onUpdateAttentionPoints;
  Utils::Event<> onRelationsUnlockedByServer;
  Utils::Event<Network::Events::RelationsWarning> onRelationsWarning;
  // Expires with the controller: a listener that may outlive it checks before it unsubscribes.
  std::weak_ptr<char> lifetime() const { return _lifetime; }

 private:
  std::shared_ptr<char> _lifetime = std::make_shared<char>(0);
  void OnRelationsCounterChanged(const Network::Events::RelationsCounterChanged& push);
  void OnRelationProgressChanged(const Network::Events::RelationProgressChanged& push);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& push);
  void OnRelationsNewLevelPopup(const Network::Events::RelationNewLevelPopup& push);
  void OnRelationsSummaryProgress(const Network::Events::RelationsSummaryProgress& push);
  void OnActivateImageUpload(const Network::Events::ActivateImageUpload& push);
  void OnRoomMutualVorl(const Network::Events::UserNewMutualVorl& push);
  void OnRelationsUpdated(const Network::Events::RelationsUpdatedPopup& push);
  void OnUpdateAttentionPoints(const Network::Events::RelationsUpdateAttentionPoints& push);
  void OnRelationsUnlocked(const Network::Events::RelationsUnlockedByServer& push);
  void OnRelationsWarning(const Network::Events::RelationsWarning& push);
  bool _listening = false;
};

}  // namespace Vorl
