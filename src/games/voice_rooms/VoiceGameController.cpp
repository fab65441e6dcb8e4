/*
 * Runs the lobby of voice rooms on top of the module's config record and the net and reward
 * services. The five room lists share one path: a public getter calls LoadPage, whose coroutine
 * waits for the server, and OnPageLoaded stores the page and calls back. A number per list tells
 * the newest load from overtaken ones, and the weak `_life` tells a coroutine that the controller
 * is gone. Initialize registers the push listeners and builds the daily tasks, Clear takes the
 * listeners away, and ClearForLogout also drops the lists and tasks.
 */
#include "games/voice_rooms/VoiceGameController.h"

#include <ctime>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/IUserInfoTutorial.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/VoiceGameServices.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Merovint::Utils::CoroutinesHost;
namespace E = Network::Events;

VoiceGameRoomListOffsetData::VoiceGameRoomListOffsetData(const Network::VoiceGameGetOffsetRoomsResponse& response)
    : offset(response.offset), rooms(response.rooms) {}

void VoiceGameRoomListOffsetData::UpdateData(const VoiceGameRoomListOffsetData& newData) {
  // The server's offset replaces the old one and is not derived from the number of rooms held, so
  // the two may differ.
  offset = newData.offset;
  rooms.insert(rooms.end(), newData.rooms.begin(), newData.rooms.end());
}

void VoiceGameRoomListOffsetData::Clear() {
  offset = 0;
  rooms.clear();
}

VoiceGameController::VoiceGameController() {
  // Both services exist from the start, without a backend, so their pointers are not null before
  // SetupDependencies replaces them.
  _netService = std::make_unique<VoiceRooms::VoiceGameNetService>(nullptr, this);
  _rewardService = std::make_unique<VoiceRooms::VoiceGameRewardService>(nullptr, nullptr, this);
}

// The registered listeners hold `this` and must not outlive it.
VoiceGameController::~VoiceGameController() { RemovePushListeners(); }

void VoiceGameController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                            IUserInfoTutorial* userInfoTutorialController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _userInfoTutorialController = userInfoTutorialController;
  // The old service is destroyed here, while a task context built earlier keeps a bare pointer to
  // it. Dependencies therefore have to be set before Initialize builds that context.
  _rewardService = std::make_unique<VoiceRooms::VoiceGameRewardService>(playerStats, backendConnection, this);
  _netService = std::make_unique<VoiceRooms::VoiceGameNetService>(backendConnection, this);
}

bool VoiceGameController::isEnabled() const {
  auto& modules = Config::ModulesConfig::instance();
  return modules.GetModuleEnabled<Config::VoiceGameConfig>() && modules.GetModuleConfig<Config::VoiceGameConfig>() != nullptr;
}

std::shared_ptr<Config::VoiceGameConfig> VoiceGameController::config() const {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::VoiceGameConfig>();
}

std::shared_ptr<Config::SpeakersRoomShort> VoiceGameController::myRoom() const {
  auto record = config();
  return record ? record->myRoomInfo : nullptr;
}

void VoiceGameController::SetMyRoom(std::shared_ptr<Config::SpeakersRoomShort> room) {
  if (!isEnabled()) return;
  // The room is kept in the module's config record and not in this class, so myRoom() reads it
  // back from there.
  if (auto record = config()) record->SetMyRoomInfo(std::move(room));
}

int VoiceGameController::GetLeftTimer() const {
  if (!isEnabled()) return 0;
  auto record = config();
  return record ? Network::ServerTime::GetDurationByEndTime(record->finishTime) : 0;
}

// The remaining seconds are added to the device's clock, so the result can be compared with local
// time: 90 seconds left at local time 1000 give 1090. With nothing left it is simply the present
// moment.
int64_t VoiceGameController::GetFinishTime() const { return static_cast<int64_t>(std::time(nullptr)) + GetLeftTimer(); }

int32_t VoiceGameController::dailyTasksCount() const {
  // With 5 medals in total and 2 collected this gives 3, and without a task context 0.
  return _dailyTaskContext ? _dailyTaskContext->totalMedals() - _dailyTaskContext->medals() : 0;
}

// ---- Pages

bool VoiceGameController::IsLoading(RoomList list) const { return _loading[static_cast<int>(list)]; }

