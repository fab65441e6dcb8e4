/*
 * Ties the room music model to the server in two ways. Pushes raised by the controller pass a
 * check of room and music switch before they change the queue, the playing flag or the daily
 * count, while the panel's requests run as tasks whose answers are written to the model.
 * Initialize has to come first, since it builds the model and registers the push handlers. Pushes
 * and answers can arrive in either order, so entries are compared with the queue and with a short
 * memory of departed ones before they are added.
 */
#include "room/extras/RoomMusicService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomMusicSalesRecords.h"
#include "room/extras/RoomMusicController.h"
#include "room/extras/RoomMusicModel.h"
#include "room/game/RoomState.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::FunctionalTaskWithResult;
using Merovint::Utils::ProgressWithResultState;
using namespace Network::Events;

namespace {

// The setter assigns through this reference and CurrentRoomId calls what it holds. An empty
// function means no override.
std::function<int64_t()>& RoomIdForTests() {
  static std::function<int64_t()> f;
  return f;
}

// An override wins over the room state. Without either, the id is 0.
int64_t CurrentRoomId() {
  if (RoomIdForTests()) return RoomIdForTests()();
  return RoomState::hasInstance() ? RoomState::readOnly()->roomId() : 0;
}

// Gives 0 while there is no own profile.
uint64_t OwnUserId() {
  const Profile* own = PlayerStats::OwnProfile();
  return own ? own->userId : 0;
}

// Runs the request as a task, under the loading spinner when asked; `done` gets the task's
// state whatever its end.
template <class Response>
void Run(std::function<engine::Routine(RoomMusicController::ResultState<Response>)> send, bool spinner,
         std::function<void(const ProgressWithResultState<std::shared_ptr<Response>>&)> done) {
  // Exactly one of the two handlers below is meant to report the end, and both turn it into the
  // same kind of state, so a caller needs one callback that asks isFailed() first.
  auto task = std::make_shared<FunctionalTaskWithResult<std::shared_ptr<Response>>>(std::move(send));
  auto state = std::make_shared<std::weak_ptr<ProgressWithResultState<std::shared_ptr<Response>>>>();
  // Shared because the success and failure handlers both need the one callable, which was moved
  // out of the parameter.
  auto finish = std::make_shared<std::function<void(const ProgressWithResultState<std::shared_ptr<Response>>&)>>(std::move(done));
  task->onCompletedResult.Add([finish](const std::shared_ptr<Response>& answer) {
    ProgressWithResultState<std::shared_ptr<Response>> result;
    result.SetResult(answer);
    if (*finish) (*finish)(result);
  });
  auto failed = [finish](const std::string& error) {
    ProgressWithResultState<std::shared_ptr<Response>> result;
    // A failure without text still carries a readable reason: "" becomes "failed", while "timeout"
    // stays "timeout".
    result.OnFailed(error.empty() ? std::string("failed") : error);
    if (*finish) (*finish)(result);
  };
  task->AddFailedHandler(failed);
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // With a spinner the task is handed over instead of being started here. Without a UI, a request
  // that asked for the spinner still runs, just with nothing shown.
  if (spinner && ui) ui->ShowLoadingSpinner(task);
  else task->Start();
}

}  // namespace

RoomMusicService::RoomMusicService() = default;
RoomMusicService::~RoomMusicService() { Clear(); }

void RoomMusicService::SetRoomIdForTests(std::function<int64_t()> roomId) { RoomIdForTests() = std::move(roomId); }

bool RoomMusicService::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::RoomMusicConfig>() && GameConfig::ModuleConfig<Config::RoomMusicConfig>() != nullptr;
}

void RoomMusicService::Clear() {
  // The tokens lie in the order Initialize registered them, so index and event must be changed
  // together in both places. After a first Clear the list is empty and a second one removes
  // nothing. The model is kept, so GetModel still answers.
  if (_roomMusicController && _tokens.size() == 5) {
    _roomMusicController->onVideoAdded.RemoveRegistration(_tokens[0]);
    _roomMusicController->onVideoRemoved.RemoveRegistration(_tokens[1]);
    _roomMusicController->onVideoPlayed.RemoveRegistration(_tokens[2]);
    _roomMusicController->onPlaybackFinished.RemoveRegistration(_tokens[3]);
    _roomMusicController->onMusicDisabled.RemoveRegistration(_tokens[4]);
  }
  _tokens.clear();
  initialized = false;
}

