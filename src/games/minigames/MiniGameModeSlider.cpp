/*
 * Shows the mini games as swipeable pages with a row of tabs and a play button that follows the
 * current page. `MiniGameModeSlider` fills the tabs and the pages from one list, so an index means
 * the same game in both. A tab press only asks the pager to scroll; the page change the pager
 * reports then moves `currentPage`, and the change callback updates the play button and tells the
 * slider's own listener. Tabs and pages are pooled: `Clear` retires the shown ones, and the slider
 * calls it before each fill.
 */
#include "games/minigames/MiniGameModeSlider.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/widgets/RemoteRawImage.h"
#include "games/minigames/MiniGameModels.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace {
constexpr float kMiniGameImageFade = 0.3f;
}  // namespace

// A type without a sign of its own gets the die, so a newly configured game still shows something.
std::string MiniGameGlyph(const std::string& gameType) {
  if (gameType == Config::MiniGameTypes::carrom) return "🎯";
  if (gameType == Config::MiniGameTypes::bottle) return "🍾";
  if (gameType == Config::MiniGameTypes::domino) return "🁫";
  if (gameType == Config::MiniGameTypes::spyfall) return "🕵";
  return "🎲";
}

// ---- One page

void MiniGameModeElementView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void MiniGameModeElementView::Initialize(const std::string& gameType, const std::string& path, const std::string& title) {
  Bind();
  if (_image && !path.empty()) _image->Load(path, kMiniGameImageFade);
  // Set whether or not there is an image path, so the page has a sign even without a picture.
  if (_glyph) _glyph->SetText(MiniGameGlyph(gameType));
  // A game's title is the options' text: shown as it stands.
  if (_title) _title->SetText(title);
  if (_progressBar) _progressBar->SetActive(false);
}

std::string MiniGameModeElementView::title() const { return _title ? _title->text() : std::string(); }

// ---- One tab

void MiniGameTabToggleView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A layout that declares no button part may carry the button on the tab's root object instead.
  if (!_button) _button = root->FindComponent<engine::Button>();
}

void MiniGameTabToggleView::Initialize(const std::string& gameType, const std::string& iconPath, const std::string& title,
                                       bool isActive) {
  Bind();
  if (_title) _title->SetText(title);
  if (_glyph) _glyph->SetText(MiniGameGlyph(gameType));
  SetState(isActive);
  // `SetState` leaves an image that is not loaded alone, so the load itself is given the alpha
  // that fits the tab's state.
  if (_tabImage && !iconPath.empty()) _tabImage->Load(iconPath, kMiniGameImageFade, {}, {}, isActive ? _activeTabAlpha : _inactiveTabAlpha);
}

void MiniGameTabToggleView::SetState(bool isOn) {
  _isOn = isOn;
  const float alpha = isOn ? _activeTabAlpha : _inactiveTabAlpha;
  if (_title) _title->SetAlpha(alpha);
  if (_glyph) _glyph->SetAlpha(alpha);
  if (_tabImage && _tabImage->rawImage() && _tabImage->isLoaded()) _tabImage->rawImage()->SetAlpha(alpha);
}

// ---- The tab row

void MiniGamePagerTogglePanel::Bind() {
  if (!_tabTemplate) _tabTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_tabTemplate");
}

MiniGameTabToggleView* MiniGamePagerTogglePanel::GetFromPool() {
  if (!_viewsPool.empty()) {
    MiniGameTabToggleView* tab = _viewsPool.front();
    _viewsPool.erase(_viewsPool.begin());
    tab->sceneObject()->SetActive(true);
    return tab;
  }
  // Without a template, or when the copy has no tab component, the result is null and the caller
  // stops filling the row.
  engine::SceneObject* made = _tabTemplate ? engine::Instantiate(_tabTemplate, sceneObject()) : nullptr;
  if (!made) return nullptr;
  made->SetActive(true);
  return made->FindComponent<MiniGameTabToggleView>();
}

void MiniGamePagerTogglePanel::Initialize(const std::vector<Config::MiniGameData>& sliderData, const std::string& imgUrl,
                                          std::function<void(int)> onChange) {
  Bind();
  // Dropping the earlier handler keeps a second fill from reporting each press to both the old and
  // the new one.
  onTogglePressed.Clear();
  if (onChange) onTogglePressed.Add(std::move(onChange));
  for (size_t i = 0; i < sliderData.size(); ++i) {
    MiniGameTabToggleView* tab = GetFromPool();
    if (!tab) break;  // a layout without a tab template shows no tabs
    const Config::MiniGameData& game = sliderData[i];
    // The first tab starts active because the pages open on index 0 too.
    tab->Initialize(game.gameType, MiniGameImagePath(imgUrl, game.gameType, "slider_tab_icon"), game.gameTitle, i == 0);
    _visibleViews.push_back(tab);
    if (tab->_button) {
      // A tab from the pool still carries the listener of its earlier fill; left in place, one
      // press would be reported twice.
      tab->_button->onClick.RemoveAllListeners();
      tab->_button->onClick.AddListener([self = weak<MiniGamePagerTogglePanel>(), tab] {
        auto* panel = self.get();
        if (!panel) return;
        // The index is looked up at the press instead of being stored: the tab in third place
        // reports 2, and a tab no longer in the row reports nothing.
        const auto& shown = panel->_visibleViews;
        const auto at = std::find(shown.begin(), shown.end(), tab);
        if (at != shown.end()) panel->onTogglePressed.Invoke(static_cast<int>(at - shown.begin()));
      });
    }
  }
}

