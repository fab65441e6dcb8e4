/*
 * Shows the VIP levels as a pager of cards, with a benefits panel that follows the selected card.
 * The screen model reads its data from VipSystemController or, for a preview, from the record
 * passed in, and the views ask the model without knowing which. OnShowing picks the page, fills
 * the view and subscribes to level and points events. A page change zooms the card and travels
 * through onWidgetChanged to UpdateBenefitPanel, so scrolling is also what fills the benefits. A
 * pressed tile ends in ShowBenefit, which looks up the preview for its kind. Cards and tiles are
 * made on the first show and refreshed afterwards.
 */
#include "shop/payments/VipSystemScreen.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/utils/log/Logg.h"
#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "shop/ShopCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/VipRecords.h"
#include "net/records/GoodsRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeagueBenefits.h"
#include "ui/widgets/ColoredBenefitPreviewBlock.h"
#include "shop/payments/VipSystemController.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/widgets/player/ViewDataAssets.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(VipSystemBenefitsArrowView);
VORL_PART_BINDING(Widgets::HorizontalPager);

VORL_PART_BINDING(VipSystemProgressView);

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(ColoredBenefitPreviewBlock);
VORL_PART_BINDING(RemoteRawImage);

VORL_PART_BINDING(VipSystemBenefitsPanelView);
VORL_PART_BINDING(VipSystemTopWidgetsPanel);

namespace {
// Runs once during static initialisation. A name that is already registered keeps its component,
// hence the check before each registration.
const bool kVipSystemViewsRegistered = [] {
  if (!engine::ComponentRegistry::Has("VipSystemProgressView"))
    engine::ComponentRegistry::Register<VipSystemProgressView>("VipSystemProgressView");
  if (!engine::ComponentRegistry::Has("VipSystemTopWidgetView"))
    engine::ComponentRegistry::Register<VipSystemTopWidgetView>("VipSystemTopWidgetView");
  if (!engine::ComponentRegistry::Has("VipSystemTopWidgetsPanel"))
    engine::ComponentRegistry::Register<VipSystemTopWidgetsPanel>("VipSystemTopWidgetsPanel");
  if (!engine::ComponentRegistry::Has("BenefitView")) engine::ComponentRegistry::Register<BenefitView>("BenefitView");
  if (!engine::ComponentRegistry::Has("VipSystemBenefitsPanelView"))
    engine::ComponentRegistry::Register<VipSystemBenefitsPanelView>("VipSystemBenefitsPanelView");
  if (!engine::ComponentRegistry::Has("VipSystemBenefitsArrowView"))
    engine::ComponentRegistry::Register<VipSystemBenefitsArrowView>("VipSystemBenefitsArrowView");
  if (!engine::ComponentRegistry::Has("PopupBenefitPreview"))
    engine::ComponentRegistry::Register<PopupBenefitPreview>("PopupBenefitPreview");
  return true;
}();

std::string VipSystemScreenLocalized(const std::string& key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }
using Utils::TextUtils;
// A level colour the server sent that does not parse shows white.
engine::Color VipSystemScreenColorOf(const std::shared_ptr<Config::VipSystemLevelColorBlock>& colors, bool benefits) {
  if (!colors) return engine::Color::white();
  const std::string& code = benefits ? colors->benefitsInfoColorCode : colors->levelInfoColorCode;
  return engine::Color::ParseHtml(code).value_or(engine::Color::white());
}
void Tint(engine::Graphic* graphic, engine::Color color, float alpha) {
  // Sets the alpha outright, for tiles whose opacity tells whether a benefit is active.
  if (graphic) graphic->SetColor({color.r, color.g, color.b, alpha});
}
void KeepAlphaTint(engine::Graphic* graphic, engine::Color color) {
  // Takes the colour but leaves the graphic's own alpha: a bar background at 0.3 stays at 0.3 in
  // each level's colour.
  if (graphic) graphic->SetColor({color.r, color.g, color.b, graphic->color().a});
}
// The pager's page of the card of level `levelNumber`. A list that starts at level 0 has each
// level on the page of its number, but a server's list may start at level 1: the page is found by
// the level's id, and a number no card carries stays the page (the pager clamps it).
int PageOfLevel(const std::vector<Config::VipSystemLevel>* levels, int levelNumber) {
  // With levels 1 to 5 listed, level 3 is found at index 2, so page 2. Level 0 matches no card
  // there and is returned as 0, the first page.
  if (levels)
    for (size_t i = 0; i < levels->size(); ++i)
      if ((*levels)[i].levelId == levelNumber) return static_cast<int>(i);
  return levelNumber;
}
}  // namespace

// ---- Progress

void VipSystemProgressView::OnCreated() {
  (void)kVipSystemViewsRegistered;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  std::vector<engine::Graphic*> graphics;
  sceneObject()->FindComponentsInChildren<engine::Graphic>(graphics, true);
  // Emptied first, so that running this again does not list the same images twice.
  _currentPointsImages.clear();
  // Gathered by object name because several graphics may share it; SetColor tints them all.
  for (engine::Graphic* graphic : graphics)
    if (graphic->sceneObject()->name() == "_currentPointsImage") _currentPointsImages.push_back(graphic);
}

// A completed level below the last is full whatever the points are. The last level goes on
// measuring after it is reached, since its points then count towards holding it. 1350 of 2000
// points fill 0.675 of the bar.
float VipSystemProgressView::FillAmount(uint64_t points, uint64_t goal, bool isLast, bool isCompleted) {
  if (!isLast && isCompleted) return 1.0f;
  const float fill = static_cast<float>(points) / static_cast<float>(goal);
  // A goal of 0 with 0 points gives NaN, which clamp would let through, so it is caught first. A
  // goal of 0 with some points gives infinity, which clamp turns into a full bar.
  if (std::isnan(fill)) return 0.0f;
  return std::clamp(fill, 0.0f, 1.0f);
}

