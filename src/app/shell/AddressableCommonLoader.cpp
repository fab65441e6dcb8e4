/*
 * Downloads named content groups one after another and reports their progress into a tree of
 * shared progress states. Initialize walks the list from Groups() and passes each entry to
 * DownloadLoopErrorCheck, which runs InitByGroup once and, on failure, again after growing delays.
 * InitByGroup prepares the content service, then CheckAndDownloadResources weighs the size against
 * the free space and downloads. Success and failure travel back through the progress state handed
 * down, since the routines return no result. A group that is given up still completes its state,
 * so the groups after it get their turn.
 */
#include "app/shell/AddressableCommonLoader.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/utils/images/SpriteRef.h"
#include "core/utils/log/Logg.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PetsConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "platform/ContentGroupService.h"
#include "platform/DeviceIdentity.h"
#include "platform/NativeProxy.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Platform::ContentGroupService;

namespace {
void Verbose(bool on, const std::string& text) {
  if (on) Logg::Log("[AddressableCommonLoader] " + text);
}

// The state is borrowed (a raw pointer): no temporary may sit in a co_await operand (g++ 12 destroys
// such temporaries twice).
engine::Routine Poll(ContentGroupService::OperationPtr op, ProgressState* progress) {
  // Looks at the operation once a frame until it is done. The percent of the last step may never
  // be copied, so the caller closes the state itself with Complete or OnFailed.
  while (!op->done) {
    // IncreaseProgress takes an increment, so the difference is passed: a state at 0.30 and an
    // operation at 0.45 add 0.15. Steps that should not move the bar pass a null state.
    if (progress) progress->IncreaseProgress(op->percent - progress->progress());
    co_await engine::NextFrame();
  }
}
}  // namespace

// ---- AddressableLoader

std::string AddressableLoader::ConfiguredContentUrl() {
  const char* url = std::getenv("VORL_CONTENT_URL");
  // getenv gives null for an unset variable, and building a std::string from null is undefined,
  // hence the test.
  return url ? std::string(url) : std::string();
}

namespace {
ContentGroupService& Service() {
  ContentGroupService& service = ContentGroupService::instance();
  // Read at every use, not once: the variable may name another server later in the process (each
  // test's sandbox listens on a port of its own).
  if (const std::string url = AddressableLoader::ConfiguredContentUrl(); !url.empty() && service.remoteLoadPath() != url) service.SetRemoteLoadPath(url);
  return service;
}
}  // namespace

void AddressableLoader::SetRemoteLoadPath(const std::string& path) {
  // A configured address wins and the request is dropped without a message. Service() would put
  // the configured path back at its next use anyway.
  if (!ConfiguredContentUrl().empty()) return;
  Service().SetRemoteLoadPath(path);
}
std::string AddressableLoader::remoteLoadPath() { return Service().remoteLoadPath(); }

// Two steps of 0.05 and a share of 0.85 for the download make 0.95; Complete() closes the rest.
// The error text ends up in the state, where the retry loop reads the outcome.
engine::Routine AddressableLoader::InitByGroup(ProgressStatePtr state, std::string groupName,
                                               std::function<void()> onDownloadStarted, Device device) {
  state->IncreaseProgress(0.05f);
  if (verboseLogging) Logg::Log("[AddressableLoader] Initializing content for " + groupName);
  auto init = Service().Initialize();
  co_await Poll(init, static_cast<ProgressState*>(nullptr));
  if (!init->error.empty()) {
    state->OnFailed(init->error);
    co_return;
  }
  if (verboseLogging) Logg::Log("[AddressableLoader] Content initialized for " + groupName);
  state->IncreaseProgress(0.05f);
  auto download = state->SubProgress(0.85f);
  co_await state->SafeContinue(CheckAndDownloadResources(download, groupName, std::move(onDownloadStarted), device));
  // Without this test Complete() would also be called after a failed download, and the retry loop
  // decides by this state's isSuccess().
  if (state->isSuccess()) state->Complete();
}

