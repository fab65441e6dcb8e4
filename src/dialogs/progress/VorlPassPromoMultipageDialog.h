#pragma once
// The season pass's four-page promo in the lobby: the season's pictures, the coins to collect,
// the premium's advantages, and the way to the pass screen, which closing takes too. Its first
// showing ever has no close button; each page reached and each press is reported with the
// season's id.

#include <any>
#include <cstdint>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

class RemoteRawImage;

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class VorlPassAdvantagePanel;
class VorlPassAdvantagePanelControl;
namespace Widgets {
class HorizontalPager;
class VorlPassPopupInfo;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class VorlPassPromoMultipageDialogView;
class VorlPassPromoMultipageDialogContent;

class VorlPassPromoMultipageDialog : public UI::ADialogWith<UI::NoParameter, VorlPassPromoMultipageDialogView, UI::AMultiDialogWithStatistics<VorlPassPromoMultipageDialogView>> {
 public:
  VORL_UI_MODEL(VorlPassPromoMultipageDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The pass screen, with the place the promo was left by.
  void GoToVorlPass(const std::string& placeFrom);
  // The one design the promo has.
  std::string GetCurrentExpVariant() const { return "default"; }
  static constexpr const char* kPopupName = "vorl_pass_promo";
};

// The promo's content takes no parameters.
class VorlPassPromoMultipageDialogContentParams : public UI::ADialogContentParams {};

class VorlPassPromoMultipageDialogContent : public UI::ADialogContentOf<VorlPassPromoMultipageDialog>, public virtual UI::DeclaredParts {
 public:
  static constexpr int kDefaultCoins = 7000;

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnGetRewardButtonPressed();
  void OnCloseButtonPressed();
  // `page` counts from 0.
  void OnPageScroll(int page);
  void InfoPressed(engine::RectTransform* infoTransform, int levelsCount);

  int currentPage() const { return _currentPage; }
  const std::string& statValFirst() const { return _statValFirst; }
  bool closeButtonShown() const;
  Widgets::HorizontalPager* pager() const { return _pager; }

 protected:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  void Bind();
  void SetupCloseButton();
  void StopListening();
  VORL_OPTIONAL_BUTTON(_closeButton, OnCloseButtonPressed());
  VORL_OPTIONAL_BUTTON(_getRewardButton, OnGetRewardButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _page1Picture);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _page2Picture);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _page3Picture);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _page4Picture);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _page4PictureMini);
  VORL_OPTIONAL_PART(engine::Text, _descriptionP2Text);
  VORL_DECLARED_OPTIONAL_PART(VorlPassAdvantagePanelControl, _advantagePanelP4Control);
  VORL_DECLARED_OPTIONAL_PART(VorlPassAdvantagePanel, _advantagePanelP4);
  VORL_OPTIONAL_PART(engine::Text, _descriptionP4Text);
  VORL_DECLARED_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  std::string _statValFirst;
  std::string _seasonId;
  // The page last scrolled to, from 1; 0 before any scroll.
  int _currentPage = 0;
  uint64_t _pageListener = 0;
};

class VorlPassPromoMultipageDialogView
    : public UI::AnimatedAppearMultiDialogViewWithContent<VorlPassPromoMultipageDialog, VorlPassPromoMultipageDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 protected:
  std::string GetContentKey() const override { return "default"; }
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override { return nullptr; }
};

}  // namespace Vorl::FeatureDialogs
