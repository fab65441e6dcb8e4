/*
 * Runs the merging of two pets: the first is fixed when the view is shown, the second is picked
 * from a grid of candidates, and a result slot previews the pair one level higher. Show fills the
 * first slot and the grid, FillMergeSlot takes the pick and arms the merge button, and Merge
 * passes the pair to the callback given to Initialize. The owner answers through OnMergeCompleted,
 * which closes the view and opens the result panel, or OnMergeFailed, which arms the button again.
 * Initialize must come before Show, since it connects the grid's picks and stores the texts.
 */
#include "progress/pets/PetsMergeView.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

namespace {

// Gives nothing both when the template lacks the property and when its text does not parse as a
// colour, so the caller keeps the colour it already has.
std::optional<engine::Color> TemplateColor(const engine::SceneObject* object, const char* property) {
  const auto value = engine::TemplateValue(object, property);
  return value ? engine::Color::ParseHtml(*value) : std::nullopt;
}

}  // namespace

// ---- ButtonWithHint

// Parts whose components the template makes after this one's are found at first use.
void ButtonWithHint::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_colorsTaken) return;
  // The active colours are read from the parts themselves, so they may be taken only once, before
  // any state change. Reading them again after SetButtonToInactiveState would store the disabled
  // colours as the active ones.
  _colorsTaken = true;
  if (_buttonText) _activeTextColor = _buttonText->color();
  if (_buttonFace) _activeStateColorBlock = _buttonFace->color();
  if (const auto colour = TemplateColor(sceneObject(), "disableButtonStateColor")) _disableButtonStateColor = *colour;
  if (const auto colour = TemplateColor(sceneObject(), "disableTextStateColor")) _disableTextStateColor = *colour;
  if (_button && !_connected) {
    _connected = true;
    _button->onClick.AddListener([self = weak<ButtonWithHint>()] {
      if (auto* button = self.get()) button->OnClicked();
    });
  }
}

void ButtonWithHint::OnCreated() { Bind(); }

void ButtonWithHint::OnClicked() {
  if (_clickEvent) {
    // The action is copied before it runs because it may replace _clickEvent: MergePets can reach
    // Merge, which sets the button inactive and empties the field while the call is still going
    // on.
    auto action = _clickEvent;
    action();
    return;
  }
  ShowHint();
}

void ButtonWithHint::SetButtonToInactiveState(const std::string& hintText) {
  Bind();
  // An inactive button still takes presses. With no click event, OnClicked falls through to
  // ShowHint, so the press explains why the action is not available.
  _clickEvent = nullptr;
  _hintText = hintText;
  if (_buttonFace) _buttonFace->SetColor(_disableButtonStateColor);
  if (_buttonText) _buttonText->SetColor(_disableTextStateColor);
}

void ButtonWithHint::SetButtonToActiveState(std::function<void()> clickEvent) {
  // An empty event is ignored and the button stays as it was; otherwise it would look active while
  // its presses led to the hint.
  if (!clickEvent) return;
  Bind();
  _clickEvent = std::move(clickEvent);
  if (_buttonFace) _buttonFace->SetColor(_activeStateColorBlock);
  if (_buttonText) _buttonText->SetColor(_activeTextColor);
}

void ButtonWithHint::ShowHint() {
  Bind();
  // An empty hint text means silence: a button set inactive with an empty string does nothing
  // visible when pressed.
  if (!_hintEnabled || !_hint || _hintText.empty()) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  _hint->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup::Plain(_hintText), false, false, nullptr);
}

void ButtonWithHint::HideHint() {
  Bind();
  if (_hint && _hint->sceneObject()->isActive()) _hint->Hide();
}

const engine::Text* ButtonWithHint::shownHint() const {
  if (!_hint || !_hint->sceneObject()->isActive() || !_hint->isVisible()) return nullptr;
  return _hint->_description;
}

// ---- MergeButtonView

