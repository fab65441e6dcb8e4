#pragma once
// The season pass screen: the season's header (banner, title, points still needed, next level,
// progress bar, timer, buy and advert buttons) above one virtualising list of every level (and,
// under the full-screen experiment, a top-reward panel first). A cell collects, explains or
// offers its reward; collected rewards fly from the cell.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Animator.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/TextPopups.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class PetsVPBonusButtonView;
class IAdverts;
class VorlPassPopupWithTextAndIcon;
class VorlPassController;
class VorlPassScreenRewardsAnimator;
class VorlPassScreenView;

// The level list: its items are the screen's own list, so positions stay aligned with it.
class VorlPassOsaListAdapter : public Widgets::VerticalScrollerOsaAdapter {
 public:
  void Initialization() { Clear(); }
  void SetLevels(const std::vector<std::shared_ptr<VorlPassLevelLineData>>& items);
  // Scrolls so that the item sits at 0.35 of the viewport.
  void SmoothScrollToLevel(int index, float seconds) { SmoothScrollToItem(index, seconds, 0.35f, 0); }
};

// The list of the full-screen experiment: the best prizes' panel at `topRewardIndex` above the
// levels. The panel is set up once; later updates of its row only turn its bottles again.
struct VorlPassOSAParams {
  std::string vorlPassLevelPrefab = VorlPassLevelLineData::kLevelView;
  std::string vorlPassTopRewardBlock = VorlPassLevelLineData::kTopRewardView;
  int topRewardIndex = 0;
  // 0 keeps the height the layout gives the row.
  float topRewardHeight = 0;
};

class VorlPassOsaMultipleListAdapter : public VorlPassOsaListAdapter {
 public:
  VorlPassOSAParams _osaParams;
  // Keeps the row of the best prizes at the given height.
  void HandleSizeChangeRequest(engine::RectTransform* rect, float size);
};

// Levels shown as they stand in place of the season's; the controller is not asked for them.
struct VorlPassPreview {
  std::vector<Config::VorlPassLevel> levels;
};

// A show names the place the player came from (a text), or hands levels to show. A show with
// neither shows the season, never the levels of an earlier show.
using VorlPassShowParameter = std::variant<std::string, VorlPassPreview>;