// Picks the text by the card's state: points for promotion while not completed, the next level's
// notice when completed, and on a completed last level the points to hold it. The number shown is
// the whole goal, not the rest: at 1500 of 2000 on the last level it still says 2000.
std::string VipSystemProgressView::GoalText(uint64_t goal, bool isLast, bool isCompleted, float fill) {
  if (!isCompleted)
    return TextUtils::ReplaceAll(VipSystemScreenLocalized("ostrel_vip_system_lvl_goal_text", "{n} points for promotion >"), "{n}", std::to_string(goal));
  if (!isLast) return VipSystemScreenLocalized("ostrel_vip_system_new_level_available", "Next level is available >");
  // The last level is held once the bar is full, so there is nothing left to ask for.
  if (fill >= 1.0f) return {};
  return TextUtils::ReplaceAll(VipSystemScreenLocalized("ostrel_vip_system_max_lvl_hold", "{points} to hold your level >"), "{points}", std::to_string(goal));
}

void VipSystemProgressView::Initialize(engine::Color color, uint64_t currentPoints, bool isLast, uint64_t goal) {
  // Kept because later updates bring just the points. Whether the level is completed is not set
  // here but by SetCompleted, after which UpdateProgressInfo has to run again.
  _isLast = isLast;
  _goal = goal;
  UpdateProgressInfo(currentPoints);
  SetColor(color);
}

void VipSystemProgressView::UpdateProgressInfo(uint64_t currentPoints) {
  // The points marker is hidden on a completed level that has another after it: its bar stays full
  // and the marker would have nothing to show.
  const bool moving = _isLast || !_isCompleted;
  if (_pointsHintPos) _pointsHintPos->sceneObject()->SetActive(moving);
  const float fill = FillAmount(currentPoints, _goal, _isLast, _isCompleted);
  _progressFill->SetFillAmount(fill);
  _currentPointsText->SetText(std::to_string(currentPoints));
  if (_pointsHintPos) {
    const engine::RectTransform* bar = _progressFill->rectTransform();
    const float width = bar ? bar->width() : 0.0f;
    // The marker sits at the end of the filled part: on a bar 400 wide with a fill of 0.675 it
    // goes to x = 270. Its height from the template is kept.
    _pointsHintPos->SetAnchoredPosition({width * fill, _pointsHintPos->anchoredPosition().y});
  }
  _goalText->SetText(GoalText(_goal, _isLast, _isCompleted, fill));
}

void VipSystemProgressView::SetColor(engine::Color color) {
  KeepAlphaTint(_goalText, color);
  KeepAlphaTint(_progressBackImage, color);
  KeepAlphaTint(_progressFillImage, color);
  for (engine::Graphic* image : _currentPointsImages) KeepAlphaTint(image, color);
}

void VipSystemProgressView::SetActive(bool active) { sceneObject()->SetActive(active); }

// ---- Card

void VipSystemTopWidgetView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Level 0 carries no number on its card.
std::string VipSystemTopWidgetView::Title(int levelId) { return levelId == 0 ? "VIP" : "VIP" + std::to_string(levelId); }

std::string VipSystemTopWidgetView::PictureUrl(const std::string& contentBase, int levelId) {
  // Slashes at the end of the base are cut, so a base given with or without them leads to the same
  // URL.
  std::string host = contentBase;
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string path = TextUtils::ReplaceAll(pathTemplate, "{resolution}", Utils::Resolution::currentName());
  return host + TextUtils::ReplaceAll(path, "{type}", std::to_string(levelId));
}

void VipSystemTopWidgetView::Initialize(const Config::VipSystemLevel& level, uint64_t currentPoints, int currentLevel, bool isLast,
                                        uint64_t goal) {
  const engine::Color color = VipSystemScreenColorOf(level.levelColorCodes, false);
  _levelId = level.levelId;
  // The card id is the level the player must hold for this card to be the next one: card 3 has id
  // 2 and is next for a player at level 2.
  _cardId = level.levelId - 1;
  _levelTitleText->SetText(Title(level.levelId));
  _progressView->Initialize(color, currentPoints, isLast, goal);
  const std::string host = EffectsList::contentHost();
  // With no content host known, nothing is loaded and the background stays as the template has it.
  if (_levelBackground && !host.empty()) _levelBackground->Load(PictureUrl(host, level.levelId), 0.3f);
  // Has to follow the progress view's Initialize: it sets the completed flag and draws the bar
  // again, which was first drawn without it.
  UpdateLevelInfo(currentPoints, currentLevel);
  SetColor(color);
}

void VipSystemTopWidgetView::UpdateLevelInfo(uint64_t currentPoints, int currentLevel) {
  // The card of level L (card id L - 1) against the player's level N.
  const bool reached = _cardId < currentLevel;
  // For a player at level 2 the cards 0, 1 and 2 are reached (ids -1 to 1), card 3 is next (id 2),
  // and cards 4 and 5 are locked.
  const bool next = _cardId == currentLevel;
  _levelInfoText->SetText(reached ? VipSystemScreenLocalized("ostrel_vip_system_lvl_reached", "Level reached")
                                  : VipSystemScreenLocalized("ostrel_vip_system_lvl_not_reached", "Level not reached"));
  // The locked text and the progress bar exclude each other: a card shows progress when reached or
  // next, and the lock otherwise.
  _lockedText->sceneObject()->SetActive(!reached && !next);
  _progressView->SetActive(reached || next);
  // The flag goes in before the redraw, because the fill, the marker and the goal text all depend
  // on it.
  _progressView->SetCompleted(reached);
  _progressView->UpdateProgressInfo(currentPoints);
}

void VipSystemTopWidgetView::UpdatePointsInfo(uint64_t currentPoints) { _progressView->UpdateProgressInfo(currentPoints); }

void VipSystemTopWidgetView::RecalculateScale(float scale) {
  if (_scaleContainer) engine::Tweens::Scale(_scaleContainer, engine::Vector3{scale, scale, 1.0f}, 0.5f);
}

void VipSystemTopWidgetView::SetColor(engine::Color color) {
  KeepAlphaTint(_lockedText, color);
  KeepAlphaTint(_levelInfoText, color);
  KeepAlphaTint(_levelTitleText, color);
}

// ---- Zoom

