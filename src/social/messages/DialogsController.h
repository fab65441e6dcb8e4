#pragma once
// The player's conversation list: loaded page by page into the player state, ordered for display,
// kept current when messages arrive, and published as list items to the screens that show it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/MessagesRecords.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace Vorl {

class FreeMentorsController;
class MastersController;
class MessagesController;
class PlayerStats;
class RelationsController;
class RelationsService;
namespace Network {
class BackendConnection;
namespace Events {
struct MessageData;
struct NewRelationAdded;
struct RelationProgressChanged;
}  // namespace Events
}  // namespace Network
using Network::Events::MessageData;

// One row of a conversation list.
class DialogWardElementData : public Widgets::AScrollElementData {
 public:
  // Collects the ward's reward; fails its state when the server refused.
  using RewardRequest = std::function<engine::Routine(Merovint::Utils::ProgressStatePtr, uint64_t wardId)>;
  DialogWardElementData(Dialog dialog, RewardRequest rewardRequest)
      : dialog(std::move(dialog)), rewardRequest(std::move(rewardRequest)) {}
  std::string type() const override { return "DialogWardView"; }
  Dialog dialog;
  RewardRequest rewardRequest;
};
using DialogItem = std::shared_ptr<DialogWardElementData>;

class DialogsController {
 public:
  DialogsController();
  ~DialogsController();
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         MessagesController* messagesController, MastersController* mastersController,
                         RelationsController* relationsController, RelationsService* relationsService,
                         FreeMentorsController* freeMentorsController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  MessagesController* messagesController() const { return _messagesController; }
  MastersController* mastersController() const { return _mastersController; }
  RelationsController* relationsController() const { return _relationsController; }
  RelationsService* relationsService() const { return _relationsService; }
  FreeMentorsController* freeMentorsController() const { return _freeMentorsController; }

  void Initialize();
  void Clear();

  // (items, botReached): false replaces the list, true appends at the bottom.
  Utils::Event<std::vector<DialogItem>, bool> onGetDialogs;
  // (item, isNewDialog)
  Utils::Event<DialogItem, bool> onDialogUpdated;
  Utils::Event<> onWardDialogDeleted;
  // A listed player's relation moved on, or began, with the relation service's type (0
  // unavailable, 1 advanced).
  Utils::Event<Network::Events::RelationProgressChanged, int> onUserRelationProgress;
  Utils::Event<Network::Events::NewRelationAdded, int> onUserRelationAdded;

  // Follows the list's pages, row updates and ward deletions, and, with `playerStats`, its unread
  // counts; the answer undoes it (harmless after this controller or the player state is gone).
  std::function<void()> SubscribeList(std::function<void(const std::vector<DialogItem>&, bool botReached)> onDialogs,
                                      std::function<void(const DialogItem&, bool isNewDialog)> onDialogUpdated,
                                      std::function<void()> onWardDeleted, PlayerStats* playerStats,
                                      std::function<void()> onUnreadChanged);

  engine::Routine GetDialogs(Merovint::Utils::ProgressStatePtr state);
  void LoadAdditionDialogs();
  int32_t currentOffset() const;
  bool showWardPage() const;
  bool isLoadedDialogs() const { return _isLoadedDialogs; }
  bool isLoadingAddition() const { return _dialogsLoadingTask.IsRunning(); }
  // Collects the ward's reward; once the server agrees the ward's conversation leaves the list.
  // The rows of entries, each with this controller's reward handler.
  std::vector<DialogItem> GetElements(const std::vector<Dialog>& dialogs);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  engine::Routine LoadDialogs(Merovint::Utils::ProgressStatePtr state, bool botReached);
  std::vector<Dialog> TryAddDialogs(const std::vector<Dialog>& dialogs);
  void ProcessDialogs(std::vector<Dialog> entries, bool botReached);
  void OnMessageReceived(const std::shared_ptr<MessageData>& messageData, const bool& isNewDialog);
  void UpdateDialogs(const Dialog& entry, bool isNewDialog);
  // Collects the ward's reward and takes the ward's conversation off the list.
  engine::Routine CollectWardReward(Merovint::Utils::ProgressStatePtr state, uint64_t wardId);
  void OnUserRelationProgressUpdated(const Network::Events::RelationProgressChanged& progressChanged);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& data);
  Dialog* FindEntry(uint64_t userId);
  int serviceType() const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  MessagesController* _messagesController = nullptr;
  MastersController* _mastersController = nullptr;
  RelationsController* _relationsController = nullptr;
  RelationsService* _relationsService = nullptr;
  FreeMentorsController* _freeMentorsController = nullptr;
  engine::RoutineHandle _dialogsLoadingTask;
  uint64_t _messageSubscription = 0;
  uint64_t _relationProgressSubscription = 0;
  uint64_t _newRelationSubscription = 0;
  std::weak_ptr<char> _messagesLife;
  bool _isLoadedDialogs = false;
  std::shared_ptr<char> _life = std::make_shared<char>();

 public:
  // Ends with the controller: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }
};

}  // namespace Vorl