class VorlPassScreen
    : public UI::AScreenWith<VorlPassShowParameter, VorlPassScreenView, UI::AScreenViewModelWithStat<VorlPassScreenView>> {
 public:
  VORL_UI_MODEL(VorlPassScreen)
  using Preview = VorlPassPreview;
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;

  static constexpr const char* kFullscreenPromoShownKey = "vorlPassFullscreenPromoDialogShownFirstTime";
  void CheckFullscreenPromoDialog();
  void GoPreviousScreen();
  void ShowPremiumBuyDialog();
  void ShowLevelsBuyDialog();
  void OnAdsButtonPressed(const std::string& place);
  void SendAdsButtonStat(const std::string& place);
  void SendScrollingStat();
  IAdverts* advertising() const;
  VorlPassController* controller() const;
  // Lives as long as the game that owns the collaborators.
  std::weak_ptr<char> gameLifetime() const;
  void CollectReward(const RewardPtr& reward, engine::RectTransform* rect);
  void TryShowStaticAd();
  void ShowVpBonusDialog();
  // The pets' pass-points bonus applies, and its percent.
  bool isVorlPassBonusActive() const;
  int vpBonusCurrentPercent() const;
  void CheckRoomWarningTrigger();
  int32_t GetFirstPrizeIdx() const;

  const std::vector<std::shared_ptr<VorlPassLevelLineData>>& levelsLineData() const { return _levelsLineData; }
  // The last tooltip and prize the player was shown (what the view says).
  const std::string& lastTooltip() const { return _lastTooltip; }
  bool advertsAvailable() const;
  // The levels handed by the latest show, or null when it shows the season's.
  const VorlPassPreview* preview() const { return std::get_if<VorlPassPreview>(&_parameter); }

 protected:
  void OnParameter(const VorlPassShowParameter& given) override;

 private:
  engine::Routine LoadDataAndInitialize(UI::ProgressStatePtr state);
  void Initialization();
  // A collect ends with `done` or `failed`; other presses call neither.
  using Failure = std::function<void(const std::string&)>;
  // A locked reward opens its reward dialog, an available one is collected, a received one does
  // nothing here (its cell shows the tooltip).
  void OnPremiumPrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect, std::function<void()> done,
                             Failure failed);
  void OnFreePrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect, std::function<void()> done,
                          Failure failed);
  void PrizePressed(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect, bool premium,
                    std::function<void()> done, Failure failed);
  void LevelDataChange(const Config::VorlPassLevel& level);
  void OnLevelChange(const int32_t& level);
  void OnPointsChange(const int32_t& points);
  void OnActivateVorlPass();
  void Unsubscribe();
  void Reload();

  std::vector<std::shared_ptr<VorlPassLevelLineData>> _levelsLineData;
  std::vector<std::function<void()>> _unsubscribe;
  engine::RoutineHandle _initializeCoroutine;
  double _lastInterstitialShowTime = 0;
  static constexpr double _cooldown = 300;
  std::string _lastTooltip;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class VorlPassScreenView : public UI::AScreenView<VorlPassScreen> {
 public:
  // Set once the player scrolled the level list far enough; the statistic is sent once a device.
  static constexpr const char* kScrollingStatKey = "vorl_pass_level_scrolling_stat_sent";
  static constexpr float _checkScrollingDelay = 2.0f;
  static constexpr int _checkScrollingShift = 3;
  // The advert button's look while no video can show.
  engine::Color _grayscaleMaterial{0.55f, 0.55f, 0.55f, 1.0f};

  void Initialize(std::vector<std::shared_ptr<VorlPassLevelLineData>>& items);
  void InitHeader();
  void CheckTimerState();
  void ShowInfoButtonPressed();
  void ShowInventoryToolTip(const RewardPtr& reward, engine::RectTransform* rect);
  void PlayRewardAnimate(const RewardPtr& reward, engine::RectTransform* rect);
  void UpdateVPBonusButton();
  void UpdateVPBonusInfo();
  VorlPassScreenRewardsAnimator* rewardsAnimator() const { return _rewardsAnimator; }
  PetsVPBonusButtonView* petsBonusButton() const;
  VorlPassOsaListAdapter* osaLevelScroller() const { return _osaLevelScroller; }
  engine::Image* adsBtnSprite() const { return _adsBtnSprite; }
  engine::Text* title() const { return _title; }
  engine::Text* description() const { return _description; }
  engine::Text* nextLevel() const { return _nextLevel; }
  engine::Image* levelProgress() const { return _levelProgress; }
  VorlPassPopupWithTextAndIcon* inventoryToolTip() const { return _inventoryToolTip; }
  engine::Text* seasonTimer() const { return _seasonTimer; }
  bool scrollingCheckRunning() const;
  // The row of a level in sight, or none.
  VorlPassLevelElementWidget* RowOfLevel(int32_t levelId) const;

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void FindLists();
  VorlPassOsaListAdapter* _singleOsaLevelScroller = nullptr;
  VorlPassOsaMultipleListAdapter* _multipleOsaListAdapter = nullptr;
  void InitLevelsOsa(std::vector<std::shared_ptr<VorlPassLevelLineData>>& items);
  void InitAutoScrollToReward();
  void InitCheckScrollingForStat();
  static engine::Routine CheckScrolling(engine::Weak<VorlPassScreenView> self);
  void SetAdsButtonsStatus();
  void OnAdsLevelButtonPressed();
  void OnAdvertReward(const ProductType& product, const uint64_t& count);
  void UnsubscribeAdverts();

  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _nextLevel);
  VORL_PART(engine::Image, _levelProgress);
  VORL_PART(engine::Text, _seasonTimer);
  VORL_PART(engine::SceneObject, _lockIc);
  VORL_PART(engine::SceneObject, _salePremiumSticker);
  VORL_PART(engine::SceneObject, _saleLevelsSticker);
  VORL_PART(engine::SceneObject, _rewardsAnimatorObject);
  VORL_DECLARED_PART(VorlPassPopupWithTextAndIcon, _inventoryToolTip);
  VORL_PART(engine::Text, _adsCountText);
  VORL_PART(engine::SceneObject, _singleScrollerPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _singleScrollerObject);
  VORL_OPTIONAL_PART(engine::SceneObject, _multipleScrollerPanel);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_buyPremiumBtn, BuyPremiumButtonPressed());
  VORL_BUTTON(_buyLevelsBtn, BuyLevelsButtonPressed());
  VORL_BUTTON(_adsButton, OnAdsButtonPressed());
  VORL_OPTIONAL_BUTTON(_petsBonusButton, OnVPBonusButtonPressed());
  VORL_BUTTON(_infoButton, ShowInfoButtonPressed());
  VORL_PART(Widgets::PopupWithText, _infoToolTip);
  VORL_OPTIONAL_PART(engine::Animator, _blinkAnimator);
  VORL_OPTIONAL_PART(RemoteRawImage, _mainBanner);
  VORL_OPTIONAL_PART(engine::Image, _mainBannerBg);
  VORL_OPTIONAL_PART(RemoteRawImage, _bgSinglePattern);
  VORL_OPTIONAL_PART(engine::SceneObject, _gradientBg);
  VORL_OPTIONAL_PART(engine::SceneObject, _animArrow);
  void OnBackButtonPressed();
  void BuyPremiumButtonPressed();
  void BuyLevelsButtonPressed();
  void OnAdsButtonPressed();
  void OnVPBonusButtonPressed();

  VorlPassOsaListAdapter* _osaLevelScroller = nullptr;
  VorlPassScreenRewardsAnimator* _rewardsAnimator = nullptr;
  engine::RoutineHandle _timerRoutine;
  engine::RoutineHandle _checkScrollingLoop;
  engine::Color _warningTimerColor{1.0f, 0.24f, 0.47f, 1.0f};
  engine::Color _defaultTimerColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The advert button's image, found with the lists.
  engine::Image* _adsBtnSprite = nullptr;
  // The facade's loaded and reward events while the view shows.
  std::vector<std::function<void()>> _advertUnsubscribe;
};

}  // namespace Vorl
