#pragma once
// The parts and presses the photo-choosing dialog contents share.

#include <string>

#include "net/records/AccountsRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"

namespace Vorl::FeatureDialogs {

// What the photo-choosing contents (the profile's and the story's) share: the photo panel with its
// loader, the error line, the three ways to pick a photo and the two account links, each press
// acting once. The dialog behind the content picks the photo and links the account.
class PhotoChoiceContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  void ShowLoader(bool show);
  void ShowErrors(UI::SettingsErrorType type);
  void HideErrors();
  bool isLoaderShown() const;
  // The error line's text while it shows one; empty otherwise.
  std::string errorText() const;

  void OnUpdatePhotoButtonPressed() { PickPhoto("text_button"); }
  void OnUpdatePhotoPlusButtonPressed() { PickPhoto("plus_button"); }
  void OnUpdatePhotoOtherButtonPressed() { PickPhoto("other_button"); }
  void VkLinkClick() { LinkOnce(_vkButton, SocnetType::VKontakte); }
  void OkLinkClick() { LinkOnce(_okButton, SocnetType::Odnoklassninki); }

  engine::Button* selectPhotoButton() const { return _selectPhotoButton; }
  engine::Button* selectOtherPhotoButton() const { return _selectOtherPhotoButton; }

 protected:
  // The dialog's photo pick, with the place of the press for its statistics.
  virtual void PickPhoto(const char* place) = 0;
  // The dialog's account link.
  virtual void LinkAccount(SocnetType type) = 0;

  VORL_BUTTON(_selectPhotoButton, OnUpdatePhotoButtonPressed());
  VORL_OPTIONAL_BUTTON(_plusButton, OnUpdatePhotoPlusButtonPressed());
  VORL_BUTTON(_selectOtherPhotoButton, OnUpdatePhotoOtherButtonPressed());
  VORL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingSpinner);
  VORL_PART(engine::SceneObject, _photoPanel);
  VORL_OPTIONAL_BUTTON(_vkButton, VkLinkClick());
  VORL_OPTIONAL_BUTTON(_okButton, OkLinkClick());

 private:
  void LinkOnce(engine::UiControl* button, SocnetType type);
};

}  // namespace Vorl::FeatureDialogs
