#pragma once
// The small item views of the roulette's dialogs: a past bet with the fruits it was on, a fruit
// of that bet, the winners top's rows, a winner of a round, a rule of the rules page and a
// jackpot's animated logo; and the art table of the jackpots' logos.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/FruitRouletteRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
class PlayerIcon;
}  // namespace Vorl::Widgets

namespace Vorl {

enum class JackpotLogoSize { Small = 0, Big = 1 };

// The jackpots' logos by type (art data).
class FruitRouletteJackpotData {
 public:
  struct Entry {
    std::string logoSprite;
    std::string bigLogoSprite;
    Config::FruitRouletteJackpotType type = Config::FruitRouletteJackpotType::Unknown;
  };
  std::vector<Entry> entries;
  // The first entry of that type: its big logo for Big, its small one otherwise; none without one.
  std::string GetLogo(Config::FruitRouletteJackpotType type, JackpotLogoSize size) const;
  static const FruitRouletteJackpotData& Default();
};

// One fruit of a past bet: its title, the bet on it, and whether it won.
class SelectedFruitBetView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& fruitTitle, const std::string& betValue, bool winning, bool last);
  engine::Text* statusText() const { return _statusText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _fruitTitleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _betValueText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _separator);
  engine::Color _winColor = engine::Color::FromBytes(76, 195, 138);
  engine::Color _loseColor = engine::Color::FromBytes(242, 44, 76);
  std::string _lastRowSprite;
  // The template's own background, for a line that is no longer the last.
  std::string _rowSprite;
  bool _rowSpriteRead = false;
};

// A past bet: the round, when, the winning fruit, and a row per fruit the player chose.
class FruitRouletteBetRecordView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using FruitTitle = std::function<std::string(int32_t fruitId)>;
  void Initialize(const FruitTitle& getFruitTitle, const Config::FruitRouletteLastBetInfo& betInfo);
  engine::Text* roundText() const { return _roundText; }
  engine::Text* winningFruitText() const { return _winningFruitText; }
  const std::vector<SelectedFruitBetView*>& fruits() const { return _fruits; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _winningFruitText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _roundText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _dateText);
  VORL_OPTIONAL_PART(engine::SceneObject, _fruitsContainer);
  engine::SceneObject* _fruitTemplate = nullptr;
  // The lines shown, in order; every line made, shown or spare.
  std::vector<SelectedFruitBetView*> _fruits;
  std::vector<engine::Weak<SelectedFruitBetView>> _lines;
};

// A row of the winners top: the place (a coloured badge for the first three), photo, name, points.
class FruitRouletteTopWinnerView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::FruitRouletteTopWinner& winner, int32_t place);
  engine::Text* placeText() const { return _placeText; }
  engine::Text* pointsText() const { return _pointsText; }
  bool badgeShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _placeText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _placeBadge);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _name);
};

// A winner of a round: name, points and the player's icon with frame and hat.
class BetWinnerView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::FruitRouletteTopWinner& winner);
  engine::Text* nameText() const { return _nameText; }
  engine::Text* pointsText() const { return _pointsText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
};

// A rule of the rules page with its number.
class FruitFaqInfoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& text, int32_t index);
  engine::Text* text() const { return _text; }
  engine::Text* indexText() const { return _indexText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _indexText);
};

// A jackpot's animated logo: the skin named by the type, the type's logo.
class FruitRouletteJackpotAnimatedPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(Config::FruitRouletteJackpotType type, JackpotLogoSize logoSize = JackpotLogoSize::Big);
  const std::string& skin() const { return _skin; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _logo);
  std::string _skin;
};

// The places' badge colours of the winners top (places 1 to 3).
struct FruitRouletteWinnerTopPlaceData {
  static std::optional<engine::Color> ColorOf(int32_t place);
};

}  // namespace Vorl
