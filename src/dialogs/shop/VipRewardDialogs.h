#pragma once
// Super VIP's rewards and the VIP system's notices: the congratulation after buying VIP and the
// daily VIP reward (one layout: the reward, taken from the server, flies to its counter), the VIP
// system's level-up notice and its sale, and the two promotions a locked VIP gift or guests list
// opens while the subscription module is off.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class IVipLevelBadge;
class PopupWithText;
class TimerEx;
}  // namespace Vorl::Widgets
namespace Vorl::UI::Vip {
class SuperVipReward;
}
namespace Vorl {
class PlayerStats;
}

namespace Vorl::FeatureDialogs {

// ---- The reward of super VIP

class VipRewardDialogContent;
class VipRewardDialogView;

// What the congratulation and the daily reward share: the design by the subscription module
// ("vipSubscription" or "superVip") and the server's reward.
class VipRewardDialogBase : public UI::AMultiDialogWithStatistics<VipRewardDialogView> {
 public:
  // Asks the server for the reward ("api/svip/give_rewards"); the server credits it, and its
  // answer's status brings the balance.
  engine::Routine TakeReward(UI::ProgressStatePtr state);
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class VipRewardDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<VipRewardDialogBase, VipRewardDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class VipCongratsDialogView : public VipRewardDialogView {};
class VipDailyRewardDialogView : public VipRewardDialogView {};

class VipCongratsDialog : public VipRewardDialogBase {
 public:
  VORL_UI_MODEL(VipCongratsDialog)
};

class VipDailyRewardDialog : public VipRewardDialogBase {
 public:
  VORL_UI_MODEL(VipDailyRewardDialog)
};

// The reward's count and the take button. The take asks the server once (the button stays off
// after it); only its answer flies the reward, and the dialog hides when the flight lands. A
// failed take gives the button back. Without a configured reward the dialog stays after the take.
class VipRewardDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void TakeReward();

  const std::optional<ProductBasic>& dailyBonus() const { return _dailyBonus; }
  engine::Button* takeButton() const { return _takeButton; }
  engine::Text* countText() const { return _countText; }

 protected:
  void OnCreated() override;
  // The dialog's own model, or null (logged) on a dialog of another type.
  virtual VipRewardDialogBase* ownModel() const = 0;

 private:
  void Bind();
  void OnRewardTaken();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _resultPointsRect);
  VORL_OPTIONAL_PART(engine::Button, _takeButton);
  std::optional<ProductBasic> _dailyBonus;
  bool _bound = false;
};

class VipCongratsDialogContent : public VipRewardDialogContent {
 protected:
  VipRewardDialogBase* ownModel() const override;
};

class VipDailyRewardDialogContent : public VipRewardDialogContent {
 protected:
  VipRewardDialogBase* ownModel() const override;
};

// ---- The vorl promotion

class VipVorlDialogView;
class VipVorlDialogContent;

// Carries nothing: the designs are static.
struct VipVorlDialogContentParams : UI::ADialogContentParams {};

// Promotes super VIP to a player who has received a few vorls: once, 5 s after the check, while
// the server lists it among the popups to show.
class VipVorlDialog : public UI::ADialogWith<UI::NoParameter, VipVorlDialogView, UI::AMultiDialogWithStatistics<VipVorlDialogView>> {
 public:
  VORL_UI_MODEL(VipVorlDialog)
  static constexpr uint64_t _minVorlesForShow = 3;
  static constexpr float _showingDelay = 5.0f;

  // The entry point: starts the delayed show when the player may get the promotion.
  static void CheckDlg();
  // Whether `CheckDlg` would start the show for this player now.
  static bool ShouldShow(const PlayerStats* player);
  static engine::Routine ShowVipVorlDialogWithDelay();
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The VIP screen, then the dialog hides; either button acts once.
  void GetVip();

 private:
  bool _gotVip = false;
};

class VipVorlDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<VipVorlDialog, VipVorlDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override { return "default"; }
  void OnGetVipPressed();

 private:
  VORL_OPTIONAL_PART(engine::Button, _outerGetVipButton);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class VipVorlDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override { (void)parameters; }
  void OnGetVipPressed();
  engine::Button* getVipButton() const { return _getVipButton; }

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _getVipButton);
};

// ---- The VIP system

class VipSystemLevelIncreasedDialogView;