PagerElementsScaler::PagerElementsScaler(std::vector<VipSystemTopWidgetView*> elements, int currentPage, float scaleCoeff,
                                         float compressCoeff)
    : _scaleCoefficient(scaleCoeff), _compressCoefficient(compressCoeff), _pagerElements(std::move(elements)) {
  (void)currentPage;
  // All the cards begin compressed; the first page change zooms the selected one.
  PrepareElements();
}

void PagerElementsScaler::PrepareElements() {
  for (VipSystemTopWidgetView* card : _pagerElements) card->RecalculateScale(_compressCoefficient);
}

void PagerElementsScaler::RecalculateScale(int pageIndex) {
  const int count = static_cast<int>(_pagerElements.size());
  // The old card is compressed before the new one is zoomed. When the same page is reported again
  // both calls go to one card, and the zoom comes last.
  if (_lastSavedSelectedPage >= 0 && _lastSavedSelectedPage < count)
    _pagerElements[static_cast<size_t>(_lastSavedSelectedPage)]->RecalculateScale(_compressCoefficient);
  if (pageIndex >= 0 && pageIndex < count) _pagerElements[static_cast<size_t>(pageIndex)]->RecalculateScale(_scaleCoefficient);
  // Saved even when out of range; the bounds check above skips such an index next time.
  _lastSavedSelectedPage = pageIndex;
}

// ---- Cards' pager

void VipSystemTopWidgetsPanel::OnCreated() {
  engine::SceneObject* root = sceneObject();
  _pager = root->FindComponentInChildren<Widgets::HorizontalPager>(true);
  // The content may not exist yet at this point, so Initialize looks for it again. This method
  // merely looks things up and can be run repeatedly.
  if (_pager && _pager->scrollRect() && _pager->scrollRect()->content()) _content = _pager->scrollRect()->content()->sceneObject();
  _vipSystemTopWidgetPrefab = engine::Prefabs::FindTemplate(root, "_vipSystemTopWidgetPrefab");
}

void VipSystemTopWidgetsPanel::OnDestroying() {
  // The pager's handler captures `this` and must not outlive the panel.
  if (_pager && _pageSubscription) _pager->onPageChanged.RemoveRegistration(_pageSubscription);
  _pageSubscription = 0;
}

// Meant to run once for a panel: it adds cards to those already there and registers a page
// handler. VipSystemScreenView guards this with its _isInitialized flag and uses the update
// methods afterwards.
void VipSystemTopWidgetsPanel::Initialize(const std::vector<Config::VipSystemLevel>& levels, uint64_t currentPoints, int currentLevel,
                                          uint64_t goal) {
  _currentLevel = currentLevel;
  // The pager and the template may be made after this panel woke.
  if (!_pager || !_vipSystemTopWidgetPrefab) OnCreated();
  if (!_content && _pager && _pager->scrollRect() && _pager->scrollRect()->content())
    _content = _pager->scrollRect()->content()->sceneObject();
  // Pages are the scroll area's children when it has no content object of its own.
  if (!_content && _pager) _content = _pager->sceneObject();
  // Without a template or a container no card is made and the page handler is not registered
  // either.
  if (!_vipSystemTopWidgetPrefab || !_content) return;
  for (size_t i = 0; i < levels.size(); ++i) {
    engine::SceneObject* made = engine::Instantiate(_vipSystemTopWidgetPrefab, _content);
    auto* card = made ? made->FindComponent<VipSystemTopWidgetView>() : nullptr;
    if (!card) continue;
    made->SetActive(true);
    // The last level is told by its position in the list, so the list is expected in rising order.
    // The goal is the same for all the cards, as the record holds one goal for the player.
    card->Initialize(levels[i], currentPoints, currentLevel, i + 1 == levels.size(), goal);
    _topWidgets.push_back(card);
  }
  // Comes after the cards are in place, so that the pager lays out the new pages before anything
  // asks for its current page or scrolls.
  _pager->UpdatePagesLayout();
  _pagerElementsScaler = std::make_unique<PagerElementsScaler>(_topWidgets, _pager->currentPage(), 1.0f, 0.95f);
  // The zoom is updated first, then listeners hear the page index, which the screen uses as an
  // index into the level list.
  _pageSubscription = _pager->onPageChanged.Add([this](int page) {
    if (_pagerElementsScaler) _pagerElementsScaler->RecalculateScale(page);
    onWidgetChanged.Invoke(page);
  });
}

void VipSystemTopWidgetsPanel::UpdateLevelInfo(uint64_t currentPoints, int currentLevel) {
  for (VipSystemTopWidgetView* card : _topWidgets) card->UpdateLevelInfo(currentPoints, currentLevel);
}

void VipSystemTopWidgetsPanel::UpdatePointsInfo(uint64_t currentPoints) {
  for (VipSystemTopWidgetView* card : _topWidgets) card->UpdatePointsInfo(currentPoints);
}

void VipSystemTopWidgetsPanel::ScrollToLevel(int pageIndex) {
  // An empty panel has to leave here: the upper bound below would be -1, and clamp is undefined
  // when the bounds are reversed. With six cards, index 9 becomes 5 and -1 becomes 0.
  if (!_pager || _topWidgets.empty()) return;
  // The pager tells every move, to the same page too: the card zooms and its benefits show.
  _pager->SetCurrentPage(std::clamp(pageIndex, 0, static_cast<int>(_topWidgets.size()) - 1));
}

// ---- Benefit tile

void BenefitView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  BindDeclaredParts(parts);
  // The template may name its own pictures; else every kind has its icon.
  if (auto table = engine::TemplateValue(sceneObject(), "benefitSprites")) {
    // In the template's table the `level` field carries the number of the benefit kind, not a VIP
    // level.
    for (const auto& info : Widgets::VipSystemBadgeData::Parse(*table)._badgeInfos)
      _benefitSpriteList.push_back({info.smallSprite, static_cast<BenefitType>(info.level)});
  } else {
    for (const auto& info : BenefitsIconData::Default()._iconDataInfos) _benefitSpriteList.push_back({info.icon, info.id});
  }
  // The kind is read when the button is pressed, so the listener can be added before Initialize
  // sets it. The tile's screen rectangle goes along to tell the popup where to point; without a
  // rect transform it is an empty one.
  _previewButton->onClick.AddListener([this] {
    const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
    onBenefitPressed.Invoke(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect(), _type);
  });
}

