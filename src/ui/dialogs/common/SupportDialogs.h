#pragma once
// Dialogs of single features: the support form, a profile's photo gallery, the choice of a new
// photo's source, the preview of a reward and the debug tool that opens any dialog by name.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ProductType.h"
#include "data/player/ProfileSubRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Framework.h"

namespace Vorl {
class SupportService;
}

namespace Vorl::UI::Dialogs {

// What these dialogs ask of the account flow and the shell, set by whoever owns them.
struct SupportLinks {
  // The support service of the Game record; without one the form makes its own on the backend.
  static inline SupportService* supportService = nullptr;
  // Opens the restricted-login dialog again (the account dialogs install it).
  static inline std::function<void(const std::string& login, bool isPayingUser)> reopenRestrictedLogin;
  // UIManager.ShowScreenAsync<AuthorizationScreen>: the sign-in screen, inside the caller's task.
  static inline TaskRoutine showAuthorizationScreen;
  static void ResetForTests();
};

// ---- ContactSupportDialog

class ContactSupportDialogView;
class ContactSupportDialog : public ADialogWithStatistics<ContactSupportDialogView> {
 public:
  VORL_UI_MODEL(ContactSupportDialog)
  enum class ReturnType { AuthScreen = 0, HardDialog = 1 };
  struct ShowParameters {
    std::string login;
    ReturnType returnType = ReturnType::AuthScreen;
    bool isPayingUser = false;
  };
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  // Sends the message; `done` or `failed` runs once it has answered.
  void SendRequest(const std::string& email, const std::string& comment, std::function<void()> done,
                   std::function<void(const std::string&)> failed);
  void ReturnToInitialScreen();
  void OnRequestComplete();

 private:
  ShowParameters _showParameters;
};

class ContactSupportDialogView : public KeyboardMoveDialogView<ContactSupportDialog> {
 public:
  static constexpr const char* KEY_DEFAULT_TITLE = "ostrel_contact_support_dlg_title";
  static constexpr const char* KEY_MSG_SENT_TITLE = "ostrel_contact_support_dlg_sent_title";
  static constexpr const char* KEY_BTN_SEND = "send";
  static constexpr const char* KEY_BTN_OK = "ok";
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::string& login);
  void SetMessageSentState();
  void OnSendButton();

 private:
  engine::InputField* _login = nullptr;
  engine::InputField* _comments = nullptr;
  engine::Text* _title = nullptr;
  engine::Text* _buttonText = nullptr;
  engine::Button* _button = nullptr;
  engine::SceneObject* _messageSentPanel = nullptr;
  bool _isMessageSent = false;
};

// ---- PhotoGalleryDialog

class PhotoGalleryDialogView;
class PhotoGalleryDialog : public ADialogWithStatistics<PhotoGalleryDialogView> {
 public:
  VORL_UI_MODEL(PhotoGalleryDialog)
  struct ShowParameters {
    std::vector<UserPhoto> photos;
    std::string userId;
    int photoIndex = 0;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void OnPhotoChanged(int index);
};

class PhotoGalleryDialogView : public AnimatedAppearDialogView<PhotoGalleryDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::vector<UserPhoto>& photos, int index);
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
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _photoPrefab = nullptr;
  engine::SceneObject* _pager = nullptr;
  std::vector<engine::SceneObject*> _photoComponents;
  int _currentPage = -1;
  int _pendingIndex = -1;
  bool _pageChangeSubscribed = false;
};

// ---- PhotoSelectDialog

class PhotoSelectDialogView;
class PhotoSelectDialog : public ADialogWithStatistics<PhotoSelectDialogView> {
 public:
  VORL_UI_MODEL(PhotoSelectDialog)
  struct ShowParameters {
    std::function<void()> socialNetworkAction;
    std::function<void()> nativeGalleryAction;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void LoadFromSocialNetwork();
  void LoadFromNativeGallery();

 private:
  std::function<void()> _socialNetworkAction;
  std::function<void()> _nativeGalleryAction;
};

class PhotoSelectDialogView : public AnimatedAppearDialogView<PhotoSelectDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void LoadFromSocialNetworkPressed();
  void LoadFromNativeGalleryPressed();
};

// ---- RewardPreviewDialog

struct ProductImage {
  ProductType productType = ProductType::Unknown;
  std::string sprite;
};

class RewardPreviewDialogView;
class RewardPreviewDialog : public ADialogWithStatistics<RewardPreviewDialogView> {
 public:
  VORL_UI_MODEL(RewardPreviewDialog)
  struct ShowParameters {
    ProductType productType = ProductType::Unknown;
    std::string title;
    std::string description;
    bool isShowHideButton = false;
    std::string customPlc;
  };
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
};

class RewardPreviewDialogView : public AnimatedAppearDialogView<RewardPreviewDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(ProductType productType, const std::string& title, const std::string& description, bool isShowButton);
  // The picture of the first pair of that type; empty when none matches.
  const ProductImage* GetProductSprite(ProductType productType) const;
  // The pictures the template sets, by product type.
  std::vector<ProductImage> _productImages{{ProductType::PrivateMessagePhoto, "emoji:📷"},
                                           {ProductType::PersonalDialogBg, "emoji:🖼️"}};

 private:
  engine::Image* _headerImage = nullptr;
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::SceneObject* _bottom = nullptr;
  engine::Button* _button = nullptr;
};

// ---- DialogsSimpleShowerDialog

class DialogsSimpleShowerDialogView;
class DialogsSimpleShowerDialog : public ADialogWithStatistics<DialogsSimpleShowerDialogView> {
 public:
  VORL_UI_MODEL(DialogsSimpleShowerDialog)
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  // False when the name names no dialog type.
  bool ShowDialog(const std::string& dialogClassName);
};

class DialogsSimpleShowerDialogView : public AnimatedAppearDialogView<DialogsSimpleShowerDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Init();
  void OnShowButtonPressed();

 private:
  engine::InputField* _dialogClassName = nullptr;
  engine::Dropdown* _dialogDropdown = nullptr;
  int _dropdownToken = 0;
};

}  // namespace Vorl::UI::Dialogs
