/*
 * Runs the relations screen between the relations service and its view. While shown, the model
 * subscribes to the service and passes list resets, changed items, the total and pushed attention
 * points to the view; presses, sort choices and scroll reports go the other way. A sort choice
 * sets currentSortType, whose subscription requests the first page, and rows reach the view
 * through the reset handler, not the load callback. Handlers depend on _subscribed, which is set
 * in OnShowing and cleared in Unsubscribe. A gallery sample skips the service and fills the view
 * directly.
 */
#include "social/relations/AdvancedRelationsScreen.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/RelationsConfigRecords.h"
#include "social/relations/AttentionPointsInfoDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsRequestsRecords.h"
#include "net/records/ShortProfile.h"
#include "social/SocialCollaborators.h"
#include "social/relations/AdvancedRelationsScrollPanel.h"
#include "social/relations/UserRelationProgressViewModel.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::Relations {

VORL_SCREEN_RESOURCE(AdvancedRelationsScreen, "AdvancedRelationsScreen", AdvancedRelationsScreenView)

VORL_PART_BINDING(SortButton);
VORL_PART_BINDING(RelationSortPanel);
VORL_PART_BINDING(AttentionPointsProgress);
VORL_PART_BINDING(RelationPointsPanel);
VORL_PART_BINDING(ContentHeaderPanel);
VORL_PART_BINDING(AdvancedRelationsScrollPanel);
VORL_PART_BINDING(Widgets::Timer);

namespace {

// Null while there is no openers instance; the navigation methods below then open nothing.
UI::Openers* RelationsScreenUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The gallery's list: three partners at levels 5, 3 and 1, one with a reward to take, one with
// markup in the name and a declined invitation, the pair settings open; 7 of 12 attention points.
AdvancedRelationsScreenSample GalleryRelationsSample() {
  AdvancedRelationsScreenSample sample;
  const char* names[] = {"Anna", "<b>Lena</b> & Co", "Mira"};
  const int levels[] = {5, 3, 1};
  for (int i = 0; i < 3; ++i) {
    Network::AdvancedRelationProgress entry;
    entry.profile = std::make_shared<ShortProfile>();
    entry.profile->userId = 8100 + static_cast<uint64_t>(i);
    entry.profile->firstName = names[i];
    entry.profile->datingGoalsProgress = std::make_shared<Network::Events::RelationProgressState>();
    entry.profile->datingGoalsProgress->level = levels[i];
    entry.profile->datingGoalsProgress->currentPoints = 4;
    entry.profile->datingGoalsProgress->maxPoints = 10;
    for (int level = 1; level <= 5; ++level) {
      Network::StageInfo stage;
      stage.level = level;
      // Each stage spans ten points: level 3 runs from 20 to 30.
      stage.min = (level - 1) * 10;
      stage.max = level * 10;
      stage.rewardData.reward.id = ProductType::Coins;
      stage.rewardData.reward.count = 10;
      // For the first partner, at level 5, stages 1 to 4 are taken and stage 5 is left to take.
      // For the other two, i != 0 marks all five as taken.
      stage.rewardData.isTaken = i != 0 || level < levels[i];
      entry.rewardInfo.push_back(stage);
    }
    entry.actionTagsData = std::make_shared<Network::ActionTagsData>();
    // Each partner's last action is an hour older than that of the partner before.
    entry.actionTagsData->lastActionTagTs = 1'767'225'600 - static_cast<uint64_t>(i) * 3600;
    entry.actionTagsData->tags.push_back({"Sent a gift", ActionTagType::SendGift});
    if (i == 1) entry.actionTagsData->tags.push_back({"Declined your invitation", ActionTagType::Decline});
    // An entry that yields no view model is left out, so the list never holds a null row.
    if (auto item = UserRelationProgressViewModel::FromEntry(entry, true, true)) sample.items.push_back(item);
  }
  sample.attentionPoints = std::make_shared<AttentionPointsModel>();
  sample.attentionPoints->currentPoints = 7;
  sample.attentionPoints->maxPoints = 12;
  sample.attentionPoints->stateDescription = "Your attention is in demand";
  // Counted from the present, so the timer has 2 days and 5 hours (190800 seconds) to run whenever
  // the sample is built.
  sample.attentionPoints->endTs = static_cast<uint64_t>(std::time(nullptr)) + 2 * 24 * 3600 + 5 * 3600;
  // The counter shows this total, not the number of rows: 30 above a list of three.
  sample.total = 30;
  return sample;
}

}  // namespace

