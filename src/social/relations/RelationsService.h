#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <any>
#include <cstddef>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/reactive/Event.h"
#include "data/player/RelationsProgressListItemModel.h"
#include "net/records/RelationsRecords.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/config/ModuleConfigStandIns.h"
#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "ui/framework/RelationPoints.h"

namespace Vorl {

class DatingRoutesController;

namespace Network::Events {
struct RelationProgress;
struct RelationProgressChanged;
struct RelationsUpdateAttentionPoints;
struct RelationNewLevelPopup;
struct RelationsUpdatedPopup;
struct RelationsWarning;
enum class RelationNewLevelPopupType;
}  // namespace Network::Events
namespace Network {
struct ReceivedReward;
}

namespace Relations {

// The relations the relations screen lists, in the order it shows them. Pages are appended
// silently and the whole list is then sorted, with one reset.
class UserRelationsModel {
 public:
  using Item = std::shared_ptr<IRelationViewModel>;
  const std::vector<Item>& relations() const { return _relations; }
  size_t size() const { return _relations.size(); }
  RX::ReactiveProperty<int> totalRelationsAmount{0};
  // The whole list changed; one item at that index changed.
  Utils::Event<> onReset;
  Utils::Event<size_t> onItemChanged;

  void AppendSilently(std::vector<Item> items);
  // A stable sort: the relations with a reward to collect first, then the latest action (Date) or
  // the highest level (Level). Another value is logged and changes nothing.
  bool SortUserRelationsByType(SortType sortType);
  // Empties the list (one reset) when it holds anything.
  void Reset();
  void ReportChanged(const IRelationViewModel* item);
  Item FindByUserId(uint64_t userId) const;

