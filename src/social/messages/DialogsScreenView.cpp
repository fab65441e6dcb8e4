/*
 * Draws the conversation list as two pages, ordinary conversations and wards, and passes the
 * player's actions to the screen model. Both pages receive the same items and keep those whose
 * isWard fits; their rows then fill themselves from the item. Clicks, searches, sorting and the
 * end of the list travel from row to page to view to model through weak references, and the
 * results come back through SetDialogs, UpdateDialog and UpdateUnreadCounter. Template parts may
 * appear later than the component that uses them, so several methods bind again and tolerate parts
 * that are still null.
 */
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
#include "net/records/ExperimentRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MentorsSortingPanel.h"
#include "engine/ui/UiLayout.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"
#include "social/messages/DialogsScreen.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/PushDisabledView.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "social/relations/HeartAnimationComponent.h"
#include "social/relations/RelationsService.h"
#include "social/SocialCollaborators.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/PollRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(DialogCustomizationView);
VORL_PART_BINDING(HeartAnimationComponent);
VORL_PART_BINDING(Medals::AchievementMedalsPanel);
VORL_PART_BINDING(Room::VipSystemBadgePanelExtendedUi);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::VerticalScrollerOsaAdapter);
VORL_PART_BINDING(WardStatElement);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(VoiceGameFooterPanel);

using MessagesViews::Shown;
using MessagesViews::Text;


namespace {
// Searches the scene for the player state on each call; without one nobody counts as blocked.
bool IsBlocked(uint64_t userId) {
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && stats->blackList().IsPlayerInBlackList(userId);
}
const SocialCollaborators* RunningGame() { return UI::Openers::hasInstance() ? SocialCollaborators::Of(UI::Openers::instance()->links()) : nullptr; }
// The advanced relations (the heart with its level) are switched on.
bool AdvancedRelations() {
  // Type 1 is the advanced service. A missing game or relation service reads as switched off.
  const SocialCollaborators* game = RunningGame();
  return game && game->relationsService && game->relationsService->GetServiceType() == 1;
}

}  // namespace

// ---- Row

void DialogElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// A press before the row was filled, or with no handler set, does nothing.
void DialogElementWidget::OnRowPressed() {
  if (_data && onClicked) onClicked(_data);
}

// Picks one short text for the row; the order of the tests decides when a message has several
// parts. A gift wins over a sticker, a sticker over a voice recording, that over an image, and
// plain text comes last. No message gives an empty string.
std::string DialogElementWidget::LastMessageText(const Dialog& dialog) {
  const Message* m = dialog.lastMessage.get();
  if (!m) return "";
  if (m->type == MessageType::personalDialogGiftMessage) {
    std::string text = Text("ostrel_message_gift_last_personal_message", "New gift form {user}!");
    const std::string giver = m->giftPack && m->giftPack->user ? m->giftPack->user->firstName : "";
    // Puts the giver's name in place of the six characters of "{user}". An unknown giver leaves
    // nothing there, and a translation without the placeholder stays as it is.
    if (auto at = text.find("{user}"); at != std::string::npos) text.replace(at, 6, giver);
    return text;
  }
  if (m->stickerId >= 1) return Text("ostrel_message_stickers_last_message", "Sticker");
  if (m->attachment && m->attachment->voice && m->attachment->voice->IsValid()) return "🎤";
  if (m->attachment && m->attachment->image && !m->attachment->image->urlPreview.empty()) return "🖼️";
  return m->msg;
}

// A message without direction set is the player's own, so Leo's gallery row reads "You: " before
// its text. Gifts get no prefix because their text already names the giver.
std::string DialogElementWidget::GetLastMessageDirectionString(const Dialog& dialog) {
  const bool own = dialog.lastMessage && !dialog.lastMessage->direction &&
                   dialog.lastMessage->type != MessageType::personalDialogGiftMessage;
  return own ? Text("you", "You") + ": " : "";
}

void DialogElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // Data of another type leaves _data null; UpdateDialogInfo then returns at once and the row's
  // parts stay as they were.
  _data = std::dynamic_pointer_cast<DialogWardElementData>(data);
  // The button's and the photo's components may come after the row's own: found again at the filling.
  if (!_rowButton || !_avatar) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UpdateDialogInfo();
}

