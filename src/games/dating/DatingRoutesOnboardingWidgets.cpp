/*
 * Turns presses on partner cards into callbacks that hand the caller a partner's profile. On the
 * routes screen a press passes from the card to the candidate list, which moves the selection, and
 * on to the panel, which stores a copy of the profile and enables its button; pressing that button
 * then reaches the panel's caller. In the room menu a card's press goes straight through the block
 * to its caller. Bind must come before the showing calls, as it supplies the scene objects they
 * fill. Candidates appear in two steps, ShowPartnersPreview and then ShowChoosePartnerPanel, and
 * Dispose hands the cards back to their pool.
 */
#include "games/dating/DatingRoutesOnboardingWidgets.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

namespace {

std::string DatingOnboardingText(const std::string& key, const char* fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

}  // namespace

// ---- A partner's card

DatingRoutesPartnerCard::DatingRoutesPartnerCard(engine::SceneObject* object) : _object(object) {
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  _button = object->FindComponent<engine::Button>();
  // The listener captures a raw this and may outlast the card, so it tests the weak pointer before
  // touching a member: _life ends with the card and the press is then dropped. _shown drops
  // presses on a card that is disposed and waiting for reuse.
  std::weak_ptr<char> life = _life;
  if (_button) _button->onClick.AddListener([this, life] {
    if (!life.expired() && _shown) OnPressed();
  });
}

DatingRoutesPartnerCard::~DatingRoutesPartnerCard() = default;

void DatingRoutesPartnerCard::Show(const ShortProfile& user) {
  _user = std::make_shared<ShortProfile>(user);
  _shown = true;
  // The player's name as typed.
  if (_name) _name->SetText(user.firstName);
  if (_avatar) _avatar->Load(user.photo ? user.photo->x200 : std::string(), 0.3f);
  // User id 42 names the object "_partner_42"; a reused copy is renamed for its new partner.
  if (_object) _object->SetName("_partner_" + std::to_string(user.userId));
  DatingRoutesPartActive(_object, true);
}

// Not virtual: the derived cards hide it with their own Dispose, which clears their state and then
// calls this one. Call it through the concrete type, or a callback or selection survives into the
// next use.
void DatingRoutesPartnerCard::Dispose() {
  if (_avatar) _avatar->Reset();
  _user.reset();
  _shown = false;
  DatingRoutesPartActive(_object, false);
}

// ---- The candidates

OnboardingChoosePartnerWidgetElement::OnboardingChoosePartnerWidgetElement(engine::SceneObject* object)
    : DatingRoutesPartnerCard(object) {
  // The card found its own parts before the frame was declared: now all of them.
  if (object) BindDeclaredParts(engine::TemplateParts(object));
}

// Deselect is needed because a pooled element can still carry state from its previous partner, and
// a selected element ignores presses.
void OnboardingChoosePartnerWidgetElement::Initialize(const ShortProfile& user,
                                                      std::function<void(OnboardingChoosePartnerWidgetElement&)> onPartnerSelected) {
  Show(user);
  _onPartnerSelected = std::move(onPartnerSelected);
  Deselect();
}

void OnboardingChoosePartnerWidgetElement::Select() {
  _selected = true;
  DatingRoutesPartActive(_selectedFrame, true);
}

void OnboardingChoosePartnerWidgetElement::Deselect() {
  _selected = false;
  DatingRoutesPartActive(_selectedFrame, false);
}

void OnboardingChoosePartnerWidgetElement::Dispose() {
  Deselect();
  _onPartnerSelected = nullptr;
  DatingRoutesPartnerCard::Dispose();
}

// The element marks itself before telling the list, so a second press on the same candidate stops
// here and is not reported again. Only Deselect makes it pressable once more.
void OnboardingChoosePartnerWidgetElement::OnPressed() {
  if (_selected) return;
  Select();
  if (_onPartnerSelected) _onPartnerSelected(*this);
}

void DatingRoutesOnboardingChoosePartnerWidget::Bind(engine::SceneObject* widget, engine::SceneObject* content,
                                                     engine::SceneObject* elementPrefab, engine::SceneObject* spinner) {
  _widget = widget;
  _content = content;
  _prefab = elementPrefab;
  _spinner = spinner;
}

void DatingRoutesOnboardingChoosePartnerWidget::ShowLoading() {
  _loading = true;
  DatingRoutesPartActive(_widget, true);
  DatingRoutesPartActive(_spinner, true);
}

// Hides the spinner alone; the widget stays active so that the candidates remain visible. Dispose
// hides both.
void DatingRoutesOnboardingChoosePartnerWidget::HideLoading() {
  _loading = false;
  DatingRoutesPartActive(_spinner, false);
}

// Adds cards without returning those already out or resetting the last selection; Dispose does
// both.
void DatingRoutesOnboardingChoosePartnerWidget::ShowPartners(const std::vector<ShortProfile>& partners,
                                                             std::function<void(const ShortProfile&)> onSelected,
                                                             const std::string& statPlc) {
  DatingRoutesPartActive(_widget, true);
  for (const ShortProfile& partner : partners) {
    auto& element = _pool.Take(_prefab, _content, [](engine::SceneObject* copy) {
      return std::make_unique<OnboardingChoosePartnerWidgetElement>(copy);
    });
    // The callback keeps this widget's address, so the widget must not be moved while its cards
    // are shown.
    element.Initialize(partner, [this](OnboardingChoosePartnerWidgetElement& chosen) { OnElementSelected(chosen); });
  }
  _onSelected = std::move(onSelected);
  Statistic::Send("dating_routes_onboarding_show", "choose_partners", statPlc, std::to_string(partners.size()));
}

// The pressed element has already selected itself, so the work left is to deselect the previous
// one and report the new one. With card 0 selected and card 2 pressed, index becomes 2, card 0 is
// deselected, _lastSelected becomes 2 and the callback gets card 2's profile. On the first press
// _lastSelected is -1 and nothing is deselected.
void DatingRoutesOnboardingChoosePartnerWidget::OnElementSelected(OnboardingChoosePartnerWidgetElement& element) {
  const auto shown = _pool.shown();
  int index = -1;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == &element) index = static_cast<int>(i);
  if (index < 0 || index == _lastSelected) return;
  if (_lastSelected >= 0 && static_cast<size_t>(_lastSelected) < shown.size()) shown[static_cast<size_t>(_lastSelected)]->Deselect();
  _lastSelected = index;
  if (_onSelected && element.user()) _onSelected(*element.user());
}

