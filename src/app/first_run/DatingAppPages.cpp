/*
 * Fills the first-run pages from their models and carries button presses back to the screen. A
 * page gets its model and press handler through Init, which finds the template's parts on first
 * use, stores the model and lets the page kind's SetModelData fill texts, pictures and buttons. A
 * press then travels from the engine button to the stored handler, with a ButtonModel saying what
 * was chosen. SetActive runs the fade, and on showing also the OnPostShowing hook, which the popup
 * page uses to open its dialog, so Init has to come before the first show. The change-room panel
 * at the end stands apart from the pages.
 */
#include "app/first_run/DatingAppPages.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::UI::DatingAppScreen {
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);

using namespace DatingApp;

namespace {

// The name is checked first, so a repeated call leaves the earlier registration in place.
// RegisterDatingAppComponents depends on this, because it runs during static initialization and
// can also be called by hand.
template <class T>
void RegisterOnce(const char* name) {
  if (!engine::ComponentRegistry::Has(name)) engine::ComponentRegistry::Register<T>(name);
}

// Initializing this constant is what runs the registration when the program's globals are set up;
// the value itself carries no information.
const bool kDatingAppPagesRegistered = [] {
  RegisterDatingAppComponents();
  return true;
}();

// Text parts are optional in the templates, so a page can set a label without testing for it
// first.
void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The button component on a template part, whether the part carries it or not yet.
ButtonWithIconAndText* ButtonAt(const engine::TemplateParts& parts, const std::string& name) {
  engine::SceneObject* object = parts.FindObject(name);
  // Null comes back only when the part itself is missing, since a part without the component is
  // given one. CustomButtonsPageView uses that null to find the end of its numbered slots.
  if (!object) return nullptr;
  if (auto* button = object->FindComponent<ButtonWithIconAndText>()) return button;
  return object->MakeComponent<ButtonWithIconAndText>();
}

// One fresh copy of a template under `parent`, shown.
engine::SceneObject* Copy(engine::SceneObject* templateObject, engine::SceneObject* parent) {
  if (!templateObject || !parent) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(templateObject, parent);
  // The copy is switched on explicitly, so it shows even when the template object is kept
  // inactive.
  if (copy) copy->SetActive(true);
  return copy;
}

// Gives a shared pointer to the same model, or null when the model is null or of another kind. The
// SetModelData methods turn that null into their false result.
template <class TModel>
std::shared_ptr<TModel> As(const PageModelPtr& model) {
  return std::dynamic_pointer_cast<TModel>(model);
}

// Creates the buttons in model order and gives each its own copy of the handler. A model whose
// copy cannot be made is skipped, so the result can be shorter than the model list and its indexes
// need not match.
std::vector<ButtonWithIconAndText*> MakeButtons(engine::SceneObject* buttonPrefab, engine::SceneObject* container,
                                               const std::vector<ButtonModel>& models, const OnButtonPressed& onPressed) {
  std::vector<ButtonWithIconAndText*> made;
  for (const ButtonModel& model : models) {
    engine::SceneObject* object = Copy(buttonPrefab, container);
    if (!object) continue;
    auto* button = object->FindComponent<ButtonWithIconAndText>();
    if (!button) button = object->MakeComponent<ButtonWithIconAndText>();
    button->Init(model, onPressed);
    made.push_back(button);
  }
  return made;
}

}  // namespace

void RegisterDatingAppComponents() {
  RegisterOnce<FadingPageComponent>("FadingPageComponent");
  RegisterOnce<ButtonWithIconAndText>("ButtonWithIconAndText");
  RegisterOnce<SingleButtonPageView>("SingleButtonPageView");
  RegisterOnce<TwoButtonsView>("TwoButtonsView");
  RegisterOnce<TwoButtonsPageView>("TwoButtonsPageView");
  RegisterOnce<MultiButtonsPageView>("MultiButtonsPageView");
  RegisterOnce<CustomButtonsPageView>("CustomButtonsPageView");
  RegisterOnce<PopupPageView>("PopupPageView");
  RegisterOnce<AuthPageView>("AuthPageView");
  RegisterOnce<InfoPageView>("InfoPageView");
  RegisterOnce<ProfileElementView>("ProfileElementView");
  RegisterOnce<ProfilesPanel>("ProfilesPanel");
  RegisterOnce<ProfilesPageView>("ProfilesPageView");
  RegisterOnce<ReviewPageView>("ReviewPageView");
  RegisterOnce<SimpleInfoPageView>("SimpleInfoPageView");
  RegisterOnce<UniversalPageContent>("UniversalPageContent");
  RegisterOnce<UniversalPageView>("UniversalPageView");
  RegisterOnce<MatchedPlayersPanel>("MatchedPlayersPanel");
}

