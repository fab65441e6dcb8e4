#pragma once
// Dialogs of single features: the support form, a profile's photo gallery, the choice of a new
// photo's source, the preview of a reward and the debug tool that opens any dialog by name.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductType.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl {
class SupportService;
}

namespace Vorl::UI::Dialogs {

// ---- ContactSupportDialog

enum class ContactSupportReturnType { AuthScreen = 0, HardDialog = 1 };

// The way back: the sign-in screen of the record's start-up, or the dialog the form came from,
// which the opener gives (`returnToRestrictedLogin`, told the form's login and paying flag).
struct ContactSupportDialogParameters {
  std::string login;
  ContactSupportReturnType returnType = ContactSupportReturnType::AuthScreen;
  bool isPayingUser = false;
  std::function<void(const std::string& login, bool isPayingUser)> returnToRestrictedLogin;
};

class ContactSupportDialogView;
class ContactSupportDialog : public ADialogWith<ContactSupportDialogParameters, ContactSupportDialogView> {
 public:
  VORL_UI_MODEL(ContactSupportDialog)
  using ReturnType = ContactSupportReturnType;
  using ShowParameters = ContactSupportDialogParameters;
  bool canClose() const override { return false; }
  // Sends the message; `done` or `failed` runs once it has answered.
  void SendRequest(const std::string& email, const std::string& comment, std::function<void()> done,
                   std::function<void(const std::string&)> failed);
  void ReturnToInitialScreen();
  void OnRequestComplete();
};

class ContactSupportDialogView : public KeyboardMoveDialogView<ContactSupportDialog> {
 public:
  static constexpr const char* KEY_DEFAULT_TITLE = "ostrel_contact_support_dlg_title";
  static constexpr const char* KEY_MSG_SENT_TITLE = "ostrel_contact_support_dlg_sent_title";
  static constexpr const char* KEY_BTN_SEND = "send";
  static constexpr const char* KEY_BTN_OK = "ok";
  void Fill(const ContactSupportDialogParameters& parameters);
  void SetMessageSentState();
  void OnSendButton();

 private:
  VORL_PART(engine::InputField, _login);
  VORL_PART(engine::InputField, _comments);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _buttonText);
  VORL_BUTTON(_button, OnSendButton());
  VORL_PART(engine::SceneObject, _messageSentPanel);
  bool _isMessageSent = false;
};

// ---- PhotoGalleryDialog

struct PhotoGalleryDialogParameters {
  std::vector<UserPhoto> photos;
  std::string userId;
  int photoIndex = 0;
};

class PhotoGalleryDialogView;
class PhotoGalleryDialog : public ADialogWith<PhotoGalleryDialogParameters, PhotoGalleryDialogView> {
 public:
  VORL_UI_MODEL(PhotoGalleryDialog)
  using ShowParameters = PhotoGalleryDialogParameters;
  void OnPhotoChanged(int index);

 protected:
  void OnParameter(const ShowParameters& parameters) override;
};

class PhotoGalleryDialogView : public AnimatedAppearDialogView<PhotoGalleryDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const PhotoGalleryDialogParameters& parameters);
  void OnPageChanged(int index);
  void OnShow() override;
  void OnHide() override;
  // The page on display; -1 without pages.
  int currentPage() const { return _currentPage; }
  // Moves the pager by a page (its arrows and swipes).
  void ScrollBy(int pages);
  const std::vector<engine::SceneObject*>& photoComponents() const { return _photoComponents; }

 private:
  engine::Routine ScrollToPhotoRoutine(int index);
  void SetPage(int index);
  VORL_PART(engine::SceneObject, _content);
  VORL_PART(engine::SceneObject, _pager);
  VORL_BUTTON(_nextButton, ScrollBy(1));
  VORL_BUTTON(_previousButton, ScrollBy(-1));
  VORL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _photoPrefab = nullptr;
  std::vector<engine::SceneObject*> _photoComponents;
  int _currentPage = -1;
  int _pendingIndex = -1;
  bool _pageChangeSubscribed = false;
};

// ---- PhotoSelectDialog

struct PhotoSelectDialogParameters {
  std::function<void()> socialNetworkAction;
  std::function<void()> nativeGalleryAction;
};

class PhotoSelectDialogView;
class PhotoSelectDialog : public ADialogWith<PhotoSelectDialogParameters, PhotoSelectDialogView> {
 public:
  VORL_UI_MODEL(PhotoSelectDialog)
  using ShowParameters = PhotoSelectDialogParameters;
  void LoadFromSocialNetwork();
  void LoadFromNativeGallery();
};

class PhotoSelectDialogView : public AnimatedAppearDialogView<PhotoSelectDialog> {
 public:
  void Fill(const PhotoSelectDialogParameters&) {}
  void LoadFromSocialNetworkPressed();
  void LoadFromNativeGalleryPressed();

 private:
  VORL_BUTTON(_socialNetworkButton, LoadFromSocialNetworkPressed());
  VORL_BUTTON(_nativeGalleryButton, LoadFromNativeGalleryPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- RewardPreviewDialog

struct ProductImage {
  ProductType productType = ProductType::Unknown;
  std::string sprite;
};

struct RewardPreviewDialogParameters {
  ProductType productType = ProductType::Unknown;
  std::string title;
  std::string description;
  bool isShowHideButton = false;
  std::string customPlc;
};

class RewardPreviewDialogView;
class RewardPreviewDialog : public ADialogWith<RewardPreviewDialogParameters, RewardPreviewDialogView> {
 public:
  VORL_UI_MODEL(RewardPreviewDialog)
  using ShowParameters = RewardPreviewDialogParameters;

 protected:
  void OnParameter(const ShowParameters& parameters) override { _customStatPlc = parameters.customPlc; }
};

class RewardPreviewDialogView : public AnimatedAppearDialogView<RewardPreviewDialog> {
 public:
  void Fill(const RewardPreviewDialogParameters& parameters);
  // The picture of the first pair of that type; empty when none matches.
  const ProductImage* GetProductSprite(ProductType productType) const;
  // The pictures the template sets, by product type.
  std::vector<ProductImage> _productImages{{ProductType::PrivateMessagePhoto, "emoji:📷"},
                                           {ProductType::PersonalDialogBg, "emoji:🖼️"}};

 private:
  VORL_PART(engine::Image, _headerImage);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::SceneObject, _bottom);
  VORL_BUTTON(_button, Hide());
  VORL_BUTTON(_closeButton, HideClick());
};

// ---- DialogsSimpleShowerDialog

class DialogsSimpleShowerDialogView;
class DialogsSimpleShowerDialog : public ADialogWithStatistics<DialogsSimpleShowerDialogView> {
 public:
  VORL_UI_MODEL(DialogsSimpleShowerDialog)
  // False when the name names no dialog type.
  bool ShowDialog(const std::string& dialogClassName);
};

class DialogsSimpleShowerDialogView : public AnimatedAppearDialogView<DialogsSimpleShowerDialog> {
 public:
  // The list of dialog types is made again at every show.
  void OnShow() override;
  void Init();
  void OnShowButtonPressed();

 private:
  VORL_PART(engine::InputField, _dialogClassName);
  VORL_PART(engine::Dropdown, _dialogDropdown);
  VORL_BUTTON(_showButton, OnShowButtonPressed());
  VORL_BUTTON(_closeButton, HideClick());
  int _dropdownToken = 0;
};

}  // namespace Vorl::UI::Dialogs