std::string BenefitView::DescriptionOf(BenefitType type) {
  // The text key ends in the kind's number, so renumbering BenefitType would shift the texts
  // between the kinds.
  return VipSystemScreenLocalized("ostrel_vip_system_benefit_" + std::to_string(static_cast<int>(type)), "Something special");
}

void BenefitView::Initialize(BenefitType benefitType, engine::Color color, bool isActive) {
  _type = benefitType;
  // A kind without a picture keeps the one the icon has.
  for (const BenefitSpriteParams& entry : _benefitSpriteList)
    if (entry.type == benefitType) {
      _image->SetSprite(entry.sprite);
      // The first entry for a kind wins when the table names it more than once.
      break;
    }
  _description->SetText(DescriptionOf(benefitType));
  // Colour and state go through the same method as later updates, so a new tile and a refreshed
  // one look alike.
  UpdateBenefitData(color, isActive);
}

void BenefitView::UpdateBenefitData(engine::Color color, bool isActive) {
  // An inactive benefit stays visible at half opacity but cannot be pressed, so no preview opens
  // for it.
  const float alpha = isActive ? 1.0f : 0.5f;
  Tint(_image, engine::Color::white(), alpha);
  Tint(_description, color, alpha);
  _previewButton->SetInteractable(isActive);
}

bool BenefitView::isInteractable() const { return _previewButton->interactable(); }

void BenefitView::SetActive(bool active) { sceneObject()->SetActive(active); }

// ---- Previews

void PopupBenefitPreview::OnCreated() {
  PopupWithArrow::OnCreated();
  // Binding is also done on demand by Initialize, Clear and ShowBadgePreview, as they may be
  // called before this runs.
  Bind();
}

void PopupBenefitPreview::Bind() {
  // Besides saving work, this keeps the badge table from being appended a second time.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (auto table = engine::TemplateValue(sceneObject(), "badgeSprites"))
    for (const auto& info : Widgets::VipSystemBadgeData::Parse(*table)._badgeInfos)
      _vipBadgeSpriteContainer.push_back({info.bigBadgeSprite, static_cast<BadgeType>(info.level)});
}

void PopupBenefitPreview::Initialize(const std::shared_ptr<UserPhoto>& photo) {
  Bind();
  if (_coloredPreviewBlock) _coloredPreviewBlock->Initialize(photo);
  // Ends with all the preview elements switched off, so the popup shows nothing until a preview is
  // asked for.
  Clear();
}

// Each preview starts from here: an open popup is hidden and all four elements are turned off, so
// that the one turned on next is the only one seen. A new kind of element has to be turned off
// here too.
void PopupBenefitPreview::Clear() {
  Bind();
  if (isVisible()) Hide();
  if (_coloredPreviewBlock) {
    _coloredPreviewBlock->Clear();
    _coloredPreviewBlock->SetActive(false);
  }
  if (_previewText) _previewText->sceneObject()->SetActive(false);
  if (_goodsImage) _goodsImage->sceneObject()->SetActive(false);
  if (_badgeImage) _badgeImage->sceneObject()->SetActive(false);
}

void PopupBenefitPreview::Open(engine::Rect point) { Show(point, false); }

void PopupBenefitPreview::ShowPrizePreview(engine::Rect point, const std::string& url) {
  Clear();
  if (_goodsImage) {
    _goodsImage->sceneObject()->SetActive(true);
    _goodsImage->Load(url, 0.3f);
  }
  Open(point);
}

void PopupBenefitPreview::ShowTextPreview(engine::Rect point, const std::string& text) {
  Clear();
  if (_previewText) {
    _previewText->sceneObject()->SetActive(true);
    _previewText->SetText(text);
  }
  Open(point);
}

void PopupBenefitPreview::ShowColoredNamePreview(engine::Rect point, const std::shared_ptr<ColorGradient>& gradient) {
  Clear();
  if (_coloredPreviewBlock) {
    _coloredPreviewBlock->SetActive(true);
    _coloredPreviewBlock->SetColoredName(gradient);
  }
  Open(point);
}

// `gradient` is the name's and `color` the message's, as BenefitPreviewProvider passes them. The
// preview block takes them the other way round, the message's first, so swapping either call would
// mix up the two colours.
void PopupBenefitPreview::ShowColoredMessagePreview(engine::Rect point, const std::shared_ptr<ColorGradient>& gradient,
                                                    const std::shared_ptr<ColorGradient>& color) {
  Clear();
  if (_coloredPreviewBlock) {
    _coloredPreviewBlock->SetActive(true);
    _coloredPreviewBlock->SetColoredMessage(color, gradient);
  }
  Open(point);
}

void PopupBenefitPreview::ShowBadgePreview(engine::Rect point, BadgeType type) {
  Bind();
  const auto entry = std::find_if(_vipBadgeSpriteContainer.begin(), _vipBadgeSpriteContainer.end(),
                                  [&](const VipBadgeSpriteParams& p) { return p.badgeType == type; });
  // Looked up before Clear: a badge without a picture leaves the popup as it was, instead of
  // closing it or opening an empty one.
  if (entry == _vipBadgeSpriteContainer.end() || !_badgeImage) return;
  Clear();
  _badgeImage->SetSprite(entry->sprite);
  // rfind from position 0 tests for a prefix. Sprites named with "emoji:" keep the size the image
  // has; the others take their picture's own size.
  if (entry->sprite.rfind("emoji:", 0) != 0) _badgeImage->SetNativeSize();
  _badgeImage->sceneObject()->SetActive(true);
  Open(point);
}

