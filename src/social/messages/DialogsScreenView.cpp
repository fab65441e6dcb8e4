#include "social/messages/DialogsScreenView.h"
#include "social/messages/DialogBadgeView.h"

#include <algorithm>

#include "app/shell/LocalizationData.h"
#include "core/utils/text/ExtensionsDates.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/messages/DialogsScreen.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/PushDisabledView.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

using Widgets::BindPart;

namespace {
bool IsBlocked(uint64_t userId) {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && stats->blackList().IsPlayerInBlackList(userId);
}
}  // namespace

// ---- Row

void DialogElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  auto* root = sceneObject();
  BindPart(_avatar, root, "_avatar");
  BindPart(_statusIcon, root, "_statusIcon");
  BindPart(_userName, root, "_userName");
  BindPart(_lastMessagePrefix, root, "_lastMessagePrefix");
  BindPart(_lastMessage, root, "_lastMessage");
  BindPart(_lastMessageDate, root, "_lastMessageDate");
  BindPart(_unreadMessagesCounter, root, "_unreadMessagesCounter");
  BindPart(_unreadMessagesCounterText, root, "_unreadMessagesCounterText");
  BindPart(_customizationView, root, "_customizationView");
  BindRowButton();
}

void DialogElementWidget::BindRowButton() {
  if (_rowButton) return;
  BindPart(_rowButton, sceneObject(), "_rowButton");
  if (_rowButton)
    _rowButton->onClick.AddListener([self = weak<DialogElementWidget>()] {
      auto* w = self.get();
      if (w && w->_data && w->onClicked) w->onClicked(w->_data);
    });
}

std::string DialogElementWidget::LastMessageText(const Dialog& dialog) {
  const Message* m = dialog.lastMessage.get();
  if (!m) return "";
  if (m->type == MessageType::personalDialogGiftMessage) {
    std::string text = Text("ostrel_message_gift_last_personal_message", "New gift form {user}!");
    const std::string giver = m->giftPack && m->giftPack->user ? m->giftPack->user->firstName : "";
    if (auto at = text.find("{user}"); at != std::string::npos) text.replace(at, 6, giver);
    return text;
  }
  if (m->stickerId >= 1) return Text("ostrel_message_stickers_last_message", "Sticker");
  if (m->attachment && m->attachment->voice && m->attachment->voice->IsValid()) return "🎤";
  if (m->attachment && m->attachment->image && !m->attachment->image->urlPreview.empty()) return "🖼️";
  return m->msg;
}

void DialogElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = std::dynamic_pointer_cast<DialogWardElementData>(data);
  BindRowButton();
  if (!_data || !_data->dialog.userInfo) return;
  const Dialog& dialog = _data->dialog;
  const ShortProfile& user = *dialog.userInfo;
  if (_avatar) {
    if (IsBlocked(user.userId) || user.youBlocked) _avatar->Reset();
    else _avatar->LoadAvatar(user.photo, false);
  }
  Shown(_statusIcon, user.isOnline);
  const int32_t unread = dialog.unreadedCount;
  Shown(_unreadMessagesCounter, unread > 0);
  if (_unreadMessagesCounterText) _unreadMessagesCounterText->SetText(std::to_string(unread));
  if (_userName) _userName->SetText(user.age >= 1 ? user.firstName + ", " + std::to_string(user.age) : user.firstName);
  const bool own = dialog.lastMessage && !dialog.lastMessage->direction &&
                   dialog.lastMessage->type != MessageType::personalDialogGiftMessage;
  if (_lastMessagePrefix) {
    _lastMessagePrefix->SetText(own ? Text("you", "You") + ": " : "");
    Shown(_lastMessagePrefix->sceneObject(), own);
  }
  if (_lastMessage) _lastMessage->SetText(LastMessageText(dialog));
  if (_lastMessageDate)
    _lastMessageDate->SetText(dialog.lastMessage ? Utils::Extensions::ConvertDateToFormat(dialog.lastMessage->time,
                                                                                           Utils::Extensions::DateFormats::combined)
                                                 : "");
  // The badge starts hidden: its component may come after the row's.
  if (!_customizationView) BindPart(_customizationView, sceneObject(), "_customizationView");
  if (_customizationView) _customizationView->Initialize(dialog.dialogCustomization ? dialog.dialogCustomization->badgeText : "");
}

// ---- Page

void DialogsPageView::OnCreated() { BindParts(); }

void DialogsPageView::BindParts() {
  auto* root = sceneObject();
  engine::SceneObject* list = nullptr;
  BindPart(list, root, "_verticalScroller");
  if (list && !_verticalScroller) _verticalScroller = list->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  BindPart(_searchInputField, root, "_searchInputField");
  BindPart(_searchBar, root, "_searchBar");
  BindPart(_dialogStub, root, "_dialogStub");
  BindPart(_searchStub, root, "_searchStub");
  BindPart(_unreadMessagesCounter, root, "_pageUnreadCounter");
  BindPart(_unreadMessagesCounterText, root, "_pageUnreadCounterText");
  Shown(_searchBar, false);
  Shown(_searchStub, false);
}