// With no image part or an empty url nothing is requested, and the image keeps what the template
// or an earlier load put there.
void LoadPagePicture(::RemoteRawImage* image, const std::string& url) {
  if (image && !url.empty()) image->Load(url, 0.3f, {}, {}, 1.0f);
}

// ---- Fading

void FadingPageComponent::OnCreated() {
  // The template need not carry an opacity group, as a missing one is added here. Alpha starts at
  // 0, so the page is transparent until AnimateShow raises it.
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
  _canvasGroup->SetAlpha(0);
}

// The fade in starts from 0, even when it interrupts a hide: a page caught at alpha 0.6 drops to 0
// and then rises to 1 over _showDuration. Alpha is reset before the object is activated, so it
// does not appear at its old opacity first.
void FadingPageComponent::AnimateShow() {
  _fade.Kill();
  _canvasGroup->SetAlpha(0);
  sceneObject()->SetActive(true);
  _fade = engine::Tweens::Fade(_canvasGroup, 1.0f, _showDuration);
  _fade.SetLink(this);
}

// Unlike the show, this starts from the current alpha. The object stays active until the fade
// completes, because deactivating it at once would cut the animation off. The callback runs later,
// so it holds a weak reference and does nothing if the component is gone by then.
void FadingPageComponent::AnimateHide() {
  _fade.Kill();
  engine::Weak<FadingPageComponent> self = weak<FadingPageComponent>();
  _fade = engine::Tweens::Fade(_canvasGroup, 0.0f, _hideDuration);
  _fade.SetLink(this).OnComplete([self] {
    if (self) self->sceneObject()->SetActive(false);
  });
}

void FadingPage::SetActive(bool isActive) {
  // Without a fade component the call has no effect, and the object's own active state stays as it
  // was.
  if (!_fadeComponent) return;
  if (isActive) _fadeComponent->AnimateShow();
  else _fadeComponent->AnimateHide();
}

// ---- Buttons

void ButtonWithIconAndText::EnsureBound() {
  // The guard keeps the click listener from being added again on each Init or part accessor call;
  // with two listeners a single press would reach the handler twice.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) button->onClick.AddListener([this] { OnButtonPressed(); });
}

// The model is copied, so the caller's object need not outlive the call, and that copy is what a
// press reports. The icon object is switched on only when there is a url to load, and the
// background is recoloured only for a model that asks for a transparent one.
void ButtonWithIconAndText::Init(const ButtonModel& buttonModel, ::Vorl::UI::DatingAppScreen::OnButtonPressed onButtonPressed) {
  EnsureBound();
  _buttonModel = buttonModel;
  SetText(_text, buttonModel.text);
  if (_icon && !buttonModel.iconUrl.empty()) {
    _icon->sceneObject()->SetActive(true);
    LoadPagePicture(_icon, buttonModel.iconUrl);
  }
  if (_background && buttonModel.isTransparentBg) _background->SetColor(engine::Color(0, 0, 0, 0));
  _onButtonPressed = std::move(onButtonPressed);
}

void ButtonWithIconAndText::OnButtonPressed() {
  // A press before Init, or with an empty handler, is dropped.
  if (_onButtonPressed && _buttonModel) _onButtonPressed(*_buttonModel);
}

// ---- Base page

void ADatingAppPage::EnsureBound() {
  // Binding happens once for the page's lifetime. The flag is set before the work starts, so a
  // nested call returns at once. Declared parts are bound before the BindParts hook, which means
  // an override can already use them.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _animatingComponent = sceneObject()->FindComponent<FadingPageComponent>();
  if (!_animatingComponent) _animatingComponent = sceneObject()->MakeComponent<FadingPageComponent>();
  BindDeclaredParts(parts);
  BindParts(parts);
}

void ADatingAppPage::Init(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  // The model is stored before it is moved into SetModelData; the other way round _pageModel would
  // be left null. The result of SetModelData is not passed on, so GetPageModel also returns a
  // model the view refused as being of another kind.
  _pageModel = pageModel;
  SetModelData(std::move(pageModel), std::move(onButtonPressed));
}