// Names the element now switched on. Since Clear turns the others off there is at most one, and
// the result is empty when none is on.
std::string PopupBenefitPreview::shownElement() const {
  if (_goodsImage && _goodsImage->sceneObject()->isActive()) return "goods";
  if (_previewText && _previewText->sceneObject()->isActive()) return "text";
  if (_coloredPreviewBlock && _coloredPreviewBlock->sceneObject()->isActive()) return "colored";
  if (_badgeImage && _badgeImage->sceneObject()->isActive()) return "badge";
  return {};
}

void BenefitPreviewProvider::Initialize(PopupBenefitPreview* popup, const std::shared_ptr<UserPhoto>& photo) {
  _hintBenefitPreview = popup;
  if (popup) popup->Initialize(photo);
  // Filled anew on each call, so the provider can be initialised again with another popup.
  _previewDictionary.clear();
  auto bound = [this](void (BenefitPreviewProvider::*show)(engine::Rect, const Config::VipSystemReward&)) -> PreviewAction {
    // Each action holds `this`: the provider must stay where it is, as a moved or copied one would
    // carry actions that still call the original.
    return [this, show](engine::Rect point, const Config::VipSystemReward& rewards) { (this->*show)(point, rewards); };
  };
  const auto add = [&](std::initializer_list<BenefitType> types, const PreviewAction& action) {
    // A kind listed in two groups would take the action added last.
    for (BenefitType type : types) _previewDictionary[type] = action;
  };
  add({BenefitType::hat, BenefitType::frame, BenefitType::icon, BenefitType::background}, bound(&BenefitPreviewProvider::ShowPrizePreview));
  add({BenefitType::enterEffect, BenefitType::exitEffect}, bound(&BenefitPreviewProvider::ShowEffectPreview));
  add({BenefitType::dailyLeaguePoints, BenefitType::coinsBonus, BenefitType::premiumSupport, BenefitType::kicksImmune},
      bound(&BenefitPreviewProvider::ShowTextPreview));
  add({BenefitType::nameColor}, bound(&BenefitPreviewProvider::ShowColoredNamePreview));
  add({BenefitType::messageColor}, bound(&BenefitPreviewProvider::ShowColoredMessagePreview));
  add({BenefitType::badge}, bound(&BenefitPreviewProvider::ShowBadgePreview));
  // These kinds have nothing to picture and show the reward's description. A kind in none of the
  // groups has no preview, and ShowBenefit then opens nothing.
  add({BenefitType::achievementMedalSlot, BenefitType::goldenKick, BenefitType::roomQueueSkip, BenefitType::roomChangeWithoutTime,
       BenefitType::gifAvatar, BenefitType::accessAlbum, BenefitType::accessSafe, BenefitType::accessGuestsShow,
       BenefitType::accessVipGifts, BenefitType::access2XVorlPoints, BenefitType::accessPetVpBonuses,
       BenefitType::picturesInMessenger, BenefitType::shake, BenefitType::hiddenGuest, BenefitType::peekGuests,
       BenefitType::shakeUpgrade},
      bound(&BenefitPreviewProvider::ShowTextPreview));
}

void BenefitPreviewProvider::ShowPrizePreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  PlayerStats* player = PlayerStats::Current();
  if (!_hintBenefitPreview || !rewards.prizeReward || rewards.prizeReward->goods.empty() || !config || !config->inventory) return;
  // The picture is that of the first good of the prize; further goods are not previewed.
  const auto& good = rewards.prizeReward->goods.front();
  _hintBenefitPreview->ShowPrizePreview(
      point, config->inventory->GetGoodStaticUrl(good.type, good.id, player ? player->profile().gender : Gender::Male));
}

void BenefitPreviewProvider::ShowTextPreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  if (_hintBenefitPreview) _hintBenefitPreview->ShowTextPreview(point, rewards.nonPrizeReward ? rewards.nonPrizeReward->description : std::string());
}

void BenefitPreviewProvider::ShowColoredNamePreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  if (_hintBenefitPreview)
    _hintBenefitPreview->ShowColoredNamePreview(point, rewards.nonPrizeReward ? rewards.nonPrizeReward->nameColorGradient : nullptr);
}

void BenefitPreviewProvider::ShowColoredMessagePreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  PlayerStats* player = PlayerStats::Current();
  if (_hintBenefitPreview)
    _hintBenefitPreview->ShowColoredMessagePreview(point, player ? player->profile().nameColorGradient : nullptr,
                                                   rewards.nonPrizeReward ? rewards.nonPrizeReward->messageColorGradient : nullptr);
}

void BenefitPreviewProvider::ShowBadgePreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  if (_hintBenefitPreview && rewards.nonPrizeReward) _hintBenefitPreview->ShowBadgePreview(point, rewards.nonPrizeReward->badgeType);
}

void BenefitPreviewProvider::ShowEffectPreview(engine::Rect point, const Config::VipSystemReward& rewards) {
  // An effect comes from the prize part of the reward; when that is missing or lists no effect,
  // the press is logged and nothing opens.
  if (!rewards.prizeReward || rewards.prizeReward->effects.allEffects().empty()) {
    Logg::LogError("[BenefitPreviewProvider] effects list is null or empty!");
    return;
  }
  // The granted effect plays in its own dialog; no popup shows.
  (void)point;
  UI::PreviewRichEffectParameters shown;
  // The first effect stands for the whole reward.
  shown.id = rewards.prizeReward->effects.allEffects().front().effectId;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(shown);
}

// ---- Pager arrows

void VipSystemBenefitsArrowView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VipSystemBenefitsArrowView::AddListener(std::function<void()> action) {
  // A listener may arrive before the arrow's own OnCreated, so the button is bound on demand;
  // otherwise the listener would be lost.
  if (!_button) OnCreated();
  if (_button) _button->onClick.AddListener(std::move(action));
}

void VipSystemBenefitsArrowView::UpdateColor(engine::Color color) { KeepAlphaTint(_image, color); }

// ---- Benefits panel

void VipSystemBenefitsPanelView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _benefitViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_benefitViewPrefab");
  BindPager();
}

