// The room screen's side of room music: the chat's video player started and stopped by the
// music model, the music panel opened from the chat's button and fed from the model, and the
// notices about the player's own videos.
#include "core/utils/log/Logg.h"
#include "room/screen/RoomCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Prefab.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/RoomMusicModel.h"
#include "room/extras/RoomMusicPanel.h"
#include "room/extras/RoomMusicService.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "ui/framework/DeclaredPartsBinding.h"

// Connects the room's music model to the chat's video player, the music panel and the notices.
// Entering a room with music on requests the queue and then subscribes to the model; from there
// model changes drive the player and the panel, while presses go back to the service as requests.
// Late queue answers are filtered by a weak handle and by _roomMusicEntry, a counter raised at
// each entry and reset. Subscriptions sit in two disposables, one for the model and one for the
// category on show, and ResetRoomMusic drops both.
VORL_PART_BINDING(Vorl::RoomMusicPanel);
VORL_PART_BINDING(Vorl::RoomMusicNotificationShower);
VORL_PART_BINDING(Vorl::RoomMusicButtonHint);

namespace Vorl::Room {

namespace {
// A failed queue snapshot is asked again this often, so the room's music follows the server
// during the visit.
constexpr int kQueueRetries = 3;
// In seconds. With kQueueRetries at 3, a failed first request is followed by up to three more,
// each 5 seconds after the failure before it.
constexpr float kQueueRetryDelay = 5;

std::string MusicText(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

bool IsHintEnabled() {
  auto config = GameConfig::ModuleConfig<Config::RoomMusicConfig>();
  return config && config->isVideoPlayerHintEnabled;
}
}  // namespace

// Without a service, onFailed runs before this returns, so callers need their state ready
// beforehand.
void RoomScreen::TryInitRoomMusicData(std::function<void()> onCompleted, std::function<void()> onFailed) {
  const RoomCollaborators* g = app();
  if (!g || !g->roomMusicService) {
    if (onFailed) onFailed();
    return;
  }
  g->roomMusicService->RequestQueueData(std::move(onCompleted), std::move(onFailed));
}

RoomMusicService* RoomScreenView::roomMusicService() const {
  const RoomCollaborators* g = app();
  return g ? g->roomMusicService : nullptr;
}

// Event handlers ask this anew instead of keeping the answer, since the room or the service's
// state may have changed since they subscribed.
bool RoomScreenView::isMusicRoom() const {
  RoomMusicService* service = roomMusicService();
  RoomState* r = room();
  return service && service->isEnabled() && r && r->isMusicRoom();
}

void RoomScreenView::TryInitializeRoomMusic() {
  if (Chat::RoomChatView* chat = chatView()) {
    chat->SetRoomMusicButtonHandler([this] { OnRoomMusicButtonPressed(); });
    chat->SetIsMusicRoom(isMusicRoom());
  }
  // Raised even when the room has no music, so answers to requests from an earlier entry no longer
  // match.
  const int entry = ++_roomMusicEntry;
  RoomMusicService* service = roomMusicService();
  RoomMusicModel* model = service ? service->GetModel() : nullptr;
  if (isMusicRoom() && model) {
    // With the music off no queue is requested, but the screen still subscribes, so it notices
    // when the music is turned on.
    if (model->isMusicEnabled.value()) {
      RoomScreen* screen = model ? this->model() : nullptr;
      auto life = weak<RoomScreenView>();
      auto subscribe = [life, entry] {
        RoomScreenView* view = life.get();
        // An answer counts only for a living, visible view in the same entry: one requested in
        // entry 4 is dropped once the counter stands at 5.
        if (view && entry == view->_roomMusicEntry && view->isVisible()) view->SubscribeOnRoomMusicEvents();
      };
      // A failed snapshot still leaves the screen following the model, and is asked for again.
      auto failed = [life, entry] {
        RoomScreenView* view = life.get();
        if (!view || entry != view->_roomMusicEntry || !view->isVisible()) return;
        view->SubscribeOnRoomMusicEvents();
        // An earlier retry is stopped first, so two chains of requests don't run side by side.
        view->StopRoutine(view->_roomMusicRetry);
        view->_roomMusicRetry = view->StartRoutine(view->RetryRoomMusicData(1));
      };
      if (screen) screen->TryInitRoomMusicData(subscribe, failed);
      else service->RequestQueueData(subscribe, failed);
    } else {
      SubscribeOnRoomMusicEvents();
    }
  }
  if (_roomMusicButtonHint) {
    if (RoomMusicButtonHint::IsHintWanted(IsHintEnabled(), isMusicRoom())) _roomMusicButtonHint->Show();
    else _roomMusicButtonHint->Hide();
  }
}

engine::Routine RoomScreenView::RetryRoomMusicData(int attempt) {
  // Remembered before the wait and compared after it, so a retry that outlasts its room ends
  // without a request.
  const int entry = _roomMusicEntry;
  co_await engine::WaitSeconds(kQueueRetryDelay);
  RoomMusicService* service = roomMusicService();
  if (entry != _roomMusicEntry || !service || !isMusicRoom()) co_return;
  auto life = weak<RoomScreenView>();
  // Success needs no callback here: the screen has followed the model since the first failure.
  service->RequestQueueData({}, [life, entry, attempt] {
    RoomScreenView* view = life.get();
    // Failed attempts 1 and 2 start another; a failed attempt 3 ends the chain.
    if (view && entry == view->_roomMusicEntry && attempt < kQueueRetries && view->isVisible())
      view->_roomMusicRetry = view->StartRoutine(view->RetryRoomMusicData(attempt + 1));
  });
}

void RoomScreenView::SubscribeOnRoomMusicEvents() {
  RoomMusicService* service = roomMusicService();
  std::shared_ptr<RoomMusicModel> model = service ? service->model() : nullptr;
  if (!model) return;
  // Old subscriptions go before new ones are made; otherwise a second call would pass each added
  // queue entry to the panel twice.
  DropRoomMusicSubscriptions();
  _roomMusicCompositeDisposable = std::make_shared<RX::CompositeDisposable>();
  auto& d = *_roomMusicCompositeDisposable;
  _roomMusicVideoPlayedToken = service->onUserVideoPlayed.Add([this] { OnRoomMusicVideoPlayed(); });
  _subscribedRoomMusicService = service;
  const RoomCollaborators* g = app();
  // The token has to be removed from the very service that gave it, and only while that still
  // exists. Hence the service pointer is kept together with this weak lifetime.
  _roomMusicServiceLife = g ? std::weak_ptr<char>(g->lifetime) : std::weak_ptr<char>();
  d.Add(model->isPlayerActive.Subscribe([this](const bool& playing) { OnRoomMusicPlayerActivityChanged(playing); }));
  d.Add(model->isMusicEnabled.Subscribe([this](const bool& enabled) { OnRoomMusicFeatureActivityChanged(enabled); }));
  d.Add(model->remainingVideosTodayCount.Subscribe([this](const int32_t& count) {
    if (_roomMusicPanel) _roomMusicPanel->OnRemainingVideoCountChanged(count);
  }));
  d.Add(model->queue.SubscribeToCountChanged([this](const int& count) {
    if (_roomMusicPanel) _roomMusicPanel->OnQueueCountChanged(count);
  }));
  d.Add(model->queue.SubscribeToAdded([this](const RoomMusicQueueEntry& entry, const int& index) {
    if (_roomMusicPanel) _roomMusicPanel->OnInQueueAdded(entry, index);
  }));
  d.Add(model->queue.SubscribeToRemoved([this](const RoomMusicQueueEntry&, const int& index, const RoomMusicQueueEntry&) {
    if (_roomMusicPanel) _roomMusicPanel->OnRemovedFromQueue(index);
  }));
  d.Add(model->queue.SubscribeToReset([this](const std::vector<RoomMusicQueueEntry>& entries) {
    if (_roomMusicPanel) _roomMusicPanel->OnQueueReset(entries);
  }));
}

// The retry is stopped and the entry number raised before the subscriptions go, so an answer still
// on its way can't subscribe the view again.
void RoomScreenView::ResetRoomMusic() {
  StopRoutine(_roomMusicRetry);
  ++_roomMusicEntry;
  StopRoomMusicPlayer();
  DropRoomMusicSubscriptions();
}

// May be called with nothing subscribed: each part is tested before it is released, and the fields
// end up empty.
void RoomScreenView::DropRoomMusicSubscriptions() {
  if (_roomMusicCompositeDisposable) _roomMusicCompositeDisposable->Dispose();
  _roomMusicCompositeDisposable.reset();
  if (_roomMusicCategoryCompositeDisposable) _roomMusicCategoryCompositeDisposable->Dispose();
  _roomMusicCategoryCompositeDisposable.reset();
  // The services may go first when the app closes.
  RoomMusicService* service = _roomMusicServiceLife.expired() ? nullptr : _subscribedRoomMusicService;
  if (service && _roomMusicVideoPlayedToken) service->onUserVideoPlayed.RemoveRegistration(_roomMusicVideoPlayedToken);
  _roomMusicVideoPlayedToken = 0;
  _subscribedRoomMusicService = nullptr;
}

void RoomScreenView::StartRoomMusicPlayer() {
  RoomMusicService* service = roomMusicService();
  RoomMusicModel* model = service ? service->GetModel() : nullptr;
  Chat::RoomChatView* chat = chatView();
  // The URL is read at the moment of the start, so the player gets the video that is current then.
  if (model && chat) chat->StartRoomMusicPlayer(model->currentVideoUrl());
}

void RoomScreenView::StopRoomMusicPlayer() {
  if (Chat::RoomChatView* chat = chatView()) chat->StopRoomMusicPlayer();
}

// The feature switch and the player's activity arrive as separate events in either order, so each
// handler also reads the other's current value. If music is enabled while the player is inactive,
// the chat's player is stopped here, and the later activity event starts it.
void RoomScreenView::OnRoomMusicFeatureActivityChanged(bool isEnabled) {
  RoomMusicService* service = roomMusicService();
  RoomMusicModel* model = service ? service->GetModel() : nullptr;
  if (isEnabled && isMusicRoom() && model && model->isPlayerActive.value()) StartRoomMusicPlayer();
  else StopRoomMusicPlayer();
}

void RoomScreenView::OnRoomMusicPlayerActivityChanged(bool isPlaying) {
  RoomMusicService* service = roomMusicService();
  RoomMusicModel* model = service ? service->GetModel() : nullptr;
  if (isPlaying && isMusicRoom() && model && model->isMusicEnabled.value()) StartRoomMusicPlayer();
  else StopRoomMusicPlayer();
}

// Opens the panel when music is on; when it is off, this press only asks the service to enable it
// and the panel stays closed. In both cases a hint not yet marked as shown is retired.
void RoomScreenView::OnRoomMusicButtonPressed() {
  RoomMusicService* service = roomMusicService();
  if (!service || !service->isEnabled()) return;
  std::shared_ptr<RoomMusicModel> model = service->model();
  if (!model) return;
  // The hint's own test reads the stored mark, so it is asked before the panel opens.
  const bool hideHint = IsHintEnabled() && !engine::Preferences::HasKey(RoomMusicButtonHint::kShownPreference);
  if (model->isMusicEnabled.value()) {
    if (_roomMusicPanel) {
      // The chat's music widget gives way to the panel; the second callback below brings it back.
      if (Chat::RoomChatView* chat = chatView()) chat->SetMusicWidgetVisible(false);
      _roomMusicPanel->ShowPanel(
          model, [this](const std::string& videoId, bool isSearchActive) { OnAddToRoomMusicQueuePressed(videoId, isSearchActive); },
          [this] {
            if (Chat::RoomChatView* chat = chatView()) chat->SetMusicWidgetVisible(true);
          },
          [this](int categoryId) { OnRoomMusicSelectionPageBottomReached(categoryId); },
          [this](int categoryId) { OnRoomMusicCategoryChanged(categoryId); },
          [this](const std::string& text, RoomMusicPanel::SearchResult result) { OnRoomMusicSearchRequested(text, std::move(result)); },
          RoomMusicTabType::Selection);
    }
  } else {
    service->EnableRoomMusic();
  }
  // With no hint object in the layout the mark is stored here directly, so hideHint is false at
  // the next press.
  if (hideHint && _roomMusicButtonHint) _roomMusicButtonHint->HideHintCompletely();
  else if (hideHint) engine::Preferences::SetInt(RoomMusicButtonHint::kShownPreference, 1);
}

// The result is true only with a non-empty list. An empty list arrives as false along with the
// list, and a failure as false with null; a missing service is reported as a failure at once.
void RoomScreenView::OnRoomMusicSearchRequested(const std::string& textRequest,
                                                std::function<void(bool, const std::vector<Config::RoomMusicVideoInfoShort>*)> result) {
  RoomMusicService* service = roomMusicService();
  if (!service) {
    if (result) result(false, nullptr);
    return;
  }
  // Success and failure each need the same result function, so both callbacks share one moved-in
  // copy.
  auto shared = std::make_shared<decltype(result)>(std::move(result));
  service->RequestVideoSearch(
      textRequest,
      [shared](const std::vector<Config::RoomMusicVideoInfoShort>* list) {
        if (*shared) (*shared)(list && !list->empty(), list);
      },
      [shared] {
        if (*shared) (*shared)(false, nullptr);
      });
}

void RoomScreenView::OnRoomMusicCategoryChanged(int categoryId) {
  // The previous category's subscription ends even if the new id turns out to be unknown, so the
  // panel gets no more videos from a category already left.
  if (_roomMusicCategoryCompositeDisposable) _roomMusicCategoryCompositeDisposable->Dispose();
  _roomMusicCategoryCompositeDisposable = std::make_shared<RX::CompositeDisposable>();
  RoomMusicService* service = roomMusicService();
  RoomMusicModel* model = service ? service->GetModel() : nullptr;
  std::shared_ptr<RoomMusicCategoryModel> category = model ? model->GetCategoryById(categoryId) : nullptr;
  if (!category) return;
  // Subscribed before the request, so the first videos to arrive already reach the panel.
  SubscribeToSelectionPageEvents(category);
  // Only an empty category is loaded here; further videos are requested by
  // OnRoomMusicSelectionPageBottomReached.
  if (category->videos.Count() == 0) service->RequestVideosForCategory(categoryId, {}, {});
}

// Needs the disposable that OnRoomMusicCategoryChanged has just made; without it nothing would own
// the subscription, and the call does nothing.
void RoomScreenView::SubscribeToSelectionPageEvents(const std::shared_ptr<RoomMusicCategoryModel>& category) {
  if (!_roomMusicCategoryCompositeDisposable || !category) return;
  _roomMusicCategoryCompositeDisposable->Add(category->videos.SubscribeToAdded([this](const RoomMusicVideo& video, const int& index) {
    if (_roomMusicPanel) _roomMusicPanel->OnSelectionItemAdded(video, index);
  }));
}

void RoomScreenView::OnRoomMusicSelectionPageBottomReached(int categoryId) {
  RoomMusicService* service = roomMusicService();
  if (!service) return;
  auto life = weak<RoomScreenView>();
  // Serves for both success and failure, since the loader has to go either way.
  auto hide = [life] {
    RoomScreenView* view = life.get();
    if (view && view->_roomMusicPanel) view->_roomMusicPanel->HideLoader();
  };
  service->RequestVideosForCategory(categoryId, hide, hide);
  if (_roomMusicPanel) _roomMusicPanel->ShowLoader();
}

void RoomScreenView::OnAddToRoomMusicQueuePressed(const std::string& videoId, bool isSearchActive) {
  RoomMusicService* service = roomMusicService();
  if (!service) return;
  auto life = weak<RoomScreenView>();
  service->RequestAddInQueue(videoId, isSearchActive, [life](const Config::RoomMusicVideoQueueInfo& queued) {
    RoomScreenView* view = life.get();
    // Looked up again when the answer comes, because the view's service may have changed or gone
    // since the request.
    RoomMusicService* current = view ? view->roomMusicService() : nullptr;
    RoomMusicModel* model = current ? current->GetModel() : nullptr;
    if (!view || !model) return;
    // Already playing (its push came first): the playing notice tells it.
    const int index = model->GetQueueIndex(queued);
    if (index < 0) return;
    // The index counts from 0 and the text from 1: a video at index 2 is announced as number 3.
    const std::string text = Config::ReplaceAll(
        MusicText("ostrel_room_music_added_in_queue", "Your video added. Your queue number is {index}"), "{index}",
        std::to_string(index + 1));
    // The separate notification view is preferred; the panel shows the notice when the layout has
    // no such view.
    if (view->_roomMusicNotificationShower) view->_roomMusicNotificationShower->ShowNotification(text);
    else if (view->_roomMusicPanel) view->_roomMusicPanel->ShowNotification(text);
  });
}

void RoomScreenView::OnRoomMusicVideoPlayed() {
  if (_roomMusicNotificationShower)
    _roomMusicNotificationShower->ShowNotification(MusicText("ostrel_room_music_user_video_playing", "Your video is playing"));
}

// Runs from the panel events registered in InitPersonalDialogsPanel. The music widget makes room
// for the conversations and returns when they hide; outside a music room it is not touched.
void RoomScreenView::OnPersonalDialogsPanelShow() {
  if (!isMusicRoom()) return;
  if (Chat::RoomChatView* chat = chatView()) chat->SetMusicWidgetVisible(false);
}

void RoomScreenView::OnPersonalDialogsPanelHide() {
  if (!isMusicRoom()) return;
  if (Chat::RoomChatView* chat = chatView()) chat->SetMusicWidgetVisible(true);
}

}  // namespace Vorl::Room
