#pragma once
// The page views of the first-run flow, one kind per page type, each made from the template the
// settings name for its type and bound to its page model and to the screen's button handler;
// with the parts they are built of (buttons, two-button halves, profile lists, universal content)
// and the fading every page shows and hides with.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppSettings.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "net/records/ClansContactsRecords.h"
#include "ui/widgets/lists/DatingAppUsersOsaGridAdapter.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class SceneObject;
class Image;
class TemplateParts;
class Text;
}  // namespace engine
class RemoteRawImage;
namespace Vorl::Widgets {
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::UI::DatingAppScreen {

using DatingApp::ButtonModel;
using DatingApp::PageModelPtr;
using DatingApp::PageType;
using OnButtonPressed = std::function<void(const ButtonModel&)>;
using OnProfilePressed = std::function<void(const Network::MatchedProfileData&)>;

// Registers the first-run components by name for the prefabs (once; safe to call again).
void RegisterDatingAppComponents();

class IAnimatingComponent {
 public:
  virtual ~IAnimatingComponent() = default;
  virtual void AnimateShow() = 0;
  virtual void AnimateHide() = 0;
};

// Fades its object's canvas group in (activating the object first) and out (deactivating it
// after); each call replaces a fade still running, so a quick show after a hide never ends hidden.
class FadingPageComponent : public engine::Component, public IAnimatingComponent {
 public:
  float _showDuration = 0.35f;
  float _hideDuration = 0.25f;
  void AnimateShow() override;
  void AnimateHide() override;
  engine::OpacityGroup* canvasGroup() const { return _canvasGroup; }

 protected:
  void OnCreated() override;

 private:
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::Tween _fade;
};

class IDatingPage {
 public:
  virtual ~IDatingPage() = default;
  virtual void Init(PageModelPtr pageModel, OnButtonPressed onButtonPressed) = 0;
  virtual void SetActive(bool isActive) = 0;
};

// A page that only fades when shown or hidden; the page kinds below fade through their own
// animating component instead.
class FadingPage : public engine::Component {
 public:
  virtual void SetActive(bool isActive);

 protected:
  FadingPageComponent* _fadeComponent = nullptr;
};

// A button with a caption, an optional remote icon and a background that a model may clear.
class ButtonWithIconAndText : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(const ButtonModel& buttonModel, OnButtonPressed onButtonPressed);
  void OnButtonPressed();
  const std::optional<ButtonModel>& buttonModel() const { return _buttonModel; }
  engine::Text* text() {
    EnsureBound();
    return _text;
  }
  engine::Image* background() {
    EnsureBound();
    return _background;
  }
  ::RemoteRawImage* icon() {
    EnsureBound();
    return _icon;
  }

 private:
  // Parts are taken at first use: feature components of child parts are added after this one.
  void EnsureBound();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::Image, _background);
  std::optional<ButtonModel> _buttonModel;
  ::Vorl::UI::DatingAppScreen::OnButtonPressed _onButtonPressed;
};

class ADatingAppPage : public engine::Component, public IDatingPage, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  // Showing fades in and then runs OnPostShowing; hiding fades out.
  void SetActive(bool isActive) override;
  virtual void OnPostShowing() {}
  // False when the model is of another kind (the view stays unbound).
  virtual bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) = 0;
  virtual IAnimatingComponent* GetAnimatingComponent() { return _animatingComponent; }
  const PageModelPtr& GetPageModel() const { return _pageModel; }
  void KeepModel(PageModelPtr pageModel) { _pageModel = std::move(pageModel); }
  ::RemoteRawImage* bgImage() const { return _bgImage; }

 protected:
  // Parts are taken at first use, once the whole template (with its child components) exists.
  void EnsureBound();
  virtual void BindParts(const engine::TemplateParts& parts) { (void)parts; }
  bool _bound = false;
  void LoadBackground(const std::string& url);

  PageModelPtr _pageModel;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _bgImage);
  FadingPageComponent* _animatingComponent = nullptr;
};

// Loads a remote picture into the image the way every first-run page does (0.3 s to full).
void LoadPagePicture(::RemoteRawImage* image, const std::string& url);

class SingleButtonPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  ButtonWithIconAndText* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class TwoButtonsView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(const DatingApp::TwoButtonsPageModel& model, OnButtonPressed onButtonPressed);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  ButtonWithIconAndText* _firstButton = nullptr;
  ButtonWithIconAndText* _secondButton = nullptr;

 private:
  void EnsureBound();
  bool _bound = false;
};

class TwoButtonsPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  TwoButtonsView* GetViewByPageModel(const DatingApp::TwoButtonsPageModel& model) const;
  TwoButtonsView* standardView = nullptr;
  TwoButtonsView* alternativeView = nullptr;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class MultiButtonsPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  engine::SceneObject* _buttonPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _containerTransform);
  const std::vector<ButtonWithIconAndText*>& createdButtons() const { return _created; }

 protected:
  void BindParts(const engine::TemplateParts& parts) override;

 private:
  std::vector<ButtonWithIconAndText*> _created;
};

class CustomButtonsPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _title);
  std::vector<ButtonWithIconAndText*> _buttons;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class PopupPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  void OnPostShowing() override { ShowPopup(); }
  // Opens the profile dialog of the page's popup type at once.
  void ShowPopup();
  static ButtonModel GetStubButtonModel(const std::string& name);

  bool isDefault() const { return _isDefault; }
  int successfulVerifications() const { return _successfulVerifications; }
  int unsuccessfulVerifications() const { return _unsuccessfulVerifications; }
  const std::string& actionResult() const { return _actionResult; }

 private:
  ::Vorl::UI::DatingAppScreen::OnButtonPressed _onButtonPressed;
  bool _isDefault = false;
  int _successfulVerifications = 0;
  int _unsuccessfulVerifications = 0;
  std::string _actionResult;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class AuthPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  void OnGoogleAuthButton();
  void OnEmailAuthButton();
  void OnGuestAuthButton();
  VORL_OPTIONAL_PART(engine::SceneObject, _labelObject);
  VORL_OPTIONAL_PART(engine::Text, _labelText);

 protected:
  void BindParts(const engine::TemplateParts& parts) override;

 private:
  void Press(int id, DatingApp::ButtonType type);
  ::Vorl::UI::DatingAppScreen::OnButtonPressed _onButtonPressed;
};

class InfoPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  ButtonWithIconAndText* _button = nullptr;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class ProfileElementView : public engine::Component, public Widgets::IMatchedProfileCell, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* KEY_MATCHING = "ostrel_match";
  void Init(const Network::MatchedProfileData& profile, OnProfilePressed onButtonPressed) override;
  void OnPressed();
  VORL_OPTIONAL_PART(engine::Text, _playerName);
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);

 private:
  void EnsureBound();
  bool _bound = false;
  OnProfilePressed _onButtonPressed;
  std::optional<Network::MatchedProfileData> _profileModel;
};

class ProfilesPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  DatingApp::ProfilesPanelType GetType() const { return _panelTtype; }
  void SetProfiles(const std::vector<Network::MatchedProfileData>& profiles, OnProfilePressed onPressed);
  const std::vector<ProfileElementView*>& elements() const { return _elements; }
  engine::SceneObject* _profilePrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _profilesContainer);
  DatingApp::ProfilesPanelType _panelTtype = DatingApp::ProfilesPanelType::Default;

 protected:
  // The template names the panel: an object name with "Grid" is the grid.
  void OnCreated() override;

 private:
  void EnsureBound();
  bool _bound = false;
  std::vector<ProfileElementView*> _elements;
};

class ProfilesPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  void InitProfilesPanel(DatingApp::ProfilesPanelType panelType);
  void SetProfiles(const std::vector<Network::MatchedProfileData>& profiles, OnProfilePressed onProfileButtonPressed);
  const std::vector<Network::MatchedProfileData>& GetProfilesData() const { return _matchedProfiles; }
  ProfilesPanel* profilesPanel() const { return _profilesPanel; }
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  ButtonWithIconAndText* _button = nullptr;
  std::vector<ProfilesPanel*> _profilesPanels;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;

 private:
  std::vector<Network::MatchedProfileData> _matchedProfiles;
  ProfilesPanel* _profilesPanel = nullptr;
};

class ReviewPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _commentText);
  VORL_OPTIONAL_PART(engine::Text, _authorText);
  VORL_OPTIONAL_PART(engine::Text, _labelText);
  ButtonWithIconAndText* _button = nullptr;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class SimpleInfoPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descText);
  ButtonWithIconAndText* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

class AUniversalPageContent : public engine::Component {
 public:
  virtual void Initialize(const DatingApp::UniversalPageModel& model, OnButtonPressed callback) = 0;
};

class UniversalPageContent : public AUniversalPageContent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const DatingApp::UniversalPageModel& model, OnButtonPressed callback) override;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _bgImage);
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  engine::SceneObject* _buttonPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _containerTransform);

 private:
  void EnsureBound();
  bool _bound = false;
};

class UniversalPageView : public ADatingAppPage {
 public:
  bool SetModelData(PageModelPtr pageModel, OnButtonPressed onButtonPressed) override;
  VORL_OPTIONAL_PART(engine::SceneObject, _contentTransform);
  std::vector<Settings::UniversalPageInfo> _universalPageInfos;
  AUniversalPageContent* _pageContent = nullptr;

 protected:
  void BindParts(const engine::TemplateParts& parts) override;
};

// The grid of matched players in the room's change-room menu.
struct MatchedPlayersData {
  std::vector<Network::MatchedProfileData> players;
  OnProfilePressed onProfilePressed;
};

class MatchedPlayersPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(const MatchedPlayersData& data, std::function<void()> onRefreshPressed);
  void UpdateData(const std::vector<Network::MatchedProfileData>& profiles);
  void ClearData();
  void SetRefreshButtonActive(bool active);
  void OnRefreshPressed();
  // The own profile's gender picks the title; none (not known yet) counts as male.
  static std::string TitleKey(const std::optional<Gender>& ownGender);
  VORL_OPTIONAL_PART(engine::Button, _refreshButton);
  VORL_OPTIONAL_PART(Widgets::DatingAppUsersOsaGridAdapter, _gridOsa);
  VORL_OPTIONAL_PART(engine::Text, _titleText);

 private:
  void EnsureBound();
  bool _bound = false;
  std::function<void()> _onRefreshPressed;
};

}  // namespace Vorl::UI::DatingAppScreen