VORL_GALLERY_SAMPLE(AdvancedRelationsScreen, "default", [] { return std::any(GalleryRelationsSample()); })

std::string ButtonTypeName(ButtonType type) {
  // The name is picked by position, so the order here must follow the values of ButtonType. The
  // eleven names cover 0 to 10; a value of 11 comes out as the text "11". The result goes into the
  // button click statistic.
  static const char* const kNames[] = {"Reward", "Message", "UnlockMessage", "Gift",    "Room",    "Profile",
                                       "Invite", "ChatMessage", "GoToRelations", "Preview", "Settings"};
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(std::size(kNames))) return std::to_string(index);
  return kNames[index];
}

// ---- Sort menu

void SortButton::SetState(SortButtonState state) {
  BindParts();
  _state = state;
  if (selectedIcon) selectedIcon->SetActive(state == SortButtonState::Selected);
  if (!sortText) return;
  // The entry for the state itself wins. If only a Default entry is listed, a Selected button
  // takes the Default colour.
  auto entry = std::find_if(textColors.begin(), textColors.end(), [state](const TextColorParams& p) { return p.state == state; });
  if (entry == textColors.end())
    entry = std::find_if(textColors.begin(), textColors.end(), [](const TextColorParams& p) { return p.state == SortButtonState::Default; });
  // Without either entry the text keeps its colour.
  if (entry != textColors.end()) sortText->SetColor(entry->color);
}

void RelationSortPanel::Initialize(std::function<void(SortType)> onPressed) {
  BindParts();
  onButtonPressed = std::move(onPressed);
}

// Reports the choice and changes nothing here; the mark moves when the owner calls SetSelected, as
// the view does in OnSortSelected.
void RelationSortPanel::Press(SortType type) {
  if (onButtonPressed) onButtonPressed(type);
}

// Goes by the menu object, so it stays true during a fade-out, until Show(false) runs at the end
// of it.
bool RelationSortPanel::isShown() const { return menuTransform && menuTransform->isActive(); }

void RelationSortPanel::SetSelected(SortType type) {
  // The choice is stored even if a button is missing, because Show and AnimateShow mark it again
  // when the menu opens.
  selectedSortType = type;
  if (sortButtonDate) sortButtonDate->SetState(type == SortType::Date ? SortButtonState::Selected : SortButtonState::Default);
  if (sortButtonLevel) sortButtonLevel->SetState(type == SortType::Level ? SortButtonState::Selected : SortButtonState::Default);
}

// Sets the final state without a fade. AnimateShow also ends here, once its fade completes or when
// there is nothing to fade.
void RelationSortPanel::Show(bool isShow) {
  if (isShow) SetSelected(selectedSortType);
  if (canvasGroup) canvasGroup->SetAlpha(isShow ? 1.0f : 0.0f);
  if (menuTransform) menuTransform->SetActive(isShow);
}

void RelationSortPanel::AnimateShow(bool isShow) {
  if (!menuTransform) return;
  // Stops a fade of this panel that is still running; otherwise an opening and a closing fade
  // would pull the same alpha in opposite directions.
  engine::Tweens::Kill(this);
  if (isShow) {
    // The menu is placed again at each opening, so it follows the anchor if the layout has moved
    // it.
    if (rootPosition) {
      auto* anchor = engine::RectTransform::Of(rootPosition.get());
      auto* menu = engine::RectTransform::Of(menuTransform.get());
      if (anchor && menu) menu->SetPosition(anchor->position());
    }
    // The menu is on display while it fades in: the fade is seen, and the choices take a tap.
    SetSelected(selectedSortType);
    menuTransform->SetActive(true);
  }
  // Without a canvas group there is no alpha to fade, so the final state is set at once.
  if (!canvasGroup) {
    Show(isShow);
    return;
  }
  // Each fade starts from its full opposite value: opening from 0, closing from 1, even if an
  // earlier fade was stopped halfway.
  canvasGroup->SetAlpha(isShow ? 0.0f : 1.0f);
  // The completion holds the panel weakly and does nothing once it is gone. When closing, the
  // Show(false) it calls is what deactivates the menu; the fade itself only changes the alpha.
  auto self = weak<RelationSortPanel>();
  engine::Tweens::Fade(canvasGroup.get(), isShow ? 1.0f : 0.0f, animateDuration)
      .SetLink(this)
      .OnComplete([self, isShow] {
        if (auto* panel = self.get()) panel->Show(isShow);
      });
}