void VipSystemBenefitsPanelView::BindPager() {
  // The pager's and the arrows' components may be made after this one's.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Waits until both arrows exist, then wires them a single time. BindPager runs from OnCreated
  // and again from Initialize, and a second listener would make one press scroll twice.
  if (_arrowsWired || !_leftArrow || !_rightArrow) return;
  _arrowsWired = true;
  _leftArrow->AddListener([this] { ScrollToPrevPage(); });
  _rightArrow->AddListener([this] { ScrollToNextPage(); });
}

std::vector<engine::SceneObject*> VipSystemBenefitsPanelView::Pages() const {
  // The pager may not have looked for its scroll area yet.
  const engine::ScrollPane* scroll = _pager ? _pager->sceneObject()->FindComponent<engine::ScrollPane>() : nullptr;
  // Without a scroll area the placeholder counts as the one page and takes all the tiles.
  if (!scroll) return {_benefitsPlaceholder};
  return Widgets::ContentChildren(scroll);
}

engine::SceneObject* VipSystemBenefitsPanelView::PageForTile(size_t index) const {
  const std::vector<engine::SceneObject*> pages = Pages();
  if (pages.empty()) return _benefitsPlaceholder;
  const auto perPage = engine::TemplateValue(pages.front(), "tilesPerPage");
  // At least 1, because atoi gives 0 for text that is no number and the next line divides by it.
  // Without the template value the capacity is index + 1, which puts each tile on the first page.
  const size_t capacity = perPage ? static_cast<size_t>(std::max(1, std::atoi(perPage->c_str()))) : index + 1;
  // With 6 tiles a page, the tile at index 7 goes to page 7 / 6 = 1. Tiles beyond the last page's
  // capacity are still put on the last page.
  return pages[std::min(index / capacity, pages.size() - 1)];
}

void VipSystemBenefitsPanelView::ScrollToNextPage() {
  // Stops at the last page, with no wrap to the first.
  if (_pager && _pager->currentPage() < _pager->pagesCount() - 1) _pager->ScrollTo(_pager->currentPage() + 1);
}

void VipSystemBenefitsPanelView::ScrollToPrevPage() {
  // Stops at the first page in the same way.
  if (_pager && _pager->currentPage() != 0) _pager->ScrollTo(_pager->currentPage() - 1);
}

std::string VipSystemBenefitsPanelView::EndDateText(uint64_t endDate) {
  const std::time_t at = static_cast<std::time_t>(endDate);
  std::tm local{};
  // The date is given in the device's time zone, so the same end can fall on different days for
  // different players.
  localtime_r(&at, &local);
  char date[40];
  // tm counts months from 0 and years from 1900: day 5, month 2, year 130 prints "05.03.2030".
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return TextUtils::ReplaceAll(VipSystemScreenLocalized("ostrel_vip_system_end_date", "Your level is active until {endDate}"), "{endDate}", date);
}

void VipSystemBenefitsPanelView::Initialize(const Config::VipSystemLevel* level, uint64_t endDate) {
  _level = level;
  BindPager();
  PlayerStats* player = PlayerStats::Current();
  // The popup has to be known by now, so SetHint comes before this method.
  _previewProvider.Initialize(_hint, player ? player->profile().photo : nullptr);
  if (level && _benefitViewPrefab) {
    const engine::Color color = VipSystemScreenColorOf(level->levelColorCodes, true);
    // The tiles are made from the kinds of this one level. Other levels reuse them:
    // UpdateBenefitsData finds each by its kind and sets colour and state.
    for (const Config::VipBenefit& benefit : level->benefits) {
      // Each level lists each benefit kind once; a repeated kind keeps its first tile.
      if (_benefitDictionary.count(benefit.type)) continue;
      // The number of tiles made so far is the new tile's index, so a skipped benefit leaves no
      // gap on the pages.
      engine::SceneObject* made = engine::Instantiate(_benefitViewPrefab, PageForTile(_benefitDictionary.size()));
      auto* tile = made ? made->FindComponent<BenefitView>() : nullptr;
      if (!tile) continue;
      made->SetActive(true);
      tile->Initialize(benefit.type, color, benefit.isActive);
      // The tile reports its kind alone; ShowBenefit looks for the reward in the level shown at
      // the time of the press.
      tile->onBenefitPressed.Add([this](engine::Rect rect, BenefitType type) { ShowBenefit(rect, type); });
      _benefitDictionary[benefit.type] = tile;
    }
    // Pages the tiles did not reach leave the pager.
    if (_pager) {
      // Pages returns a list of its own, so destroying a page does not disturb the loop. The
      // placeholder is spared, as it is the fallback container.
      for (engine::SceneObject* page : Pages())
        if (page != _benefitsPlaceholder && page->children().empty()) engine::SceneObject::Destroy(page);
      _pager->UpdatePagesLayout();
    }
  }
  UpdateEndDateText(endDate);
  // Runs even when no tile was made, so the title, counter and colours still match the level.
  UpdateBenefitsInfo(level);
}

void VipSystemBenefitsPanelView::UpdateBenefitsInfo(const Config::VipSystemLevel* level) {
  if (!level) return;
  // Set before the calls below, since the counter and the tiles read it. The pointer is kept until
  // the next page change and leads into the list the model handed out, which has to live at least
  // as long.
  _level = level;
  const engine::Color color = VipSystemScreenColorOf(level->levelColorCodes, true);
  SetTitleText(std::to_string(level->levelId));
  UpdateCounterText();
  UpdateColor(color);
  UpdateBenefitsData(color);
  UpdateVip0Elements(level->levelId == 0);
}

void VipSystemBenefitsPanelView::UpdateEndDateText(uint64_t endDate) {
  // An end date of 0 means there is none to show, and the line is hidden.
  _endDateText->sceneObject()->SetActive(endDate != 0);
  if (endDate != 0) _endDateText->SetText(EndDateText(endDate));
}

void VipSystemBenefitsPanelView::SetTitleText(const std::string& levelNumber) {
  // Level 0 reads "VIP0" here, unlike on its card, where the number is left out.
  _benefitsTitle->SetText(TextUtils::ReplaceAll(VipSystemScreenLocalized("ostrel_vip_system_benefits_title", "Benefits {n}"), "{n}", "VIP" + levelNumber));
}