// Shows the heart only with the advanced relations on and progress in the profile. Otherwise it is
// switched off explicitly, since the same row may have shown a heart for an earlier conversation.
void DialogElementWidget::InitRelationsProgress(const ShortProfile& user) {
  if (!_heartAnimationComponent) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_heartAnimationComponent) return;
  const bool shown = AdvancedRelations() && user.datingGoalsProgress;
  _heartAnimationComponent->sceneObject()->SetActive(shown);
  if (shown) _heartAnimationComponent->Init(*user.datingGoalsProgress);
}

// The page calls this only for service type 1, so the heart is switched on without asking the
// service again, even if the row had none so far.
void DialogElementWidget::OnUserRelationProgress(const Network::Events::RelationProgressChanged& change) {
  if (_heartAnimationComponent) {
    _heartAnimationComponent->sceneObject()->SetActive(true);
    _heartAnimationComponent->UpdateProgress(change, nullptr);
  }
}

void DialogElementWidget::OnUserRelationAdded() {
  if (_heartAnimationComponent) {
    _heartAnimationComponent->sceneObject()->SetActive(true);
    _heartAnimationComponent->ShowProgress(nullptr);
  }
}

// Fills all parts of the row from its item. The row can be filled again for another conversation,
// so each part is set or cleared in both cases; a part skipped when it has nothing to show would
// keep the former partner's content.
void DialogElementWidget::UpdateDialogInfo() {
  if (!_data || !_data->dialog.userInfo) return;
  const Dialog& dialog = _data->dialog;
  const ShortProfile& user = *dialog.userInfo;
  // Either the player's own black list or the profile's youBlocked flag is enough; the row then
  // loses both its photo and its heart, while name and message stay.
  const bool blocked = IsBlocked(user.userId) || user.youBlocked;
  if (_avatar) {
    if (blocked) _avatar->Reset();
    else _avatar->LoadAvatar(user.photo, false);
  }
  if (blocked) {
    if (_heartAnimationComponent) _heartAnimationComponent->sceneObject()->SetActive(false);
  } else {
    InitRelationsProgress(user);
  }
  // The badge and the medals may come after the row's component.
  if (!_vipSystemBadge) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_achievementMedalsPanel) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_vipSystemBadge) _vipSystemBadge->Initialize(user.vipSystemLevelId, Widgets::VipSystemBadgeSize::Small);
  if (_achievementMedalsPanel) {
    // Cleared first, because a partner without medals skips Initialize and would otherwise keep
    // the medals of the row's earlier partner.
    _achievementMedalsPanel->Clear();
    if (!user.achievementMedals.empty()) _achievementMedalsPanel->Initialize(user.achievementMedals);
  }
  Shown(_statusIcon, user.isOnline);
  const int32_t unread = dialog.unreadedCount;
  Shown(_unreadMessagesCounter, unread > 0);
  if (_unreadMessagesCounterText) _unreadMessagesCounterText->SetText(std::to_string(unread));
  // An age below 1 means there is none to show: 24 gives "Mia, 24", while 0 gives the name alone.
  if (_userName) _userName->SetText(user.age >= 1 ? user.firstName + ", " + std::to_string(user.age) : user.firstName);
  const std::string prefix = GetLastMessageDirectionString(dialog);
  if (_lastMessagePrefix) {
    _lastMessagePrefix->SetText(prefix);
    // The prefix has its own label, which is hidden when empty so that it does not stand in front
    // of incoming messages.
    Shown(_lastMessagePrefix->sceneObject(), !prefix.empty());
  }
  if (_lastMessage) _lastMessage->SetText(LastMessageText(dialog));
  if (_lastMessageDate)
    _lastMessageDate->SetText(dialog.lastMessage ? Utils::Extensions::ConvertDateToFormat(dialog.lastMessage->time,
                                                                                           Utils::Extensions::DateFormats::combined)
                                                 : "");
  // The badge starts hidden: its component may come after the row's.
  if (!_customizationView) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_customizationView) _customizationView->Initialize(dialog.dialogCustomization ? dialog.dialogCustomization->badgeText : "");
}

// ---- Ward row