void DatingRoutesOnboardingChoosePartnerWidget::Dispose() {
  _pool.ReturnAll([](OnboardingChoosePartnerWidgetElement& element) { element.Dispose(); });
  _onSelected = nullptr;
  // Indexes refer to the cards just returned; a stale 2 would make a press on the third card of
  // the next list count as a repeat and go unreported.
  _lastSelected = -1;
  HideLoading();
  DatingRoutesPartActive(_widget, false);
}

// ---- The room menu's partners

void DatingRoutesOnboardingPartnerDropdownButton::Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed) {
  Show(partner);
  _onPressed = std::move(onPressed);
}

void DatingRoutesOnboardingPartnerDropdownButton::Dispose() {
  _onPressed = nullptr;
  DatingRoutesPartnerCard::Dispose();
}

void DatingRoutesOnboardingPartnerDropdownButton::OnPressed() {
  if (_onPressed && _user) _onPressed(*_user);
}

void DatingRoutesOnboardingPartnersBlock::Bind(engine::SceneObject* content, engine::SceneObject* buttonPrefab) {
  _content = content;
  _prefab = buttonPrefab;
}

// A null list changes nothing: earlier buttons and callback stay. An empty list removes the
// buttons and still sends the statistic, with "0".
void DatingRoutesOnboardingPartnersBlock::Initialize(const std::vector<ShortProfile>* partners, std::function<void(const ShortProfile&)> onPressed) {
  if (!partners) return;
  _onPressed = std::move(onPressed);
  // Returns the previous buttons before new ones are taken. This Dispose leaves _onPressed alone,
  // so the callback stored just above survives it.
  Dispose();
  for (const ShortProfile& partner : *partners) {
    auto& button = _pool.Take(_prefab, _content, [](engine::SceneObject* copy) {
      return std::make_unique<DatingRoutesOnboardingPartnerDropdownButton>(copy);
    });
    button.Initialize(partner, [this](const ShortProfile& pressed) {
      if (_onPressed) _onPressed(pressed);
    });
  }
  Statistic::Send("dating_routes_onboarding_show", "choose_partners", "from_room_menu", std::to_string(partners->size()));
}

void DatingRoutesOnboardingPartnersBlock::Dispose() {
  _pool.ReturnAll([](DatingRoutesOnboardingPartnerDropdownButton& button) { button.Dispose(); });
}

// ---- The screen's partner panel

void DatingRoutesOnboardingInfoPanel::Bind(const Parts& parts) {
  _parts = parts;
  _selectedPartnerPanel = std::make_unique<DatingRoutesOnboardingSelectedPartnerPanel>(parts.selectedPartnerPanel);
  // As with the cards, the weak pointer guards against a press after the panel is gone. Each Bind
  // adds another listener, so bind a panel to its button once.
  std::weak_ptr<char> life = _life;
  if (_parts.button) _parts.button->onClick.AddListener([this, life] {
    if (!life.expired() && _buttonActive) OnChoosePressed();
  });
}