void VipSystemBenefitsPanelView::UpdateCounterText() {
  if (!_level) return;
  const size_t active = static_cast<size_t>(
      std::count_if(_level->benefits.begin(), _level->benefits.end(), [](const Config::VipBenefit& b) { return b.isActive; }));
  // Active benefits against all those listed: a level with 4 of its 6 benefits active shows "4/6".
  _benefitsCountText->SetText(std::to_string(active) + "/" + std::to_string(_level->benefits.size()));
}

void VipSystemBenefitsPanelView::UpdateColor(engine::Color color) {
  KeepAlphaTint(_benefitsTitle, color);
  KeepAlphaTint(_benefitsCountText, color);
  if (_leftArrow) _leftArrow->UpdateColor(color);
  if (_rightArrow) _rightArrow->UpdateColor(color);
}

void VipSystemBenefitsPanelView::UpdateBenefitsData(engine::Color color) {
  if (!_level) return;
  for (const Config::VipBenefit& benefit : _level->benefits)
    if (auto it = _benefitDictionary.find(benefit.type); it != _benefitDictionary.end())
      it->second->UpdateBenefitData(color, benefit.isActive);
}

void VipSystemBenefitsPanelView::UpdateVip0Elements(bool active) {
  if (_vip0BgElement) _vip0BgElement->SetActive(active);
}

void VipSystemBenefitsPanelView::ShowBenefit(engine::Rect rect, BenefitType type) {
  const char* name = Records::EnumName(type);
  // Sent before the checks below, so a press is counted even if no preview opens. A kind without a
  // name is reported by its number.
  Statistic::Send(LogKeys::vipSystemButtonClick, name ? name : std::to_string(static_cast<int>(type)), "benefit",
                  _level ? std::to_string(_level->levelId) : std::string());
  if (!_level) return;
  auto action = _previewProvider.previewDictionary().find(type);
  if (action == _previewProvider.previewDictionary().end()) return;
  for (const Config::VipBenefit& benefit : _level->benefits)
    if (benefit.type == type) {
      // A benefit without a reward is previewed with an empty one, so the actions get a valid
      // object and decide themselves what to do about the missing parts.
      action->second(rect, benefit.reward ? *benefit.reward : Config::VipSystemReward{});
      return;
    }
}

// ---- Screen

VipSystemController* VipSystemScreen::vipSystemController() const { return ShopCollaborators::Of(_links) ? ShopCollaborators::Of(_links)->vipSystemController : nullptr; }
const std::vector<Config::VipSystemLevel>* VipSystemScreen::vipSystemLevels() const {
  // The pointer leads into the preview record, which the model keeps alive until the next show
  // replaces it.
  if (_preview) return &_preview->levels;
  return vipSystemController() ? vipSystemController()->levels() : nullptr;
}
const Config::VipSystemLevel* VipSystemScreen::currentLevel() const {
  if (_preview) {
    for (const auto& level : _preview->levels)
      if (level.levelId == static_cast<int32_t>(_preview->currentLevel)) return &level;
    // A preview whose current level is not in its list falls back to the first level; null is left
    // for an empty list.
    return _preview->levels.empty() ? nullptr : &_preview->levels.front();
  }
  return vipSystemController() ? vipSystemController()->GetCurrentLevel() : nullptr;
}
int VipSystemScreen::currentLevelNumber() const {
  if (_preview) return static_cast<int>(_preview->currentLevel);
  return vipSystemController() ? vipSystemController()->currentLevelNumber() : 0;
}
uint64_t VipSystemScreen::currentPoints() const {
  if (_preview) return _preview->currentVipPoints;
  return vipSystemController() ? vipSystemController()->currentPoints() : 0;
}
uint64_t VipSystemScreen::endDate() const {
  if (_preview) return _preview->finishTime;
  return vipSystemController() ? vipSystemController()->endDate() : 0;
}
uint64_t VipSystemScreen::progressGoal() const {
  if (_preview) return _preview->pointsCurrentLevelGoal;
  // Read from the module's record directly, because the controller offers no goal. With no record
  // it is 0, which FillAmount can deal with.
  auto record = GameConfig::ModuleConfig<Config::VipSystemConfig>();
  return record ? record->pointsCurrentLevelGoal : 0;
}

