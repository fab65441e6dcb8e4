#pragma once
// The warnings that the season is about to end, one a configured period, chosen by what the
// player bought: never the premium pass (its packs on sale), in an earlier season (its packs and
// how many prizes it collects at once), or this season (two packs of levels and the prizes they
// reach). Each counts down to the season's end; a purchase done closes it, a failed one keeps it.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "data/config/VorlPassPackData.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class VorlPassController;
class VorlPassLevelsPack;
class VorlPassPack;
class VorlPassPrizeWidget;
namespace Widgets {
class HorizontalPager;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

enum class VorlPassEndIsNearKind { NeverBuy, BuyInPast, Levels };

// Packs shown as they stand, in place of the controller's (the gallery's pictures).
struct VorlPassEndIsNearPreview {
  std::vector<Payments::VorlPassPackData> premium;
  std::vector<Payments::VorlPassLevelsPackData> levels;
};

class VorlPassEndIsNearDialogView;

class VorlPassEndIsNearDialogBase : public UI::ADialogWith<VorlPassEndIsNearPreview, VorlPassEndIsNearDialogView> {
 public:
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const VorlPassEndIsNearPreview* given) override;
  virtual VorlPassEndIsNearKind kind() const = 0;
  void PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailed);
  void PurchasePack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailed);
  std::vector<Payments::VorlPassPackData> PremiumPacks() const;
  std::vector<Payments::VorlPassLevelsPackData> LevelPacks() const;

 protected:
  // The purchase place: the dialog's own class name.
  std::string _fromParam;

 private:
  VorlPassController* controller() const;
  std::optional<VorlPassEndIsNearPreview> _preview;
};

class VorlPassEndIsNearDialogView : public UI::AnimatedAppearDialogView<VorlPassEndIsNearDialogBase> {
 public:
  void Fill(VorlPassEndIsNearKind kind);
  const std::vector<VorlPassPack*>& premiumPacks() const { return _premiumPacks; }
  const std::vector<VorlPassLevelsPack*>& levelPacks() const { return _levelPacks; }
  const std::vector<VorlPassPrizeWidget*>& prizeWidgets() const { return _prizeWidgets; }
  bool levelsBlockShown() const;
  engine::Text* promoText() const { return _promoText; }

 private:
  void FindWidgets();
  void FillPremium(bool sale);
  void FillLevels();
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);
  template <class Pack>
  void Purchase(const Pack& pack, engine::UiControl* button);
  VORL_OPTIONAL_PART(engine::Text, _seasonTitle);
  VORL_OPTIONAL_PART(engine::Text, _promoText);
  VORL_OPTIONAL_PART(::RemoteRawImage, _seasonImage);
  VORL_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_OPTIONAL_PART(engine::SceneObject, _packsBlock);
  VORL_OPTIONAL_PART(engine::SceneObject, _prizesBlock);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<VorlPassPack*> _premiumPacks;
  std::vector<VorlPassLevelsPack*> _levelPacks;
  std::vector<VorlPassPrizeWidget*> _prizeWidgets;
};

class VorlPassEndIsNearNeverBuyDialogView : public VorlPassEndIsNearDialogView {};
class VorlPassEndIsNearBuyInPastDialogView : public VorlPassEndIsNearDialogView {};
class VorlPassEndIsNearLevelsDialogView : public VorlPassEndIsNearDialogView {};

class VorlPassEndIsNearNeverBuyDialog : public VorlPassEndIsNearDialogBase {
 public:
  VORL_UI_MODEL(VorlPassEndIsNearNeverBuyDialog)
  VorlPassEndIsNearNeverBuyDialog() { _fromParam = "VorlPassEndIsNearNeverBuyDialog"; }
  VorlPassEndIsNearKind kind() const override { return VorlPassEndIsNearKind::NeverBuy; }
};
class VorlPassEndIsNearBuyInPastDialog : public VorlPassEndIsNearDialogBase {
 public:
  VORL_UI_MODEL(VorlPassEndIsNearBuyInPastDialog)
  VorlPassEndIsNearBuyInPastDialog() { _fromParam = "VorlPassEndIsNearBuyInPastDialog"; }
  VorlPassEndIsNearKind kind() const override { return VorlPassEndIsNearKind::BuyInPast; }
};
class VorlPassEndIsNearLevelsDialog : public VorlPassEndIsNearDialogBase {
 public:
  VORL_UI_MODEL(VorlPassEndIsNearLevelsDialog)
  VorlPassEndIsNearLevelsDialog() { _fromParam = "VorlPassEndIsNearLevelsDialog"; }
  VorlPassEndIsNearKind kind() const override { return VorlPassEndIsNearKind::Levels; }
};

// The season's four best prizes on their own pages: a bottle, two frames and a further cosmetic,
// and the way to the pass screen. A configuration with other than four best prizes logs and
// closes it.
class VorlPassFullScreenPromoDialogView;
class VorlPassFullScreenPromoDialog : public UI::ADialogWith<UI::VpFullScreenOpenParams, VorlPassFullScreenPromoDialogView> {
 public:
  VORL_UI_MODEL(VorlPassFullScreenPromoDialog)
  void GoToVorlPass();
  void SendScrollStat(int page);
  static constexpr const char* kConfigError = "Incorrect reward config for fullscreen VP dialog!";
};
class VorlPassFullScreenPromoDialogView : public UI::AnimatedAppearDialogView<VorlPassFullScreenPromoDialog> {
 public:
  void Fill(const UI::VpFullScreenOpenParams& parameters);
  void OnGoToVpButtonPressed();
  void OnPageScroll(int page);

 protected:
  void OnDestroying() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  uint64_t _pageListener = 0;
  VORL_OPTIONAL_PART(VorlPassFullscreenRewardView, _p1bottle);
  VORL_OPTIONAL_PART(VorlPassFullscreenRewardView, _p1frame1);
  VORL_OPTIONAL_PART(VorlPassFullscreenRewardView, _p1frame2);
  VORL_OPTIONAL_PART(VorlPassFullscreenRewardView, _p3frame);
  VORL_OPTIONAL_PART(engine::Text, _p1Title);
  VORL_OPTIONAL_PART(engine::Text, _p2Title);
  VORL_OPTIONAL_PART(engine::Text, _p3Title);
  VORL_OPTIONAL_PART(::RemoteRawImage, _p2PromoImage);
  VORL_OPTIONAL_BUTTON(_closeCrossBtn, HideClick());
  VORL_BUTTON(_goToVpButton, OnGoToVpButtonPressed());
};

// The season has finished: the template carries the whole message. Its show tells the server the
// popup was shown, so it stops asking for it.
class VorlPassEndDialogView;
class VorlPassEndDialog : public UI::ADialogWith<UI::NoParameter, VorlPassEndDialogView> {
 public:
  VORL_UI_MODEL(VorlPassEndDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  static constexpr const char* kPopupName = "vorl_pass_season_finished";
};
class VorlPassEndDialogView : public UI::AnimatedAppearDialogView<VorlPassEndDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