// A fade must not go on driving the canvas group of a panel that is being destroyed.
void RelationSortPanel::OnDestroying() { engine::Tweens::Kill(this); }

// ---- Attention points

float AttentionPointsProgress::FillOf(int current, int max) {
  // Keeps the division away from zero: with a maximum of 0 or less, a positive count gives a full
  // bar and anything else an empty one. Otherwise 7 of 12 gives about 0.58, 15 of 12 is held at 1
  // and -3 of 12 at 0.
  if (max <= 0) return current > 0 ? 1.0f : 0.0f;
  const float fill = static_cast<float>(current) / static_cast<float>(max);
  return std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
}

void AttentionPointsProgress::SetValues(int current, int max) {
  BindParts();
  // The bar and the maximum text take turns. 0 of 12 hides the bar and shows "12"; 7 of 12 shows
  // the bar about 0.58 full. The progress text is written in both cases.
  const bool hasPoints = current != 0;
  if (progressBar) progressBar->SetActive(hasPoints);
  if (maxStateText) {
    maxStateText->sceneObject()->SetActive(!hasPoints);
    maxStateText->SetText(std::to_string(max));
  }
  _fill = hasPoints ? FillOf(current, max) : 0.0f;
  if (progressFill) progressFill->SetFillAmount(_fill);
  if (progressText) progressText->SetText(std::to_string(current) + kDelimiter + std::to_string(max));
}

void RelationPointsPanel::Initialize(const std::shared_ptr<AttentionPointsModel>& model) {
  BindParts();
  // The hint closes on every Initialize, so attention points pushed while it is open close it too.
  if (timerHint) timerHint->SetActive(false);
  if (!model) {
    // The record carries no attention points: the panel stays empty.
    if (progressBarView) progressBarView->SetValues(0, 0);
    if (description) description->SetText("");
    if (timer) timer->Show(false);
    return;
  }
  if (progressBarView) progressBarView->SetValues(model->currentPoints, model->maxPoints);
  // The state's description is the server's (or the translations') text: plain.
  if (description) description->SetText(model->stateDescription);
  if (timer) {
    // An end time of 0 means there is nothing to count down to, and the timer is hidden. A larger
    // value is held at INT64_MAX before the cast, since a bigger unsigned number would not fit the
    // signed seconds.
    if (model->endTs > 0) {
      timer->SetEndTime(Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(std::min<uint64_t>(model->endTs, INT64_MAX))).ToLocalTime());
    } else {
      timer->Show(false);
    }
  }
}

void RelationPointsPanel::ToggleTimerHint() {
  if (timerHint) timerHint->SetActive(!timerHint->isActive());
}

void ContentHeaderPanel::Init(const std::shared_ptr<AttentionPointsModel>& model, bool isWeddingsEnabled,
                              std::function<void()> onInfoPressed) {
  BindParts();
  // The two banners exclude each other: weddings enabled shows the first, disabled the second.
  if (weddingsBanner) weddingsBanner->SetActive(isWeddingsEnabled);
  if (rewardsBanner) rewardsBanner->SetActive(!isWeddingsEnabled);
  if (relationPointsPanel) {
    relationPointsPanel->onInfoButtonPressed = std::move(onInfoPressed);
    relationPointsPanel->Initialize(model);
  }
}

void ContentHeaderPanel::AdaptDecorator(bool isExtendedView) {
  // Without an assigned decorator this does nothing, which is why the view's Init looks it up
  // before the call.
  engine::RectTransform* rect = contentDecorator ? engine::RectTransform::Of(contentDecorator) : nullptr;
  if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, isExtendedView ? kExtendedHeaderHeight : kPlainHeaderHeight);
}

// ---- Model

AdvancedRelationsScreen::~AdvancedRelationsScreen() { Unsubscribe(); }

// Null when the links lead to no collaborators or these have no relations service; OnShowing then
// treats the screen as unavailable.
RelationsService* AdvancedRelationsScreen::service() const {
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  return social ? social->relationsService : nullptr;
}