ButtonWithHint* MergeButtonView::buttonWithHint() const {
  // Binding happens here, so the methods below call this first and then read the fields, even
  // where they drop the returned pointer. A new method that uses _buttonWithHint or
  // _loadingSpinner should do the same.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  return _buttonWithHint;
}

engine::Button* MergeButtonView::button() const { return buttonWithHint() ? buttonWithHint()->button() : nullptr; }
// The left side has to run first: it binds the parts, and only then is _buttonWithHint read.
bool MergeButtonView::hintEnabled() const { return buttonWithHint() && _buttonWithHint->hintEnabled(); }
void MergeButtonView::SetHintEnabled(bool enabled) {
  buttonWithHint();
  if (_buttonWithHint) _buttonWithHint->SetHintEnabled(enabled);
}
void MergeButtonView::SetButtonToInactiveState(const std::string& hintText) {
  buttonWithHint();
  if (_buttonWithHint) _buttonWithHint->SetButtonToInactiveState(hintText);
}
void MergeButtonView::SetButtonToActiveState(std::function<void()> clickEvent) {
  buttonWithHint();
  if (_buttonWithHint) _buttonWithHint->SetButtonToActiveState(std::move(clickEvent));
}
void MergeButtonView::ShowHint() {
  buttonWithHint();
  if (_buttonWithHint) _buttonWithHint->ShowHint();
}

void MergeButtonView::HideHint() {
  buttonWithHint();
  if (_buttonWithHint) _buttonWithHint->HideHint();
}

// The spinner takes the place of the caption. Presses are not affected here; Merge turns them off
// separately by setting the button inactive.
void MergeButtonView::ShowLoading() {
  buttonWithHint();
  if (_loadingSpinner) _loadingSpinner->SetActive(true);
  if (_buttonWithHint && _buttonWithHint->buttonText()) _buttonWithHint->buttonText()->sceneObject()->SetActive(false);
}

void MergeButtonView::HideLoading() {
  buttonWithHint();
  if (_loadingSpinner) _loadingSpinner->SetActive(false);
  if (_buttonWithHint && _buttonWithHint->buttonText()) _buttonWithHint->buttonText()->sceneObject()->SetActive(true);
}

bool MergeButtonView::loadingShown() const { return _loadingSpinner && _loadingSpinner->isActive(); }

// ---- MergeSlotItem

void MergeSlotItem::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_colorComponent) _colorComponent = sceneObject()->FindComponent<RarityColorComponent>();
}

void MergeSlotItem::OnCreated() {
  Bind();
  // Only the exact text "false" turns the slot off. Any other value, such as "0" or "False",
  // leaves it interactable, and a missing property keeps the default.
  if (const auto flag = engine::TemplateValue(sceneObject(), "isInteractable")) _isInteractable = *flag != "false";
  if (_button) _button->SetInteractable(_isInteractable);
  _colorComponent = sceneObject()->FindComponent<RarityColorComponent>();
}

engine::Button* MergeSlotItem::button() {
  Bind();
  return _button;
}

PetLevelItem* MergeSlotItem::levelItem() {
  Bind();
  return _levelItem;
}

bool MergeSlotItem::interactable() const { return _button && _button->interactable(); }

void MergeSlotItem::SetInteractable(bool value) {
  Bind();
  if (_button) _button->SetInteractable(value);
}

void MergeSlotItem::FillSlot(const std::string& iconUrl, const std::string& picture, int level, const engine::Color& rarityColor,
                             bool inSlot) {
  Bind();
  if (_icon) {
    // ClearSlot switches the icon and picture objects off, so filling a slot has to switch them on
    // again.
    _icon->sceneObject()->SetActive(true);
    _icon->Reset();
    _icon->Load(iconUrl, 0.3f);
  }
  if (_petPicture) {
    _petPicture->SetText(picture);
    _petPicture->sceneObject()->SetActive(true);
  }
  if (_inSlotIcon) _inSlotIcon->SetActive(inSlot);
  if (_levelItem) _levelItem->SetLevel(level);
  _color = rarityColor;
  if (_colorComponent) _colorComponent->SetRarityColor(rarityColor);
}