void WardStatElement::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Writes the count and fills the bar by current / maximum. 1 of 3 fills a third; 7 of 5 fills the
// bar completely, since the ratio is held between 0 and 1, while the label still tells 7.
void WardStatElement::Initialize(int32_t current, int32_t maximum) {
  if (_label) {
    std::string text = Text("collected_collections_gifts", "{count} from {max_count}");
    text = Utils::TextUtils::ReplaceAll(text, "{max_count}", std::to_string(maximum));
    _label->SetText(Utils::TextUtils::ReplaceAll(text, "{count}", std::to_string(current)));
  }
  // A target of none is reached by nothing: the bar stays empty rather than dividing by zero.
  const float ratio = maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f) : 0.0f;
  if (_progressBar) _progressBar->SetFillAmount(ratio);
}

std::string WardStatElement::label() const { return _label ? _label->text() : std::string(); }
float WardStatElement::progress() const { return _progressBar ? _progressBar->fillAmount() : 0.0f; }

void DialogWardElementWidget::OnCreated() {
  DialogElementWidget::OnCreated();
  BindWardParts();
}

void DialogWardElementWidget::BindWardParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// The base goes first because it stores the new item, which UpdateWardInfo then reads. Binding
// again in between picks up ward parts that were not there at creation.
void DialogWardElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  DialogElementWidget::SetupData(data);
  BindWardParts();
  UpdateWardInfo();
}

// Shows either the reward button or the three progress bars, never both. An ordinary conversation
// has no ward data and hides the whole panel, so the same row type serves both pages.
void DialogWardElementWidget::UpdateWardInfo() {
  const auto& item = rowData();
  const auto ward = item ? item->dialog.wardData : nullptr;
  Shown(_wardPanel, ward != nullptr);
  if (!ward) return;
  Shown(_rewardButton ? _rewardButton->sceneObject() : nullptr, ward->isRewardAllowed);
  if (_rewardButton) _rewardButton->SetInteractable(ward->isRewardAllowed);
  Shown(_wardStatsPanel, !ward->isRewardAllowed);
  if (ward->isRewardAllowed) return;
  // Without the mentor module's configuration the targets are 0 and the bars stay empty. With the
  // gallery's targets of 3, 5 and 4, Nika's bars show 1 of 3, 3 of 5 and 2 of 4.
  const auto config = FreeMentorsController::config();
  if (_loginStat) _loginStat->Initialize(ward->dailyVisitCount, config ? config->dailyVisitCountMaxValue : 0);
  if (_messageStat) _messageStat->Initialize(ward->dialogCount, config ? config->dialogCountMaxValue : 0);
  if (_leagueStat) _leagueStat->Initialize(ward->leagueLevelReached, config ? config->leagueLevelReachedMaxValue : 0);
}

// Starts the reward request for this ward, if the row has a handler; rows built without a list
// controller have none. The request and the ward's id are captured as copies, so a row refilled
// with another conversation meanwhile does not change which ward is collected.
void DialogWardElementWidget::OnRewardButtonPressed() {
  const auto& item = rowData();
  if (!_rewardButton || !item || !item->dialog.userInfo || !item->rewardRequest) return;
  // The row goes when the reward is collected; a refusal gives the button back.
  _presses.Start(
      _rewardButton,
      [request = item->rewardRequest, wardId = item->dialog.userInfo->userId](Merovint::Utils::ProgressStatePtr state) {
        return request(std::move(state), wardId);
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }});
}

bool DialogWardElementWidget::wardPanelShown() const { return MessagesViews::IsShown(_wardPanel); }
bool DialogWardElementWidget::statsShown() const { return MessagesViews::IsShown(_wardStatsPanel); }

// ---- Page

void DialogsPageView::OnCreated() { BindParts(); }

// Also closes the search bar and its stub. Init calls this again after OnCreated, so a page starts
// without a search each time it is set up.
void DialogsPageView::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  Shown(_searchBar, false);
  Shown(_searchStub, false);
}

// The scroller and the input field hold the page's handlers, so the registrations are taken back
// before the page goes.
void DialogsPageView::OnDestroying() {
  if (_verticalScroller) {
    _verticalScroller->onElementClicked.RemoveRegistration(_clickToken);
    _verticalScroller->onLastPageReached.RemoveRegistration(_lastPageToken);
  }
  if (_searchInputField) _searchInputField->onValueChanged.RemoveListener(_searchToken);
}

