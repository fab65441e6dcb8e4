#pragma once
// The four built-in pages of the settings screen. A page edits the screen's record and, after
// each change, asks the screen to save it; actions beyond plain fields go through the screen's
// action table. A page sets each control from the record before it listens to the control, and
// listens once per page object, so setting it up again after a failed save runs no handler.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Vorl {

namespace UI {
enum class SettingsErrorType : int32_t;
}
namespace Widgets {
class RadioButtonBlockable;
}
struct ProfileSettingsData;
struct ProfileSettingsButtonEvents;
enum class SettingsPageType;
enum class SocnetType;
enum class Gender;

// The gender choice: a radio group of two toggles, Female 0 and Male 1 by index. Locked, only the
// current gender shows, without the separator.
class GenderSelectPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  Vorl::Utils::Event<Gender> onGenderChanged;
  void Initialize(Gender gender, bool isLocked);
  void Clear();

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void Bind();
  Widgets::RadioButtonBlockable* _radio = nullptr;
  engine::ToggleGroup* _group = nullptr;
  VORL_OPTIONAL_PART(engine::Toggle, _femaleToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _maleToggle);
  VORL_OPTIONAL_PART(engine::SceneObject, _femaleContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _maleContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _genderSeparator);
  uint64_t _token = 0;
};

// The couple's entry of the profile page: its title and the divorce button.
class RelationshipSettingsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool active);
  void Initialize(std::function<void()> onDivorcePressed);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _relationshipTitle);
  VORL_OPTIONAL_PART(engine::Button, _divorceButton);
};

// The picture and colour of one login provider's account row.
struct SocialIdIconsData {
  SocnetType socnetType;
  std::string icon;
  engine::Color backgroundColor;
};

// The row of the social account the player signed in with.
class SettingsSocialIdWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::vector<SocialIdIconsData> icons;
  SettingsSocialIdWidget();
  // Hidden for a platform that is no social network.
  void Initialize(const std::string& platform);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _background);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _socialIdTitle);
};

class SettingsPageBase : public engine::Component {
 public:
  virtual void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
                    std::function<void()> trySave, bool isTutorial);
  virtual void CheckErrorIcons(UI::SettingsErrorType errorType) { (void)errorType; }

 protected:
  void OnCreated() override;
  // Finds the page's parts and listens to its controls; runs once.
  virtual void BindControls(engine::SceneObject* root) { (void)root; }
  std::shared_ptr<ProfileSettingsData> settings;
  ProfileSettingsButtonEvents* buttonEvents = nullptr;
  std::function<void()> trySave;
  bool isTutorial = false;
  void Save() const {
    if (trySave) trySave();
  }
};

// Gender: Female 0, Male 1, the toggles' indexes. Locked, only the current one is shown.
class SettingsPageProfile : public SettingsPageBase, public virtual UI::DeclaredParts {
 public:
  void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
            std::function<void()> trySave, bool isTutorial) override;
  void CheckErrorIcons(UI::SettingsErrorType errorType) override;

  void OnNameInputEndEditing(const std::string& text);
  void OnGenderValueChanged(int gender);
  void ChangeSex(int gender);
  void SaveGender(int gender);
  void OnAgeButtonPressed();
  void OnDatePicked(int64_t birthday);
  void OnDeleteAccountPressed();
  void OnPickerCancelled() {}
  // Applies one of four fixed birth dates, drawn at random, as if picked.
  void TryChangeAge();
  // Whole calendar years from a birth date (Unix seconds) to now.
  static int32_t AgeOf(int64_t birthday);

 protected:
  void BindControls(engine::SceneObject* root) override;
  void OnDestroying() override;

 private:
  void InitializeGenderPanel();
  void FindPanels();
  bool isGenderLocked() const;
  VORL_OPTIONAL_PART(engine::InputField, _nameField);
  VORL_OPTIONAL_PART(engine::SceneObject, _nameWarning);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _ageText);
  VORL_OPTIONAL_PART(engine::SceneObject, _ageWarning);
  VORL_OPTIONAL_PART(engine::Button, _ageButton);
  VORL_OPTIONAL_PART(engine::Button, _deleteAccountButton);
  GenderSelectPanel* _genderPanel = nullptr;
  RelationshipSettingsPanel* _relationshipPanel = nullptr;
  uint64_t _genderToken = 0;
};