void MergeSlotItem::ClearSlot() {
  Bind();
  _color = engine::Color(0.62f, 0.53f, 0.53f, 1);
  if (_colorComponent) _colorComponent->SetRarityColor(_color);
  if (_inSlotIcon) _inSlotIcon->SetActive(false);
  if (_icon) _icon->sceneObject()->SetActive(false);
  if (_petPicture) _petPicture->sceneObject()->SetActive(false);
  if (_levelItem) _levelItem->SetLevel(-1);
}

// ---- PetMergedPanel

void PetMergedPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (const auto value = engine::TemplateValue(sceneObject(), "rotationAngle")) {
    try {
      _rotation = std::stof(*value);
    } catch (...) {
    }
  }
}

void PetMergedPanel::OnHidden() { _tween.Kill(); }

void PetMergedPanel::Show(const PetsGalleryItem& data, const PetsGalleryItem& nextlvlData, std::function<void()> onGoToGalleryPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  sceneObject()->SetActive(true);
  DoRotateRays();
  if (_petInfoItem) {
    _petInfoItem->Initialize(data, nullptr, true);
    _petInfoItem->ShowLevelUpResources(nextlvlData);
  }
  _onGoToGalleryPressed = std::move(onGoToGalleryPressed);
  if (nextlvlData) Statistic::Send("popup_show", kShowImprovedPetPopup, nextlvlData->ToStat(), nextlvlData->id);
}

void PetMergedPanel::DoRotateRays() {
  // Each call flips the sign, and the end of one turn starts the next, so the rays swing back and
  // forth. With rotationAngle 30 the angles passed to Rotate alternate between 30 and -30.
  _direction = -_direction;
  _tween.Kill();
  engine::RectTransform* rays = _rays ? engine::RectTransform::Of(_rays) : nullptr;
  if (!rays) return;
  _tween = engine::Tweens::Rotate(rays, _rotation * static_cast<float>(_direction), _duration)
               .SetEase(_ease)
               .SetLink(this)
               .OnComplete([self = weak<PetMergedPanel>()] {
                 if (auto* panel = self.get()) panel->DoRotateRays();
               });
}

void PetMergedPanel::GoToGalleryScreen() {
  sceneObject()->SetActive(false);
  if (_onGoToGalleryPressed) {
    // The callback is moved out and the field emptied before the call, so one showing of the panel
    // calls it at most once. A callback that opens the panel again can store a new one without it
    // being wiped afterwards.
    auto callback = std::move(_onGoToGalleryPressed);
    _onGoToGalleryPressed = nullptr;
    callback();
  }
}

// ---- PetsMergeView

void PetsMergeView::Initialize(MergePressed onMergePetPressed, std::function<void(const PetsGalleryItem&)> onTimeEnded,
                               engine::Text* screenTitle) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _onMergePressed = std::move(onMergePetPressed);
  _screenTitle = screenTitle;
  auto self = weak<PetsMergeView>();
  // The grid keeps this callback, so it holds the view weakly: a pick that arrives after the view
  // is gone does nothing.
  _mergeGridAdapter->Initialize([self](const PetsGalleryItem& pet) {
    if (auto* view = self.get()) view->FillMergeSlot(pet);
  }, std::move(onTimeEnded));
  ListenToSecondSlot();
  _mergeTitleText = UI::Dialogs::Loc("ostrel_pet_merge_level_up", "Level up");
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  const std::string type = pets ? std::to_string(pets->type) : std::string();
  // The text key ends with the configured pets type, so type 2 looks up
  // "ostrel_pet_merge_not_available_hint_2". Without the config the key ends at the underscore.
  _hintButtonText = UI::Dialogs::Loc("ostrel_pet_merge_not_available_hint_" + type, "You don't have the same pet");
}

