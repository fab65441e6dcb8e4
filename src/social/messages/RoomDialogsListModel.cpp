/*
 * Connects a conversation-list controller to a view. Init drops earlier subscriptions, registers
 * callbacks for pages, single rows, deletions and the unread counter, then asks for the rows. They
 * arrive in SetDialogs, which replaces or extends the view's list. The callbacks test a weak copy
 * of _life, and the view is reached through view(), so a late call does nothing once either is
 * gone.
 */
#include "social/messages/RoomDialogsListModel.h"

#include "core/reactive/CoroutinesHost.h"
#include "data/player/PlayerStats.h"

namespace Vorl {

RoomDialogsListModel::RoomDialogsListModel(RoomDialogsListView* view)
    : _view(view), _viewAlive(view ? view->lifeToken() : std::weak_ptr<void>()) {}

RoomDialogsListModel::~RoomDialogsListModel() { Unsubscribe(); }

// The raw pointer is handed out only while the view's life token lasts, so callers test the result
// for null at each use.
RoomDialogsListView* RoomDialogsListModel::view() const { return _viewAlive.expired() ? nullptr : _view; }

void RoomDialogsListModel::Init(DialogsController* dialogsController, PlayerStats* playerStats, int relationServiceType,
                                RoomDialogsListView::DialogClicked onDialogElementClicked) {
  // Undoing comes before the new controller is stored, so a second Init does not leave two sets of
  // callbacks behind.
  Unsubscribe();
  _dialogsController = dialogsController;
  _playerStats = playerStats;
  std::weak_ptr<char> life = _life;
  if (DialogsController* c = _dialogsController)
    _unsubscribe.push_back(c->SubscribeList(
        [this, life](const std::vector<DialogItem>& rows, bool botReached) {
          if (!life.expired()) SetDialogs(rows, botReached);
        },
        [this, life](const DialogItem& row, bool isNew) {
          if (life.expired()) return;
          if (auto* v = view()) v->UpdateDialog(row, isNew);
        },
        [this, life] {
          if (!life.expired()) OnWardDialogDeleted();
        },
        _playerStats,
        [this, life] {
          if (life.expired()) return;
          if (auto* v = view()) v->UpdateUnreadCounter();
        }));
  if (auto* v = view()) {
    v->Initialize(
        _playerStats, relationServiceType, [this, life] { if (!life.expired()) LoadAdditionDialogs(); },
        std::move(onDialogElementClicked));
    if (!_dialogsController || !_dialogsController->showWardPage()) v->DisableWardsTab();
  }
  GetDialogs();
}

void RoomDialogsListModel::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

void RoomDialogsListModel::GetDialogs() {
  if (_dialogsController) {
    Merovint::Utils::CoroutinesHost::StartCoroutine(_dialogsController->GetDialogs(std::make_shared<Merovint::Utils::ProgressState>()));
    return;
  }
  // No controller (the gallery): the list as the player state holds it.
  if (!_playerStats) return;
  std::vector<DialogItem> rows;
  for (const Dialog& d : _playerStats->dialogsInfo) rows.push_back(std::make_shared<DialogWardElementData>(d, nullptr));
  SetDialogs(rows, false);
}

void RoomDialogsListModel::LoadAdditionDialogs() {
  if (_dialogsController) _dialogsController->LoadAdditionDialogs();
}

void RoomDialogsListModel::SetDialogs(const std::vector<DialogItem>& rows, bool botReached) {
  RoomDialogsListView* v = view();
  if (!v) return;
  // With 20 rows listed, 10 more passed with true go to AddToBottomDialogsList; with false they go
  // to SetDialogsList.
  if (botReached) v->AddToBottomDialogsList(rows);
  else v->SetDialogsList(rows);
}

void RoomDialogsListModel::OnWardDialogDeleted() {
  // A deletion is answered with rows rebuilt from the player state's dialogsInfo, passed with
  // false so that they take the SetDialogsList path.
  if (_dialogsController && _playerStats) SetDialogs(_dialogsController->GetElements(_playerStats->dialogsInfo), false);
}

}  // namespace Vorl