engine::Routine VipSystemScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Null when the parameter is empty or of another type; the screen then opens at the player's own
  // level. The pointer leads into `parameter`, so that must not be moved before the last use of
  // `shown`.
  const auto* shown = std::any_cast<VipSystemScreenParameters>(&parameter);
  // Set before any getter is asked, since they all choose their source by it; a show without a
  // preview also drops the one of the show before.
  _preview = shown ? shown->preview : nullptr;
  int pageIndex = PageOfLevel(vipSystemLevels(), currentLevelNumber());
  VipSystemController* controller = vipSystemController();
  // A preview needs neither a controller nor an enabled module. Otherwise the screen goes back at
  // once, before the view is filled or anything is subscribed.
  if (!_preview && (!controller || !controller->isEnabled())) {
    GoPreviousScreen();
    co_return;
  }
  if (shown) pageIndex = shown->pageIndex;
  auto record = _preview ? nullptr : GameConfig::ModuleConfig<Config::VipSystemConfig>();
  // The hint for a new level outranks the requested page and opens the highest level. The flag is
  // lowered locally, so the next show does not jump again, and the server is told. The controller
  // is known to exist here, as a record is fetched just for a show that is no preview.
  if (record && record->isNewLevelHintEnabled) {
    if (const Config::VipSystemLevel* last = controller->GetLastLevel()) pageIndex = PageOfLevel(vipSystemLevels(), last->levelId);
    record->SetNewLevelHintEnabled(false);
    controller->SendNewLevelHintEnabled();
  }
  if (auto* view = _view()) {
    view->Initialize(pageIndex);
    // The handlers hold the view weakly: an event that arrives after the view is gone does
    // nothing.
    auto self = view->weak<VipSystemScreenView>();
    // Tested so that a second show without a hide in between does not register the handlers twice.
    if (controller && !_levelSubscription)
      _levelSubscription = controller->onLevelUpdated.Add([self] {
        if (auto* v = self.get()) v->OnLevelUpdated();
      });
    if (controller && !_pointsSubscription)
      _pointsSubscription = controller->onPointsUpdated.Add([self] {
        if (auto* v = self.get()) v->OnPointsUpdated();
      });
  }
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine VipSystemScreen::OnHiding(UI::ProgressStatePtr state) {
  if (VipSystemController* controller = vipSystemController()) {
    if (_levelSubscription) controller->onLevelUpdated.RemoveRegistration(_levelSubscription);
    if (_pointsSubscription) controller->onPointsUpdated.RemoveRegistration(_pointsSubscription);
  }
  // Reset even when the controller is gone, so that the next show subscribes afresh.
  _levelSubscription = _pointsSubscription = 0;
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

void VipSystemScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void VipSystemScreenView::Initialize(int pageIndex) {
  VipSystemScreen* model = _viewModel();
  if (!model) return;
  // Cards, tiles and the page subscription are made on the first show and kept; a later show
  // refreshes what may have changed since.
  if (!_isInitialized) {
    // Static, so that the choice below binds a reference either way and the level list is not
    // copied.
    static const std::vector<Config::VipSystemLevel> kNone;
    const auto* levels = model->vipSystemLevels();
    _widgetsPanel->Initialize(levels ? *levels : kNone, model->currentPoints(), model->currentLevelNumber(), model->progressGoal());
    _benefitsPanelView->SetHint(_benefitHint);
    _benefitsPanelView->Initialize(model->currentLevel(), model->endDate());
    // Registered before the scroll below, so that the very first page change already fills the
    // benefits panel.
    _widgetSubscription = _widgetsPanel->onWidgetChanged.Add([this](int index) { UpdateBenefitPanel(index); });
    _isInitialized = true;
  } else {
    _widgetsPanel->UpdateLevelInfo(model->currentPoints(), model->currentLevelNumber());
    _widgetsPanel->UpdatePointsInfo(model->currentPoints());
    _benefitsPanelView->UpdateEndDateText(model->endDate());
  }
  // Last in both branches: the page change it causes zooms the card and brings the benefits of
  // that level, so they match the page and not just the player's level.
  _widgetsPanel->ScrollToLevel(pageIndex);
}

void VipSystemScreenView::OnLevelUpdated() {
  VipSystemScreen* model = _viewModel();
  // An event may come before the first fill; Initialize will read the current values itself then.
  if (!model || !_isInitialized) return;
  _widgetsPanel->UpdateLevelInfo(model->currentPoints(), model->currentLevelNumber());
  _benefitsPanelView->UpdateEndDateText(model->endDate());
  // Moves to the card of the level just reached, which by way of the page change also renews the
  // benefits.
  _widgetsPanel->ScrollToLevel(PageOfLevel(model->vipSystemLevels(), model->currentLevelNumber()));
}

void VipSystemScreenView::OnPointsUpdated() {
  // Points alone change the bars and their texts; the page and the benefits stay.
  if (VipSystemScreen* model = _viewModel(); model && _isInitialized) _widgetsPanel->UpdatePointsInfo(model->currentPoints());
}

void VipSystemScreenView::UpdateBenefitPanel(int index) {
  VipSystemScreen* model = _viewModel();
  const auto* levels = model ? model->vipSystemLevels() : nullptr;
  // The page index serves as the index into the level list, as the cards were made in list order.
  // The list is asked for afresh and may have become shorter, hence the check.
  if (!levels || index < 0 || index >= static_cast<int>(levels->size())) return;
  _benefitsPanelView->UpdateBenefitsInfo(&(*levels)[static_cast<size_t>(index)]);
}

void VipSystemScreenView::OpenInfoPanel(bool isActive) {
  if (_infoPanelView) _infoPanelView->SetActive(isActive);
  // Opening is counted, closing is not.
  if (isActive) Statistic::Send(LogKeys::vipSystemButtonClick, "", "infoButton");
}

void VipSystemScreenView::GoPreviousScreen() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

VORL_SCREEN_RESOURCE(VipSystemScreen, "VipSystemScreen", VipSystemScreenView)
namespace {
// Levels 0 to 5 of a player at level 2 with 1,350 of 2,000 points; level 2 grants 4 of 6 benefits.
std::shared_ptr<const Config::VipSystemConfig> SampleVipSystem() {
  auto record = std::make_shared<Config::VipSystemConfig>();
  record->currentLevel = 2;
  record->currentVipPoints = 1350;
  record->pointsCurrentLevelGoal = 2000;
  record->finishTime = 1'893'456'000;
  const char* colors[] = {"#d9c8ec", "#8fd3ff", "#ffc940", "#ff8ad8", "#7dffb2", "#ff6b6b"};
  const BenefitType kinds[] = {BenefitType::coinsBonus, BenefitType::nameColor, BenefitType::badge,
                               BenefitType::frame,      BenefitType::enterEffect, BenefitType::kicksImmune};
  for (int id = 0; id <= 5; ++id) {
    Config::VipSystemLevel level;
    level.levelId = id;
    level.levelColorCodes = std::make_shared<Config::VipSystemLevelColorBlock>();
    level.levelColorCodes->levelInfoColorCode = colors[id];
    level.levelColorCodes->benefitsInfoColorCode = colors[id];
    for (int k = 0; k < 6; ++k) {
      Config::VipBenefit benefit;
      benefit.type = kinds[k];
      // Each level has two active benefits more than its number: level 0 has 2, level 2 has 4, and
      // levels 4 and 5 have all 6.
      benefit.isActive = k < id + 2;
      level.benefits.push_back(benefit);
    }
    record->levels.push_back(std::move(level));
  }
  return record;
}
}  // namespace

// Page 2 is the card of level 2, the sample's current level, because its list starts at level 0.
VORL_GALLERY_SAMPLE(VipSystemScreen, "default", [] { return std::any(VipSystemScreenParameters{2, SampleVipSystem()}); })

}  // namespace Vorl
