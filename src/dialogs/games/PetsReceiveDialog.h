#pragma once
// What a purchase or a reward brought the pets: a card for each pet received and a badge with the
// food received, under a ribbon when more than one pet came.

#include <memory>
#include <optional>
#include <vector>

#include "net/records/PetRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/Framework.h"
#include "ui/framework/PetReceiveOpenParams.h"

namespace engine {
class SceneObject;
class Text;
}

namespace Vorl::FeatureDialogs {

// The parameter's lists as the dialog shows them: pets in their order, the food when there is some.
struct PetsReceived {
  // None: no list was given (unlike an empty one, which still shows the ribbon).
  std::optional<std::vector<std::shared_ptr<Config::Pet>>> pets;
  std::optional<ProductBasic> food;
  static PetsReceived From(const PetReceiveOpenParams& parameters);
};

class PetsReceiveDialogView;
class PetsReceiveDialog : public UI::ADialogWith<PetReceiveOpenParams, PetsReceiveDialogView> {
 public:
  VORL_UI_MODEL(PetsReceiveDialog)
  const PetsReceived& received() const { return _received; }
  // What a purchase brought shows over the shop it was bought in.
  bool queued() const override { return false; }
  bool holdsQueue() const override { return true; }

 protected:
  void OnParameter(const PetReceiveOpenParams& parameters) override { _received = PetsReceived::From(parameters); }
  // Nothing was received: there is nothing to show.
  void OnShownWithoutParameter() override;

 private:
  PetsReceived _received;
};

class PetsReceiveDialogView : public UI::AnimatedAppearDialogView<PetsReceiveDialog> {
 public:
  void Fill(const PetReceiveOpenParams& parameters);
  // What a test reads.
  size_t shownPets() const { return _petItems.size(); }
  bool foodShown() const { return _foodItem.get() != nullptr; }
  engine::SceneObject* foodItem() const { return _foodItem.get(); }
  bool ribbonShown() const;
  engine::Text* ribbonText() const { return _ribbonText; }

 private:
  void ClearItems();
  VORL_PART(engine::SceneObject, _itemPlaceholder);
  VORL_PART(engine::Text, _ribbonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _ribbon);
  VORL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
  std::vector<engine::Weak<engine::SceneObject>> _petItems;
  engine::Weak<engine::SceneObject> _foodItem;
};

}  // namespace Vorl::FeatureDialogs
