#pragma once
// The VIP levels screen: one card per level of the "vip_system" record in a pager (title, picture,
// reached or locked, the player's points against the goal) and, under the cards, the benefits of
// the centred level. It only shows what VipSystemController mirrors from the server.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/VipSystemScreenParameters.h"

namespace engine {
class Button;
class Image;
class Graphic;
class Text;
class RectTransform;
}  // namespace engine
class RemoteRawImage;
namespace Vorl::Widgets {
class HorizontalPager;
class PopupWithText;
}  // namespace Vorl::Widgets
namespace Vorl::Config {
struct VipSystemLevel;
struct VipSystemReward;
struct VipSystemConfig;
}  // namespace Vorl::Config

namespace Vorl {

class VipSystemController;
class ColoredBenefitPreviewBlock;
struct ColorGradient;
struct UserPhoto;
enum class BenefitType;
enum class BadgeType;

// ---- The progress bar of a card

class VipSystemProgressView : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(engine::Color color, uint64_t currentPoints, bool isLast, uint64_t goal);
  void UpdateProgressInfo(uint64_t currentPoints);
  void SetColor(engine::Color color);
  void SetActive(bool active);
  void SetCompleted(bool completed) { _isCompleted = completed; }
  bool isCompleted() const { return _isCompleted; }

  // Points against the goal, 0..1 (a goal of 0 fills the bar once there are points); a reached
  // level that is not the last shows a full bar.
  static float FillAmount(uint64_t points, uint64_t goal, bool isLast, bool isCompleted);
  static std::string GoalText(uint64_t goal, bool isLast, bool isCompleted, float fill);

 protected:
  void OnCreated() override;

 private:
  VORL_PART(engine::Text, _currentPointsText);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _pointsHintPos);
  VORL_PART(engine::Text, _goalText);
  VORL_PART(engine::Image, _progressFill);
  VORL_OPTIONAL_PART(engine::Graphic, _progressFillImage);
  VORL_OPTIONAL_PART(engine::Graphic, _progressBackImage);
  // Further pictures tinted with the level's colour ("_currentPointsImage" parts).
  std::vector<engine::Graphic*> _currentPointsImages;
  bool _isCompleted = false;
  bool _isLast = false;
  uint64_t _goal = 0;
};

// ---- One level card

class VipSystemTopWidgetView : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* pathTemplate = "/ostrel/vip_system/benefit_levels/{resolution}/{type}.png";

  void Initialize(const Config::VipSystemLevel& level, uint64_t currentPoints, int currentLevel, bool isLast, uint64_t goal);
  void UpdateLevelInfo(uint64_t currentPoints, int currentLevel);
  void UpdatePointsInfo(uint64_t currentPoints);
  void RecalculateScale(float scale);
  void SetColor(engine::Color color);
  int cardId() const { return _cardId; }
  VipSystemProgressView* progressView() const { return _progressView; }

  // "VIP" for level 0, "VIP3" for level 3.
  static std::string Title(int levelId);
  // The level picture's address on the content server.
  static std::string PictureUrl(const std::string& contentBase, int levelId);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _scaleContainer);
  VORL_DECLARED_PART(VipSystemProgressView, _progressView);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _levelBackground);
  VORL_PART(engine::Text, _levelTitleText);
  VORL_PART(engine::Text, _levelInfoText);
  VORL_PART(engine::Text, _lockedText);
  int _cardId = -1;
  int _levelId = 0;
};

// Zooms the centred card in and the one before it out.
class PagerElementsScaler {
 public:
  PagerElementsScaler(std::vector<VipSystemTopWidgetView*> elements, int currentPage, float scaleCoeff, float compressCoeff);
  void PrepareElements();
  void RecalculateScale(int pageIndex);

 private:
  int _lastSavedSelectedPage = -1;
  float _scaleCoefficient = 1.0f;
  float _compressCoefficient = 0.95f;
  std::vector<VipSystemTopWidgetView*> _pagerElements;
};

// ---- The cards' pager

class VipSystemTopWidgetsPanel : public Utils::ValidateComponent {
 public:
  Utils::Event<int> onWidgetChanged;