void PetsMergeView::ListenToSecondSlot() {
  // A press on the chosen second pet takes it back.
  engine::Button* second = _secondSlot ? _secondSlot->button() : nullptr;
  // Show calls this at every opening, in case the button was not there during Initialize.
  // Remembering the button already listened to keeps repeated openings from adding another
  // listener to it.
  if (!second || second == _secondSlotListened) return;
  _secondSlotListened = second;
  second->onClick.AddListener([self = weak<PetsMergeView>()] {
    if (auto* view = self.get()) view->ClearFillableSlots();
  });
}

void PetsMergeView::ShowCandidates() { _mergeGridAdapter->SetData(_petDataList); }

void PetsMergeView::Show(const std::string& mergePetId, std::vector<PetsGalleryItem> petDataList) {
  ListenToSecondSlot();
  if (_mergeContent) _mergeContent->SetActive(true);
  _isHidden = false;
  _mergeButton->HideLoading();
  // A merge done before in this visit left its button off: a new pair takes presses again.
  if (engine::Button* button = _mergeButton->button()) button->SetInteractable(true);
  if (_screenTitle) _screenTitle->SetText(_mergeTitleText);
  // The list may hold null entries, so each is tested before its id is read; those left over are
  // erased below.
  const auto chosen = std::find_if(petDataList.begin(), petDataList.end(), [&](const PetsGalleryItem& pet) { return pet && pet->id == mergePetId; });
  if (chosen == petDataList.end()) {
    Logg::LogError("[PetsMergeView] the pet to merge is not among its equals: " + mergePetId);
    // The content was already switched on above, so a failed lookup has to close the view again.
    Hide();
    return;
  }
  // The pet is copied out before the erase, which invalidates the iterator. Taking it off the list
  // also keeps it from being offered as its own partner.
  _firstPetData = *chosen;
  petDataList.erase(chosen);
  std::erase(petDataList, nullptr);
  _petDataList = std::move(petDataList);
  ShowCandidates();
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  // This colour serves all three slots until Clear. Without the config the default colour for
  // common is used, whatever the pet's rarity.
  _rarityColor = pets ? pets->GetRarityColor(_firstPetData->rarity)
                      : Config::PetsConfig::DefaultRarityColors()[Config::PetRarityTypes::common];
  _firstSlot->FillSlot(PetsResourcesProvider::GetPetGalleryIconUrl(_firstPetData.get(), PetGalleryIconSize::small),
                       PetsResourcesProvider::GetPetPicture(_firstPetData->type), _firstPetData->level, _rarityColor, _firstPetData->isInSlot);
  const std::string type = std::to_string(_firstPetData->type);
  if (_description1) _description1->SetText(UI::Dialogs::Loc("ostrel_pet_merge_1_part_description_" + type, "Combine 2 identical pets to level up."));
  if (_description2) _description2->SetText(UI::Dialogs::Loc("ostrel_pet_merge_2_part_description_" + type, "Pets used to upgrade will disappear."));
  _mergeButton->SetButtonToInactiveState(_hintButtonText);
  if (!_petDataList.empty()) {
    _mergeButton->SetHintEnabled(false);
    _secondSlot->SetInteractable(true);
  } else {
    _mergeButton->ShowHint();
    _mergeButton->SetHintEnabled(true);
    _secondSlot->SetInteractable(false);
  }
}

void PetsMergeView::FillMergeSlot(const PetsGalleryItem& petData) {
  // Once a second pet is chosen, further picks are ignored until ClearFillableSlots takes it back.
  if (_secondPetData || !petData) return;
  _secondPetData = petData;
  const std::string url = PetsResourcesProvider::GetPetGalleryIconUrl(petData.get(), PetGalleryIconSize::small);
  const std::string picture = PetsResourcesProvider::GetPetPicture(petData->type);
  _secondSlot->FillSlot(url, picture, petData->level, _rarityColor, petData->isInSlot);
  // The preview borrows the second pet's icon and picture and adds one to its level: a level 3
  // pick shows a level 4 result.
  _resultSlot->FillSlot(url, picture, petData->level + 1, _rarityColor, false);
  std::erase(_petDataList, petData);
  ShowCandidates();
  _mergeButton->SetButtonToActiveState([self = weak<PetsMergeView>()] {
    if (auto* view = self.get()) view->MergePets();
  });
}