// OnPostShowing runs as soon as the fade in has been started, not when it has finished, so a popup
// page opens its dialog while the page is still fading in. When GetAnimatingComponent returns
// null, the object is simply switched on or off.
void ADatingAppPage::SetActive(bool isActive) {
  EnsureBound();
  IAnimatingComponent* animating = GetAnimatingComponent();
  if (isActive) {
    if (animating) animating->AnimateShow();
    else sceneObject()->SetActive(true);
    OnPostShowing();
  } else if (animating) {
    animating->AnimateHide();
  } else {
    sceneObject()->SetActive(false);
  }
}

void ADatingAppPage::LoadBackground(const std::string& url) { LoadPagePicture(_bgImage, url); }

// ---- Single button

void SingleButtonPageView::BindParts(const engine::TemplateParts& parts) {
  _button = ButtonAt(parts, "_button");
}

bool SingleButtonPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  // SetModelData is public and can be called without Init, so it binds the parts itself. The cast
  // comes before any change, so a refused model leaves the texts, pictures and buttons as they
  // were. The other page kinds follow the same pattern.
  EnsureBound();
  auto model = As<SingleButtonPageModel>(pageModel);
  if (!model) return false;
  SetText(_titleText, model->title);
  if (_button) _button->Init(model->button, onButtonPressed);
  LoadBackground(model->bgUrl);
  LoadPagePicture(_image, model->GetImgUrl());
  return true;
}

// ---- Two buttons

void TwoButtonsView::EnsureBound() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _firstButton = ButtonAt(parts, "_firstButton");
  _secondButton = ButtonAt(parts, "_secondButton");
}

void TwoButtonsView::Init(const TwoButtonsPageModel& model, OnButtonPressed onButtonPressed) {
  EnsureBound();
  // The view activates its own object, so the template may keep both halves of the page switched
  // off until one is chosen.
  sceneObject()->SetActive(true);
  SetText(_titleText, model.title);
  SetText(_descriptionText, model.description);
  // A page with one button shows it in both places; one without any keeps a plain "next".
  const ButtonModel first = model.buttons.empty() ? ButtonModel{} : model.buttons.front();
  const ButtonModel last = model.buttons.empty() ? ButtonModel{} : model.buttons.back();
  if (_firstButton) _firstButton->Init(first, onButtonPressed);
  if (_secondButton) _secondButton->Init(last, onButtonPressed);
}

void TwoButtonsPageView::BindParts(const engine::TemplateParts& parts) {
  // The views are only looked up, not added. A part without a TwoButtonsView leaves its pointer
  // null, and SetModelData then loads the background but fills no texts or buttons for that
  // variant.
  if (engine::SceneObject* o = parts.FindObject("standardView")) standardView = o->FindComponent<TwoButtonsView>();
  if (engine::SceneObject* o = parts.FindObject("alternativeView")) alternativeView = o->FindComponent<TwoButtonsView>();
}

TwoButtonsView* TwoButtonsPageView::GetViewByPageModel(const TwoButtonsPageModel& model) const {
  return model.isAlternative ? alternativeView : standardView;
}

bool TwoButtonsPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<TwoButtonsPageModel>(pageModel);
  if (!model) return false;
  LoadBackground(model->bgUrl);
  if (TwoButtonsView* view = GetViewByPageModel(*model)) view->Init(*model, std::move(onButtonPressed));
  return true;
}

// ---- Multi buttons

void MultiButtonsPageView::BindParts(const engine::TemplateParts& parts) {
  _buttonPrefab = parts.GetTemplate("_buttonPrefab");
}

bool MultiButtonsPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<MultiButtonsPageModel>(pageModel);
  if (!model) return false;
  LoadBackground(model->bgUrl);
  SetText(_titleText, model->title);
  // A new binding replaces the buttons of an earlier one.
  for (auto* button : _created) engine::SceneObject::Destroy(button->sceneObject());
  // The assignment also drops the pointers to the buttons just destroyed, so createdButtons lists
  // only the new ones.
  _created = MakeButtons(_buttonPrefab, _containerTransform, model->buttons, onButtonPressed);
  return true;
}

// ---- Custom buttons

