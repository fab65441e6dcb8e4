#pragma once
// The way to a new profile photo: a picture from the device gallery uploaded at once, the
// server's standard picture, or (where configured) a generated avatar. One content a kind of app,
// as the name and age dialogs have.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/FileVorl.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "dialogs/social/PhotoChoiceContent.h"

namespace Vorl::FeatureDialogs {

struct ChangePhotoDialogParameters {
  bool isShowLinkSocNet = false;
  bool isShowClose = false;
  bool isFromTutorial = false;
  // Replaces the dialog's own photo pick when set: every pick button runs it and closes.
  std::function<void()> getPhotoOverride;
  // False after the player saved an own photo, true after the standard picture was taken.
  std::function<void(bool isDefault)> onDone;
  // Called when the player closes the dialog without a photo.
  std::function<void()> onClosed;
};

// What the content shows, from the opening record and the configuration.
class ChangePhotoDialogContentParams : public UI::ADialogContentParams {
 public:
  bool isShowLinkSocNet = false;
  bool isShowOk = true;
  bool isShowClose = false;
  bool isGeneratedAvatarsEnabled = false;
  bool isHideSkipAfterPhotoSelected = false;
  bool canSkipUploadPhoto = true;
};

class ChangePhotoDialogView;
class ChangePhotoDialog : public UI::ADialogWith<ChangePhotoDialogParameters, ChangePhotoDialogView, UI::AMultiDialogWithStatistics<ChangePhotoDialogView>> {
 public:
  VORL_UI_MODEL(ChangePhotoDialog)
  using ShowParameters = ChangePhotoDialogParameters;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ChangePhotoDialogParameters* given) override;
  void OnHideClick() override;
  // The voice game's edition keeps the dialog until a photo or an avatar is chosen.
  bool canClose() const override;
  std::string GetContentKey() const;
  std::shared_ptr<ChangePhotoDialogContentParams> GetContentParams() const;
  static bool isGenAvatarsEnabled();
  // The device account in a Russian-speaking locale of an edition that links the Russian networks.
  static bool OffersSocialLinks();

  // A pick from the device gallery (`plc` names the button); the picked file uploads at once.
  void GetPhoto(const std::string& plc);
  // Uploads the photo. It runs on when the dialog closes and reaches the dialog only while it
  // is still there; the new record is loaded either way.
  static engine::Routine SendPhoto(std::weak_ptr<UI::IDialogViewModel> dialog, Network::FileVorl photo, bool isGif);
  // The upload itself, shared with the story's photo dialog: `outcome` becomes photoSuccess when
  // the server took the photo, else the message to show (photoReject, photoLimit or other).
  static engine::Routine UploadPhoto(Network::FileVorl photo, bool isGif, std::shared_ptr<UI::SettingsErrorType> outcome);
  // The account link as the photo dialogs run it: `onLinkFailed` shows the error on the dialog,
  // `hideDialog` closes it once the link ended it.
  static void StartSocialLink(SocnetType type, int32_t retryCount, std::vector<int32_t> retryDelay,
                              std::function<void()> onLinkFailed, std::function<void()> hideDialog);
  // Takes the server's standard picture; a refusal stays with the error.
  engine::Routine SetDefaultPhoto(UI::ProgressStatePtr state);
  // Ends with onDone(isDefault) and hides.
  void Save(bool isDefault);
  // Hides; the opener hears that no photo came.
  void Close();
  // A picked file that cannot be sent.
  void ShowRefusedPhoto();
  // Hands over to the generated avatars and hides; their save ends the opener's wait.
  void SelectGenAvatar();
  // The avatars left without a save: back here, or (from a tutorial) on with the standard picture.
  static void OnCancelAction(const ChangePhotoDialogParameters& record);
  // Links the network to the device account: signs in with it and asks the server to merge. A
  // merge or a switch signs the app in again with the network; any other ending signs back in
  // with the device account (a cancel or a failed sign-in, or a conflict, then closes; a failed
  // or refused link stays with the error).
  void LinkSocialNetwork(SocnetType type);
  void LinkSocNet(SocnetType type) { LinkSocialNetwork(type); }

  const ChangePhotoDialogParameters& parameters() const { return _dialogParameters; }

 private:
  ChangePhotoDialogParameters _dialogParameters;
  bool _ended = false;
};

class ChangePhotoDialogContent;
class ChangePhotoDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<ChangePhotoDialog, ChangePhotoDialogContent> {
 public:
  int32_t connectRetryCount = 5;
  std::vector<int32_t> connectRetryDelay{1, 2, 5, 10, 15, 20};

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;
  void ShowLoader(bool show);
  void ShowErrors(UI::SettingsErrorType type);
  void HideErrors();
  void ShowPhoto();
};

class ChangePhotoDialogContent : public PhotoChoiceContent {
 public:
  static constexpr const char* SAVE_PHOTO_KEY = "save";
  static constexpr const char* DEFAULT_SAVE_TEXT = "Save";
  static constexpr const char* CHANGE_PHOTO_KEY = "ostrel_change_photo_select_photo";
  static constexpr const char* DEFAULT_CHANGE_PHOTO_TEXT = "Change photo";
  static constexpr const char* CREATE_AVATAR_KEY = "ostrel_gen_avatar_create_avatar";
  static constexpr const char* BUTTON_SKIP_KEY = "ostrel_change_photo_skip_btn";

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void ShowPhoto();

  void SelectStandardAvatarPressed();
  void OnSavePressed();
  void OnClosePressed();

  engine::Button* saveButton() const { return _saveButton; }
  engine::Button* selectAvatarButton() const { return _selectAvatarButton; }

 protected:
  void PickPhoto(const char* place) override;
  void LinkAccount(SocnetType type) override;

 private:
  ChangePhotoDialog* dialog() const { return dynamic_cast<ChangePhotoDialog*>(_model()); }
  ChangePhotoDialogContentParams _params;
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_OPTIONAL_PART(engine::Text, _saveButtonText);
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  VORL_PART(engine::SceneObject, _addPhotoIcon);
  VORL_BUTTON(_selectAvatarButton, SelectStandardAvatarPressed());
  VORL_OPTIONAL_PART(engine::Text, _selectAvatarButtonText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _sngButtons);
};

}  // namespace Vorl::FeatureDialogs