void RoomMusicService::Initialize() {
  // Drops the registrations of the previous load; otherwise each push would be handled twice after
  // a second load.
  Clear();
  ++initializeCount;
  initialized = true;
  // With the module off the service still counts as initialized, but no push handler is registered
  // and a model from an earlier load stays in place.
  if (!isEnabled() || !_roomMusicController) return;
  // The model receives the two id functions rather than their values, so it can ask for the
  // current room and user later. Replacing the shared pointer also lets answers still on their way
  // to the old model find it gone, unless someone else holds it.
  _roomMusicModel = std::make_shared<RoomMusicModel>(*GameConfig::ModuleConfig<Config::RoomMusicConfig>(), CurrentRoomId, OwnUserId);
  _tokens = {_roomMusicController->onVideoAdded.Add({this, &RoomMusicService::OnVideoAdded}),
             _roomMusicController->onVideoRemoved.Add({this, &RoomMusicService::OnVideoRemoved}),
             _roomMusicController->onVideoPlayed.Add({this, &RoomMusicService::OnVideoPlayed}),
             _roomMusicController->onPlaybackFinished.Add({this, &RoomMusicService::OnPlaybackFinished}),
             _roomMusicController->onMusicDisabled.Add({this, &RoomMusicService::OnMusicDisabled})};
}

// Sets the switch that ForThisRoom reads. It asks for no queue; that takes RequestQueueData.
void RoomMusicService::EnableRoomMusic() {
  if (_roomMusicModel) _roomMusicModel->isMusicEnabled.SetValue(true);
}

// True also guarantees that the model exists, which is why the push handlers use it without a
// check of their own.
bool RoomMusicService::ForThisRoom(int roomId) const {
  return _roomMusicModel && _roomMusicModel->isMusicEnabled.value() && roomId == CurrentRoomId();
}

void RoomMusicService::RememberLeft(const Config::RoomMusicVideoQueueInfo& entry) {
  constexpr size_t kRemembered = 32;
  // The oldest entry makes room for the newest: with 32 remembered, the first is erased and the
  // size is 32 again after the append.
  if (_leftQueue.size() >= kRemembered) _leftQueue.erase(_leftQueue.begin());
  _leftQueue.push_back(entry);
}

bool RoomMusicService::HasLeft(const Config::RoomMusicVideoQueueInfo& entry) const {
  for (const auto& left : _leftQueue)
    if (RoomMusicModel::IsSameEntry(left, entry)) return true;
  return false;
}

void RoomMusicService::OnVideoAdded(const RoomMusicVideoAddedInQueue& event) {
  if (!ForThisRoom(event.roomId) || !event.videoData) return;
  // The answer to the player's own add request may have queued this entry already, so it is looked
  // up first.
  if (!_roomMusicModel->IsInQueue(*event.videoData)) _roomMusicModel->AddVideoInQueue(event.videoData);
}

void RoomMusicService::OnVideoPlayed(const RoomMusicVideoPlay& event) {
  if (!ForThisRoom(event.roomId) || !event.videoData) return;
  // Remembered even when the entry is not in the queue: the push can overtake the add answer,
  // which would otherwise queue a video that has already started.
  RememberLeft(*event.videoData);
  _roomMusicModel->RemoveVideoFromQueue(*event.videoData);
  _roomMusicModel->isPlayerActive.SetValue(true);
  // Raised last, so listeners find the queue and the playing flag already updated.
  if (_roomMusicModel->IsOwn(*event.videoData)) onUserVideoPlayed.Invoke();
}

void RoomMusicService::OnVideoRemoved(const RoomMusicVideoRemoveFromQueue& event) {
  if (!ForThisRoom(event.roomId) || !event.videoData) return;
  RoomMusicModel& model = *_roomMusicModel;
  // Only an entry that was queued here gives its daily slot back, and never twice.
  if (!model.IsInQueue(*event.videoData)) return;
  RememberLeft(*event.videoData);
  model.RemoveVideoFromQueue(*event.videoData);
  // The count is held at the daily maximum: with a maximum of 5, a removal turns 3 into 4 but
  // leaves 5 at 5. Other players' entries do not touch it.
  if (model.IsOwn(*event.videoData) && model.remainingVideosTodayCount.value() < model.maxVideosPerDay())
    model.remainingVideosTodayCount.SetValue(model.remainingVideosTodayCount.value() + 1);
}