void CustomButtonsPageView::BindParts(const engine::TemplateParts& parts) {
  _buttons.clear();
  // Slots are named _buttons0, _buttons1 and so on, and the first missing number ends the search.
  // With _buttons0, _buttons1 and _buttons3 in the template, only two slots are taken, so the
  // numbering must have no gaps.
  for (int i = 0;; ++i) {
    ButtonWithIconAndText* slot = ButtonAt(parts, "_buttons" + std::to_string(i));
    if (!slot) break;
    _buttons.push_back(slot);
  }
}

bool CustomButtonsPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<CustomButtonsPageModel>(pageModel);
  if (!model) return false;
  LoadBackground(model->bgUrl);
  SetText(_title, model->title);
  // Models and slots are paired by index until the shorter list runs out: three models on two
  // slots fill two buttons, and the third model is not shown.
  for (size_t i = 0; i < _buttons.size() && i < model->buttons.size(); ++i) _buttons[i]->Init(model->buttons[i], onButtonPressed);
  return true;
}

// ---- Popup

ButtonModel PopupPageView::GetStubButtonModel(const std::string& name) {
  ButtonModel model;
  model.name = name;
  return model;
}

bool PopupPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<PopupPageModel>(pageModel);
  if (!model) return false;
  LoadBackground(model->bgUrl);
  // Only the handler is kept here. The dialog opens later from ShowPopup, which reads the model
  // from _pageModel; calling SetModelData alone does not store it there, so the page must go
  // through Init or KeepModel first.
  _onButtonPressed = std::move(onButtonPressed);
  return true;
}

void PopupPageView::ShowPopup() {
  auto model = As<PopupPageModel>(_pageModel);
  if (!model || !Openers::hasInstance()) return;
  // _life is owned by the page alone, so this weak pointer expires when the page is destroyed. It
  // is tested together with the weak component reference before the page's handler is touched.
  std::weak_ptr<char> life = _life;
  engine::Weak<PopupPageView> self = weak<PopupPageView>();
  // The dialog may answer after the page is gone: a late answer is dropped.
  auto report = [self, life](const ButtonModel& button) {
    if (life.expired() || !self || !self->_onButtonPressed) return;
    self->_onButtonPressed(button);
  };
  Openers* ui = Openers::instance();
  switch (model->pagePopupType) {
    case PagePopupType::Name: {
      FeatureDialogs::ChangeNameDialog::ShowParameters parameters;
      parameters.updateUserInfo = [report] { report(GetStubButtonModel("ConfirmName")); };
      ui->ShowDialogImmediately<FeatureDialogs::ChangeNameDialog>(parameters);
      break;
    }
    case PagePopupType::Age: {
      FeatureDialogs::ChangeAgeDialog::ShowParameters parameters;
      parameters.updateUserInfo = [report] { report(GetStubButtonModel("ConfirmAge")); };
      ui->ShowDialogImmediately<FeatureDialogs::ChangeAgeDialog>(parameters);
      break;
    }
    case PagePopupType::Photo: {
      FeatureDialogs::ChangePhotoDialog::ShowParameters parameters;
      parameters.onDone = [self, report](bool isDefault) {
        // The choice is stored before the report, so a handler that reads isDefault during the
        // call sees the new value.
        if (self) self->_isDefault = isDefault;
        report(GetStubButtonModel("ConfirmPhoto"));
      };
      ui->ShowDialogImmediately<FeatureDialogs::ChangePhotoDialog>(parameters);
      break;
    }
    case PagePopupType::PhotoVerification: {
      // The dialog names the page button first and its outcome after; the page moves on once both
      // are in, so the answer it sends carries the outcome and the counts.
      auto pressed = std::make_shared<std::optional<ButtonModel>>();
      FeatureDialogs::ChangePhotoVerifiedDialog::ShowParameters parameters;
      parameters.buttons = model->buttons;
      parameters.onButtonPressed = [pressed](const ButtonModel& button) { *pressed = button; };
      parameters.onDone = [self, report, pressed](const std::string& actionResult, int successful, int unsuccessful) {
        if (!self) return;
        self->_actionResult = actionResult;
        self->_successfulVerifications = successful;
        self->_unsuccessfulVerifications = unsuccessful;
        // The outcome and counts are already stored at this point, so the handler can read them
        // from the page. If no button was named, the answer is a stub carrying the action result
        // as its name.
        report(pressed->value_or(GetStubButtonModel(actionResult)));
      };
      ui->ShowDialogImmediately<FeatureDialogs::ChangePhotoVerifiedDialog>(parameters);
      break;
    }
    // An unknown type opens no dialog, so no answer is reported for it. A new PagePopupType needs
    // its own case above.
    default:
      Logg::LogError("[PopupPageView] Popup type out of range: " + std::to_string(static_cast<int>(model->pagePopupType)));
  }
}