void VoiceGameController::GetHotRooms(RoomsDataLoaded onCompleted, std::vector<int32_t> hashTagsIds, bool isClearData) {
  LoadPage(RoomList::Hot, std::move(onCompleted), std::move(hashTagsIds), isClearData);
}
void VoiceGameController::GetRecentRooms(RoomsDataLoaded onCompleted, bool isClearData) {
  // Only the hot list can be filtered by hashtags; this and the other lists pass none.
  LoadPage(RoomList::Recent, std::move(onCompleted), {}, isClearData);
}
void VoiceGameController::GetFollowersRooms(RoomsDataLoaded onCompleted, bool isClearData) {
  LoadPage(RoomList::Followers, std::move(onCompleted), {}, isClearData);
}
void VoiceGameController::GetPopularRooms(RoomsDataLoaded onCompleted, bool isClearData) {
  LoadPage(RoomList::Popular, std::move(onCompleted), {}, isClearData);
}
void VoiceGameController::GetRecommendedRooms(RoomsDataLoaded onCompleted, bool isClearData) {
  LoadPage(RoomList::Recommended, std::move(onCompleted), {}, isClearData);
}

void VoiceGameController::LoadPage(RoomList list, RoomsDataLoaded onCompleted, std::vector<int32_t> hashTags, bool isClearData) {
  const int index = static_cast<int>(list);
  // A next page while one is on its way would ask for the same offset again and show its rooms twice.
  if (_loading[index] && !isClearData) return;
  // A clearing load empties the list at once, not when its page arrives, so the offset below
  // becomes 0 and the list getter returns null until then.
  if (isClearData) _lists[index].reset();
  const int32_t offset = _lists[index] ? _lists[index]->offset : 0;
  // Taking a new number overtakes a load still on its way. If a next-page load runs as 7 and a
  // clearing one starts as 8, the answer to 7 no longer matches and is dropped.
  const uint64_t load = ++_loads[index];
  _loading[index] = true;
  // The lambda captures nothing on purpose: a coroutine's parameters are stored in its frame,
  // while captures would stay in this temporary closure, which is gone by the time the coroutine
  // resumes after a wait.
  CoroutinesHost::StartCoroutine([](VoiceGameController* self, std::weak_ptr<char> alive, RoomList list, uint64_t load, bool isClearData,
                                    int32_t offset, std::vector<int32_t> hashTags, RoomsDataLoaded onCompleted) -> engine::Routine {
    auto page = std::make_shared<Network::ResponseState<Network::VoiceGameGetOffsetRoomsResponse>>();
    VoiceRooms::VoiceGameNetService* net = self->_netService.get();
    switch (list) {
      case RoomList::Hot: co_await net->GetHotRooms(page, Network::VoiceGameGetHotRoomsParameters(offset, std::move(hashTags))); break;
      case RoomList::Recent: co_await net->GetRecentRooms(page, offset); break;
      case RoomList::Followers: co_await net->GetFollowingRooms(page, offset); break;
      case RoomList::Popular: co_await net->GetPopularRooms(page, offset); break;
      case RoomList::Recommended: co_await net->GetRecommendedRooms(page, offset); break;
    }
    // This has to come before the next use of `self`, which may have been destroyed during the
    // wait.
    if (alive.expired()) co_return;
    const int index = static_cast<int>(list);
    // A later clearing load or the end of the session took this one's place.
    if (load != self->_loads[index]) co_return;
    // Lowered before the failure test, so a page that failed can be asked for again. On failure
    // `onCompleted` is not called.
    self->_loading[index] = false;
    if (page->isFailed() || !page->result()) co_return;
    self->OnPageLoaded(list, load, isClearData, VoiceGameRoomListOffsetData(*page->result()), onCompleted);
  }(this, _life, list, load, isClearData, offset, std::move(hashTags), std::move(onCompleted)));
}

void VoiceGameController::OnPageLoaded(RoomList list, uint64_t, bool isClearData, const VoiceGameRoomListOffsetData& page,
                                       const RoomsDataLoaded& onCompleted) {
  // Ordered like RoomList, whose values also index the per-list arrays. A new list needs a name
  // here, larger arrays and a higher bound in ClearForLogout.
  static const char* kListNames[] = {"hot", "recent", "followed", "popular", "recommended"};
  Logg::Log(std::string("[VoiceGameController] A page of the ") + kListNames[static_cast<int>(list)] + " rooms: " +
                std::to_string(page.rooms.size()) + " rooms, next offset " + std::to_string(page.offset));
  auto& held = _lists[static_cast<int>(list)];
  if (isClearData) held.reset();
  // Decided by whether a list is held and not by `isClearData`, so a plain load into an empty list
  // also reports a first page.
  bool isFirst = false;
  if (held) {
    held->UpdateData(page);
  } else {
    held = std::make_unique<VoiceGameRoomListOffsetData>(page);
    isFirst = true;
  }
  if (onCompleted) onCompleted(page.rooms, isFirst);
}

