#pragma once
// The promos of a running boost: twice as many clan points, twice as many contest points (each
// with its countdown to the sale's end, closing by itself then, and a button to the coin bank),
// more album stickers (its countdown, its picture and a button to the albums), and the fourfold
// promo, which tells the server it was shown.

#include <any>
#include <cstdint>
#include <string>

#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
class RemoteRawImage;
namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::FeatureDialogs {

// What tells one double-points promo from the other.
struct X2BoostTexts {
  const char* titleKey;
  const char* title;
  const char* ribbonKey;
  const char* ribbon;
  const char* descriptionKey;
  const char* description;
  const char* openedStatistic;
};

// The view of a double-points promo: its texts, its countdown and the receive button.
template <class TModel>
class X2BoostDialogView : public UI::AnimatedAppearDialogView<TModel> {
 public:
  // Fills the texts (with their "{coefficient}") and counts down the seconds left of the sale;
  // the end hides the dialog.
  void Initialize(int64_t secondsLeft, const X2BoostTexts& texts, const std::string& coefficient = "2");
  void OnReceiveBtnPressed() {
    if (auto* model = this->_model()) model->OnReceiveBtnPressed();
  }
  void OnTimerEnd() { this->Hide(); }
  void OnHide() override;
  Widgets::Timer* timer() const { return _timer; }
  engine::Text* title() const { return _title; }
  engine::Text* ribbon() const { return _actTitle; }
  engine::Text* description() const { return _description; }

 private:
  VORL_OPTIONAL_BUTTON(_receiveButton, OnReceiveBtnPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, this->HideClick());
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _actTitle);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  uint64_t _timerEndToken = 0;
};

class X2ClanDialog;
class X2ContestDialog;
class X2ClanDialogView : public X2BoostDialogView<X2ClanDialog> {};
class X2ContestDialogView : public X2BoostDialogView<X2ContestDialog> {};

// Shown with a text place (the league status widget's "fromLeagueStatusWidget"), which the
// statistics report.
class X2ClanDialog : public UI::ADialogWith<std::string, X2ClanDialogView> {
 public:
  VORL_UI_MODEL(X2ClanDialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  // The coin bank, or the store-not-ready notice; the promo goes.
  void OnReceiveBtnPressed();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class X2ContestDialog : public UI::ADialogWith<UI::NoParameter, X2ContestDialogView> {
 public:
  VORL_UI_MODEL(X2ContestDialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnReceiveBtnPressed();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class X2StickersDialog;
class X2StickersDialogView : public X2BoostDialogView<X2StickersDialog> {
 public:
  // The texts, countdown and picture of the stickers sale (its coefficient, 2 without one); on
  // the album screen the button only closes.
  void Initialize(int64_t timeEnd, int coefficient, const std::string& imageUrl, bool onAlbumScreen);
  void OnAlbumsBtnPressed();
  engine::Text* buttonText() const { return _btnText; }
  const std::string& imageUrl() const { return _imageUrl; }

 private:
  VORL_OPTIONAL_BUTTON(_albumsButton, OnAlbumsBtnPressed());
  VORL_OPTIONAL_PART(engine::Text, _btnText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  std::string _imageUrl;
};

class X2StickersDialog : public UI::ADialogWith<UI::NoParameter, X2StickersDialogView> {
 public:
  VORL_UI_MODEL(X2StickersDialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The albums (unless they are on display already); the promo goes.
  void GoToAlbums();
  void OnReceiveBtnPressed() { GoToAlbums(); }

 private:
  bool OnAlbumScreen() const;
};

class X4PromoDialog;
class X4PromoDialogView : public UI::AnimatedAppearDialogView<X4PromoDialog> {
 public:
  void OnOkPressed() { Hide(); }

 private:
  VORL_OPTIONAL_BUTTON(_okButton, OnOkPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class X4PromoDialog : public UI::ADialogWith<UI::NoParameter, X4PromoDialogView> {
 public:
  VORL_UI_MODEL(X4PromoDialog)
  // Tells the server the promo was shown (its answer is not awaited), then shows.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
};

}  // namespace Vorl::FeatureDialogs