 private:
  std::vector<Item> _relations;
};

// The attention points the server reports; the client only shows them.
struct AttentionPointsModel {
  int currentPoints = 0;
  int currentState = 0;
  int maxPoints = 0;
  std::string stateDescription;
  uint64_t endTs = 0;
  // currentPoints / maxPoints within 0..1; no maximum shows an empty bar.
  float Fill() const;
};

}  // namespace Relations

class RelationsController;
class RelationModelButtonsHandler;
namespace Network {
class BackendConnection;
}

class RelationsService final : public UI::IRelationPoints {
 public:
  void SetupDependencies(RelationsController* relationsController, DatingRoutesController* datingRoutesController);
  RelationsController* relationsController() const { return _relationsController; }
  DatingRoutesController* datingRoutesController() const { return _datingRoutesController; }
  RelationsService();
  ~RelationsService();
  void Initialize(std::shared_ptr<Config::RelationsConfig> config);
  void Clear() { initialized = false; }
  // The account ended: its list, marks and loads go, and a late answer of it changes nothing.
  void ClearForLogout();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Answers from the configuration's relations record (the relations feature adds its progress).
  bool IsAvailable() const { return _config != nullptr; }
  // The module's record of the last options load; none before it.
  const std::shared_ptr<Config::RelationsConfig>& config() const { return _config; }
  bool IsRelationsLobbyButtonShown() const { return _config && _config->isShowLobbyButton; }
  bool IsRelationsButtonDisabled() const { return _config && _config->isRelationsDisabled; }
  // Relations open only after some vorls and the button says so: the how-to dialogs offer no way in.
  bool IsRelationsButtonLocked() const { return _config && _config->vorlesToUnlockAmount > 0 && IsRelationsButtonDisabled(); }
  bool IsOnboardingEnabled() const { return _config && _config->isOnboardingEnabled; }
  bool IsAdvancedRelationsAvailable() const { return _config && _config->isAdvancedProgressEnabled; }
  // Relation rows offer the pair settings.
  bool IsPairSettingsEnabled() const { return _config && _config->isPairSettingEnabled; }
  int GetWeddingRewardLevel() const { return _config ? _config->weddingRewardLevel : 0; }
  // Advanced 1 when the configuration enables advanced progress, else Unavailable 0.
  int GetServiceType() const { return _config && _config->isAdvancedProgressEnabled ? 1 : 0; }
  // The relation level from which a player may court another (0 without configuration).
  int GetFlirtRewardLevel() const { return _config ? _config->flirtRewardLevel : 0; }
  bool IsWeddingRewardsEnabled() const { return _config && _config->weddingRewardLevel > 0; }
  // The relations give more than the basic rewards (the picture button's hint names them).
  bool IsExtendedRewardsEnabled() const { return _config && _config->isExtendedRewardsEnabled; }
  // Tells the dating goals that an invitation message went to this partner (one request, as a
  // task; its failure is only logged).
  void SendInvite(uint64_t userId);
  // A pressed button of a relation row: the reward, a conversation (with the invitation typed in
  // for Invite), the partner's profile or gift shop, the relations screen or the pair settings.
  // Joining the partner's room comes with the relations screen; until then it is only logged.
  void HandleButton(const std::shared_ptr<Relations::IRelationViewModel>& model, Relations::ButtonType buttonType);
  // Sits down at the partner's table and opens the room screen; `onQueued` when the table is full
  // and the player waits in line, `onFailed` (logged) when the partner cannot be joined. A join
  // asked while one is on its way does nothing. `mentionedUser` (a Profile) becomes the room's
  // sender profile when given.
  void JoinToUser(uint64_t userId, const std::string& from, std::function<void()> onQueued, std::function<void()> onFailed,
                  std::any mentionedUser = {});
  bool isJoining() const { return _joining; }
  // The invitation a relation's invite button types into the conversation.
  static std::string InviteMessageText();
  // How many times the room may promote mutual-vorl animations; 0 when not configured.
  int mutualVorlAnimationHintMaxShownAmount() const { return _config ? _config->mutualVorlAnimationHintMaxShownAmount : 0; }
  // The summary dialog of the record's pending relation changes, when there are any (the lobby asks).
  void ShowRelationsSummaryProgress();
  void ShowRelationsSummary() { ShowRelationsSummaryProgress(); }
  // The summary's three lists from the server's entries, in their order; other kinds are left out.
  static Relations::RelationsProgressListItemModel BuildRelationsSummary(const std::vector<Network::Events::RelationProgress>& entries);
  // Collects a partner's relation reward; `onSuccess` once the server granted it, `onFailed` (may be
  // empty) when it did not.
  void CollectRewardByUserId(uint64_t userId, std::function<void()> onSuccess) override {
    CollectRewardByUserId(userId, std::move(onSuccess), nullptr);
  }
  void CollectRewardByUserId(uint64_t userId, std::function<void()> onSuccess, std::function<void()> onFailed);
  void GetUserRelationSettings(uint64_t userId, std::function<void(const std::vector<RelationSetting>&)> onSuccess,
                               std::function<void()> onFail) override;
  // Sends a chosen value; `onCompleted(settingId, settingType)` only once the server took it.
  void SetRelationSetting(uint64_t userId, int settingId, Network::RelationSettingType settingType,
                          std::function<void(int, Network::RelationSettingType)> onCompleted,
                          std::function<void()> onFailed = nullptr);