// May be called again: the handlers are replaced, while the subscriptions are made only as long as
// their tokens are 0. The subscribed lambdas read the stored handlers when they fire, so new
// handlers take effect without a second registration that would report each click twice.
void DialogsPageView::Init(bool isWardPage, ClickHandler onClicked, std::function<void(const std::string&)> onSearch,
                           std::function<void()> onLastPageReached) {
  BindParts();
  _isWardPage = isWardPage;
  _onDialogElementClicked = std::move(onClicked);
  _onSearchClicked = std::move(onSearch);
  _onLastPageReached = std::move(onLastPageReached);
  auto self = weak<DialogsPageView>();
  if (_verticalScroller && !_clickToken) {
    _clickToken = _verticalScroller->onElementClicked.Add([self](const Widgets::VerticalScrollerOsaAdapter::Data& d) {
      auto* page = self.get();
      auto item = std::dynamic_pointer_cast<DialogWardElementData>(d);
      if (page && item && page->_onDialogElementClicked) page->_onDialogElementClicked(item, page->_isWardPage);
    });
    _lastPageToken = _verticalScroller->onLastPageReached.Add([self] {
      auto* page = self.get();
      if (page && page->_onLastPageReached) page->_onLastPageReached();
    });
  }
  if (_searchInputField && !_searchToken)
    _searchToken = _searchInputField->onValueChanged.AddListener([self](const std::string& text) {
      auto* page = self.get();
      if (page && page->_onSearchClicked) page->_onSearchClicked(text);
    });
}

// Keeps the items of this page's kind in their given order and drops null ones. From the gallery's
// seven conversations the ordinary page keeps four and the wards' page three.
std::vector<DialogItem> DialogsPageView::OfKind(const std::vector<DialogItem>& items) const {
  std::vector<DialogItem> kept;
  for (const auto& item : items)
    if (item && item->dialog.isWard == _isWardPage) kept.push_back(item);
  return kept;
}

// Replaces all rows and returns to the top, since a position in the old list means nothing in the
// new one.
void DialogsPageView::SetDialogsList(const std::vector<DialogItem>& items) {
  if (!_verticalScroller) return;
  const auto kept = OfKind(items);
  _verticalScroller->SetData(std::vector<Widgets::VerticalScrollerOsaAdapter::Data>(kept.begin(), kept.end()));
  _verticalScroller->ScrollToTop();
}

// Appends the next loaded page without scrolling, so a player who reached the end goes on reading
// from there.
void DialogsPageView::AddToBottomDialogsList(const std::vector<DialogItem>& items) {
  if (!_verticalScroller) return;
  const auto kept = OfKind(items);
  _verticalScroller->AddDataToBottom(std::vector<Widgets::VerticalScrollerOsaAdapter::Data>(kept.begin(), kept.end()));
}

// Moves a conversation to the top by removing its old row, found by the partner's id, and adding
// the new item in front. An item of the other kind is ignored, which lets UpdateOnPages offer the
// same item to both pages.
void DialogsPageView::UpdateDialog(const DialogItem& item, bool isNewDialog) {
  if (!_verticalScroller || !item || !item->dialog.userInfo || item->dialog.isWard != _isWardPage) return;
  const uint64_t id = item->dialog.userInfo->userId;
  const auto& data = _verticalScroller->data();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    auto row = std::dynamic_pointer_cast<DialogWardElementData>(data[static_cast<size_t>(i)]);
    if (row && row->dialog.userInfo && row->dialog.userInfo->userId == id) {
      _verticalScroller->RemoveElement(i);
      // Leaving the loop right after the removal matters: data refers to the scroller's own list,
      // whose indexes have just shifted.
      break;
    }
  }
  // A new conversation, or a known one with news: either way it goes to the top.
  (void)isNewDialog;
  _verticalScroller->AddDataToTop(Widgets::VerticalScrollerOsaAdapter::Data(item));
  _verticalScroller->ScrollToTop();
  CheckDialogsStub();
}

