/*
 * Shows the two carrom offers and carries the player's answer through. A static popup call looks
 * up the app's openers and shows the dialog; a press then goes from the view to its model, which
 * opens the chosen screen, and the view hides itself. Both dialogs share the two opening helpers
 * and pass their own statistics name as the place the screen was opened from.
 */
#include "games/minigames/CarromGameModeDialogs.h"

#include <any>
#include <memory>
#include <utility>

#include "engine/ui/UiElements.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerAvatar.h"

VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl::MiniGames {

namespace {
// Asks for the instance only after checking that there is one; null tells the caller to do
// nothing.
UI::Openers* GameModeOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Opening the room with no parameter seats the player in a bottle room that is not a voice room.
void OpenBottleRoomFrom(const std::string& place) {
  if (UI::Openers* ui = GameModeOpeners()) ui->OpenRoomScreen({}, place, "");
}
void OpenCarromLobbyFrom(const std::string& place) {
  if (UI::Openers* ui = GameModeOpeners()) ui->OpenCarromBetsScreen(place);
}

CarromToBottleShowParameters GameModeGallerySample() {
  auto profile = std::make_shared<ShortProfile>();
  profile->userId = 4242;
  profile->firstName = "Lena";
  return {profile, "Lena wants to play <b>the bottle</b> with you!", "Spin the bottle?", "Let's go"};
}
}  // namespace

VORL_DIALOG_RESOURCE(CarromSelectGameModeDialog, "CarromSelectGameModeDlg", CarromSelectGameModeDialogView)
VORL_GALLERY_SAMPLE(CarromSelectGameModeDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(CarromToBottleDialog, "CarromToBottleDlg", CarromToBottleDialogView)
VORL_GALLERY_SAMPLE(CarromToBottleDialog, "default", [] { return std::any(GameModeGallerySample()); })

void CarromSelectGameModeDialog::GoToBottleGame() {
  OpenBottleRoomFrom(statsName());
  SendPopupButtonClick("BottleGameMode");
}

void CarromSelectGameModeDialog::GoToCarromLobby() {
  OpenCarromLobbyFrom(statsName());
  SendPopupButtonClick("CarromGameMode");
}

void CarromSelectGameModeDialogView::OnBottlePressed() {
  // Without a model no screen opens and no click is sent, but the dialog still hides.
  if (auto* model = _model()) model->GoToBottleGame();
  Hide();
}

void CarromSelectGameModeDialogView::OnCarromPressed() {
  if (auto* model = _model()) model->GoToCarromLobby();
  Hide();
}

void CarromToBottleDialog::GoToBottleGame() {
  OpenBottleRoomFrom(statsName());
  SendPopupButtonClick("GoToBottleButton");
}

void CarromToBottleDialog::GoToLobbyScreen() {
  OpenCarromLobbyFrom(statsName());
  SendPopupButtonClick("GoToLobbyButton");
}

void CarromToBottleDialogView::Fill(const CarromToBottleShowParameters& parameters) {
  if (parameters.profile) {
    _playerAvatar->LoadAvatar(parameters.profile->photo, false);
    _playerName->SetText(parameters.profile->firstName);
  } else {
    // The empty case is written out as well, so a view filled a second time does not keep the face
    // and name of an earlier offer.
    _playerAvatar->Reset();
    _playerName->SetText("");
  }
  _title->SetText(parameters.title);
  _message->SetText(parameters.text);
  _buttonText->SetText(parameters.buttonText);
}

void CarromToBottleDialogView::OnYesPressed() {
  if (auto* model = _model()) model->GoToBottleGame();
  Hide();
}

// Saying no is more than a close: it takes the player on to the carrom lobby and sends its own
// button name.
void CarromToBottleDialogView::OnNoPressed() {
  if (auto* model = _model()) model->GoToLobbyScreen();
  Hide();
}

void CarromGameModePopups::ShowSelectGameMode() {
  if (UI::Openers* ui = GameModeOpeners()) ui->ShowDialogImmediately<CarromSelectGameModeDialog>({}, false, false);
}

void CarromGameModePopups::ShowToBottle(const Network::Events::CarromToBottleShowPopup& event) {
  UI::Openers* ui = GameModeOpeners();
  if (!ui) return;
  // The fields go in by position: profile, text, title, button text. The last three are all
  // strings, so swapping two of them would still compile and put the words in the wrong place.
  CarromToBottleShowParameters parameters{event.profile, event.text, event.title, event.buttonText};
  ui->ShowDialogImmediately<CarromToBottleDialog>(std::move(parameters), false, false);
}

}  // namespace Vorl::MiniGames