// ---- Sign-in

void AuthPageView::BindParts(const engine::TemplateParts& parts) {
  // Pairs each part name with the member function its click should run. A template may leave out
  // any of the three buttons, and the missing ones are passed over.
  const std::pair<const char*, void (AuthPageView::*)()> buttons[] = {{"_googleButton", &AuthPageView::OnGoogleAuthButton},
                                                                     {"_emailButton", &AuthPageView::OnEmailAuthButton},
                                                                     {"_guestButton", &AuthPageView::OnGuestAuthButton}};
  for (const auto& [name, handler] : buttons)
    if (auto* button = parts.Find<engine::Button>(name)) button->onClick.AddListener([this, handler = handler] { (this->*handler)(); });
}

bool AuthPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<AuthPageModel>(pageModel);
  if (!model) return false;
  LoadBackground(model->bgUrl);
  _onButtonPressed = std::move(onButtonPressed);
  // The label object is switched both ways, so binding a model without a label hides one shown
  // earlier. The text is written only when the label is enabled.
  if (_labelObject) _labelObject->SetActive(model->IsLabelEnabled());
  if (model->IsLabelEnabled()) SetText(_labelText, model->labelText);
  return true;
}

// The sign-in buttons have no model of their own, so one is built for each press with just an id
// and a type. The Google button, for example, reports id 0 with AuthGoogle.
void AuthPageView::Press(int id, ButtonType type) {
  if (!_onButtonPressed) return;
  ButtonModel button;
  button.id = id;
  button.type = type;
  _onButtonPressed(button);
}

void AuthPageView::OnGoogleAuthButton() { Press(0, ButtonType::AuthGoogle); }
void AuthPageView::OnEmailAuthButton() { Press(1, ButtonType::AuthEmailAndPhone); }
void AuthPageView::OnGuestAuthButton() { Press(2, ButtonType::AuthGuest); }

// ---- Info

void InfoPageView::BindParts(const engine::TemplateParts& parts) {
  _button = ButtonAt(parts, "_button");
}

bool InfoPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<InfoPageModel>(pageModel);
  if (!model) return false;
  SetText(_titleText, model->title);
  LoadBackground(model->bgUrl);
  if (_button) _button->Init(model->button, std::move(onButtonPressed));
  return true;
}

// ---- Matched players

void ProfileElementView::EnsureBound() {
  // As with the page buttons, binding once keeps a single click listener on the element, however
  // often Init gives it another profile.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) button->onClick.AddListener([this] { OnPressed(); });
}

void ProfileElementView::Init(const Network::MatchedProfileData& profile, OnProfilePressed onButtonPressed) {
  EnsureBound();
  _profileModel = profile;
  // The nested profile can be null. The avatar is then not loaded and the name is set to an empty
  // string, while the match text is still written, since the percentage sits on the outer record.
  if (_playerAvatar && profile.profile) _playerAvatar->LoadAvatar(profile.profile->photo, false);
  SetText(_playerName, profile.profile ? profile.profile->firstName : std::string());
  if (_text)
    _text->SetText(LocalizationData::instance().GetString(KEY_MATCHING, "matching") + " " + std::to_string(profile.matchPercent) + "%");
  _onButtonPressed = std::move(onButtonPressed);
}

void ProfileElementView::OnPressed() {
  if (_onButtonPressed && _profileModel) _onButtonPressed(*_profileModel);
}

void ProfilesPanel::EnsureBound() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _profilePrefab = parts.GetTemplate("_profilePrefab");
  BindDeclaredParts(parts);
}

void ProfilesPanel::OnCreated() {
  // The type is read once from the object's name, and the search is case-sensitive: "PanelGrid"
  // gives Grid, while "panel_grid" gives Default. Renaming the object in the template can
  // therefore change which panel a page shows.
  _panelTtype = sceneObject()->name().find("Grid") != std::string::npos ? ProfilesPanelType::Grid : ProfilesPanelType::Default;
}

