#pragma once
// One line of the carrom ratings top: place, name and points; the first places get their badge,
// the player's own line its outline. Also the ratings' tab button and the entry's place text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MiniGameRequestsRecords.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

class BetsModel;
class CarromPlayerPanel;
class TextWithColor;

// A top entry: its place, its points and the player's card. A place beyond the threshold (when it
// is above 0) is the threshold and "+", so the long tail reads "30+"; points in groups of three
// digits.
class PlayerRatingPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int32_t kDefaultPlaceThreshold = 30;
  static std::string PlaceText(int32_t place, int32_t threshold = kDefaultPlaceThreshold);
  static std::string PointsText(int64_t points);
  int32_t _placeThreshold = kDefaultPlaceThreshold;

  void Init(const RatingProfile& ratingProfile);
  // No place yet reads as a dash.
  void SetPlace(int32_t place);

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _placeText);
  CarromPlayerPanel* _playerPanel = nullptr;
};

// The points' icon of the ratings: the stakes' one where carrom is played for stakes, else the
// arena's.
enum class RatingPointsTypes { Arena = 10, Bets = 20 };
struct RatingPoints {
  std::string pointsSprite;
  RatingPointsTypes type = RatingPointsTypes::Arena;
};
struct CarromRatingSettings {
  std::string _defaultSprite = "emoji:⭐";
  std::vector<RatingPoints> _list{{"emoji:🏟", RatingPointsTypes::Arena}, {"emoji:🪙", RatingPointsTypes::Bets}};
  // The first entry of that type's sprite, else the default.
  const std::string& GetPointsSpriteByType(RatingPointsTypes type) const;
};

class CarromRatingPointsSpriteChanger : public engine::Component {
 public:
  CarromRatingSettings _ratingSettings;
  // The carrom bets model of the screen the icon is on, when it holds stakes.
  void Apply(const std::shared_ptr<BetsModel>& betsModel);

 protected:
  void OnShown() override;

 private:
  engine::Image* _targetImage = nullptr;
  std::shared_ptr<BetsModel> _betsModel;
};

// A ratings tab: the active one cannot be pressed and shows its text in the main colour with its
// active outline; an inactive one can be pressed, in the secondary colour with the other outline.
class RatingsTabButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool isActive);
  bool isActive() const { return _isActive; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Button* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(TextWithColor, _text);
  VORL_OPTIONAL_PART(engine::SceneObject, _activeOutline);
  VORL_OPTIONAL_PART(engine::SceneObject, _inactiveOutline);
  bool _isActive = false;
};

class CarromRatingScrollItemView : public engine::Component, public Widgets::IItemView<RatingProfile>, public virtual UI::DeclaredParts {
 public:
  PlayerRatingPanel* _playerRatingPanel = nullptr;
  // Backgrounds of the first places, in order.
  std::vector<engine::SceneObject*> _placeBgs;
  // The outline of the signed-in player's own line.
  VORL_OPTIONAL_PART(engine::SceneObject, _stroke);

  void Initialize(const RatingProfile& data, std::function<void(const RatingProfile&)> itemPressed) override;
  void OnButtonPressed();

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  RatingProfile _data;
  std::function<void(const RatingProfile&)> _itemPressed;
};

}  // namespace Vorl::MiniGames