// Cannot be dismissed: its only button leads to the VIP system's screen.
class VipSystemLevelIncreasedDialog : public UI::ADialogWith<UI::NoParameter, VipSystemLevelIncreasedDialogView> {
 public:
  VORL_UI_MODEL(VipSystemLevelIncreasedDialog)

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  bool canClose() const override { return false; }
  // The level the VIP system reached; 0 while it is off.
  int currentLevelNumber() const;
  void GoToVipSystemScreen();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class VipSystemLevelIncreasedDialogView : public UI::AnimatedAppearDialogView<VipSystemLevelIncreasedDialog> {
 public:
  void ConfigureLevelTitle();
  void Initialize() { ConfigureLevelTitle(); }
  void GoToVipSystemScreen();
  engine::Button* goButton() const { return _goButton; }
  Widgets::IVipLevelBadge* badgeView() const { return _badgeView; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_OPTIONAL_PART(engine::Button, _goButton);
  VORL_DECLARED_OPTIONAL_PART(Widgets::IVipLevelBadge, _badgeView);
};

class VipSystemSaleDialogView;

// The VIP system's sale, counting down to its end, when it closes itself.
class VipSystemSaleDialog : public UI::ADialogWith<UI::NoParameter, VipSystemSaleDialogView> {
 public:
  VORL_UI_MODEL(VipSystemSaleDialog)

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // An active value offer first; else the bank, from the sale.
  void GoToBuy();
  void GoToCoinsShop(const std::string& fromPlace);
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class VipSystemSaleDialogView : public UI::AnimatedAppearDialogView<VipSystemSaleDialog> {
 public:
  void Initialize(int64_t secondsLeft);
  void GoToBuyPressed();
  void OnHide() override;
  Widgets::TimerEx* timer() const { return _timer; }
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  uint64_t _timerEndToken = 0;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- VIP's sale points (the subscription module off)

class VipSalePointContent;
class VipSalePointGiftDialogContent;
class VipSalePointGuestDialogContent;
class VipSalePointGiftDialogView;
class VipSalePointGuestDialogView;

// A locked VIP gift or guests list: super VIP's rewards, a VIP sale's sticker and countdown, and
// the way to the VIP screen from the place that was locked.
class VipSalePointDialogBase {
 public:
  virtual ~VipSalePointDialogBase() = default;
  virtual void GoToVipScreen() = 0;
};

class VipSalePointGiftDialog
    : public UI::AMultiDialogWithStatistics<VipSalePointGiftDialogView>,
      public VipSalePointDialogBase {
 public:
  VORL_UI_MODEL(VipSalePointGiftDialog)
  void GoToVipScreen() override;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class VipSalePointGuestDialog
    : public UI::AMultiDialogWithStatistics<VipSalePointGuestDialogView>,
      public VipSalePointDialogBase {
 public:
  VORL_UI_MODEL(VipSalePointGuestDialog)
  void GoToVipScreen() override;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class VipSalePointGiftDialogView
    : public UI::AnimatedAppearMultiDialogViewWithContent<VipSalePointGiftDialog, VipSalePointGiftDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override { return "default"; }

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class VipSalePointGuestDialogView
    : public UI::AnimatedAppearMultiDialogViewWithContent<VipSalePointGuestDialog, VipSalePointGuestDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override { return "default"; }
  void OnGetVipPressed();

 private:
  VORL_OPTIONAL_PART(engine::Button, _outerGetVipButton);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// The content both sale points share.
class VipSalePointContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void InitializedSuperVip();
  void InitializeDiscount(const DialogsCollaborators* game);
  void OnGetVipPressed();
  void PressHelpHearts(engine::Rect rect);

  engine::SceneObject* reward() const { return _reward; }
  engine::SceneObject* rewardsScroll() const { return _rewardsScroll; }
  engine::SceneObject* discountSticker() const { return _discountSticker; }
  engine::Text* amountText() const { return _amountText; }
  engine::Button* getVipButton() const { return _getVipButton; }
  // The reward views filled, in order.
  size_t filledRewards() const { return _filledRewards; }

 protected:
  void OnCreated() override;
  virtual bool hasAdvantageViews() const { return false; }
  virtual const DialogsCollaborators* game() const = 0;

 private:
  void Bind();

  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_OPTIONAL_PART(engine::Button, _hintButton);
  VORL_OPTIONAL_PART(engine::Button, _getVipButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
  std::vector<UI::Vip::SuperVipReward*> _superVipRewards;
  VORL_OPTIONAL_PART(engine::SceneObject, _reward);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsScroll);
  VORL_OPTIONAL_PART(engine::SceneObject, _discountSticker);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _discountTimer);
  VORL_OPTIONAL_PART(engine::SceneObject, _todPointsAdvantageView);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPointsAdvantageView);
  size_t _filledRewards = 0;
  bool _bound = false;
};

class VipSalePointGiftDialogContent : public VipSalePointContent {
 protected:
  bool hasAdvantageViews() const override { return true; }
  const DialogsCollaborators* game() const override;
};

class VipSalePointGuestDialogContent : public VipSalePointContent {
 protected:
  const DialogsCollaborators* game() const override;
};

}  // namespace Vorl::FeatureDialogs