void ProfilesPanel::SetProfiles(const std::vector<Network::MatchedProfileData>& profiles, OnProfilePressed onPressed) {
  EnsureBound();
  // The list is rebuilt from scratch on every call. The old elements are destroyed and their
  // pointers cleared before new copies are made, so elements() does not return destroyed views.
  for (auto* element : _elements) engine::SceneObject::Destroy(element->sceneObject());
  _elements.clear();
  for (const auto& profile : profiles) {
    engine::SceneObject* object = Copy(_profilePrefab, _profilesContainer);
    auto* element = object ? object->FindComponent<ProfileElementView>() : nullptr;
    if (!element) continue;
    element->Init(profile, onPressed);
    _elements.push_back(element);
  }
}

void ProfilesPageView::BindParts(const engine::TemplateParts& parts) {
  _button = ButtonAt(parts, "_button");
  _profilesPanels.clear();
  // Either panel may be missing from the template, or lack a ProfilesPanel component, and is then
  // left out of the list.
  for (const char* name : {"_profilesPanelList", "_profilesPanelGrid"})
    if (engine::SceneObject* o = parts.FindObject(name))
      if (auto* panel = o->FindComponent<ProfilesPanel>()) _profilesPanels.push_back(panel);
}

// Shows the panels of the requested type and hides the others. The one shown becomes
// _profilesPanel, the target of later SetProfiles calls.
void ProfilesPageView::InitProfilesPanel(ProfilesPanelType panelType) {
  for (ProfilesPanel* panel : _profilesPanels) {
    const bool shown = panel->GetType() == panelType;
    panel->sceneObject()->SetActive(shown);
    if (shown) _profilesPanel = panel;
  }
}

bool ProfilesPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<ProfilesPageModel>(pageModel);
  if (!model) return false;
  // The panel is chosen here, so the model has to be set before SetProfiles can show anything.
  InitProfilesPanel(model->profilesPanelType);
  LoadBackground(model->bgUrl);
  SetText(_titleText, model->title);
  SetText(_descriptionText, model->description);
  if (_button) _button->Init(model->button, std::move(onButtonPressed));
  return true;
}

// The profiles are kept for GetProfilesData even when no panel has been chosen yet; in that case
// they are stored but not displayed, and the press handler is not kept.
void ProfilesPageView::SetProfiles(const std::vector<Network::MatchedProfileData>& profiles, OnProfilePressed onProfileButtonPressed) {
  _matchedProfiles = profiles;
  if (_profilesPanel) _profilesPanel->SetProfiles(profiles, std::move(onProfileButtonPressed));
}

// ---- Review

void ReviewPageView::BindParts(const engine::TemplateParts& parts) {
  _button = ButtonAt(parts, "_button");
}

bool ReviewPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<ReviewPageModel>(pageModel);
  if (!model) return false;
  SetText(_commentText, model->comment);
  SetText(_authorText, model->author);
  SetText(_labelText, model->labelText);
  if (_button) _button->Init(model->button, std::move(onButtonPressed));
  LoadBackground(model->bgUrl);
  return true;
}

// ---- Simple info

void SimpleInfoPageView::BindParts(const engine::TemplateParts& parts) {
  _button = ButtonAt(parts, "_button");
}

bool SimpleInfoPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<SimpleInfoPageModel>(pageModel);
  if (!model) return false;
  SetText(_titleText, model->title);
  SetText(_descText, model->description);
  if (_button) _button->Init(model->button, std::move(onButtonPressed));
  LoadBackground(model->bgUrl);
  LoadPagePicture(_image, model->GetImgUrl());
  return true;
}

// ---- Universal

void UniversalPageContent::EnsureBound() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _buttonPrefab = parts.GetTemplate("_buttonPrefab");
}

void UniversalPageContent::Initialize(const UniversalPageModel& model, OnButtonPressed callback) {
  EnsureBound();
  LoadPagePicture(_bgImage, model.bgUrl);
  // Title and description get the same treatment: a label with text is shown and filled, one
  // without text has its whole object hidden. The strings are passed as pointers to avoid copying
  // them.
  for (auto [label, text] : {std::pair{_titleText.get(), &model.title}, std::pair{_descriptionText.get(), &model.description}}) {
    if (!label) continue;
    label->sceneObject()->SetActive(!text->empty());
    if (!text->empty()) label->SetText(*text);
  }
  // Buttons are added without removing earlier ones, so this is meant to run once per content
  // object. UniversalPageView keeps to that by creating new content for each model it shows.
  MakeButtons(_buttonPrefab, _containerTransform, model.buttons, callback);
  LoadPagePicture(_image, model.GetImgUrl());
}