// Only the playing flag changes; the queue is left as it is.
void RoomMusicService::OnPlaybackFinished(const RoomMusicPlaybackFinished& event) {
  if (!ForThisRoom(event.roomId)) return;
  _roomMusicModel->isPlayerActive.SetValue(false);
}

// No room is compared here. Once the switch is off, ForThisRoom refuses the other pushes until
// EnableRoomMusic is called.
void RoomMusicService::OnMusicDisabled(const RoomMusicDisabled&) {
  if (_roomMusicModel) _roomMusicModel->isMusicEnabled.SetValue(false);
}

void RoomMusicService::RequestQueueData(std::function<void()> onCompleted, std::function<void()> onFailed) {
  RoomMusicController* controller = _roomMusicController;
  // A weak pointer, so a pending request does not keep a replaced model alive. The controller is
  // held as a plain pointer and must outlive the request.
  std::weak_ptr<RoomMusicModel> model = _roomMusicModel;
  if (!controller || !_roomMusicModel) {
    // Runs before this method returns, so the caller must be ready for the callback during the
    // call itself.
    if (onFailed) onFailed();
    return;
  }
  const int roomId = static_cast<int>(CurrentRoomId());
  using Response = Network::RoomMusicGetQueueResponse;
  Run<Response>(
      [controller, roomId](RoomMusicController::ResultState<Response> s) { return controller->GetQueueRequest(std::move(s), roomId); },
      true,
      [model, onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)](const ProgressWithResultState<std::shared_ptr<Response>>& s) {
        if (s.isFailed()) {
          Logg::LogError("[RoomMusicService] RequestQueueData: Failed with error: " + s.error());
          if (onFailed) onFailed();
          return;
        }
        auto target = model.lock();
        // A model replaced while the request ran counts as a failure, so an old answer is not
        // written into the new model.
        if (!s.result() || !target) {
          Logg::LogError("[RoomMusicService] RequestQueueData: Result is null!");
          if (onFailed) onFailed();
          return;
        }
        target->ResetVideosInQueue(s.result()->queue);
        // Queue and playing flag are both set before the callback, which can therefore read them
        // from the model.
        target->isPlayerActive.SetValue(s.result()->isPlaying);
        if (onCompleted) onCompleted();
      });
}

// Pages by the number of videos already listed and works without a spinner. When it returns early,
// neither callback runs.
void RoomMusicService::RequestVideosForCategory(int categoryId, std::function<void()> onCompleted, std::function<void()> onFailed) {
  if (!_roomMusicModel || !_roomMusicController) return;
  std::shared_ptr<RoomMusicCategoryModel> category = _roomMusicModel->GetCategoryById(categoryId);
  if (!category || category->isRequesting) return;
  // The list length is the start of the next page: with 20 videos listed, the request asks from
  // offset 20.
  const int offset = category->videos.Count();
  // Set before the task starts, since a second call in the meantime would ask for the same offset
  // again.
  category->isRequesting = true;
  RoomMusicController* controller = _roomMusicController;
  std::weak_ptr<RoomMusicCategoryModel> weak = category;
  using Response = Network::RoomMusicGetCollectionResponse;
  Run<Response>(
      [controller, offset, categoryId](RoomMusicController::ResultState<Response> s) {
        return controller->GetCollectionRequest(std::move(s), offset, categoryId);
      },
      false,
      [weak, onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)](const ProgressWithResultState<std::shared_ptr<Response>>& s) {
        // The category may be gone by now. Its videos are then dropped, but the callbacks still
        // run.
        auto target = weak.lock();
        // The mark ends whatever the answer, so the category can be asked again.
        if (target) target->isRequesting = false;
        if (s.isFailed()) {
          if (onFailed) onFailed();
          Logg::LogError("[RoomMusicService] RequestVideosForCategory: Failed with error: " + s.error());
          return;
        }
        if (!s.result()) {
          Logg::LogError("[RoomMusicService] RequestVideosForCategory: Result is null!");
          if (onFailed) onFailed();
          return;
        }
        // An empty page is a normal end and not a failure: the list stays as it is and onCompleted
        // runs.
        if (s.result()->collection.empty()) {
          Logg::Log("[RoomMusicService] RequestVideosForCategory: Collection is null, we possible reached the end");
        } else if (target) {
          for (const auto& video : s.result()->collection) {
            // A video the server sends again is listed once.
            bool known = false;
            // Compared by videoId against everything listed, including videos just added from this
            // page. If 7 is listed and the page brings 7, 8, 8, only one 8 is added.
            for (int i = 0; i < target->videos.Count() && !known; ++i) known = target->videos[i] && target->videos[i]->videoId == video.videoId;
            if (!known) target->videos.Add(std::make_shared<const Config::RoomMusicVideoInfoShort>(video));
          }
        }
        if (onCompleted) onCompleted();
      });
}

