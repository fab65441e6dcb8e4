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
class GenderSelectPanel : public engine::Component {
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
  engine::Toggle* _femaleToggle = nullptr;
  engine::Toggle* _maleToggle = nullptr;
  engine::SceneObject* _femaleContainer = nullptr;
  engine::SceneObject* _maleContainer = nullptr;
  engine::SceneObject* _genderSeparator = nullptr;
  uint64_t _token = 0;
};

// The couple's entry of the profile page: its title and the divorce button.
class RelationshipSettingsPanel : public engine::Component {
 public:
  void SetActive(bool active);
  void Initialize(std::function<void()> onDivorcePressed);

 protected:
  void OnCreated() override;

 private:
  engine::SceneObject* _relationshipTitle = nullptr;
  engine::Button* _divorceButton = nullptr;
};

// The picture and colour of one login provider's account row.
struct SocialIdIconsData {
  SocnetType socnetType;
  std::string icon;
  engine::Color backgroundColor;
};

// The row of the social account the player signed in with.
class SettingsSocialIdWidget : public engine::Component {
 public:
  std::vector<SocialIdIconsData> icons;
  SettingsSocialIdWidget();
  // Hidden for a platform that is no social network.
  void Initialize(const std::string& platform);

 protected:
  void OnCreated() override;

 private:
  engine::Graphic* _background = nullptr;
  engine::Image* _icon = nullptr;
  engine::Text* _socialIdTitle = nullptr;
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
class SettingsPageProfile : public SettingsPageBase {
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
  engine::InputField* _nameField = nullptr;
  engine::SceneObject* _nameWarning = nullptr;
  engine::Text* _ageText = nullptr;
  engine::SceneObject* _ageWarning = nullptr;
  engine::Button* _ageButton = nullptr;
  engine::Button* _deleteAccountButton = nullptr;
  GenderSelectPanel* _genderPanel = nullptr;
  RelationshipSettingsPanel* _relationshipPanel = nullptr;
  uint64_t _genderToken = 0;
};

class SettingsPagePrivacy : public SettingsPageBase {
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
  engine::Toggle* _ageToggle = nullptr;
  engine::Toggle* _cityToggle = nullptr;
  std::vector<engine::Toggle*> _receiveToggles;
  std::vector<engine::SceneObject*> _receiveLocks;
  std::vector<engine::Text*> _receiveTexts;
  engine::SceneObject* _anonymousPanel = nullptr;
  std::vector<engine::Toggle*> _anonymousToggles;
  std::vector<engine::Text*> _anonymousTexts;
  std::vector<engine::SceneObject*> _anonymousLocks;
  engine::Text* _vipLinkText = nullptr;
  int32_t _anonymousChoice = 0;
  bool _silent = false;
};

class SettingsPageNotifications : public SettingsPageBase {
 public:
  void Init(std::shared_ptr<ProfileSettingsData> settings, ProfileSettingsButtonEvents* buttonEvents,
            std::function<void()> trySave, bool isTutorial) override;

 protected:
  void BindControls(engine::SceneObject* root) override;

 private:
  // The guest-visit and league switches from the first two push entries.
  void SetupPushSettings();
  engine::Toggle* _soundToggle = nullptr;
  engine::Toggle* _guestsPushToggle = nullptr;
  engine::Toggle* _leaguesPushToggle = nullptr;
  engine::SceneObject* _guestsPushContainer = nullptr;
  engine::SceneObject* _leaguesPushContainer = nullptr;
  engine::SceneObject* _fruitRouletteContainer = nullptr;
  engine::Toggle* _fruitRouletteToggle = nullptr;
  bool _silent = false;
};

// A phone or e-mail binding: its value, whether it is confirmed, and the buttons to bind, send a
// code again or change it.
class SettingsBindUserDataWidget : public engine::Component {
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
  engine::Text* _valueText = nullptr;
  engine::SceneObject* _warningMark = nullptr;
  engine::SceneObject* _confirmedMark = nullptr;
  engine::SceneObject* _descriptionText = nullptr;
  engine::Button* _bindButton = nullptr;
  engine::Text* _bindButtonText = nullptr;
  engine::Button* _changeButton = nullptr;
  engine::Text* _changeButtonText = nullptr;
};

class SettingsPageAccounts : public SettingsPageBase {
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
  engine::Button* _changePasswordButton = nullptr;
  engine::Button* _logoutButton = nullptr;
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