void UniversalPageView::BindParts(const engine::TemplateParts& parts) {
  // The rows are copied from the settings at first binding, so later binds of the same page search
  // this copy and do not load the settings again.
  _universalPageInfos = Settings::DatingAppSettings::Load().universalPageInfos;
}

bool UniversalPageView::SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) {
  EnsureBound();
  auto model = As<UniversalPageModel>(pageModel);
  if (!model) return false;
  const Settings::UniversalPageInfo* info = nullptr;
  // The first row whose key equals the model's viewType wins, so a later row with the same key has
  // no effect.
  for (const auto& row : _universalPageInfos)
    if (row.key == model->viewType) {
      info = &row;
      break;
    }
  if (!info) {
    Logg::LogError("No page info found for key " + model->viewType);
    // True here means only that the model was of the right kind, not that content is on screen.
    // With no matching row the method leaves before the old content is removed.
    return true;
  }
  if (_pageContent) engine::SceneObject::Destroy(_pageContent->sceneObject());
  // Cleared before the new prefab is made, so that a failure below does not leave a pointer to the
  // destroyed content.
  _pageContent = nullptr;
  engine::SceneObject* content = nullptr;
  try {
    // Without a content container in the template, the page's own object serves as the parent.
    content = engine::Prefabs::Instantiate(info->contentPrefab, _contentTransform ? _contentTransform : sceneObject());
  } catch (const engine::PrefabError& error) {
    // The exception stops here and content stays null, so a prefab that cannot be made and one
    // that lacks the content component both end in the check below.
    Logg::LogError(error.what());
  }
  _pageContent = content ? content->FindComponent<UniversalPageContent>() : nullptr;
  if (!_pageContent) {
    Logg::LogError("Failed to instantiate page content for key " + model->viewType);
    // A prefab that was created but has no UniversalPageContent is removed again; otherwise it
    // would stay under the page with nothing pointing to it.
    if (content) engine::SceneObject::Destroy(content);
    return true;
  }
  _pageContent->Initialize(*model, std::move(onButtonPressed));
  return true;
}

// ---- Change-room menu panel

std::string MatchedPlayersPanel::TitleKey(const std::optional<Gender>& ownGender) {
  return ownGender && *ownGender != Gender::Male ? "ostrel_dropdown_menu_mans_title" : "ostrel_dropdown_menu_title";
}

void MatchedPlayersPanel::EnsureBound() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_refreshButton) _refreshButton->onClick.AddListener([this] { OnRefreshPressed(); });
}

void MatchedPlayersPanel::Init(const MatchedPlayersData& data, std::function<void()> onRefreshPressed) {
  EnsureBound();
  // An empty list hides the whole panel and returns before the handler, grid and title are
  // touched. A later call with players shows it again.
  sceneObject()->SetActive(!data.players.empty());
  if (data.players.empty()) return;
  _onRefreshPressed = std::move(onRefreshPressed);
  // The grid receives its press handler before UpdateData, at the end of this method, hands it the
  // items.
  if (_gridOsa) _gridOsa->Initialize(data.onProfilePressed);
  if (_titleText) {
    std::optional<Gender> gender;
    // A userId of 0 is taken as a profile that is not known yet, so gender stays empty and
    // TitleKey falls back to its default title.
    if (PlayerStats* stats = PlayerStats::Current(); stats && stats->profile().userId != 0) gender = stats->profile().gender;
    _titleText->SetText(LocalizationData::instance().GetString(TitleKey(gender), "Or meet one of these girls"));
  }
  UpdateData(data.players);
}

// Replaces the grid's items only. It does not change the panel's visibility, so a panel hidden by
// an empty Init stays hidden until Init is called with players.
void MatchedPlayersPanel::UpdateData(const std::vector<Network::MatchedProfileData>& profiles) {
  EnsureBound();
  if (_gridOsa) _gridOsa->SetItems(profiles);
}

void MatchedPlayersPanel::ClearData() {
  EnsureBound();
  if (_gridOsa) _gridOsa->ClearData();
}

void MatchedPlayersPanel::SetRefreshButtonActive(bool active) {
  EnsureBound();
  if (_refreshButton) _refreshButton->SetInteractable(active);
}

void MatchedPlayersPanel::OnRefreshPressed() {
  // Does nothing until Init has stored a handler, for instance when Init has only seen empty
  // lists.
  if (_onRefreshPressed) _onRefreshPressed();
}

}  // namespace Vorl::UI::DatingAppScreen