// ---- Top room, tutorial

void VoiceGameController::CheckTutorial(const std::string& fromPlace, std::function<void()> dirtyAction) {
  if (_userInfoTutorialController) _userInfoTutorialController->CheckTutorial(fromPlace, std::move(dirtyAction));
}

void VoiceGameController::TryOpenSpeakersRoomScreenWithTopRoom() {
  CoroutinesHost::StartCoroutine([](VoiceGameController* self, std::weak_ptr<char> alive) -> engine::Routine {
    auto top = std::make_shared<Network::ResponseState<Network::VoiceGameGetTopRoomResponse>>();
    co_await self->_netService->GetTopRoom(top);
    // A controller destroyed during the wait must not open a screen any more, so its life is
    // tested along with the answer.
    if (alive.expired() || top->isFailed() || !top->result()) co_return;
    VoiceRoomsOpenScreen("VoiceGameController", "SpeakersRoomScreen", std::any(SpeakersRoomIdData{top->result()->roomId, "fromDailyTasks"}));
  }(this, _life));
}

// ---- Life cycle, pushes, tasks

void VoiceGameController::Initialize() {
  // Removes the listeners of an earlier run first, so a repeated Initialize does not register them
  // twice.
  Clear();
  ++initializeCount;
  initialized = true;
  // With the module off the controller still counts as initialized, but it gets no pushes and
  // builds no tasks.
  if (!isEnabled()) return;
  BackendConnection::AddEventsListener<E::VoiceGameDailyTaskProgressEvent>({this, &VoiceGameController::UpdateTaskData});
  BackendConnection::AddEventsListener<E::VoiceGameGlobalGiftNotificationEvent>(
      {this, &VoiceGameController::OnVoiceGameGlobalGiftNotificationEvent});
  _listening = true;
  BuildTaskContext();
}

// Keeps the room lists and the task context; only ClearForLogout drops those.
void VoiceGameController::Clear() {
  initialized = false;
  RemovePushListeners();
}

void VoiceGameController::ClearForLogout() {
  Clear();
  for (int i = 0; i < 5; ++i) {
    // Loads still in flight cannot be stopped, so their numbers are made stale and their answers
    // are dropped on arrival. As a stale load does not lower its flag, that is done here, or the
    // next session's page loads would be refused.
    ++_loads[i];
    _loading[i] = false;
    _lists[i].reset();
  }
  _dailyTaskContext.reset();
}

void VoiceGameController::RemovePushListeners() {
  // Makes removal repeatable, as Clear and the destructor may both come here, and skips it when
  // Initialize stopped at a disabled module.
  if (!_listening) return;
  BackendConnection::RemoveListener<E::VoiceGameDailyTaskProgressEvent>({this, &VoiceGameController::UpdateTaskData});
  BackendConnection::RemoveListener<E::VoiceGameGlobalGiftNotificationEvent>(
      {this, &VoiceGameController::OnVoiceGameGlobalGiftNotificationEvent});
  _listening = false;
}

void VoiceGameController::BuildTaskContext() {
  auto record = config();
  // A record without tasks leaves the present context as it is.
  if (!record || !record->tasks) return;
  auto* rewards = _rewardService.get();
  _dailyTaskContext = std::make_unique<DailyTaskContext>(
      record->tasksData(), DailyTaskType::VoiceGame,
      [rewards](const TaskDataPtr& task, std::function<void()> done, std::function<void(const std::string&)> failed) {
        rewards->GetTaskReward(task, std::move(done), std::move(failed));
      },
      nullptr);
  // Run before the listener is attached, so this first status pass does not raise onStatusUpdate;
  // later updates do.
  _dailyTaskContext->UpdateStatus();
  _dailyTaskContext->onStatusUpdate.Add([this] { onStatusUpdate.Invoke(); });
}

void VoiceGameController::UpdateTaskData(const E::VoiceGameDailyTaskProgressEvent& event) {
  // Progress that arrives while no context exists is dropped.
  if (_dailyTaskContext) _dailyTaskContext->UpdateSingleTaskData(event);
}

void VoiceGameController::OnVoiceGameGlobalGiftNotificationEvent(const E::VoiceGameGlobalGiftNotificationEvent& event) {
  onGlobalNotification.Invoke(event);
}

}  // namespace Vorl