engine::Routine AddressableLoader::CheckAndDownloadResources(ProgressStatePtr state, std::string groupName,
                                                             std::function<void()> onDownloadStarted, Device device) {
  if (verboseLogging) Logg::Log("DownloadResources for " + groupName + " Start (CheckAndDownloadResources)");
  auto& service = Service();
  auto size = service.GetDownloadSize(groupName);
  co_await Poll(size, static_cast<ProgressState*>(nullptr));
  const std::string uid = platform::DeviceIdentity::uniqueIdentifier();
  if (!size->error.empty()) {
    state->OnFailed(size->error);
    Statistic::Send("bundle_download_error", size->error, "getDownloadSize", uid);
    Logg::LogError("Can't getDownloadSize for " + groupName + " OperationException=" + size->error);
    co_return;
  }
  // Nothing to fetch counts as success at once: no space check, no start callback and no timing.
  if (size->bytes == 0) {
    state->Complete();
    co_return;
  }
  if (verboseLogging)
    Logg::Log("getDownloadSize for " + groupName + " in MB: " + std::to_string(static_cast<double>(size->bytes) / 1048576.0));
  // Free space in 64 bits: a group above 410 MiB is weighed against the real free space.
  const int64_t available = device.nativeProxy ? device.nativeProxy->GetAvailableSpace() : std::numeric_limits<int64_t>::max();
  // A group needs five times its size free: 100 MiB passes with 500 MiB available and fails with
  // 499. Dividing the free space, rather than multiplying the size, cannot overflow.
  if (available / 5 < size->bytes) {
    if (device.uiManager) {
      auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
      device.uiManager->ShowDialogOnce<UI::Dialogs::NoFreeSpaceDialog>(wait);
      co_await engine::WaitFor(*wait);
    }
    // The attempt fails even after the player has answered the dialog. The space is measured again
    // only when the retry loop starts a new attempt.
    state->OnFailed("NoFreeSpace");
    co_return;
  }
  // Reached only when there are bytes to load and room for them. Each attempt gets the same
  // callback, so it can fire again on a retry.
  if (onDownloadStarted) onDownloadStarted();
  const std::string interval = "download_resources_" + groupName;
  PerformanceStatistics* performance = PerformanceStatistics::hasInstance() ? PerformanceStatistics::instance() : nullptr;
  if (performance) performance->StartInterval(interval);
  auto download = service.DownloadDependencies(groupName);
  // The state is a by-value parameter kept in this routine's frame, so the raw pointer stays valid
  // while Poll runs.
  co_await Poll(download, state.get());
  if (!download->error.empty()) {
    state->OnFailed(download->error);
    Statistic::Send("bundle_download_error", download->error, "downloadResourcesHandle", uid);
    Logg::LogError("Can't downloadResourcesHandle for " + groupName + " OperationException=" + download->error);
    // Cancelled under the same name it was started with, so a failed attempt sends no download
    // time.
    if (performance) performance->CancelInterval(interval);
    co_return;
  }
  CompleteIntervalAndSendStat(interval, groupName);
  state->Complete();
}

void AddressableLoader::CompleteIntervalAndSendStat(const std::string& intervalId, const std::string& groupName) {
  if (!PerformanceStatistics::hasInstance()) return;
  const auto interval = PerformanceStatistics::instance()->CompleteIntervalWithResult(intervalId);
  if (!interval) return;
  Statistic::Send("download_resources", std::to_string(interval->time), std::to_string(interval->beginTime), groupName);
}

// ---- AddressableCommonLoader

void AddressableCommonLoader::MarkBundleReady() {
  isBundleReady = true;
  // The app's own sprites load from the same content from now on.
  ::SpriteRef::isBundleReady = true;
}

// The resolution group comes first and is the only one that marks the bundle ready, so the sprites
// need not wait for the later groups. Type 2 stands when there is no game config or no pets
// config, which gives "pets_2".
std::vector<AddressableCommonLoader::Group> AddressableCommonLoader::Groups() const {
  std::vector<Group> groups;
  groups.push_back({GameConfig::CurrentResolutionName(), 0.7f, true});
  int petsType = 2;
  if (GameConfig::hasInstance())
    if (auto pets = GameConfig::instance()->petsConfig()) petsType = pets->type;
  groups.push_back({"pets_" + std::to_string(petsType), 0.2f, false});
  groups.push_back({"rich_effects", 0.1f, false});
  groups.push_back({"wedding_rings", 0.1f, false});
  // The story scenes: their first group, or the whole pack when the module asks for it.
  auto& modules = Config::ModulesConfig::instance();
  if (modules.GetModuleEnabled<Config::SaveTheGirlConfig>()) {
    if (auto story = modules.GetModuleConfig<Config::SaveTheGirlConfig>()) {
      // An empty start group also selects the whole pack, so no entry with an empty name is added
      // here.
      const bool fullPack = story->isLoadFullPack || story->startBundleGroupName.empty();
      groups.push_back({fullPack ? SAVE_THE_GIRL_BUNDLE_NAME : story->startBundleGroupName, 0.1f, false});
    }
  }
  return groups;
}

