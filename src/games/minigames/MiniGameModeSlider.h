#pragma once
// The mini-games lobby's slider: a swipe pager with one page per game, a row of tabs under it
// (one per game, the current one bright) and the play button's title and icon. Pages and tabs are
// made from their templates once and kept in pools: a new fill reuses them.
#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "data/config/MiniGameRecords.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class HorizontalPager;
}

namespace Vorl::MiniGames {

// The glyph that stands for a game's picture until (or unless) the picture loads.
std::string MiniGameGlyph(const std::string& gameType);

// One page: the game's picture and title.
class MiniGameModeElementView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _glyph);
  VORL_OPTIONAL_PART(engine::SceneObject, _progressBar);

  void Initialize(const std::string& gameType, const std::string& path, const std::string& title);
  std::string title() const;

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
};

// One tab: the game's icon and title, bright while its page is on show.
class MiniGameTabToggleView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _tabImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _glyph);
  engine::Button* _button = nullptr;
  float _activeTabAlpha = 1.0f;
  float _inactiveTabAlpha = 0.4f;

  void Initialize(const std::string& gameType, const std::string& iconPath, const std::string& title, bool isActive);
  void SetState(bool isOn);
  bool isOn() const { return _isOn; }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  bool _isOn = false;
};

// The tab row: the pager's page indicator; a press on a tab reports the tab's index.
class MiniGamePagerTogglePanel : public Widgets::IPagerIndexView {
 public:
  engine::SceneObject* _tabTemplate = nullptr;
  Vorl::Utils::Event<int> onTogglePressed;

  void Initialize(const std::vector<Config::MiniGameData>& sliderData, const std::string& imgUrl, std::function<void(int)> onChange);
  void SetPagesCount(int pagesCount) override;
  void SetCurrentPage(int pageIdx) override;
  void Clear();
  const std::vector<MiniGameTabToggleView*>& tabs() const { return _visibleViews; }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  MiniGameTabToggleView* GetFromPool();
  std::vector<MiniGameTabToggleView*> _viewsPool;
  std::vector<MiniGameTabToggleView*> _visibleViews;
};

// The pages on the pager; reports every page change.
class MiniGamesScroll : public engine::Component {
 public:
  Widgets::HorizontalPager* _pager = nullptr;
  engine::SceneObject* _miniGameElementTemplate = nullptr;
  int currentPage = 0;

  void Initialize(std::vector<Config::MiniGameData> sliderData, const std::string& imgUrl, std::function<void()> onChange);
  void OnPageChanged(int index);
  const Config::MiniGameData* currentGameData() const;
  void SetCurrentPage(int index);
  void ScrollTo(int index);
  void Clear();
  const std::vector<MiniGameModeElementView*>& pages() const { return _visibleViews; }

 protected:
  void OnCreated() override { Bind(); }
  void OnDestroying() override { Unsubscribe(); }

 private:
  void Bind();
  void Unsubscribe();
  engine::SceneObject* PagesContent() const;
  MiniGameModeElementView* GetFromPool();
  std::vector<Config::MiniGameData> _sliderData;
  std::function<void()> _onChange;
  std::vector<MiniGameModeElementView*> _viewsPool;
  std::vector<MiniGameModeElementView*> _visibleViews;
  engine::Weak<Widgets::HorizontalPager> _subscribed;
  uint64_t _pageToken = 0;
};

// The whole slider with the play button's look; `onChange` hears of every new current game.
class MiniGameModeSlider : public engine::Component {
 public:
  MiniGamesScroll* _miniGamesScroll = nullptr;
  MiniGamePagerTogglePanel* _togglePanel = nullptr;
  // The play button's look, beside the slider under its parent.
  struct PlayButtonParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _playButtonTitle);
    VORL_OPTIONAL_PART(engine::SceneObject, _playIcon);
  } _playButton;
  std::function<void()> onChange;

  void Initialize(std::vector<Config::MiniGameData> sliderData, const std::string& imgUrl);
  void Clear();
  const Config::MiniGameData* currentActiveGame() const;
  void OnTogglePressed(int index);

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  void OnSliderChange();
};

}  // namespace Vorl::MiniGames
