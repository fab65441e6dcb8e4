#pragma once
// One line of the carrom ratings top: place, name and points; the first places get their badge,
// the player's own line its outline. Also the ratings' tab button and the entry's place text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/MiniGameRequestsRecords.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

class TextWithColor;

// How an entry's place and points read: a place beyond the threshold (when it is above 0) is the
// threshold and "+", so the long tail reads "30+"; points in groups of three digits.
class PlayerRatingPanel {
 public:
  static constexpr int32_t kDefaultPlaceThreshold = 30;
  static std::string PlaceText(int32_t place, int32_t threshold = kDefaultPlaceThreshold);
  static std::string PointsText(int64_t points);
};

// A ratings tab: the active one cannot be pressed and shows its text in the main colour with its
// active outline; an inactive one can be pressed, in the secondary colour with the other outline.
class RatingsTabButton : public engine::Component {
 public:
  void SetActive(bool isActive);
  bool isActive() const { return _isActive; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Button* _button = nullptr;
  TextWithColor* _text = nullptr;
  engine::SceneObject* _activeOutline = nullptr;
  engine::SceneObject* _inactiveOutline = nullptr;
  bool _isActive = false;
};

class CarromRatingScrollItemView : public engine::Component, public Widgets::IItemView<RatingProfile> {
 public:
  engine::Text* _placeText = nullptr;
  engine::Text* _nameText = nullptr;
  engine::Text* _pointsText = nullptr;
  // Backgrounds of the first places, in order.
  std::vector<engine::SceneObject*> _placeBgs;
  // The outline of the signed-in player's own line.
  engine::SceneObject* _stroke = nullptr;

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
