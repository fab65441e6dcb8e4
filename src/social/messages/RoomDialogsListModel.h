#pragma once
// The model of the in-room conversation list: follows the conversation-list controller's pages
// and updates and the player's unread counts, and hands a tapped row to the panel.

#include <functional>
#include <memory>
#include <vector>

#include "social/messages/DialogsController.h"
#include "social/messages/RoomDialogsListView.h"

namespace Vorl {

class PlayerStats;

class RoomDialogsListModel {
 public:
  explicit RoomDialogsListModel(RoomDialogsListView* view);
  ~RoomDialogsListModel();
  RoomDialogsListModel(const RoomDialogsListModel&) = delete;
  RoomDialogsListModel& operator=(const RoomDialogsListModel&) = delete;

  void Init(DialogsController* dialogsController, PlayerStats* playerStats, int relationServiceType,
            RoomDialogsListView::DialogClicked onDialogElementClicked);
  void GetDialogs();
  void LoadAdditionDialogs();
  void Unsubscribe();

 private:
  void SetDialogs(const std::vector<DialogItem>& rows, bool botReached);
  void OnWardDialogDeleted();
  RoomDialogsListView* view() const;

  RoomDialogsListView* _view;
  std::weak_ptr<void> _viewAlive;
  DialogsController* _dialogsController = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