class SettingsPagePrivacy : public SettingsPageBase, public virtual UI::DeclaredParts {
 public:
  static constexpr int DEFAULT_VIP_LEVEL = 9;
  void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
            std::function<void()> trySave, bool isTutorial) override;
  int vipLevel = DEFAULT_VIP_LEVEL;
  // The VIP level the text names ("VIP" and digits; 9 without one) and the text with every such
  // mention made a link.
  static std::pair<int, std::string> SetupVipLinkText(const std::string& localised);

 protected:
  void BindControls(engine::SceneObject* root) override;

 private:
  void CheckPrivacyReceiveMessagesAvailable();
  void CheckFollowersOptionsTexts();
  void SetupAnonymousPanel();
  VORL_OPTIONAL_PART(engine::Toggle, _ageToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _cityToggle);
  std::vector<engine::Toggle*> _receiveToggles;
  std::vector<engine::SceneObject*> _receiveLocks;
  std::vector<engine::Text*> _receiveTexts;
  VORL_OPTIONAL_PART(engine::SceneObject, _anonymousPanel);
  std::vector<engine::Toggle*> _anonymousToggles;
  std::vector<engine::Text*> _anonymousTexts;
  std::vector<engine::SceneObject*> _anonymousLocks;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _vipLinkText);
  int32_t _anonymousChoice = 0;
  bool _silent = false;
};

class SettingsPageNotifications : public SettingsPageBase, public virtual UI::DeclaredParts {
 public:
  void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
            std::function<void()> trySave, bool isTutorial) override;

 protected:
  void BindControls(engine::SceneObject* root) override;

 private:
  // The guest-visit and league switches from the first two push entries.
  void SetupPushSettings();
  VORL_OPTIONAL_PART(engine::Toggle, _soundToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _guestsPushToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _leaguesPushToggle);
  VORL_OPTIONAL_PART(engine::SceneObject, _guestsPushContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _leaguesPushContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _fruitRouletteContainer);
  VORL_OPTIONAL_PART(engine::Toggle, _fruitRouletteToggle);
  bool _silent = false;
};

// A phone or e-mail binding: its value, whether it is confirmed, and the buttons to bind, send a
// code again or change it.
class SettingsBindUserDataWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  struct Record {
    std::string value;
    bool isConfirmed = false;
  };
  void Initialize(std::optional<Record> record, std::function<void()> onEmptyPressed, std::function<void()> onPressed,
                  std::function<void()> onChangePressed, uint64_t confirmationReward);
  void OnBindPressed();
  void OnChangePressed();
  std::string valuePrefix;
  std::string buttonLocaleKey = "settings_bind_phone";
  std::string changeButtonLocaleKey = "settings_change_phone";
  std::string placeholderLocaleKey = "settings_phone_not_specified";
  std::string buttonDefault = "Bind phone";
  std::string changeButtonDefault = "Change phone";
  std::string placeholderDefault = "Number not specified";

 protected:
  void OnCreated() override;

 private:
  std::function<void()> _onPressed, _onEmptyPressed, _onChangePressed;
  bool _hasValue = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
  VORL_OPTIONAL_PART(engine::SceneObject, _warningMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _confirmedMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _descriptionText);
  VORL_OPTIONAL_PART(engine::Button, _bindButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bindButtonText);
  VORL_OPTIONAL_PART(engine::Button, _changeButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _changeButtonText);
};

class SettingsPageAccounts : public SettingsPageBase, public virtual UI::DeclaredParts {
 public:
  void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
            std::function<void()> trySave, bool isTutorial) override;
  void OnUpdateAccountData();
  void OnLogoutPressed();
  void OnChangePasswordPressed();

 protected:
  void BindControls(engine::SceneObject* root) override;
  void OnDestroying() override;

 private:
  void FindBindWidgets();
  SettingsSocialIdWidget* _socialIdWidget = nullptr;
  SettingsBindUserDataWidget* _phoneWidget = nullptr;
  SettingsBindUserDataWidget* _emailWidget = nullptr;
  VORL_OPTIONAL_PART(engine::Button, _changePasswordButton);
  VORL_OPTIONAL_PART(engine::Button, _logoutButton);
};

// Login-provider types by the profile's platform text; anything unknown reads as Facebook.
struct PlatformToSocialMap {
  static SocnetType PlatformToSocnetType(const std::string& platform);
  static bool IsSocialNetwork(const std::string& platform);
  // "ostrel_social_id_name_" and the type's name in lower case, the type's name by default.
  static std::string GetTextBySocnetType(SocnetType type);
};

struct SettingsPageInstance {
  engine::SceneObject* instance = nullptr;
  std::string titleText;
  void Clear();
};

// The page templates by type, each a prefab with its title.
class SettingsPageFactory {
 public:
  struct SettingsPageData {
    SettingsPageType type;
    std::string prefab;
    std::string titleLocKey;
    std::string titleLocDef;
  };
  SettingsPageFactory();
  // None for a type without a template.
  std::optional<SettingsPageInstance> CreatePage(SettingsPageType type, engine::SceneObject* pageContainer) const;
  std::vector<SettingsPageData> pagesData;
};

}  // namespace Vorl