// The routine works through this object, so the loader has to outlive it. Only the group with
// setBundleReady passes the start callback on; the others load without announcing themselves.
engine::Routine AddressableCommonLoader::Initialize(ProgressStatePtr state, std::function<void()> onDownloadStarted) {
  Verbose(verboseLogging, "Initialize CommonLoader");
  for (const Group& group : Groups()) {
    auto sub = state->SubProgress(group.weight);
    std::function<void()> started = group.setBundleReady ? onDownloadStarted : nullptr;
    std::string name = group.name;
    co_await state->SafeContinue(DownloadLoopErrorCheck(sub, name, started, group.setBundleReady));
  }
  Verbose(verboseLogging, "All groups loaded");
  state->Complete();
}

// Takes a 0.1 share of the caller's progress and leaves completing the state to the caller. A
// group loaded this way neither sets the ready flags nor announces its start.
engine::Routine AddressableCommonLoader::DownloadSingleGroup(ProgressStatePtr state, std::string groupName) {
  if (groupName.empty()) {
    Logg::LogError("[AddressableCommonLoader] DownloadSingleGroup with empty groupName");
    co_return;
  }
  auto sub = state->SubProgress(0.1f);
  std::function<void()> none;
  co_await state->SafeContinue(DownloadLoopErrorCheck(sub, groupName, none, false));
}

// The first attempt runs at once. With the default delays the next ones follow after 1.5, 3.0 and
// 5.0 seconds, and a failure after the last delay ends the round. _delayTry must hold at least one
// entry, because the first is read after any failed first attempt.
engine::Routine AddressableCommonLoader::DownloadLoopErrorCheck(ProgressStatePtr state, std::string groupName,
                                                                std::function<void()> onDownloadStarted,
                                                                bool setBundleReady) {
  // Each attempt gets a progress state of its own, so its outcome is read apart from earlier
  // failures.
  auto first = state->SeparateSubProgress(1.0f);
  co_await state->SafeContinue(AddressableLoader::InitByGroup(first, groupName, onDownloadStarted, {_nativeProxy, _uiManager}));
  if (first->isSuccess()) {
    // The flags are set before Complete(), so whatever reacts to the completion already finds them
    // true.
    if (setBundleReady) MarkBundleReady();
    state->Complete();
    co_return;
  }
  int dialogCounter = 0;
  // Shared with the dialog's retry action, which may run after this routine has gone.
  auto index = std::make_shared<size_t>(0);
  size_t& i = *index;
  while (true) {
    co_await engine::WaitSeconds(_delayTry[i]);
    auto retry = state->SeparateSubProgress(1.0f);
    co_await state->SafeContinue(AddressableLoader::InitByGroup(retry, groupName, onDownloadStarted, {_nativeProxy, _uiManager}));
    if (retry->isSuccess()) {
      if (setBundleReady) MarkBundleReady();
      state->Complete();
      co_return;
    }
    if (i == _delayTry.size() - 1) {
      ++dialogCounter;
      Statistic::Send("no_resources_popup_show_count", dialogCounter, "", "", "");
      // With a limit of 3, rounds 1 to 3 go on to the dialog; the fourth failed round sends 4 in
      // the statistic and gives up.
      if (dialogCounter > maxDialogRounds) {
        Logg::LogError("[AddressableCommonLoader] Giving up the content group " + groupName + ": " + retry->error());
        // Completed rather than failed, so Initialize moves on to the next group. The ready flags
        // stay as they were.
        state->Complete();
        co_return;
      }
      // Reset before the dialog opens: an earlier round's release would end the wait at once, and
      // a reset after opening could wipe out a quick answer.
      _loopLoadedSync->Reset();
      if (_uiManager) {
        _uiManager->ShowDialogOnce<UI::Dialogs::NoResourcesDialog>(UI::Dialogs::NoResourcesDialogParameters{[index, sync = _loopLoadedSync] {
          *index = 0;
          sync->Continue();
        }});
        co_await engine::WaitFor(*_loopLoadedSync);
      } else {
        // With nobody to press retry the loop carries on by itself, and dialogCounter still bounds
        // the rounds.
        i = 0;
      }
    }
    // The cap keeps the index inside the list if the wait ended without the index being set back.
    i = std::min(i + 1, _delayTry.size() - 1);
  }
}

}  // namespace Vorl
