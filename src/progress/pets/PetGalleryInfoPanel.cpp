/*
 * Shows one pet picked in the gallery and decides whether it may take the slot. Show works out the
 * placement and whether the slot's occupant holds produce, stores both callbacks, and adds the
 * offer's widget last. The button handlers then act on that stored state. Hide and the OnHidden
 * hook both go through Clear, which drops the pet, the warning flag and the widget.
 */
#include "progress/pets/PetGalleryInfoPanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetView.h"

namespace Vorl {

void PetGalleryInfoPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PetGalleryInfoPanel::Show(const PetsGalleryItem& petData, const PetsGalleryItem& petInSlotData, PetEvent setInSlotEvent,
                               PetEvent showMergeViewEvent, PetOffersController* petOffersController) {
  // A null pet leaves the panel as it was, with any pet shown earlier.
  if (!petData) return;
  // Stays false for a pet already in the slot. An empty slot takes any pet; an occupant of level 4
  // gives way to level 5 but not to another level 4.
  bool canPlace = false;
  if (petData->isInSlot || petInSlotData == petData) {
    _isPetInSlotHasReward = HasProduce(petInSlotData);
  } else if (!petInSlotData) {
    canPlace = true;
    _isPetInSlotHasReward = false;
  } else {
    // A temporary pet of the top level keeps its place; otherwise only a higher level takes it.
    canPlace = !(petInSlotData->isTemporary && petInSlotData->level >= _maxLevel) && petData->level > petInSlotData->level;
    _isPetInSlotHasReward = HasProduce(petInSlotData);
  }
  // Has to be set before CreateOfferWidget, which reads the subtype from it.
  _data = petData;
  _isHidden = false;
  sceneObject()->SetActive(true);
  _item->Initialize(petData, nullptr, true);
  _item->ShowResources();
  _updateButton->sceneObject()->SetActive(!petData->isLocked);
  _setInSlotButton->sceneObject()->SetActive(!petData->isLocked);
  _updateButton->SetInteractable(petData->level < _maxLevel);
  _setInSlotButton->SetInteractable(canPlace);
  _setInSlotPressed = std::move(setInSlotEvent);
  _showMergeViewPressed = std::move(showMergeViewEvent);
  CreateOfferWidget(petOffersController);
}

void PetGalleryInfoPanel::OnShowMergeViewPressed() {
  // Copied, because the callback takes a reference and a Hide from inside it would reset _data.
  auto pet = _data;
  if (!pet) return;
  Statistic::Send("pets_button_click", "show_merge_panel_button_in_pet_info_clicked", pet->ToStat(), pet->id);
  if (_showMergeViewPressed) _showMergeViewPressed(pet);
}

void PetGalleryInfoPanel::OnSetInSlotPressed() {
  auto pet = _data;
  if (!pet) return;
  Statistic::Send("pets_button_click", "add_pet_to_slot_clicked", pet->ToStat(), pet->id);
  if (_isPetInSlotHasReward) {
    // Asked once: after the warning a press places at once.
    _isPetInSlotHasReward = false;
    // The answer may come after the panel is gone, hence the weak handle. The pet is captured by
    // value, so the answer concerns the pet that was pressed.
    ShowPetsWarning([self = weak<PetGalleryInfoPanel>(), pet] {
      auto* panel = self.get();
      if (panel && panel->_setInSlotPressed) panel->_setInSlotPressed(pet);
    });
    return;
  }
  if (_setInSlotPressed) _setInSlotPressed(pet);
}

void PetGalleryInfoPanel::Hide() {
  Clear();
  sceneObject()->SetActive(false);
}

void PetGalleryInfoPanel::Clear() {
  _isHidden = true;
  _isPetInSlotHasReward = false;
  // A hidden panel holds no pet: a late press hands nothing on.
  _data = nullptr;
  if (engine::SceneObject* widget = _offerWidget.get()) engine::SceneObject::Destroy(widget);
  _offerWidget = {};
}

PetRealOfferWidgetView* PetGalleryInfoPanel::offerWidget() const {
  engine::SceneObject* widget = _offerWidget.get();
  // The handle may still give an object already marked as destroyed, so that is asked too.
  return widget && !widget->isDestroyed() ? widget->FindComponent<PetRealOfferWidgetView>() : nullptr;
}

void PetGalleryInfoPanel::CreateOfferWidget(PetOffersController* petOffersController) {
  if (engine::SceneObject* old = _offerWidget.get()) engine::SceneObject::Destroy(old);
  _offerWidget = {};
  // The last condition guards front() below, which is undefined on an empty list.
  if (!_data || !petOffersController || !_petInfoContainer || !petOffersController->IsOfferConfigActiveAndHaveContent()) return;
  // Only the offer's first content is looked at.
  const Config::PetOfferContent content = PetOffersController::config()->content.front();
  const int subtype = _data->subtype;
  // An offer with an empty pet list matches nothing and gets no widget.
  if (std::none_of(content.pets.begin(), content.pets.end(), [&](const Config::Pet& offered) { return offered.subtype == subtype; }))
    return;
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetRealOfferWidget", _petInfoContainer);
  auto* widget = root ? root->FindComponent<PetRealOfferWidgetView>() : nullptr;
  if (!widget) {
    Logg::LogError("[PetGalleryInfoPanel] The pets offer's widget could not be made");
    if (root) engine::SceneObject::Destroy(root);
    return;
  }
  _offerWidget = root->weak();
  widget->onGoToPopupOfferPressed.Add([self = weak<PetGalleryInfoPanel>()] {
    if (auto* panel = self.get()) panel->Hide();
  });
  widget->Initialize(petOffersController, content, _fromPlace, true);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetGalleryInfoPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetGalleryInfoPanel>("PetGalleryInfoPanel");
  return true;
}();
}  // namespace
