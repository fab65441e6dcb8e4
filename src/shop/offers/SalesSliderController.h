#pragma once
// The lobby's sale slides. The server chooses the slides and their order; the client fetches the
// list, at most once per the module's interval, whenever an offer, a sale, an album, the season pass
// or the win streak changes, and takes a fresh list from the push sent after an advert was watched
// on a slide. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/reactive/Event.h"
#include "data/config/ModuleConfigStandIns.h"
#include "engine/loop/Routine.h"
#include "shop/ShopCollaborators.h"

namespace Merovint::Utils {
class ProgressState;
}

namespace Vorl {

namespace Network::Events {
struct RewardedVideoSliderViewed;
}

class SalesSliderController {
 public:
  SalesSliderController() = default;
  ~SalesSliderController();
  SalesSliderController(const SalesSliderController&) = delete;
  SalesSliderController& operator=(const SalesSliderController&) = delete;

  // Hears the change events of the offers, sales, albums, season pass and win streak, and the
  // slides push.
  void SetupDependencies(const UI::AppLinks* links);
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
  // Every options load, with the "sale_slides" module record (none: nothing changes).
  void Initialize(std::shared_ptr<Config::SaleSlidesConfig> saleSlides);
  void Clear() { initialized = false; }
  // The throttled load: dropped (not queued) while the interval since the last load runs.
  void LoadSaleSlides();
  // The load itself, unthrottled; start-up runs it once for a new player without the full options.
  engine::Routine LoadSaleSlidesList(std::shared_ptr<Merovint::Utils::ProgressState> state);
  void LoadSaleSlidesList();
  // Logout: the list goes and a load still running for the old account is dropped; the interval
  // and the time of the last load stay.
  void Reset();
  // The event contest's seconds left, for the event slide.
  uint64_t GetEventContestFinishTime() const;

  // The lobby's slides (none before the first load) and the event raised after each load, also a
  // failed one, and after the push.
  std::shared_ptr<Config::SaleSlidesConfig> saleSlidesConfig;
  Utils::Event<> saleSlidesLoaded;
  // The least seconds between two loads (the module's "delayTime") and the server's real-time
  // seconds of the last load.
  uint32_t lockedTime = 0;
  uint64_t lastLoadTimeStamp = 0;
  bool isInitialized = false;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  // Loads started (throttled or not).
  size_t loadCount = 0;

 private:
  void OnSliderViewed(const Network::Events::RewardedVideoSliderViewed& event);

  const UI::AppLinks* _links = nullptr;
  engine::RoutineHandle _load;
  // The change events belong to controllers that may go before this one: their handlers hold this
  // token and do nothing once it has gone, so nothing is removed from a freed event.
  std::shared_ptr<char> _life = std::make_shared<char>();
  bool _listening = false;
};

}  // namespace Vorl