void MiniGamePagerTogglePanel::SetPagesCount(int pagesCount) {
  // The extra tabs are hidden but stay in the row: with five tabs and a count of 3, indices 0 to 2
  // show and 3 and 4 do not. A count of 0 or less hides them all.
  for (size_t i = 0; i < _visibleViews.size(); ++i) _visibleViews[i]->sceneObject()->SetActive(static_cast<int>(i) < pagesCount);
}

void MiniGamePagerTogglePanel::SetCurrentPage(int pageIdx) {
  // An index outside the row turns every tab off.
  for (size_t i = 0; i < _visibleViews.size(); ++i) _visibleViews[i]->SetState(static_cast<int>(i) == pageIdx);
}

void MiniGamePagerTogglePanel::Clear() {
  for (MiniGameTabToggleView* tab : _visibleViews) {
    tab->sceneObject()->SetActive(false);
    _viewsPool.push_back(tab);
  }
  // The tabs now belong to the pool; keeping them here as well would let one view stand for two
  // games after the next fill.
  _visibleViews.clear();
  onTogglePressed.Clear();
}

// ---- The pages

void MiniGamesScroll::Bind() {
  engine::SceneObject* root = sceneObject();
  if (!_miniGameElementTemplate) _miniGameElementTemplate = engine::Prefabs::FindTemplate(root, "_miniGameElementTemplate");
  if (!_pager) _pager = root->FindComponentInChildren<Widgets::HorizontalPager>(true);
}

engine::SceneObject* MiniGamesScroll::PagesContent() const {
  // Pages belong under the scroll's content; without one the pager's own object takes them, and
  // without a pager this object does.
  if (_pager && _pager->scrollRect() && _pager->scrollRect()->content()) return _pager->scrollRect()->content()->sceneObject();
  return _pager ? _pager->sceneObject() : sceneObject();
}

void MiniGamesScroll::Unsubscribe() {
  // The pager is held weakly, so one already destroyed is skipped. The token means something only
  // to the pager that gave it, so both are reset together.
  if (auto* pager = _subscribed.get()) pager->onPageChanged.RemoveRegistration(_pageToken);
  _subscribed = {};
  _pageToken = 0;
}

MiniGameModeElementView* MiniGamesScroll::GetFromPool() {
  if (!_viewsPool.empty()) {
    MiniGameModeElementView* page = _viewsPool.front();
    _viewsPool.erase(_viewsPool.begin());
    page->sceneObject()->SetActive(true);
    // `Clear` parked the page under this object, so it has to return to the content to be a page
    // again.
    page->sceneObject()->SetParent(PagesContent());
    return page;
  }
  engine::SceneObject* made = _miniGameElementTemplate ? engine::Instantiate(_miniGameElementTemplate, PagesContent()) : nullptr;
  if (!made) return nullptr;
  made->SetActive(true);
  return made->FindComponent<MiniGameModeElementView>();
}

void MiniGamesScroll::Initialize(std::vector<Config::MiniGameData> sliderData, const std::string& imgUrl,
                                 std::function<void()> onChange) {
  Bind();
  // `currentGameData` hands out pointers into this vector, so a pointer taken before a new fill
  // must not be used after it.
  _sliderData = std::move(sliderData);
  _onChange = std::move(onChange);
  // An earlier registration has to go before the move to page 0 below, or that move could be heard
  // as a page change.
  Unsubscribe();
  for (const Config::MiniGameData& game : _sliderData) {
    MiniGameModeElementView* page = GetFromPool();
    if (!page) break;  // a layout without a page template shows no pages
    page->Initialize(game.gameType, MiniGameImagePath(imgUrl, game.gameType, "slider_image"), game.gameTitle);
    _visibleViews.push_back(page);
  }
  currentPage = 0;
  if (_pager) {
    _pager->UpdatePagesLayout();
    _pager->SetCurrentPage(0);
    // Heard from here on: the fill's own move to the first page is no player's swipe.
    _subscribed = _pager->weak<Widgets::HorizontalPager>();
    _pageToken = _pager->onPageChanged.Add([self = weak<MiniGamesScroll>()](const int& index) {
      if (auto* scroll = self.get()) scroll->OnPageChanged(index);
    });
  }
  // Called even for an empty list or without a pager, so the slider sets up its play button after
  // each fill.
  if (_onChange) _onChange();
}

