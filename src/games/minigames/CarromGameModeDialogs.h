#pragma once
// The two offers the server may push to a carrom player. The game-mode dialog asks which game to
// play: the bottle room or the carrom lobby. The to-bottle dialog shows a player with the
// server's title, message and button text, and leads to the bottle room (or, declined, to the
// carrom lobby). Each screen opens before the button's statistic goes, then the dialog hides.

#include <memory>
#include <string>

#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {
class ShortProfile;
}
namespace Vorl::Widgets {
class PlayerAvatar;
}
namespace Vorl::Network::Events {
struct CarromToBottleShowPopup;
}

namespace Vorl::MiniGames {

class CarromSelectGameModeDialogView;
class CarromSelectGameModeDialog : public UI::ADialogWithStatistics<CarromSelectGameModeDialogView> {
 public:
  VORL_UI_MODEL(CarromSelectGameModeDialog)
  void GoToBottleGame();
  void GoToCarromLobby();
};

class CarromSelectGameModeDialogView : public UI::AnimatedAppearDialogView<CarromSelectGameModeDialog> {
 public:
  void OnBottlePressed();
  void OnCarromPressed();

 private:
  VORL_BUTTON(_bottleButton, OnBottlePressed());
  VORL_BUTTON(_carromButton, OnCarromPressed());
  VORL_BUTTON(_closeButton, HideClick());
};

struct CarromToBottleShowParameters {
  // The player the offer names; none shows the frame without a face or a name.
  std::shared_ptr<const ShortProfile> profile;
  std::string text;
  std::string title;
  std::string buttonText;
};

class CarromToBottleDialogView;
class CarromToBottleDialog : public UI::ADialogWith<CarromToBottleShowParameters, CarromToBottleDialogView> {
 public:
  VORL_UI_MODEL(CarromToBottleDialog)
  using ShowParameters = CarromToBottleShowParameters;
  void GoToBottleGame();
  void GoToLobbyScreen();
};

class CarromToBottleDialogView : public UI::AnimatedAppearDialogView<CarromToBottleDialog> {
 public:
  // The server's texts are shown as they came, never as markup.
  void Fill(const CarromToBottleShowParameters& parameters);
  void OnYesPressed();
  void OnNoPressed();

 private:
  VORL_DECLARED_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_PART(engine::Text, _playerName);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _message);
  VORL_PART(engine::Text, _buttonText);
  VORL_BUTTON(_yesButton, OnYesPressed());
  VORL_BUTTON(_noButton, OnNoPressed());
};

// The pushes' dialogs, shown at once through the app's openers (nothing without them).
struct CarromGameModePopups {
  static void ShowSelectGameMode();
  static void ShowToBottle(const Network::Events::CarromToBottleShowPopup& event);
};

}  // namespace Vorl::MiniGames
