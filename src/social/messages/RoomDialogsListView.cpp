#include "social/messages/RoomDialogsListView.h"

#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
// Complete here too: a batch that also holds a parts binding binds the screen view's sort switch.
#include "progress/mentors/MentorsSortingPanel.h"
#include "social/messages/DialogsScreenView.h"
#include "social/messages/MessagesViewHelpers.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

using MessagesViews::Shown;
using Widgets::BindPart;

// Parts are bound at the first Initialize: the layout's children exist by then.
void RoomDialogsListView::OnCreated() {}

void RoomDialogsListView::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindPart(_pageClassic, root, "_dialogsPageClassic");
  BindPart(_pageWards, root, "_dialogsPageWards");
  BindDeclaredParts(engine::TemplateParts(root));
  if (_pageClassic) _dialogsPageClassic = _pageClassic->FindComponent<DialogsPageView>();
  if (_pageWards) _dialogsPageWards = _pageWards->FindComponent<DialogsPageView>();
  auto self = weak<RoomDialogsListView>();
  auto tab = [&](const char* name, int page) {
    engine::Button* button = nullptr;
    BindPart(button, root, name);
    if (button)
      button->onClick.AddListener([self, page] {
        if (auto* v = self.get()) v->SelectPage(page);
      });
  };
  tab("_classicTabButton", 0);
  tab("_wardButton", 1);
}

void RoomDialogsListView::Initialize(PlayerStats* playerStats, int relationServiceType, std::function<void()> onLastPageReached,
                                     DialogClicked onDialogElementClicked) {
  BindParts();
  _playerStats = playerStats;
  _relationServiceType = relationServiceType;
  _onLastPageReached = std::move(onLastPageReached);
  _onDialogElementClicked = std::move(onDialogElementClicked);
  auto self = weak<RoomDialogsListView>();
  auto onClick = [self](const DialogItem& item, bool isWardPage) {
    auto* v = self.get();
    if (v && v->_onDialogElementClicked && item && item->dialog.userInfo) v->_onDialogElementClicked(item->dialog.userInfo, isWardPage);
  };
  auto onLast = [self] {
    if (auto* v = self.get(); v && v->_onLastPageReached) v->_onLastPageReached();
  };
  if (_dialogsPageClassic) _dialogsPageClassic->Init(false, onClick, nullptr, onLast);
  if (_dialogsPageWards) _dialogsPageWards->Init(true, onClick, nullptr, onLast);
  Shown(_pageTabs, true);
  Shown(_singlePageStub, false);
  SelectPage(0);
}

void RoomDialogsListView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void RoomDialogsListView::SetDialogsList(const std::vector<DialogItem>& rows) {
  DialogsPageView::SetOnPages(_dialogsPageClassic, _dialogsPageWards, rows, false);
  UpdateUnreadCounter();
}

void RoomDialogsListView::AddToBottomDialogsList(const std::vector<DialogItem>& rows) {
  DialogsPageView::SetOnPages(_dialogsPageClassic, _dialogsPageWards, rows, true);
  UpdateUnreadCounter();
}

void RoomDialogsListView::UpdateDialog(const DialogItem& row, bool isNewDialog) {
  DialogsPageView::UpdateOnPages(_dialogsPageClassic, _dialogsPageWards, row, isNewDialog);
  if (isNewDialog) CheckDialogsStub();
  UpdateUnreadCounter();
}

void RoomDialogsListView::CheckDialogsStub() {
  for (DialogsPageView* page : {_dialogsPageClassic, _dialogsPageWards})
    if (page) page->CheckDialogsStub();
}

void RoomDialogsListView::UpdateUnreadCounter() {
  if (!_playerStats) return;
  if (_dialogsPageClassic) _dialogsPageClassic->SetUnreadCounter(_playerStats->totalUnreadMessageCount());
  if (_dialogsPageWards) _dialogsPageWards->SetUnreadCounter(_playerStats->totalUnreadMessageCountWard());
}

void RoomDialogsListView::DisableWardsTab() {
  Shown(_pageTabs, false);
  Shown(_singlePageStub, true);
  SelectPage(0);
}

bool RoomDialogsListView::singlePageStubShown() const { return MessagesViews::IsShown(_singlePageStub); }

void RoomDialogsListView::SelectPage(int page) {
  Shown(_pageClassic, page == 0);
  Shown(_pageWards, page == 1);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRoomDialogsListViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RoomDialogsListView>("RoomDialogsListView");
  return true;
}();
}  // namespace
