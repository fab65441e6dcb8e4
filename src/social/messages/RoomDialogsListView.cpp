/*
 * Shows one set of conversation rows on two pages, of which SelectPage makes one visible.
 * Initialize binds the parts on its first run, stores the callbacks and gives both pages click and
 * last-page handlers that reach the view through a weak handle. List changes go to both pages
 * through DialogsPageView's helpers and end with a refresh of the unread counters. The parts are
 * optional, so a layout may lack a page or the tabs.
 */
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

// Parts are bound at the first Initialize: the layout's children exist by then.
void RoomDialogsListView::OnCreated() {}

void RoomDialogsListView::BindParts() {
  // Initialize can run many times on one view, but the parts are bound once.
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_dialogsPageClassic) _classicPageView = _dialogsPageClassic->FindComponent<DialogsPageView>();
  if (_dialogsPageWards) _wardsPageView = _dialogsPageWards->FindComponent<DialogsPageView>();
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
    // A row without a userInfo record is ignored, since that record is what the callback passes
    // on.
    if (v && v->_onDialogElementClicked && item && item->dialog.userInfo) v->_onDialogElementClicked(item->dialog.userInfo, isWardPage);
  };
  auto onLast = [self] {
    if (auto* v = self.get(); v && v->_onLastPageReached) v->_onLastPageReached();
  };
  if (_classicPageView) _classicPageView->Init(false, onClick, nullptr, onLast);
  if (_wardsPageView) _wardsPageView->Init(true, onClick, nullptr, onLast);
  // This brings the tabs back, so the effect of DisableWardsTab lasts until the next Initialize; a
  // caller without wards calls it again afterwards.
  Shown(_pageTabs, true);
  Shown(_singlePageStub, false);
  SelectPage(0);
}

void RoomDialogsListView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void RoomDialogsListView::SetDialogsList(const std::vector<DialogItem>& rows) {
  DialogsPageView::SetOnPages(_classicPageView, _wardsPageView, rows, false);
  UpdateUnreadCounter();
}

void RoomDialogsListView::AddToBottomDialogsList(const std::vector<DialogItem>& rows) {
  DialogsPageView::SetOnPages(_classicPageView, _wardsPageView, rows, true);
  UpdateUnreadCounter();
}

void RoomDialogsListView::UpdateDialog(const DialogItem& row, bool isNewDialog) {
  DialogsPageView::UpdateOnPages(_classicPageView, _wardsPageView, row, isNewDialog);
  if (isNewDialog) CheckDialogsStub();
  UpdateUnreadCounter();
}

void RoomDialogsListView::CheckDialogsStub() {
  for (DialogsPageView* page : {_classicPageView, _wardsPageView})
    if (page) page->CheckDialogsStub();
}

void RoomDialogsListView::UpdateUnreadCounter() {
  if (!_playerStats) return;
  // Totals of 5 and 2 put 5 on the classic page and 2 on the ward page.
  if (_classicPageView) _classicPageView->SetUnreadCounter(_playerStats->totalUnreadMessageCount());
  if (_wardsPageView) _wardsPageView->SetUnreadCounter(_playerStats->totalUnreadMessageCountWard());
}

void RoomDialogsListView::DisableWardsTab() {
  Shown(_pageTabs, false);
  Shown(_singlePageStub, true);
  // The ward page may be the one on show, and with the tabs hidden the player could not leave it.
  SelectPage(0);
}

bool RoomDialogsListView::singlePageStubShown() const { return MessagesViews::IsShown(_singlePageStub); }

void RoomDialogsListView::SelectPage(int page) {
  // A value other than 0 or 1 hides both pages.
  Shown(_dialogsPageClassic, page == 0);
  Shown(_dialogsPageWards, page == 1);
}

}  // namespace Vorl

namespace {
// Registration is a side effect of initializing this constant, whose value is not read.
[[maybe_unused]] const bool kRoomDialogsListViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RoomDialogsListView>("RoomDialogsListView");
  return true;
}();
}  // namespace
