#pragma once
// One line of the carrom ratings top: place, name and points; the first places get their badge.
#include <functional>
#include <vector>

#include "net/records/MiniGameRequestsRecords.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl::MiniGames {

class CarromRatingScrollItemView : public engine::Component, public Widgets::IItemView<RatingProfile> {
 public:
  engine::Text* _placeText = nullptr;
  engine::Text* _nameText = nullptr;
  engine::Text* _pointsText = nullptr;
  // Backgrounds of the first places, in order.
  std::vector<engine::SceneObject*> _placeBgs;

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