void DialogsPageView::OnDestroy() {
  if (_verticalScroller) {
    _verticalScroller->onElementClicked.RemoveRegistration(_clickToken);
    _verticalScroller->onLastPageReached.RemoveRegistration(_lastPageToken);
  }
  if (_searchInputField) _searchInputField->onValueChanged.RemoveListener(_searchToken);
}

void DialogsPageView::Init(bool isWardPage, ClickHandler onClicked, std::function<void(const std::string&)> onSearch,
                           std::function<void()> onLastPageReached) {
  BindParts();
  _isWardPage = isWardPage;
  _onClicked = std::move(onClicked);
  _onSearch = std::move(onSearch);
  _onLastPageReached = std::move(onLastPageReached);
  auto self = weak<DialogsPageView>();
  if (_verticalScroller && !_clickToken) {
    _clickToken = _verticalScroller->onElementClicked.Add([self](const Widgets::VerticalScrollerOsaAdapter::Data& d) {
      auto* page = self.get();
      auto item = std::dynamic_pointer_cast<DialogWardElementData>(d);
      if (page && item && page->_onClicked) page->_onClicked(item, page->_isWardPage);
    });
    _lastPageToken = _verticalScroller->onLastPageReached.Add([self] {
      auto* page = self.get();
      if (page && page->_onLastPageReached) page->_onLastPageReached();
    });
  }
  if (_searchInputField && !_searchToken)
    _searchToken = _searchInputField->onValueChanged.AddListener([self](const std::string& text) {
      auto* page = self.get();
      if (page && page->_onSearch) page->_onSearch(text);
    });
}

std::vector<DialogItem> DialogsPageView::OfKind(const std::vector<DialogItem>& items) const {
  std::vector<DialogItem> kept;
  for (const auto& item : items)
    if (item && item->dialog.isWard == _isWardPage) kept.push_back(item);
  return kept;
}

void DialogsPageView::SetDialogsList(const std::vector<DialogItem>& items) {
  if (!_verticalScroller) return;
  const auto kept = OfKind(items);
  _verticalScroller->SetData(std::vector<Widgets::VerticalScrollerOsaAdapter::Data>(kept.begin(), kept.end()));
  _verticalScroller->ScrollToTop();
}

void DialogsPageView::AddToBottomDialogsList(const std::vector<DialogItem>& items) {
  if (!_verticalScroller) return;
  const auto kept = OfKind(items);
  _verticalScroller->AddDataToBottom(std::vector<Widgets::VerticalScrollerOsaAdapter::Data>(kept.begin(), kept.end()));
}

void DialogsPageView::UpdateDialog(const DialogItem& item, bool isNewDialog) {
  if (!_verticalScroller || !item || !item->dialog.userInfo || item->dialog.isWard != _isWardPage) return;
  const uint64_t id = item->dialog.userInfo->userId;
  const auto& data = _verticalScroller->data();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    auto row = std::dynamic_pointer_cast<DialogWardElementData>(data[static_cast<size_t>(i)]);
    if (row && row->dialog.userInfo && row->dialog.userInfo->userId == id) {
      _verticalScroller->RemoveElement(i);
      break;
    }
  }
  // A new conversation, or a known one with news: either way it goes to the top.
  (void)isNewDialog;
  _verticalScroller->AddDataToTop(Widgets::VerticalScrollerOsaAdapter::Data(item));
  _verticalScroller->ScrollToTop();
  CheckDialogsStub();
}

void DialogsPageView::CheckDialogsStub() {
  const bool empty = !_verticalScroller || _verticalScroller->count() == 0;
  Shown(_dialogStub, empty && !searchStubShown());
}

void DialogsPageView::ShowSearchStub(bool show) {
  Shown(_searchStub, show);
  if (show) Shown(_dialogStub, false);
  else CheckDialogsStub();
}

bool DialogsPageView::searchStubShown() const { return MessagesViews::IsShown(_searchStub); }
bool DialogsPageView::dialogStubShown() const { return MessagesViews::IsShown(_dialogStub); }

void DialogsPageView::SetUnreadCounter(int32_t count) {
  Shown(_unreadMessagesCounter, count > 0);
  if (_unreadMessagesCounterText) _unreadMessagesCounterText->SetText(std::to_string(count));
}

void DialogsPageView::ToggleSearch() {
  if (!_searchBar) return;
  const bool show = !MessagesViews::IsShown(_searchBar);
  Shown(_searchBar, show);
  if (!show) ClearSearch();
}

void DialogsPageView::ClearSearch() {
  if (_searchInputField && !_searchInputField->text().empty()) _searchInputField->SetText("");
}