engine::Routine AdvancedRelationsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Showing the screen again without a hide in between would otherwise leave the old handlers in
  // place, and each event would be handled twice.
  Unsubscribe();
  AdvancedRelationsScreenView* view = _view();
  RelationsService* relations = service();
  // The sample is shown with the extended header and without weddings. No service is subscribed
  // to, so _subscribed stays null and the row presses, scroll reports and sort choices stop at
  // their null checks.
  if (const auto* sample = std::any_cast<AdvancedRelationsScreenSample>(&parameter)) {
    if (view) {
      view->Init(sample->attentionPoints, true, false);
      view->ResetData(sample->items, false);
      view->UpdateCounter(sample->total);
    }
  } else if (!relations || !relations->IsAdvancedRelationsAvailable()) {
    GoToPreviousScreen();
  } else {
    // Kept for later: OnModelReset uses it to decide on scrolling, and the attention points
    // handler to ignore pushes in the plain view.
    _extended = relations->IsExtendedRewardsEnabled();
    if (view) view->Init(relations->attentionPointsModel(), _extended, relations->IsWeddingRewardsEnabled());
    _subscribed = relations;
    // The service pointer may be used only while this token lives; OnHiding and Unsubscribe check
    // it before they touch the service.
    _subscribedLife = relations->life();
    UserRelationsModel& list = relations->GetUserRelationsModel();
    // The handlers below capture the raw this, so each first checks this token and returns if the
    // model is gone.
    std::weak_ptr<char> life = _life;
    _resetToken = list.onReset.Add([this, life] {
      if (!life.expired()) OnModelReset();
    });
    _itemToken = list.onItemChanged.Add([this, life](const size_t& index) {
      if (!life.expired()) OnItemChanged(index);
    });
    // Pushed attention points: the header shows the service's model as it now stands.
    _pointsToken = relations->onRelationPointsUpdated.Add([this, life](const int&, const int&, const int&) {
      if (life.expired()) return;
      AdvancedRelationsScreenView* v = _view();
      RelationPointsPanel* panel = v && v->header() ? v->header()->pointsPanel() : nullptr;
      if (panel && _subscribed && _extended) panel->Initialize(_subscribed->attentionPointsModel());
    });
    _subscriptions.push_back(list.totalRelationsAmount.Subscribe([this, life](const int& total) {
      if (life.expired()) return;
      if (auto* v = _view()) v->UpdateCounter(total);
    }));
    // This handler is where the first page is requested, so changing the value is all that
    // ChangeSortType has to do. _subscribed must already be set by now, because OnSortTypeChanged
    // returns without it.
    _subscriptions.push_back(currentSortType.Subscribe([this, life](const SortType& sortType) {
      if (!life.expired()) OnSortTypeChanged(sortType);
    }));
  }
  // The parameter is moved only at the end: the sample pointer above points into it.
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine AdvancedRelationsScreen::OnHiding(UI::ProgressStatePtr state) {
  // Must come before Unsubscribe, which clears _subscribed. If the service is already gone,
  // nothing is sent.
  if (RelationsService* relations = _subscribedLife.expired() ? nullptr : _subscribed) relations->SendRelationsShown();
  Unsubscribe();
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

void AdvancedRelationsScreen::Unsubscribe() {
  // The service and its lists may be gone before this model (the screens' history outlives them).
  if (_subscribedLife.expired()) {
    // Dropping the list and the pointer here makes both steps below find nothing to do, so neither
    // a Dispose nor a RemoveRegistration reaches into a service that no longer exists.
    _subscriptions.clear();
    _subscribed = nullptr;
  }
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  if (_subscribed) {
    _subscribed->GetUserRelationsModel().onReset.RemoveRegistration(_resetToken);
    _subscribed->GetUserRelationsModel().onItemChanged.RemoveRegistration(_itemToken);
    _subscribed->onRelationPointsUpdated.RemoveRegistration(_pointsToken);
  }
  // With tokens, subscriptions and pointer reset, a further call has nothing left to remove.
  // Hiding the screen and then destroying it relies on that.
  _resetToken = _itemToken = _pointsToken = 0;
  _subscribed = nullptr;
}

void AdvancedRelationsScreen::ChangeSortType(SortType sortType) {
  // Picking the sort that is already current sets nothing, and so starts no reload.
  if (currentSortType.value() != sortType) currentSortType.SetValue(sortType);
}

void AdvancedRelationsScreen::OnSortTypeChanged(SortType sortType) {
  RelationsService* relations = _subscribed;
  if (!relations) return;
  // An offset of 0 makes OnBottomReached return early, so no next page is asked for until a reset
  // has brought rows of the new sort.
  _dataOffset = 0;
  if (auto* view = _view()) view->ShowSpinner();
  std::weak_ptr<char> life = _life;
  // The service empties the list first and drops any page of the earlier sort that comes late.
  relations->LoadFirstPage(sortType, [this, life](bool) {
    if (life.expired()) return;
    // The flag given to the callback is ignored, so the spinner goes away whichever value it has.
    if (auto* view = _view()) view->HideSpinner();
  });
}

void AdvancedRelationsScreen::OnModelReset() {
  if (!_subscribed) return;
  const auto& items = _subscribed->GetUserRelationsModel().relations();
  // Only the plain view scrolls back to the top on a reset; the extended view does not ask for a
  // scroll.
  if (auto* view = _view()) view->ResetData(items, !_extended);
  // The offset is the number of rows listed: 20 rows make it 20, and an empty list makes it 0,
  // which keeps OnBottomReached quiet.
  _dataOffset = static_cast<int>(items.size());
}

void AdvancedRelationsScreen::OnItemChanged(size_t index) {
  if (!_subscribed) return;
  const auto& items = _subscribed->GetUserRelationsModel().relations();
  // An index past the end is dropped: with three rows, 3 is ignored.
  if (index >= items.size()) return;
  if (auto* view = _view()) view->UpdateView(static_cast<int>(index), items[index]);
}

void AdvancedRelationsScreen::OnBottomReached() {
  // Nothing is listed yet, or a page is on its way: the service asks for one page at a time.
  if (_dataOffset == 0 || !_subscribed) return;
  _subscribed->LoadNextPage();
}

void AdvancedRelationsScreen::OnNewRelationsShown(const std::vector<std::shared_ptr<IRelationViewModel>>& items) {
  if (_subscribed) _subscribed->MarkRelationsAsViewed(items);
}

void AdvancedRelationsScreen::OnElementPressed(const std::shared_ptr<IRelationViewModel>& item, ButtonType buttonType) {
  if (!_subscribed || !item) return;
  const std::shared_ptr<ShortProfile> partner = item->GetProfile();
  // Read before the service handles the press, so the statistic does not depend on what the
  // handling does to the item. A partner without a profile is reported as an empty text.
  const std::string partnerId = partner ? std::to_string(partner->userId) : std::string();
  _subscribed->HandleButton(item, buttonType);
  Statistic::Send(kButtonClickStat, ButtonTypeName(buttonType), partnerId);
}

void AdvancedRelationsScreen::GoToPreviousScreen() {
  // OnShowing also comes through here when the service is unavailable, so that way back is counted
  // in the statistic as well.
  Statistic::Send(kButtonClickStat, kBackStatValue, "");
  if (UI::Openers* ui = RelationsScreenUi()) ui->ShowPreviousScreen();
}

void AdvancedRelationsScreen::GoToRoomScreen() {
  if (UI::Openers* ui = RelationsScreenUi()) ui->OpenRoomScreen(std::any(), "", "");
}

void AdvancedRelationsScreen::ShowAttentionPointsInfoDialog() {
  AttentionPointsInfoDialog::ShowParameters params;
  // The dialog opens even without a subscription or a model; the points then keep the defaults of
  // ShowParameters.
  if (_subscribed && _subscribed->attentionPointsModel()) {
    params.currentPoints = _subscribed->attentionPointsModel()->currentPoints;
    params.maxPoints = _subscribed->attentionPointsModel()->maxPoints;
  }
  if (_subscribed && _subscribed->config() && _subscribed->config()->attentionPointsInfo)
    params.leagueInfos = _subscribed->config()->attentionPointsInfo->leaguesInfo;
  if (UI::Openers* ui = RelationsScreenUi()) ui->ShowDialogImmediately<AttentionPointsInfoDialog>(std::any(params));
}

// ---- View

void AdvancedRelationsScreenView::Init(const std::shared_ptr<AttentionPointsModel>& attentionPoints, bool isExtendedView,
                                       bool isWeddingsEnabled) {
  // The handlers hold the view weakly and look up its model only when called, so a late press
  // finds either of them gone and does nothing.
  auto self = weak<AdvancedRelationsScreenView>();
  // The scroll panel is a required part: this method, ResetData and the spinner calls use it
  // without a null check, unlike the optional parts below.
  relationsScrollPanel->Initialization(
      [self](const Widgets::RelationItem& item, ButtonType type) {
        auto* v = self.get();
        if (auto* m = v ? v->_viewModel() : nullptr) m->OnElementPressed(item, type);
      },
      [self] {
        auto* v = self.get();
        if (auto* m = v ? v->_viewModel() : nullptr) m->OnBottomReached();
      },
      [self](const std::vector<Widgets::RelationItem>& items) {
        auto* v = self.get();
        if (auto* m = v ? v->_viewModel() : nullptr) m->OnNewRelationsShown(items);
      });
  if (relationsSortPanel) {
    relationsSortPanel->Initialize([self](SortType type) {
      if (auto* v = self.get()) v->OnSortSelected(type);
    });
    // The menu starts closed, without a fade, whatever state the last showing left it in.
    relationsSortPanel->Show(false);
  }
  // Resets the counter, so a known total has to be set after Init, as OnShowing does for the
  // sample.
  UpdateCounter(0);
  if (defaultBanner) defaultBanner->SetActive(!isExtendedView);
  if (stubIcon) stubIcon->SetActive(!isExtendedView);
  if (contentHeaderPanel) {
    // Looked up by name only while unset, and before AdaptDecorator, which needs it to set the
    // height.
    if (!contentHeaderPanel->contentDecorator)
      contentHeaderPanel->contentDecorator = engine::TemplateParts(sceneObject()).FindObject("contentDecorator");
    contentHeaderPanel->AdaptDecorator(isExtendedView);
    contentHeaderPanel->sceneObject()->SetActive(isExtendedView);
    // The plain view hides the header above and leaves its contents as they are; only the extended
    // view fills them.
    if (isExtendedView)
      contentHeaderPanel->Init(attentionPoints, isWeddingsEnabled, [self] {
        auto* v = self.get();
        if (auto* m = v ? v->_viewModel() : nullptr) m->ShowAttentionPointsInfoDialog();
      });
  }
}

void AdvancedRelationsScreenView::OnSortSelected(SortType type) {
  // The new choice is marked before the menu fades out, so the player sees it during the fade. The
  // model is told in between and starts loading without waiting for the menu to close.
  if (relationsSortPanel) relationsSortPanel->SetSelected(type);
  if (auto* m = _viewModel()) m->ChangeSortType(type);
  if (relationsSortPanel) relationsSortPanel->AnimateShow(false);
}

void AdvancedRelationsScreenView::UpdateCounter(int value) {
  // A negative total is shown as 0.
  if (relationsCounter) relationsCounter->SetText(std::to_string(std::max(0, value)));
}

void AdvancedRelationsScreenView::UpdateView(int index, const std::shared_ptr<IRelationViewModel>& item) {
  if (relationsScrollPanel && relationsScrollPanel->osaList) relationsScrollPanel->osaList->UpdateItemView(index, item);
}

void AdvancedRelationsScreenView::ResetData(const std::vector<std::shared_ptr<IRelationViewModel>>& items, bool scrollToTop) {
  relationsScrollPanel->ResetData(items);
  // The rows must be in place before the scroll, and an empty list has no row 0 to scroll to.
  if (scrollToTop && !items.empty() && relationsScrollPanel->osaList) relationsScrollPanel->osaList->SmoothScrollToWidget(0, 0);
}

void AdvancedRelationsScreenView::ShowSpinner() { relationsScrollPanel->ShowSpinner(); }

void AdvancedRelationsScreenView::HideSpinner() { relationsScrollPanel->HideSpinner(); }

void AdvancedRelationsScreenView::OnBackPressed() {
  if (auto* m = _viewModel()) m->GoToPreviousScreen();
}

}  // namespace Vorl::Relations

namespace {
// Initialising this constant is what runs the registrations; its value is never read, hence the
// attribute. Each name is the key its component type is registered under, so a rename must be made
// wherever that name is used.
[[maybe_unused]] const bool kAdvancedRelationsScreenParts = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::SortButton>("SortButton");
  engine::ComponentRegistry::Register<Vorl::Relations::RelationSortPanel>("RelationSortPanel");
  engine::ComponentRegistry::Register<Vorl::Relations::AttentionPointsProgress>("AttentionPointsProgress");
  engine::ComponentRegistry::Register<Vorl::Relations::RelationPointsPanel>("RelationPointsPanel");
  engine::ComponentRegistry::Register<Vorl::Relations::ContentHeaderPanel>("ContentHeaderPanel");
  return true;
}();
}  // namespace