void PetsMergeView::ClearFillableSlots() {
  _secondSlot->ClearSlot();
  _resultSlot->ClearSlot();
  // The slots are emptied in any case, but the list and the button change only if a pet had been
  // chosen.
  if (!_secondPetData) return;
  // The pet returns to the end of the list, not to its old place: from A, B, C, picking A and
  // taking it back leaves B, C, A.
  _petDataList.push_back(_secondPetData);
  ShowCandidates();
  _mergeButton->SetButtonToInactiveState(_hintButtonText);
  _secondPetData = nullptr;
}

void PetsMergeView::Clear() {
  _firstPetData = nullptr;
  _secondPetData = nullptr;
  _rarityColor = engine::Color::white();
  _firstSlot->ClearSlot();
  ClearFillableSlots();
}

void PetsMergeView::Hide() {
  Clear();
  // A hint left open would stand over the grid.
  _mergeButton->HideHint();
  if (_mergeContent) _mergeContent->SetActive(false);
  _petMergedPanel->sceneObject()->SetActive(false);
  _isHidden = true;
}

void PetsMergeView::MergePets() {
  if (!_firstPetData || !_secondPetData) return;
  // One pet with produce is enough to bring up the warning; only when neither has any does the
  // merge go ahead at once.
  if (!HasProduce(_firstPetData) && !HasProduce(_secondPetData)) {
    Merge();
    return;
  }
  // The pair asked about is the pair merged, whatever the view shows by the answer.
  ShowPetsWarning([self = weak<PetsMergeView>(), first = _firstPetData, second = _secondPetData] {
    auto* view = self.get();
    if (view && view->_firstPetData == first && view->_secondPetData == second) view->Merge();
  });
}

void PetsMergeView::Merge() {
  if (!_firstPetData || !_secondPetData) return;
  if (_onMergePressed) _onMergePressed(_firstPetData, _secondPetData);
  _mergeButton->ShowLoading();
  // This drops the click event, so a second press cannot send the same pair again, and the empty
  // text keeps that press from opening a hint.
  _mergeButton->SetButtonToInactiveState(std::string());
  _mergeButton->SetHintEnabled(false);
}

void PetsMergeView::OnMergeCompleted(const PetsGalleryItem& data, const PetsGalleryItem& nextLvldata,
                                     std::function<void()> onGoToGalleryPressed) {
  // Hide has to come first, because it also switches the result panel off; called after Show it
  // would close the panel just opened.
  Hide();
  _mergeButton->HideLoading();
  _petMergedPanel->Show(data, nextLvldata, std::move(onGoToGalleryPressed));
}

void PetsMergeView::OnMergeFailed() {
  _mergeButton->HideLoading();
  // If the view was hidden while the answer was pending, the pair is already gone and the button
  // stays inactive.
  if (_firstPetData && _secondPetData)
    _mergeButton->SetButtonToActiveState([self = weak<PetsMergeView>()] {
      if (auto* view = self.get()) view->MergePets();
    });
}

}  // namespace Vorl

namespace {
// Runs during static initialisation, making the components known to the registry by name. The
// constant exists only to trigger the calls; its value is not read.
[[maybe_unused]] const bool kPetsMergeViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetsMergeView>("PetsMergeView");
  engine::ComponentRegistry::Register<Vorl::MergeSlotItem>("MergeSlotItem");
  engine::ComponentRegistry::Register<Vorl::MergeButtonView>("MergeButtonView");
  engine::ComponentRegistry::Register<Vorl::ButtonWithHint>("ButtonWithHint");
  engine::ComponentRegistry::Register<Vorl::PetMergedPanel>("PetMergedPanel");
  return true;
}();
}  // namespace