  // ---- The relations list
  Relations::UserRelationsModel& GetUserRelationsModel() { return _relationsModel; }
  // Empties the list and starts a new load generation: answers of earlier loads are dropped.
  void TryResetModel();
  // One page at `offset`, appended and the list sorted by `sortType`. A page asked for under an
  // earlier generation (before a reset) changes nothing when it comes. `onCompleted(ok)` may be empty.
  void GetAdvancedRelations(SortType sortType, int offset, std::function<void(bool)> onCompleted);
  // The screen's paging: the first page for a sort (the list emptied first), then the next page as
  // the bottom is reached: one page in flight, none after the last (the total reached, or a page
  // shorter than the first, or an empty one).
  void LoadFirstPage(SortType sortType, std::function<void(bool)> onCompleted = nullptr);
  bool LoadNextPage();
  bool IsPageLoading() const { return _pageInFlight; }
  bool HasMorePages() const { return !_lastPageReached; }
  SortType currentSortType() const { return _sortType; }
  // Collects an item's ready rewards at once, and gives them back if the server refuses. The list
  // keeps the order the screen shows (its sort type). A press while that partner's collection is
  // on its way does nothing.
  void GetRelationReward(const std::shared_ptr<Relations::IRelationViewModel>& item);
  // The new-level dialog's button: the relations screen, with the dating routes' way out of the
  // room or their screen for the dating kinds; nothing for a kind this client does not know.
  void OnNewLevelDialogButton(Network::Events::RelationNewLevelPopupType type);
  // The items that became visible: new ones are marked viewed and their partners kept for the
  // report, each once; SendRelationsShown reports them (nothing when there are none).
  void MarkRelationsAsViewed(const std::vector<std::shared_ptr<Relations::IRelationViewModel>>& items);
  void SendRelationsShown();
  const std::vector<uint64_t>& newRelationsShown() const { return _newRelationsShown; }
  // The attention points; none when the record carries none.
  const std::shared_ptr<Relations::AttentionPointsModel>& attentionPointsModel() const { return _attentionPoints; }
  // The rewards the last page load offered (the rewards dialog comes with the relations screens).
  size_t receivedRewardsOffered = 0;
  // (from, to, max) relation points.
  Utils::Event<int, int, int> onRelationPointsUpdated;
  Utils::Event<int, int, int>& relationPointsUpdated() override { return onRelationPointsUpdated; }
  RX::ReactiveProperty<int> vorlesToUnlockAmount{0};
  RX::ReactiveProperty<int> newRelationsCount{0};
  // Expires with the service: a screen kept after it lets go of nothing.
  std::weak_ptr<char> life() const { return _life; }

 private:
  std::shared_ptr<Config::RelationsConfig> _config;
  // Turns the relation items' buttons into their actions (a settings load at a time).
  std::unique_ptr<RelationModelButtonsHandler> _buttonsHandler;
  // A join of a partner's table is on its way.
  bool _joining = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
  void Subscribe();
  void Unsubscribe();
  void OnCounterChanged(int amount);
  void OnProgressChanged(const Network::Events::RelationProgressChanged& push);
  void OnImageUploadActivated(uint64_t interlocutorId);
  void OnMutualVorl();
  void OnUnlockedByServer();
  void OnAttentionPointsUpdated(const Network::Events::RelationsUpdateAttentionPoints& push);
  void ShowOnboardingRelationsDialog();
  void ShowRelationsSummaryDialog(const std::vector<Network::Events::RelationProgress>& entries);
  // The server's popups: a new level (a reward preview, the mutual vorl's preview or the level
  // dialog with its button's action), the relations updated, relations about to break up, and
  // the rewards a page of relations brought.
  void OnRelationNewLevelPopup(const Network::Events::RelationNewLevelPopup& push);
  void ShowRelationsUpdated(const Network::Events::RelationsUpdatedPopup& push);
  void ShowRelationsWarning(const Network::Events::RelationsWarning& push);
  void TryShowCollectedReward(const std::vector<Network::ReceivedReward>& rewards);
  std::string AttentionStateDescription(int state) const;
  Network::BackendConnection* Backend() const;
  std::vector<uint64_t> _subscriptions;
  std::weak_ptr<char> _controllerLife;
  Relations::UserRelationsModel _relationsModel;
  std::shared_ptr<Relations::AttentionPointsModel> _attentionPoints;
  std::vector<uint64_t> _newRelationsShown;
  // Partners whose reward collection is on its way: another press waits for its answer.
  std::vector<uint64_t> _collecting;
  // A load answers only for the generation it was asked under.
  uint64_t _loadGeneration = 0;
  SortType _sortType = SortType::Date;
  bool _pageInFlight = false;
  bool _lastPageReached = false;
  size_t _firstPageSize = 0;
  RelationsController* _relationsController = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;
};

}  // namespace Vorl
