#pragma once
// One stake card of the carrom bet carousel.
#include <functional>
#include <memory>

#include "games/minigames/MiniGameModels.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

class CarromBetsScrollItemView : public engine::Component,
                                 public Widgets::IItemView<std::shared_ptr<BetModel>> {
 public:
  engine::Text* _usersOnlineText = nullptr;
  engine::Text* _prizeText = nullptr;
  engine::Text* _chargeText = nullptr;
  engine::Button* _button = nullptr;

  void Initialize(const std::shared_ptr<BetModel>& data,
                  std::function<void(const std::shared_ptr<BetModel>&)> itemPressed) override;
  void OnPressed();
  void SetButtonInteractable(bool interactable);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  std::shared_ptr<BetModel> _data;
  std::function<void(const std::shared_ptr<BetModel>&)> _onItemPressed;
};

}  // namespace Vorl::MiniGames

namespace Vorl::Widgets {
using MiniGames::CarromBetsScrollItemView;
}
