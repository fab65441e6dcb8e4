/*
 * Reads the store's state from the current module record and runs its two requests as tasks. A
 * purchase or preview goes through the controller, and its answer opens a dialog before the
 * routine ends, so the caller's completion callback comes after that step. Failures, whether from
 * the request or from an answer without prizes, arrive at the caller's error callback.
 * SetupDependencies has to come first, since it creates the controller both requests need.
 */
#include "room/extras/RetroStoreService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "dialogs/shop/LootBoxPreviewDialog.h"
#include "dialogs/shop/RetroStoreReceiveRewardDialog.h"
#include "net/backend/ServerTime.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "room/extras/RetroStoreController.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {

// Null while no openers instance exists; the dialogs are then skipped.
UI::Openers* Facade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

using FailureHandler = std::function<void(const std::string&)>;

// Runs `routine` as a task and hands its end to exactly one of the two callbacks, whatever the
// failure's code.
void RunTask(std::function<engine::Routine(ProgressStatePtr)> routine, std::function<void()> onCompleted, FailureHandler onError) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(std::move(routine));
  // Two failure callbacks need the same handler, and it can be moved only once, so both share it
  // through this pointer.
  auto failed = std::make_shared<FailureHandler>(std::move(onError));
  task->Start(
      [done = std::move(onCompleted)] {
        if (done) done();
      },
      [failed](const std::string& error) {
        if (*failed) (*failed)(error);
      },
      [failed](int32_t, const std::string& error) {
        if (*failed) (*failed)(error);
      });
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// RetroStoreController, and the `unique_ptr` needs the complete type to delete it.
RetroStoreService::RetroStoreService() = default;
RetroStoreService::~RetroStoreService() = default;

void RetroStoreService::SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                                          Network::BackendConnection* backendConnection) {
  _playerStats = playerStats;
  _modulesController = modulesController;
  _backendConnection = backendConnection;
  // A second call replaces the controller and destroys the earlier one, to which running tasks
  // hold a raw pointer; call this only while no request is under way.
  _retroStoreController = std::make_unique<RetroStoreController>(backendConnection);
}

bool RetroStoreService::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::RetroStoreConfig>() && config() != nullptr;
}

std::shared_ptr<Config::RetroStoreConfig> RetroStoreService::config() const {
  return GameConfig::ModuleConfig<Config::RetroStoreConfig>();
}

// The result points into the record and doesn't keep it alive, since the local `shared_ptr` ends
// with the call. Use it at once or ask again rather than storing it across a module update.
const std::vector<Config::RetroStoreLootBox>* RetroStoreService::lootBoxes() const {
  auto record = config();
  return record ? &record->lootBoxes : nullptr;
}

const std::vector<Config::RetroStoreLootBox>* RetroStoreService::seasonLootBoxes() const {
  auto record = config();
  return record ? &record->seasonLootBoxes : nullptr;
}

std::string RetroStoreService::seasonTitle() const {
  auto record = config();
  return record ? record->seasonTitle : std::string();
}

int RetroStoreService::GetLeftTimer() const {
  // Also guards the next line, as an enabled store has a record to dereference.
  if (!isEnabled()) return 0;
  return Network::ServerTime::GetDurationByEndTime(config()->finishTimestamp);
}

uint64_t RetroStoreService::GetFinishTime() const {
  // Adds the time left by the server's clock to the device's own time, so a wrong device clock
  // doesn't distort the countdown. With the device at 1000 and 300 seconds left the result is
  // 1300; with the store off it is simply the present moment.
  return Utils::DateUtils::TimeNowUnixTimestamp() + static_cast<uint64_t>(GetLeftTimer());
}

