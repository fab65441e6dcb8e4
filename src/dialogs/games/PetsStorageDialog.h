#pragma once
// The pets' safe: the league points put by while the pets are fed, the share that can be taken,
// the feedings still needed, and, while the league-points sale runs, the open safe with its
// countdown. The dialog stands on the pets' storage record and opens only with one.

#include <cstdint>
#include <string>

#include "engine/loop/Routine.h"
#include "net/records/PetStorageRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class ButtonWithHint;
class PetsController;
}  // namespace Vorl
namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::FeatureDialogs {

// The storage's figures as the dialog shows them (halves to even, as the server rounds).
struct PetsStorageFigures {
  // The share that can be taken, in percent with two decimals.
  double percent = 0;
  int64_t availablePoints = 0;
  bool canOpen = false;
  static PetsStorageFigures From(const Config::PetStorage& storage);
};

class PetsStorageDialogView;
class PetsStorageDialog : public UI::ADialogWith<Config::PetStorage, PetsStorageDialogView> {
 public:
  VORL_UI_MODEL(PetsStorageDialog)
  PetsController* petsController() const;
  // "api/collectionPets/openStorage", then the storage again; `onOpened` once both came, `onFailed`
  // when either failed or the safe stayed shut.
  void OpenStorage(std::function<void()> onOpened, std::function<void()> onFailed);
  void GoToPetShop();
  bool isSalesNxActive() const;
  int64_t salesNxFinishTime() const;

 protected:
  // The record the pets hold now; none: nothing to show.
  std::optional<Config::PetStorage> BareShowParameter() const override;
  void OnShownWithoutParameter() override;

 private:
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class PetsStorageDialogView : public UI::AnimatedAppearDialogView<PetsStorageDialog> {
 public:
  // Without a counter to fly to, the time the dialog stays before it closes.
  static constexpr float kOpenAnimationSeconds = 1.2f;

  void Fill(const Config::PetStorage& storage) { Init(storage); }
  void Init(const Config::PetStorage& storage);
  void SetTimer(const Config::PetStorage& storage);
  void UpdateStorageState(const Config::PetStorage& storage);
  void SetProgressBar(const Config::PetStorage& storage);
  void SetButtonState(const Config::PetStorage& storage);
  void OnOpenStorage();
  void StartOpenAnimation();
  void ClearOpenAnimation();
  void OnHide() override;

  // What a test reads.
  int64_t availablePoints() const { return _availablePoints; }
  bool opened() const;
  ButtonWithHint* buttonWithHint() const { return _buttonWithHint; }
  engine::Text* storageBalloonText() const { return _storageBalloonText; }
  engine::Text* progressBalloonText() const { return _progressBalloonText; }
  engine::Text* buttonText() const { return _buttonText; }
  engine::Text* buttonLabelText() const { return _buttonLabelText; }
  bool animationRunning() const { return _animationCoroutine.IsRunning(); }
  // The points fly to their counter (rather than the dialog waiting out the same time).
  bool flightOnHost() const { return _flightOnHost; }

 private:
  engine::Routine OpenAnimation();
  VORL_PART(engine::Text, _storageBalloonText);
  VORL_PART(engine::Text, _progressBalloonText);
  VORL_PART(engine::Image, _progressBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _barHintPoint);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_PART(engine::SceneObject, _openedStorage);
  VORL_PART(engine::SceneObject, _closedStorage);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Text, _buttonLabelText);
  VORL_DECLARED_PART(ButtonWithHint, _buttonWithHint);
  VORL_OPTIONAL_PART(engine::RectTransform, _animRt);
  VORL_OPTIONAL_BUTTON(_shopButton, OnShopPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnShopPressed();
  Config::PetStorage _storage;
  engine::RoutineHandle _animationCoroutine;
  int64_t _availablePoints = 0;
  uint64_t _timerEnded = 0;
  bool _opening = false;
  // The flight runs on the shared host (the animator's), not on the view.
  bool _flightOnHost = false;
};

// The league-points sale's announcement: every point of the safe counts several times until the
// countdown ends; its button leads to the safe.
class PetsStorageWelcomeDialogView;
class PetsStorageWelcomeDialog : public UI::ADialogWith<UI::NoParameter, PetsStorageWelcomeDialogView> {
 public:
  VORL_UI_MODEL(PetsStorageWelcomeDialog)
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
  // "storage", then the safe (over the pets screen, or with it).
  void GoToPetStorage();
  int64_t salesNxFinishTime() const;
};

class PetsStorageWelcomeDialogView : public UI::AnimatedAppearDialogView<PetsStorageWelcomeDialog> {
 public:
  static constexpr int32_t _defaultMultiplier = 3;
  void Init();
  engine::Text* titleText() const { return _titleText; }
  engine::Text* counterText() const { return _counterText; }
  engine::Text* step2Text() const { return _step2Text; }

 private:
  void OnStoragePressed();
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _counterText);
  VORL_PART(engine::Text, _step2Text);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_BUTTON(_storageButton, OnStoragePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
