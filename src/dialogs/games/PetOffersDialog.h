#pragma once
// The pets shop: the timed pets offer's widgets, food packs for coins and food packs with a pet
// box from the store. A coin pack is bought with one request (the not-enough-money dialog when the
// balance is short), a store pack through the purchase facade; what came is shown after. Every
// button is off while a purchase runs and back on whatever its outcome.

#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetsProbabilityPopup.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}
namespace Vorl {
class PetOfferViewBase;
class PetOffersController;
class PetRealOfferWidgetView;
class PetsController;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// Which of the shop's groups show; all of them without a parameter.
struct PetOffersShowParameters {
  bool showWidgetOffers = true;
  bool showRealPackOffers = true;
  bool showGoldPackOffers = true;
};

class PetOffersDialogView;
class PetOffersDialog : public UI::ADialogWith<PetOffersShowParameters, PetOffersDialogView> {
 public:
  VORL_UI_MODEL(PetOffersDialog)
  bool waitsForPlay() const override { return true; }
  // Where its store purchases count for.
  static constexpr const char* fromPlc = "PetOffers";
  PetOffersController* petOffersController() const;
  PetsController* petsController() const;
  uint64_t coins() const;
  void SendHintClickStat(int32_t petBoxType);

 protected:
  std::optional<PetOffersShowParameters> BareShowParameter() const override { return PetOffersShowParameters{}; }
};

class PetOffersDialogView : public UI::AnimatedAppearDialogView<PetOffersDialog> {
 public:
  // The place the offer's widgets are given.
  static constexpr const char* _fromPlace = "fromPetOffersDialog";

  void Fill(const PetOffersShowParameters& parameters);
  void InitPack(const std::vector<Config::PetOfferInfo>& realOffers, const std::vector<Config::PetOfferInfo>& goldOffers,
                const PetOffersShowParameters& parameters);
  void SetAllOffersInteractable(bool value);
  void OnBuyGoldButtonPressed(const Config::PetOfferInfo& info);
  void OnBuyRealButtonPressed(const Config::PetOfferInfo& info);
  void OnHintButtonPressed(const Config::PetOfferInfo& info, engine::Rect rect);
  void RemoveWidgetFromShop(PetRealOfferWidgetView* widget);

  // What a test reads.
  std::vector<PetOfferViewBase*> offersView() const;
  std::vector<PetRealOfferWidgetView*> realOfferWidgetViews() const;

 private:
  void Clear();
  void InitRealOfferWidgets(bool shown);
  void InitGoldOfferPacks(const std::vector<Config::PetOfferInfo>& goldOffers, bool shown);
  void InitRealOfferPacks(const std::vector<Config::PetOfferInfo>& realOffers, bool shown);
  PetOfferViewBase* MakePack(const char* templateName, engine::SceneObject* parent);
  VORL_PART(engine::SceneObject, _widgetOfferPlaceholder);
  VORL_PART(engine::SceneObject, _miniOfferPlaceholder);
  VORL_PART(engine::SceneObject, _maxOfferPlaceholder);
  VORL_OPTIONAL_PART(PetsProbabilityPopup, _hint);
  VORL_BUTTON(_closeButton, HideClick());
  std::vector<engine::Weak<PetOfferViewBase>> _offersView;
  std::vector<engine::Weak<PetRealOfferWidgetView>> _realOfferWidgetViews;
};

}  // namespace Vorl::FeatureDialogs