void RetroStoreService::BuyLootBox(const Config::RetroStoreLootBox& lootBox, std::function<void()> onCompleted,
                                   FailureHandler onError) {
  RetroStoreController* controller = _retroStoreController.get();
  if (!controller) {
    // Reported directly, before any task exists, so the error callback runs inside this call.
    if (onError) onError("No backend connection");
    return;
  }
  RunTask(
      [this, controller, box = lootBox](ProgressStatePtr state) -> engine::Routine {
        // The coroutine is a lambda without captures that takes all it needs as parameters.
        // Parameters are copied into the coroutine's frame, whereas captures stay in the lambda
        // object, which here is a temporary that dies while the routine is suspended.
        return [](ProgressStatePtr s, RetroStoreService* self, RetroStoreController* c, Config::RetroStoreLootBox b) -> engine::Routine {
          auto answer = std::make_shared<std::shared_ptr<Network::RetroStoreBuyLootBoxResponse>>();
          co_await c->BuyLootBox(s, b.id, answer);
          // The state already carries the failure, so leaving is enough for the error callback to
          // get it, and the empty answer is never read.
          if (s->isFailed()) co_return;
          if (!*answer || !(*answer)->prizes) {
            // The server took the crystals and named no prizes: the caller hears of it as a
            // failure, so its buttons come back, rather than waiting for an end that never comes.
            Logg::LogError("[RetroStoreService] BuyLootBox Prizes is null");
            s->OnFailed(kNoPrizesError);
            co_return;
          }
          // Both pointers were tested above: the response may be missing, and so may the prizes
          // within it.
          self->ShowLootBoxReceiveRewardDialog(b, *(*answer)->prizes);
        }(std::move(state), this, controller, box);
      },
      std::move(onCompleted), std::move(onError));
}

void RetroStoreService::GetLootBoxContent(const Config::RetroStoreLootBox& lootBox, std::function<void()> onCompleted,
                                          FailureHandler onError) {
  RetroStoreController* controller = _retroStoreController.get();
  if (!controller) {
    if (onError) onError("No backend connection");
    return;
  }
  RunTask(
      [this, controller, box = lootBox](ProgressStatePtr state) -> engine::Routine {
        // Built like the purchase: parameters instead of captures, and a copy of the box that
        // outlasts the wait.
        return [](ProgressStatePtr s, RetroStoreService* self, RetroStoreController* c, Config::RetroStoreLootBox b) -> engine::Routine {
          auto answer = std::make_shared<std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>>();
          co_await c->GetLootBoxContent(s, b.id, answer);
          if (s->isFailed()) co_return;
          // The returned bool is dropped, so a preview that could not open doesn't turn the task
          // into a failure.
          self->ShowLootBoxContentPreviewDialog(b, *answer);
        }(std::move(state), this, controller, box);
      },
      std::move(onCompleted), std::move(onError));
}

bool RetroStoreService::ShowLootBoxContentPreviewDialog(const Config::RetroStoreLootBox& lootBox,
                                                        const std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>& response) {
  if (!response || response->goods.empty()) {
    Logg::LogError("[RetroStoreService] ShowLootBoxContentPreviewDialog response is null or empty");
    return false;
  }
  FeatureDialogs::LootBoxPreviewDialogParameters parameters;
  for (const auto& good : response->goods) {
    auto entry = std::make_shared<Widgets::LootBoxPreviewData>();
    // An entry without an item keeps a default good but still takes its place in the list, so the
    // preview has as many entries as the answer has goods.
    if (good.item) entry->good = *good.item;
    entry->isSelectable = good.received;
    parameters.lootBoxPreviewDataList.push_back(std::move(entry));
  }
  parameters.title = lootBox.name;
  parameters.description = lootBox.description;
  parameters.lootBoxId = lootBox.id;
  UI::Openers* ui = Facade();
  // False here means there was no interface to open the dialog in; unlike an empty answer, this
  // isn't logged.
  if (!ui) return false;
  ui->ShowDialogImmediately<FeatureDialogs::LootBoxPreviewDialog>(std::any(std::move(parameters)), false, false);
  return true;
}

// The box and prizes are copied into the dialog's parameters, so the dialog doesn't depend on the
// response that held them. Without an openers instance nothing opens, and the purchase still
// completes.
void RetroStoreService::ShowLootBoxReceiveRewardDialog(const Config::RetroStoreLootBox& lootBox, const PrizesBasic& prizes) {
  if (UI::Openers* ui = Facade())
    ui->ShowDialogImmediately<FeatureDialogs::RetroStoreReceiveRewardDialog>(
        std::any(FeatureDialogs::RetroStoreReceiveRewardDialogParameters{lootBox, prizes, _playerStats}), false, true);
}

}  // namespace Vorl