  void Initialize(const std::vector<Config::VipSystemLevel>& levels, uint64_t currentPoints, int currentLevel, uint64_t goal);
  void UpdateLevelInfo(uint64_t currentPoints, int currentLevel);
  void UpdatePointsInfo(uint64_t currentPoints);
  void ScrollToLevel(int pageIndex);
  const std::vector<VipSystemTopWidgetView*>& topWidgets() const { return _topWidgets; }
  Widgets::HorizontalPager* pager() const { return _pager; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  Widgets::HorizontalPager* _pager = nullptr;
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _vipSystemTopWidgetPrefab = nullptr;
  std::vector<VipSystemTopWidgetView*> _topWidgets;
  std::unique_ptr<PagerElementsScaler> _pagerElementsScaler;
  int _currentLevel = 0;
  uint64_t _pageSubscription = 0;
};

// ---- One benefit tile

class BenefitView : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct BenefitSpriteParams {
    std::string sprite;
    BenefitType type;
  };
  Utils::Event<engine::Rect, BenefitType> onBenefitPressed;

  void Initialize(BenefitType benefitType, engine::Color color, bool isActive);
  void UpdateBenefitData(engine::Color color, bool isActive);
  void SetActive(bool active);
  bool isInteractable() const;
  static std::string DescriptionOf(BenefitType type);

 protected:
  void OnCreated() override;

 private:
  // The template's pictures ("benefitSprites": "5=emoji:🪙;6=emoji:🌈"), else the benefits' icons.
  std::vector<BenefitSpriteParams> _benefitSpriteList;
  VORL_PART(engine::Text, _description);
  VORL_DECLARED_PART(engine::Image, _image);
  VORL_PART(engine::Button, _previewButton);
  BenefitType _type{};
};

// ---- The preview of a tapped benefit

// The bubble over a tapped tile: the good it grants, its description, the player's own name (and
// a message) in the granted colours, or the granted badge; one at a time.
class PopupBenefitPreview : public Widgets::PopupWithArrow, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct VipBadgeSpriteParams {
    std::string sprite;
    BadgeType badgeType;
  };

  void Initialize(const std::shared_ptr<UserPhoto>& photo);
  void ShowPrizePreview(engine::Rect point, const std::string& url);
  void ShowTextPreview(engine::Rect point, const std::string& text);
  void ShowColoredNamePreview(engine::Rect point, const std::shared_ptr<ColorGradient>& gradient);
  // `gradient` colours the name, `color` the message.
  void ShowColoredMessagePreview(engine::Rect point, const std::shared_ptr<ColorGradient>& gradient,
                                 const std::shared_ptr<ColorGradient>& color);
  // A badge without a picture in the template's "badgeSprites" shows nothing.
  void ShowBadgePreview(engine::Rect point, BadgeType type);
  void Clear();
  // Which element shows: "goods", "text", "colored", "badge" or "" (tests read it).
  std::string shownElement() const;
  engine::Text* previewText() const { return _previewText; }
  ColoredBenefitPreviewBlock* coloredPreviewBlock() const { return _coloredPreviewBlock; }

 protected:
  void OnCreated() override;
  void OnHidden() override { Clear(); }

 private:
  void Bind();
  void Open(engine::Rect point);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _goodsImage);
  VORL_DECLARED_OPTIONAL_PART(ColoredBenefitPreviewBlock, _coloredPreviewBlock);
  VORL_OPTIONAL_PART(engine::Text, _previewText);
  VORL_OPTIONAL_PART(engine::Image, _badgeImage);
  std::vector<VipBadgeSpriteParams> _vipBadgeSpriteContainer;
  bool _bound = false;
};

class BenefitPreviewProvider {
 public:
  using PreviewAction = std::function<void(engine::Rect point, const Config::VipSystemReward& rewards)>;
  // The popup the previews show in, prepared with the player's own photo.
  void Initialize(PopupBenefitPreview* popup, const std::shared_ptr<UserPhoto>& photo);
  const std::map<BenefitType, PreviewAction>& previewDictionary() const { return _previewDictionary; }

  void ShowPrizePreview(engine::Rect point, const Config::VipSystemReward& rewards);
  void ShowEffectPreview(engine::Rect point, const Config::VipSystemReward& rewards);
  void ShowTextPreview(engine::Rect point, const Config::VipSystemReward& rewards);
  void ShowColoredNamePreview(engine::Rect point, const Config::VipSystemReward& rewards);
  void ShowColoredMessagePreview(engine::Rect point, const Config::VipSystemReward& rewards);
  void ShowBadgePreview(engine::Rect point, const Config::VipSystemReward& rewards);

 private:
  PopupBenefitPreview* _hintBenefitPreview = nullptr;
  std::map<BenefitType, PreviewAction> _previewDictionary;
};

// ---- An arrow of the benefits pager

