#pragma once
// The small dialogs of the collection pets: the welcome of a player just given pets, the pages of
// the pets' tutorial, the new pets' announcement, a pet's read-only card, and the two popups the
// server sets up after the pets changed (a conversion and a rebalance), whose take button asks the
// server for their product.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/utils/text/DateTime.h"
#include "engine/ui/Tween.h"
#include "net/records/PetRecords.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

class RemoteRawImage;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class PetInfoItem;
class PetsController;
class PetsSpriteChanger;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The pets controller the dialogs' links hand over; null without the pets.
PetsController* PetsControllerOf(const UI::AppLinks* links);
// The pets screen, or another screen by name, behind the loading screen.
void OpenPetsScreenNamed(const std::string& screen, std::any parameter = {});
// The pets shop over the current screen.
void OpenPetOffers(std::any parameter = {});
// Where a countdown to the server's `unixSeconds` ends on the device's clock (the server's clock
// counts, whatever the device's says).
Utils::DateTime PetsCountdownEnd(int64_t unixSeconds);

// ---- The welcome

class PetsWelcomeDialogView;
class PetsWelcomeDialog : public UI::ADialogWith<UI::NoParameter, PetsWelcomeDialogView> {
 public:
  VORL_UI_MODEL(PetsWelcomeDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // "continue", then the pets screen.
  void GoToContinue();
};

class PetsWelcomeDialogView : public UI::AnimatedAppearDialogView<PetsWelcomeDialog> {
 public:
  void Fill();
  bool raysTurning() const { return _tween.IsActive(); }
  int direction() const { return _direction; }

 protected:
  void OnHide() override;

 private:
  void DoRotateRays();
  void OnContinuePressed();
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _spriteChanger);
  VORL_OPTIONAL_PART(engine::SceneObject, _rays);
  VORL_BUTTON(_continueButton, OnContinuePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  float _duration = 5.0f;
  // The turn of each swing, in degrees about the view's axis.
  float _rotationVector = 12.0f;
  engine::Ease _ease = engine::Ease::Linear;
  int _direction = 1;
  engine::Tween _tween;
};

// ---- The tutorial's pages

class PetsTutorMultipageDialogView;
class PetsTutorMultipageDialog : public UI::ADialogWith<UI::NoParameter, PetsTutorMultipageDialogView> {
 public:
  VORL_UI_MODEL(PetsTutorMultipageDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // Any close ends the common tutorial (nothing when it is over already).
  void OnHide() override;
  void OnHideClick() override;

 private:
  void CompleteTutorial();
};

class PetsTutorMultipageDialogView : public UI::AnimatedAppearDialogView<PetsTutorMultipageDialog> {
 public:
  void Fill();

 private:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _foodImg);
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _spriteChanger);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};

// ---- The new pets' announcement

class PetsNewPromoDialogView;
class PetsNewPromoDialog : public UI::ADialogWith<UI::NoParameter, PetsNewPromoDialogView> {
 public:
  VORL_UI_MODEL(PetsNewPromoDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // "continue", then the pets gallery.
  void GoToContinue();
  // "shop", then the pets shop.
  void GoToShop();
  // The description by the pets' season.
  static std::string DescriptionText();
};

class PetsNewPromoDialogView : public UI::AnimatedAppearDialogView<PetsNewPromoDialog> {
 public:
  void Fill();
  engine::Text* descriptionText() const { return _descriptionText; }

 private:
  void OnContinuePressed();
  void OnShopPressed();
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _mainSpriteChanger);
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _chestSpriteChanger);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_continueButton, OnContinuePressed());
  VORL_OPTIONAL_BUTTON(_shopButton, OnShopPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- A pet's card

using PetCard = std::shared_ptr<Config::Pet>;

class PetInfoDialogView;
class PetInfoDialog : public UI::ADialogWith<PetCard, PetInfoDialogView> {
 public:
  VORL_UI_MODEL(PetInfoDialog)

 protected:
  void OnShownWithoutParameter() override;
};

class PetInfoDialogView : public UI::AnimatedAppearDialogView<PetInfoDialog> {
 public:
  void Fill(const PetCard& pet);
  PetInfoItem* petInfoItem() const { return _petInfoItem; }
  bool resourcePanelShown() const;

 protected:
  void OnHide() override;

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  VORL_DECLARED_PART(PetInfoItem, _petInfoItem);
  VORL_OPTIONAL_PART(engine::SceneObject, _resourcePanel);
  // The kinds of product the pet makes, written on the panel that slides in.
  struct ResourcePanelParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _resourceKinds);
  } _resourcePanelParts;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::Ease _ease = engine::Ease::Linear;
  engine::Tween _tween;
};

// ---- The conversion and rebalance popups

// What both popups share: the popup record of their type, the product its take button asks the
// server for, and the flight of that product once the server granted it.
class PetsPopupDialogViewBase;
class PetsPopupDialogBase : public UI::ADialogWith<UI::NoParameter, PetsPopupDialogViewBase> {
 public:
  virtual Config::PetPopupTypes popupType() const = 0;
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // "api/collectionPets/giveMoney": `onGranted` on a successful answer, `onRefused` otherwise.
  void AddCoins(std::function<void()> onGranted, std::function<void()> onRefused);
  // The popup of this type the pets configuration lists; none without one.
  std::optional<Config::PetsPopupInfo> FindPopup() const;
  // The granted product into the player's state, once the server said yes and its flight ended.
  void AddProductToPlayer(const ProductBasic& product);

 private:
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class PetsPopupDialogViewBase : public UI::AnimatedAppearDialogView<PetsPopupDialogBase> {
 public:
  void Fill(const std::optional<Config::PetsPopupInfo>& popup);
  const std::optional<ProductBasic>& product() const { return _product; }
  engine::Text* buttonText() const { return _buttonText; }
  engine::Text* eventDescription() const { return _eventDescription; }
  bool taking() const { return _taking; }
  void AddCoins();

 private:
  void Fly();
  VORL_OPTIONAL_PART(engine::SceneObject, _animationStartPoint);
  VORL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Text, _eventDescription);
  VORL_BUTTON(_takeButton, AddCoins());
  std::optional<ProductBasic> _product;
  bool _taking = false;
};

class PetsConversionDialogView : public PetsPopupDialogViewBase {};
class PetsConversionDialog : public PetsPopupDialogBase {
 public:
  VORL_UI_MODEL(PetsConversionDialog)
  Config::PetPopupTypes popupType() const override { return Config::PetPopupTypes::conversion; }
};

class PetsRebalanceDialogView : public PetsPopupDialogViewBase {};
class PetsRebalanceDialog : public PetsPopupDialogBase {
 public:
  VORL_UI_MODEL(PetsRebalanceDialog)
  Config::PetPopupTypes popupType() const override { return Config::PetPopupTypes::rebalance; }
  const std::optional<Config::PetsPopupInfo>& petsPopupInfo() const { return _petsPopupInfo; }
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;

 private:
  std::optional<Config::PetsPopupInfo> _petsPopupInfo;
};

}  // namespace Vorl::FeatureDialogs