// Gives the row's place in the page's whole list, on screen or not, and -1 for an unknown partner
// or a missing scroller.
int DialogsPageView::IndexOf(uint64_t userId) const {
  if (!_verticalScroller) return -1;
  const auto& data = _verticalScroller->data();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    auto row = std::dynamic_pointer_cast<DialogWardElementData>(data[static_cast<size_t>(i)]);
    if (row && row->dialog.userInfo && row->dialog.userInfo->userId == userId) return i;
  }
  return -1;
}

// Null when the row at this index is scrolled out of view, as then no widget stands for it.
DialogElementWidget* DialogsPageView::VisibleRow(int index) const {
  if (!_verticalScroller) return nullptr;
  for (auto* w : _verticalScroller->visibleWidgets())
    if (auto* row = dynamic_cast<DialogElementWidget*>(w); row && row->index == index) return row;
  return nullptr;
}

// Plays the heart's change if the row is on screen and then refreshes the row's data; with a
// service type other than 1 there is only the refresh. An index of 0 or more also proves that the
// scroller exists, because IndexOf answers -1 without one.
void DialogsPageView::OnUserRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType) {
  const int index = IndexOf(change.userId);
  if (index < 0) return;
  if (serviceType == 1)
    if (DialogElementWidget* row = VisibleRow(index)) row->OnUserRelationProgress(change);
  _verticalScroller->UpdateDataInWidget(index);
}

// Works like OnUserRelationProgress, but the heart appears for the first time instead of moving
// on.
void DialogsPageView::OnUserRelationAdded(uint64_t userId, int serviceType) {
  const int index = IndexOf(userId);
  if (index < 0) return;
  if (serviceType == 1)
    if (DialogElementWidget* row = VisibleRow(index)) row->OnUserRelationAdded();
  _verticalScroller->UpdateDataInWidget(index);
}

// The empty-list stub gives way to the search stub, so a search without results does not also
// claim that there are no conversations. A page without a scroller counts as empty.
void DialogsPageView::CheckDialogsStub() {
  const bool empty = !_verticalScroller || _verticalScroller->count() == 0;
  Shown(_dialogStub, empty && !searchStubShown());
}

// Keeps the two stubs apart: showing the search stub takes the other down, and hiding it decides
// anew whether the list itself is empty.
void DialogsPageView::ShowSearchStub(bool show) {
  Shown(_searchStub, show);
  if (show) Shown(_dialogStub, false);
  else CheckDialogsStub();
}

bool DialogsPageView::searchStubShown() const { return MessagesViews::IsShown(_searchStub); }
bool DialogsPageView::dialogStubShown() const { return MessagesViews::IsShown(_dialogStub); }

void DialogsPageView::SetUnreadCounter(int32_t count) {
  Shown(_pageUnreadCounter, count > 0);
  if (_pageUnreadCounterText) _pageUnreadCounterText->SetText(std::to_string(count));
}

// Closing the bar also empties the field, so that the next opening does not start with the old
// text.
void DialogsPageView::ToggleSearch() {
  if (!_searchBar) return;
  const bool show = !MessagesViews::IsShown(_searchBar);
  Shown(_searchBar, show);
  if (!show) ClearSearch();
}

void DialogsPageView::ClearSearch() {
  // A field that is already empty is left alone, so closing an unused search bar changes no text.
  if (_searchInputField && !_searchInputField->text().empty()) _searchInputField->SetText("");
}

// ---- Screen view

