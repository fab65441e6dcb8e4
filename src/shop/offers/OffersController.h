#pragma once
// The registry of every timed offer kind: which kinds are active now, how long each has left, what
// a tap on each opens and when the first one ends. It turns the start and end of every source into
// one event, onUpdateOffer, keeps isActive for the offers block, owns the forcing offers and keeps
// the one-line offer of the coin panel. Each kind counts on the clock its source keeps.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/utils/common/SingletonComponent.h"
#include "core/utils/text/DateTime.h"
#include "net/records/NiceOfferRecords.h"
#include "shop/ShopCollaborators.h"
#include "ui/procedural/OneLineOfferInfo.h"

namespace engine {
class RectTransform;
}

namespace Vorl {
namespace Procedural {
class ProceduralDataSourceStorage;
}
}  // namespace Vorl

namespace Vorl::Offers {

class ForcingOffersController;
class CompletionTimer;

// The offer kinds by number, as stored and passed.
enum class OffersSales {
  vorl2 = 0,
  magicBox = 1,
  sale30 = 2,
  niceGoldenRush = 3,
  niceLordOfTheRoom = 4,
  niceSuperStyle = 5,
  forceOffers = 6,
  remarketingBox = 7,
  valueOffer = 8,
  tripleOffer = 9,
  petOffer = 10,
};


class OffersController : public Merovint::Utils::SingletonComponent<OffersController> {
 public:
  OffersController();
  ~OffersController() override;

  // Where closing offer dialogs fly to (the offers button); none when it is not on display.
  engine::RectTransform* customAnimationTransform = nullptr;
  void SetAnimationRT(engine::RectTransform* rt) { customAnimationTransform = rt; }
  engine::RectTransform* GetAnimationRT() const { return customAnimationTransform; }
  // An offers button (the table's tile, the lobby's slide) is the target while it shows and the
  // options enable the offers block; once it no longer shows it withdraws only its own
  // registration, never the one a screen shown since has made.
  void RegisterAnimationTarget(engine::RectTransform* button, bool shown);

  // Once, by the composition root: follows the start and end of every offer source and publishes
  // the one-line offer to the procedural screens as "DOneLineOfferInfo".
  void SetupDependencies(const UI::AppLinks* links, Procedural::ProceduralDataSourceStorage* storage);
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
  // Every options load (after the sales, before the nice offers).
  void Initialize();
  // Stops following the offer sources (before they go).
  void Clear();

  std::vector<OffersSales> GetActiveSales() const;
  // The local date and time at which the kind ends (now for a kind outside the table).
  Utils::DateTime GetOfferTimer(OffersSales offersSale) const;
  // Opens the kind's dialog with the place of origin; none for a kind outside the table.
  std::function<void()> GetOfferClickAction(OffersSales type, const std::string& fromPlc);
  // The least seconds left above 0, or 2147483647 when nothing runs.
  int GetNearestTimerInSec() const;
  Utils::DateTime GetNearestEndTime() const;
  // False while the options switch the offers block off; `none` asks for any nice offer.
  bool CheckActive(Config::NiceOfferType type) const;

  int GetMagicVorlTimer() const;
  int GetMagicBoxTimer() const;
  int GetCoinsSaleTimer() const;
  int GetNiceOffersTimer(Config::NiceOfferType type) const;
  int GetForceOffersTimer() const;
  int GetRemarketingBoxTimer() const;
  int GetValueOfferTimer() const;
  int GetTripleOfferTimer() const;
  int GetPetOfferTimer() const;

  bool GetForcingOfferActive() const;
  // After a purchase in the forcing-offers dialog.
  void ClearForcingOffer();
  ForcingOffersController* forcingOffersController() const { return _forcing.get(); }

  void ShowBankDialog(const std::string& fromPlc);
  void ShowVorlDialog(const std::string& fromPlc);
  void ShowMagicBoxDialog(const std::string& fromPlc);
  void ShowCoinsSaleDialog(const std::string& fromPlc);
  void ShowForceOffersDialog(const std::string& fromPlc);
  void ShowValueOfferDialog(const std::string& fromPlc);
  void ShowTripleOfferDialog(const std::string& fromPlc);
  void ShowPetOfferDialog(const std::string& fromPlc);
  void ShowRemarketingBoxDialog(const std::string& fromPlc);
  void ShowNiceOffersDialog(Config::NiceOfferType type, const std::string& fromPlc);

  void FireEventUpdate();
  void UpdateOneLineOffer();

  Utils::Event<> onUpdateOffer;
  // The last answer of CheckActive(none); only FireEventUpdate writes it.
  bool isActive = false;
  // The coin panel's line, replaced whole at each update (empty until the first).
  RX::ReactiveProperty<OneLineOfferInfoPtr> oneLineOfferInfo;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  struct Subscriptions;
  const UI::AppLinks* _links = nullptr;
  std::unique_ptr<ForcingOffersController> _forcing;
  std::unique_ptr<Subscriptions> _subscriptions;
  std::unique_ptr<CompletionTimer> _coinsSaleTimer;
  // While the line counts a sale's time down, it is published again every second.
  std::unique_ptr<CompletionTimer> _oneLineTick;
};

}  // namespace Vorl::Offers