class VipSystemBenefitsArrowView : public Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  void AddListener(std::function<void()> action);
  void UpdateColor(engine::Color color);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _image);
  // A part of that name, or the arrow's own button.
  VORL_PART_OR_OWN(engine::Button, _button);
};

// ---- The benefits panel

class VipSystemBenefitsPanelView : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::VipSystemLevel* level, uint64_t endDate);
  void UpdateBenefitsInfo(const Config::VipSystemLevel* level);
  void UpdateEndDateText(uint64_t endDate);
  void SetTitleText(const std::string& levelNumber);
  void UpdateCounterText();
  void UpdateColor(engine::Color color);
  void UpdateBenefitsData(engine::Color color);
  void UpdateVip0Elements(bool active);
  void ScrollToNextPage();
  void ScrollToPrevPage();
  void ShowBenefit(engine::Rect rect, BenefitType type);
  // The popup the previews show in (the screen's, above every panel).
  void SetHint(PopupBenefitPreview* hint) { _hint = hint; }
  const std::map<BenefitType, BenefitView*>& benefitDictionary() const { return _benefitDictionary; }
  Widgets::HorizontalPager* pager() const { return _pager; }
  PopupBenefitPreview* hint() const { return _hint; }

  static std::string EndDateText(uint64_t endDate);

 protected:
  void OnCreated() override;

 private:
  void BindPager();
  // The pager's pages (the placeholder is the first), or the placeholder alone without a pager.
  std::vector<engine::SceneObject*> Pages() const;
  // The page a new tile goes to: the pages in order, each holding the first page's
  // "tilesPerPage"; the last page takes the rest.
  engine::SceneObject* PageForTile(size_t index) const;

  VORL_DECLARED_OPTIONAL_PART(VipSystemBenefitsArrowView, _leftArrow);
  VORL_DECLARED_OPTIONAL_PART(VipSystemBenefitsArrowView, _rightArrow);
  VORL_PART(engine::Text, _benefitsCountText);
  VORL_PART(engine::Text, _benefitsTitle);
  VORL_PART(engine::Text, _endDateText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  // The first page of tiles.
  VORL_PART(engine::SceneObject, _benefitsPlaceholder);
  engine::SceneObject* _benefitViewPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _vip0BgElement);
  PopupBenefitPreview* _hint = nullptr;
  BenefitPreviewProvider _previewProvider;
  const Config::VipSystemLevel* _level = nullptr;
  std::map<BenefitType, BenefitView*> _benefitDictionary;
  bool _arrowsWired = false;
};

// ---- The screen


class VipSystemScreenView;
class VipSystemScreen : public UI::AScreenViewModelWithStat<VipSystemScreenView> {
 public:
  VORL_UI_MODEL(VipSystemScreen)
  using ShowParameters = VipSystemScreenParameters;
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  void GoPreviousScreen();

  VipSystemController* vipSystemController() const;
  const std::vector<Config::VipSystemLevel>* vipSystemLevels() const;
  const Config::VipSystemLevel* currentLevel() const;
  int currentLevelNumber() const;
  uint64_t currentPoints() const;
  uint64_t endDate() const;
  uint64_t progressGoal() const;

 private:
  std::shared_ptr<const Config::VipSystemConfig> _preview;
  uint64_t _levelSubscription = 0;
  uint64_t _pointsSubscription = 0;
};

class VipSystemScreenView : public UI::AScreenView<VipSystemScreen> {
 public:
  void Initialize(int pageIndex);
  void OnLevelUpdated();
  void OnPointsUpdated();
  void UpdateBenefitPanel(int index);
  void OpenInfoPanel(bool isActive);
  void GoPreviousScreen();
  VipSystemTopWidgetsPanel* widgetsPanel() const { return _widgetsPanel; }
  VipSystemBenefitsPanelView* benefitsPanel() const { return _benefitsPanelView; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPanelView);
  VORL_OPTIONAL_PART(PopupBenefitPreview, _benefitHint);
  VORL_DECLARED_PART(VipSystemBenefitsPanelView, _benefitsPanelView);
  VORL_DECLARED_PART(VipSystemTopWidgetsPanel, _widgetsPanel);
  VORL_BUTTON(_backButton, GoPreviousScreen());
  VORL_OPTIONAL_BUTTON(_infoButton, OpenInfoPanel(true));
  VORL_OPTIONAL_BUTTON(_infoCloseButton, OpenInfoPanel(false));
  bool _isInitialized = false;
  uint64_t _widgetSubscription = 0;
};

}  // namespace Vorl