void DatingRoutesOnboardingInfoPanel::Show(const std::string& titleKey, const char* titleDefault, const std::string& buttonKey,
                                           const char* buttonDefault) {
  _shown = true;
  // Both texts are kept as members so that titleText and buttonLabel answer even when the text
  // parts are missing.
  _titleText = DatingOnboardingText(titleKey, titleDefault);
  _buttonLabel = DatingOnboardingText(buttonKey, buttonDefault);
  DatingRoutesPartActive(_parts.panel, true);
  if (_parts.title) _parts.title->SetText(_titleText);
  if (_parts.buttonText) _parts.buttonText->SetText(_buttonLabel);
}

// Activating erases the hint; deactivating shows whatever hint is left. After a candidate is
// picked the hint is already empty, so switching the button off while the server answers shows no
// hint.
void DatingRoutesOnboardingInfoPanel::SetButtonActive(bool active) {
  _buttonActive = active;
  if (_parts.button) _parts.button->SetInteractable(active);
  if (active) _hintText.clear();
  if (_parts.buttonHint) {
    _parts.buttonHint->SetText(_hintText);
    _parts.buttonHint->sceneObject()->SetActive(!_hintText.empty());
  }
}

void DatingRoutesOnboardingInfoPanel::ShowSelectedPanel(const ShortProfile& selectedPartner, std::function<void(const ShortProfile&)> onPressed) {
  _selectedPartner = std::make_shared<ShortProfile>(selectedPartner);
  _onPressed = std::move(onPressed);
  Show("ostrel_ds_onboarding_girl_task_title", "Meet the girl", "ostrel_return_to_room", "Back to room");
  // Removes the candidates and their spinner before the chosen partner appears, so the two views
  // do not overlap. The button is enabled at once, because the partner is already known.
  _choosePartnersWidget.Dispose();
  if (_selectedPartnerPanel) _selectedPartnerPanel->Initialize(selectedPartner);
  _selectedPanelShown = true;
  SetButtonActive(true);
}

// The waiting state while candidates are fetched: the spinner runs until ShowChoosePartnerPanel
// hides it or the panel is disposed.
void DatingRoutesOnboardingInfoPanel::ShowPartnersPreview() {
  Show("ostrel_ds_onboarding_choose_girl_title", "Choose girl for meeting", "ostrel_ds_onboarding_go_to_girl_room", "Go to girl's room");
  if (_selectedPartnerPanel) _selectedPartnerPanel->Dispose();
  _selectedPanelShown = false;
  _choosePartnersWidget.ShowLoading();
}

// Sets neither title nor button label and does not activate the panel; it relies on
// ShowPartnersPreview having done so. The button stays off, with the hint showing, until
// OnSelected enables it.
void DatingRoutesOnboardingInfoPanel::ShowChoosePartnerPanel(const std::vector<ShortProfile>& partners,
                                                            std::function<void(const ShortProfile&)> onPressed) {
  _onPressed = std::move(onPressed);
  _hintText = DatingOnboardingText("ostrel_ds_onboarding_choose_girl_hint", "Select the partner");
  _buttonActive = false;
  if (_parts.button) _parts.button->SetInteractable(false);
  if (_parts.buttonHint) {
    _parts.buttonHint->SetText(_hintText);
    _parts.buttonHint->sceneObject()->SetActive(true);
  }
  _choosePartnersWidget.ShowPartners(partners, [this](const ShortProfile& partner) { OnSelected(partner); }, FROM_PLC);
  _choosePartnersWidget.HideLoading();
}

void DatingRoutesOnboardingInfoPanel::OnSelected(const ShortProfile& selectedPartner) {
  // A copy, because the card resets its own profile when it returns to the pool.
  _selectedPartner = std::make_shared<ShortProfile>(selectedPartner);
  Statistic::Send("dating_routes_onboarding_button_click", "partner_selection", FROM_PLC, std::to_string(selectedPartner.userId));
  SetButtonActive(true);
}

// Serves both views: the partner is the one given to ShowSelectedPanel or the last candidate
// picked, and _onPressed is whichever callback was stored last. _buttonActive is tested in the
// listener, not here, so a direct call skips that test.
void DatingRoutesOnboardingInfoPanel::OnChoosePressed() {
  if (!_selectedPartner) return;
  Statistic::Send("dating_routes_onboarding_button_click", "partner_choosing", FROM_PLC, std::to_string(_selectedPartner->userId));
  if (_onPressed) _onPressed(*_selectedPartner);
}

// Keeps the bound parts and the listener, so the panel can be shown again without another Bind;
// with _buttonActive false, presses do nothing until then.
void DatingRoutesOnboardingInfoPanel::Dispose() {
  _onPressed = nullptr;
  _selectedPartner.reset();
  _shown = false;
  _selectedPanelShown = false;
  _buttonActive = false;
  DatingRoutesPartActive(_parts.panel, false);
  if (_selectedPartnerPanel) _selectedPartnerPanel->Dispose();
  _choosePartnersWidget.Dispose();
}

}  // namespace Vorl