void MiniGamesScroll::OnPageChanged(int index) {
  // The statistic names the game being left, so it is read before `currentPage` moves: a swipe
  // from page 0 to page 1 sends the type of game 0. It is also sent when the pager reports the
  // page already current, as that check comes later.
  const Config::MiniGameData* shownBefore = currentGameData();
  UI::FrameworkStatistics::Send("mini_games_button_click", "MiniGameModeSlider", "", shownBefore ? shownBefore->gameType : std::string());
  if (index == currentPage) return;
  currentPage = index;
  if (_onChange) _onChange();
}

const Config::MiniGameData* MiniGamesScroll::currentGameData() const {
  // With three games the indices 0 to 2 give a game; any other index, and any index into an empty
  // list, gives null.
  return currentPage >= 0 && currentPage < static_cast<int>(_sliderData.size()) ? &_sliderData[static_cast<size_t>(currentPage)]
                                                                                 : nullptr;
}

void MiniGamesScroll::SetCurrentPage(int index) {
  // Neither moves the pager nor checks the range, and it tells the callback even when the index is
  // unchanged. `ScrollTo` is the call that moves the pages.
  currentPage = index;
  if (_onChange) _onChange();
}

void MiniGamesScroll::ScrollTo(int index) {
  // `currentPage` is left as it is here and follows once the pager reports the change.
  if (_pager) _pager->ScrollTo(index);
}

void MiniGamesScroll::Clear() {
  for (MiniGameModeElementView* page : _visibleViews) {
    page->sceneObject()->SetActive(false);
    // Retired pages leave the content, so the layout update below no longer finds them there.
    page->sceneObject()->SetParent(sceneObject());
    _viewsPool.push_back(page);
  }
  _visibleViews.clear();
  if (_pager) _pager->UpdatePagesLayout();
  Unsubscribe();
}

// ---- The slider

void MiniGameModeSlider::Bind() {
  engine::SceneObject* root = sceneObject();
  if (!_miniGamesScroll) _miniGamesScroll = root->FindComponentInChildren<MiniGamesScroll>(true);
  if (!_togglePanel) _togglePanel = root->FindComponentInChildren<MiniGamePagerTogglePanel>(true);
  // The play button's parts are searched from the parent, so they may sit beside the slider and
  // not only inside it.
  _playButton.BindDeclaredParts(engine::TemplateParts(root->parent() ? root->parent() : root));
}

void MiniGameModeSlider::Initialize(std::vector<Config::MiniGameData> sliderData, const std::string& imgUrl) {
  Bind();
  // `Clear` works through the panel and the scroll found by `Bind`, so it comes second; the
  // retired views are then ready for the fills below.
  Clear();
  // The tabs are filled first because the list is moved into the scroll afterwards; in the other
  // order they would be given a moved-from list.
  if (_togglePanel)
    _togglePanel->Initialize(sliderData, imgUrl, [self = weak<MiniGameModeSlider>()](const int& index) {
      if (auto* slider = self.get()) slider->OnTogglePressed(index);
    });
  if (_miniGamesScroll)
    _miniGamesScroll->Initialize(std::move(sliderData), imgUrl, [self = weak<MiniGameModeSlider>()] {
      if (auto* slider = self.get()) slider->OnSliderChange();
    });
}

void MiniGameModeSlider::Clear() {
  if (_togglePanel) _togglePanel->Clear();
  if (_miniGamesScroll) _miniGamesScroll->Clear();
}

const Config::MiniGameData* MiniGameModeSlider::currentActiveGame() const {
  return _miniGamesScroll ? _miniGamesScroll->currentGameData() : nullptr;
}

void MiniGameModeSlider::OnTogglePressed(int index) {
  if (_miniGamesScroll) _miniGamesScroll->ScrollTo(index);
}

void MiniGameModeSlider::OnSliderChange() {
  const Config::MiniGameData* game = currentActiveGame();
  // With no current game this is false, so the button shows the play icon and text.
  const bool comingSoon = game && game->isComingSoon;
  if (_playButton._playIcon) _playButton._playIcon->SetActive(!comingSoon);
  if (_playButton._playButtonTitle)
    _playButton._playButtonTitle->SetText(comingSoon ? LocalizationData::instance().GetString("ostrel_coming_soon", "Coming soon")
                                         : LocalizationData::instance().GetString("play", "Play"));
  // Raised last, so the listener finds the button already showing the new game's state. The end of
  // a fill raises it too, not only a swipe.
  if (onChange) onChange();
}

}  // namespace Vorl::MiniGames

namespace {
// The components are registered as a side effect of initializing this constant; its value is not
// read here, hence the attribute.
[[maybe_unused]] const bool kMiniGameModeSliderRegistered = [] {
  using namespace Vorl::MiniGames;
  engine::ComponentRegistry::Register<MiniGameModeElementView>("MiniGameModeElementView");
  engine::ComponentRegistry::Register<MiniGameTabToggleView>("MiniGameTabToggleView");
  engine::ComponentRegistry::Register<MiniGamePagerTogglePanel>("MiniGamePagerTogglePanel");
  engine::ComponentRegistry::Register<MiniGamesScroll>("MiniGamesScroll");
  engine::ComponentRegistry::Register<MiniGameModeSlider>("MiniGameModeSlider");
  return true;
}();
}  // namespace