// ---- Screen view

void DialogsScreenView::OnInitialized() {
  if (_pageClassic) _dialogsPageClassic = _pageClassic->FindComponent<DialogsPageView>();
  if (_pageWards) _dialogsPageWards = _pageWards->FindComponent<DialogsPageView>();
  auto self = weak<DialogsScreenView>();
  auto onClick = [self](const DialogItem& item, bool) {
    auto* v = self.get();
    if (v && v->_viewModel() && item) v->_viewModel()->ShowPersonalDialog(item->dialog.userInfo, item->dialog.isWard);
  };
  auto onSearch = [self](const std::string& text) {
    if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->Search(text);
  };
  auto onLast = [self] {
    if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->LoadAdditionDialogs();
  };
  if (_dialogsPageClassic) _dialogsPageClassic->Init(false, onClick, onSearch, onLast);
  if (_dialogsPageWards) _dialogsPageWards->Init(true, onClick, onSearch, onLast);
  SelectPage(0);
  SetPushNotificationsEnabled(false);
  if (_pushDisabledView)
    _pushDisabledView->SetOnForeground([self] {
      if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->OnAppForeground();
    });
}

void DialogsScreenView::InitializePushNotification(std::function<void()> onEnablePushPressed) {
  if (_pushDisabledView) _pushDisabledView->Initialize(std::move(onEnablePushPressed));
}

void DialogsScreenView::SetPushNotificationsEnabled(bool isEnabled) {
  if (_pushDisabledView) _pushDisabledView->SetShown(isEnabled);
}

void DialogsScreenView::Show() {
  UI::SpinnerLoadingScreen<DialogsScreen>::Show();
  UpdateUnreadCounter();
}

void DialogsPageView::SetOnPages(DialogsPageView* classic, DialogsPageView* wards, const std::vector<DialogItem>& items,
                                 bool botReached) {
  for (DialogsPageView* page : {classic, wards}) {
    if (!page) continue;
    if (botReached) page->AddToBottomDialogsList(items);
    else page->SetDialogsList(items);
    page->CheckDialogsStub();
  }
}

void DialogsPageView::UpdateOnPages(DialogsPageView* classic, DialogsPageView* wards, const DialogItem& item, bool isNewDialog) {
  for (DialogsPageView* page : {classic, wards})
    if (page) page->UpdateDialog(item, isNewDialog);
}

void DialogsScreenView::SetDialogs(const std::vector<DialogItem>& items, bool botReached) {
  DialogsPageView::SetOnPages(_dialogsPageClassic, _dialogsPageWards, items, botReached);
  UpdateUnreadCounter();
}

void DialogsScreenView::UpdateDialog(const DialogItem& item, bool isNewDialog) {
  DialogsPageView::UpdateOnPages(_dialogsPageClassic, _dialogsPageWards, item, isNewDialog);
  UpdateUnreadCounter();
}

void DialogsScreenView::UpdateUnreadCounter() {
  auto* model = _viewModel();
  if (!model) return;
  if (_dialogsPageClassic) _dialogsPageClassic->SetUnreadCounter(model->totalUnread());
  if (_dialogsPageWards) _dialogsPageWards->SetUnreadCounter(model->totalUnreadWard());
  Shown(_dialogCounter, model->showWardPage() && model->totalUnreadWard() > 0);
  if (_dialogCounterText) _dialogCounterText->SetText(std::to_string(model->totalUnreadWard()));
}

void DialogsScreenView::HideSearchStub() { ShowSearchStub(false); }

void DialogsScreenView::ShowSearchStub(bool show) {
  for (DialogsPageView* page : {_dialogsPageClassic, _dialogsPageWards})
    if (page) page->ShowSearchStub(show);
}

void DialogsScreenView::DisableWardsTab(bool disabled) {
  Shown(_wardButton.get() ? _wardButton->sceneObject() : nullptr, !disabled);
  Shown(_classicTabButton.get() ? _classicTabButton->sceneObject() : nullptr, !disabled);
  if (disabled) {
    Shown(_dialogCounter, false);
    SelectPage(0);
  }
}

void DialogsScreenView::SelectPage(int page) {
  if (page != _page && _viewModel()) _viewModel()->SendPageChangedStat(page);
  _page = page;
  Shown(_pageClassic, page == 0);
  Shown(_pageWards, page == 1);
}

void DialogsScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
}

void DialogsScreenView::OnSearchButtonPressed() {
  DialogsPageView* page = _page == 1 ? _dialogsPageWards : _dialogsPageClassic;
  if (page) page->ToggleSearch();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kDialogsViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DialogsPageView>("DialogsPageView");
  engine::ComponentRegistry::Register<Vorl::DialogElementWidget>("DialogElementWidget");
  engine::ComponentRegistry::Register<Vorl::DialogWardElementWidget>("DialogWardElementWidget");
  return true;
}();
}  // namespace