// There is no failure callback: a failed or incomplete answer is logged and onCompleted does not
// run.
void RoomMusicService::RequestAddInQueue(const std::string& videoId, bool isSearchActive,
                                         std::function<void(const Config::RoomMusicVideoQueueInfo&)> onCompleted) {
  if (!_roomMusicModel || !_roomMusicController) return;
  RoomMusicController* controller = _roomMusicController;
  std::weak_ptr<RoomMusicModel> model = _roomMusicModel;
  const int roomId = static_cast<int>(CurrentRoomId());
  // Tells the server where the player picked the video.
  const std::string place = isSearchActive ? "search" : "genre";
  using Response = Network::RoomMusicAddInQueueResponse;
  Run<Response>(
      [controller, videoId, roomId, place](RoomMusicController::ResultState<Response> s) {
        return controller->AddInQueueRequest(std::move(s), videoId, roomId, place);
      },
      true,
      [this, life = std::weak_ptr<char>(_life), model, onCompleted = std::move(onCompleted)](
          const ProgressWithResultState<std::shared_ptr<Response>>& s) {
        if (s.isFailed()) {
          Logg::LogError("[RoomMusicService] RequestAddInQueue: Failed with error: " + s.error());
          return;
        }
        // Has to come before HasLeft below, which reads a member of this service. _life ends with
        // the service, so an expired pointer means `this` must not be used.
        if (life.expired()) return;
        auto target = model.lock();
        if (!s.result() || !s.result()->queuedVideo || !target) {
          Logg::LogError("[RoomMusicService] RequestAddInQueue: Result is null!");
          return;
        }
        const auto& queued = s.result()->queuedVideo;
        // The push may have come first: the entry is queued once, and not again once it played.
        if (!target->IsInQueue(*queued) && !HasLeft(*queued)) target->AddVideoInQueue(queued);
        // The server's number replaces the local one, so the slot this video used is not
        // subtracted here as well.
        target->remainingVideosTodayCount.SetValue(s.result()->remainingVideosTodayCount);
        // Runs even if the entry was not added because it was queued or had left before the answer
        // came.
        if (onCompleted) onCompleted(*queued);
      });
}

// Needs only the controller, as the results go straight to the caller and not into the model.
void RoomMusicService::RequestVideoSearch(const std::string& queryText,
                                          std::function<void(const std::vector<Config::RoomMusicVideoInfoShort>*)> onCompleted,
                                          std::function<void()> onFailed) {
  if (!_roomMusicController) {
    if (onFailed) onFailed();
    return;
  }
  RoomMusicController* controller = _roomMusicController;
  using Response = Network::RoomMusicSearchVideosResponse;
  Run<Response>(
      [controller, queryText](RoomMusicController::ResultState<Response> s) {
        return controller->SearchVideosRequest(std::move(s), queryText);
      },
      false,
      [onCompleted = std::move(onCompleted), onFailed = std::move(onFailed)](const ProgressWithResultState<std::shared_ptr<Response>>& s) {
        if (s.isFailed()) {
          if (onFailed) onFailed();
          Logg::LogError("[RoomMusicService] RequestVideoSearch: Failed with error: " + s.error());
          return;
        }
        // Videos the server names twice are listed once.
        std::vector<Config::RoomMusicVideoInfoShort> list;
        if (s.result())
          for (const auto& video : s.result()->list) {
            bool known = false;
            // The first occurrence stays and the server's order is kept: ids 4, 9, 4 give 4, 9.
            for (const auto& kept : list) known = known || kept.videoId == video.videoId;
            if (!known) list.push_back(video);
          }
        // Null means the answer had no record, while an empty list means nothing was found. The
        // list is local to this handler, so the caller must copy what it wants to keep after the
        // callback.
        if (onCompleted) onCompleted(s.result() ? &list : nullptr);
      });
}

}  // namespace Vorl