void DialogsScreenView::OnInitialized() {
  // Pages that the layout lacks stay null, and the calls below skip them.
  if (_pageClassic) _dialogsPageClassic = _pageClassic->FindComponent<DialogsPageView>();
  if (_pageWards) _dialogsPageWards = _pageWards->FindComponent<DialogsPageView>();
  auto self = weak<DialogsScreenView>();
  // The page kind passed as the second argument is not needed, since the item itself tells whether
  // it is a ward. The weak reference covers clicks that come after the view is gone.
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
  if (_scrollPager) {
    _scrollPager->UpdatePagesLayout();
    // The pager goes with this view; its handler checks the view first.
    _scrollPager->onPageChanged.Add([self](int page) {
      if (auto* v = self.get()) v->OnPageChanged(page);
    });
  }
  // Comes after the pager's handler is registered, so a page change that the pager reports already
  // reaches OnPageChanged.
  SelectPage(0);
  SetPushNotificationsEnabled(false);
  if (_sortingPanel)
    _sortingPanel->SetOnSortClicked([self](WardSortType sortType) {
      if (auto* v = self.get(); v && v->_viewModel()) v->_viewModel()->SortWardDialogs(sortType);
    });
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

// Settles everything that may differ from one showing to the next: the footer, the voice game's
// bar, the redesign's bar, the mentor buttons and the counters. The base goes first.
void DialogsScreenView::Show() {
  UI::SpinnerLoadingScreen<DialogsScreen>::Show();
  Shown(_footerContainer, hasFooter());
  auto* model = _viewModel();
  const bool voice = model && model->IsVoiceChatEdition();
  if (VoiceGameFooterPanel* footer = voiceFooter()) {
    footer->sceneObject()->SetActive(voice);
    if (voice) {
      footer->Setup(model->voiceRooms());
      // Show can run again without ClearVoiceFooter in between; removing the old listener first
      // keeps a tab press from opening the lobby twice.
      if (_voiceFooterListener) footer->onTabSelected.RemoveRegistration(_voiceFooterListener);
      // Any tab but the messages leads back to the voice game's lobby on that tab.
      _voiceFooterListener = footer->onTabSelected.Add([self = weak<DialogsScreenView>()](const VoiceGameFooterPanelTab& tab) {
        auto* view = self.get();
        auto* screen = view && view->isVisible() ? view->_viewModel() : nullptr;
        if (screen && tab != VoiceGameFooterPanelTab::Dialogs) screen->GoToVoiceLobbyScreen(tab);
      });
      // Marks the messages tab as the current one. If this is reported as a selection, the
      // listener above ignores it, because it skips the Dialogs tab.
      footer->SetActiveTab(VoiceGameFooterPanelTab::Dialogs);
    }
  }
  if (model && GameConfig::ModuleEnabled<Config::RedesignConfig>() && GameConfig::ModuleConfig<Config::RedesignConfig>())
    model->BuildBottomBar(_footerContainer.get());
  const bool freeMentor = FreeMentorsController::isFreeMentor();
  Shown(_mentorsStatButton.get() ? _mentorsStatButton->sceneObject() : nullptr, freeMentor);
  if (_sortingPanel) _sortingPanel->SetActive(freeMentor && _page == 1);
  UpdateUnreadCounter();
}

// The footer's container has a use in two cases, the voice-chat edition and the redesign. For the
// redesign the module must be enabled and its configuration present, the same test that Show makes
// before building the bar.
bool DialogsScreenView::hasFooter() const {
  auto* model = _viewModel();
  return (model && model->IsVoiceChatEdition()) ||
         (GameConfig::ModuleEnabled<Config::RedesignConfig>() && GameConfig::ModuleConfig<Config::RedesignConfig>());
}

// The screen calls this on hiding. The token goes back to 0 so that the next Show does not try to
// remove a registration that is already gone.
void DialogsScreenView::ClearVoiceFooter() {
  VoiceGameFooterPanel* footer = voiceFooter();
  if (!footer) return;
  if (_voiceFooterListener) footer->onTabSelected.RemoveRegistration(_voiceFooterListener);
  _voiceFooterListener = 0;
  footer->Clear();
}

// Relation changes go to the ordinary page alone; the wards' page is not told of them.
void DialogsScreenView::UpdateRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType) {
  if (_dialogsPageClassic) _dialogsPageClassic->OnUserRelationProgress(change, serviceType);
}

void DialogsScreenView::OnNewRelationAdded(const Network::Events::NewRelationAdded& data, int serviceType) {
  if (_dialogsPageClassic) _dialogsPageClassic->OnUserRelationAdded(data.userId, serviceType);
}

void DialogsScreenView::OnMentorsStatButtonPressed() {
  if (auto* model = _viewModel()) model->GoToMentorsScreen();
}

// Hands the full list to both pages, which filter it themselves. botReached true appends and false
// replaces, and the stub is checked afterwards because it depends on the new row count. A null
// page is skipped.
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

// The ordinary page shows totalUnread and the wards' page totalUnreadWard. The separate ward
// counter also needs the ward page to be available, and the voice footer's message button carries
// the sum: 4 and 2 give 6.
void DialogsScreenView::UpdateUnreadCounter() {
  auto* model = _viewModel();
  if (!model) return;
  if (_dialogsPageClassic) _dialogsPageClassic->SetUnreadCounter(model->totalUnread());
  if (_dialogsPageWards) _dialogsPageWards->SetUnreadCounter(model->totalUnreadWard());
  Shown(_dialogCounter, model->showWardPage() && model->totalUnreadWard() > 0);
  if (_dialogCounterText) _dialogCounterText->SetText(std::to_string(model->totalUnreadWard()));
  if (VoiceGameFooterPanel* footer = voiceFooter(); footer && model->IsVoiceChatEdition())
    footer->UpdateMessageButton(model->totalUnread() + model->totalUnreadWard());
}

void DialogsScreenView::HideSearchStub() { ShowSearchStub(false); }

// Both pages get the stub, since a search replaces the rows of both.
void DialogsScreenView::ShowSearchStub(bool show) {
  for (DialogsPageView* page : {_dialogsPageClassic, _dialogsPageWards})
    if (page) page->ShowSearchStub(show);
}

// Without wards both tab buttons go, as there is nothing to switch between, and the view returns
// to page 0 in case the wards were showing. Enabling them again brings the parts back but leaves
// the current page as it is.
void DialogsScreenView::DisableWardsTab(bool disabled) {
  Shown(_wardButton.get() ? _wardButton->sceneObject() : nullptr, !disabled);
  Shown(_classicTabButton.get() ? _classicTabButton->sceneObject() : nullptr, !disabled);
  // Without wards the pager holds still on the ordinary conversations.
  if (_scrollPager)
    if (auto* scroll = _scrollPager->scrollRect()) scroll->SetAxes(!disabled, false);
  Shown(_pageWards, !disabled);
  if (disabled) {
    Shown(_dialogCounter, false);
    SelectPage(0);
  }
}

// Goes through the pager if it stands on another page, and otherwise calls OnPageChanged directly
// so that stub and sort panel are still brought up to date.
void DialogsScreenView::SelectPage(int page) {
  if (_scrollPager && _scrollPager->currentPage() != page) {
    // The pager reports the page it settles on.
    _scrollPager->SetCurrentPage(page);
    // If the pager is on the page at once, the change is applied here; if it is still moving, its
    // own report does it later. Should both happen, the second call finds page equal to _page and
    // sends no second statistic.
    if (_scrollPager->currentPage() == page) OnPageChanged(page);
    return;
  }
  OnPageChanged(page);
}

void DialogsScreenView::OnPageChanged(int page) {
  // Must stand before the assignment below, which would make every change look like none.
  if (page != _page && _viewModel()) _viewModel()->SendPageChangedStat(page);
  _page = page;
  if (!_scrollPager) {
    // With no pager to move them, the two pages are simply switched on and off.
    Shown(_pageClassic, page == 0);
    Shown(_pageWards, page == 1);
  }
  // A page's list holds its rows only while it shows: its empty-list stub is known once it does.
  if (DialogsPageView* shown = page == 1 ? _dialogsPageWards : _dialogsPageClassic) shown->CheckDialogsStub();
  // The sort switch orders the wards, so it stands over their page.
  if (_sortingPanel) _sortingPanel->SetActive(page == 1 && FreeMentorsController::isFreeMentor());
}

void DialogsScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
}

// Opens or closes the bar of the page that is showing; the other page's bar stays as it was.
void DialogsScreenView::OnSearchButtonPressed() {
  DialogsPageView* page = _page == 1 ? _dialogsPageWards : _dialogsPageClassic;
  if (page) page->ToggleSearch();
}

}  // namespace Vorl

namespace {
// The constant exists for its initializer, which registers the four components by name during
// static initialization. Its value is never read, hence maybe_unused.
[[maybe_unused]] const bool kDialogsViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DialogsPageView>("DialogsPageView");
  engine::ComponentRegistry::Register<Vorl::DialogElementWidget>("DialogElementWidget");
  engine::ComponentRegistry::Register<Vorl::DialogWardElementWidget>("DialogWardElementWidget");
  engine::ComponentRegistry::Register<Vorl::WardStatElement>("WardStatElement");
  return true;
}();
}  // namespace
