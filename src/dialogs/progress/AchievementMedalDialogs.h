/*
 * Declares three dialogs, each a model paired with a view, where the model carries what outlives
 * the drawing and the view holds the parts on screen. In the progress dialog the view keeps the
 * wear or take-off callback, while the configurator holds the pager, the stage pages and the row
 * of stage buttons. A stage press travels as a plain int through callbacks, from a button to the
 * row and on to the configurator, so the three have to number the stages alike. The received
 * dialog's model keeps just the medal's version from its parameters, and the promo takes no
 * parameters.
 */
#pragma once
// The medal dialogs: a medal's progress (a pager of its stages, stage buttons for an achievement
// medal, and the way to wear it or take it off), the medal just earned, and the one-time medals
// promo. Both of the last two lead to the medals screen.

#include <functional>
#include <vector>

#include "net/records/MastersRecords.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

// Declared in the global namespace on purpose: a declaration inside Vorl::FeatureDialogs would
// name a different, unrelated type.
class RemoteRawImage;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
// A forward declaration is enough here because the header handles the pager by pointer alone; code
// that calls into it needs the full type.
class HorizontalPager;
}

namespace Vorl::FeatureDialogs {

// The goal of one stage: the points made (held at the goal) over the goal, and the bar's fill.
class AchievementStageProgressBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Both numbers are unsigned, so a caller that subtracts to get current must not go below zero: 3
  // - 5 would arrive as 4294967294.
  void Initialize(uint32_t current, uint32_t max);
  void SetText(uint32_t current, uint32_t max);
  void SetProgress(uint32_t current, uint32_t max);
  engine::Text* progressText() const { return _progressText; }
  engine::Image* progressFill() const { return _progressFill; }

 private:
  VORL_OPTIONAL_PART(engine::Image, _progressFill);
  VORL_OPTIONAL_PART(engine::Text, _progressText);
};

// One stage page: the medal's picture of that stage (grey while the stage is not reached), its
// name, its description and, for an achievement medal, its goal.
class AchievementStageElement : public Medals::AchievementMedalCountView, public virtual UI::DeclaredParts {
 public:
  using Medals::AchievementMedalCountView::Initialize;
  // The using line above is needed because declaring this overload would otherwise hide the base
  // class's Initialize overloads from callers of this class.
  void Initialize(const Config::AchievementMedalStage& stageData, const Config::AchievementMedal& medal);
  void InitializeProgressBar(const Config::AchievementMedal& medal, uint32_t pointsGoal);
  bool isGrey() const { return _grey; }
  engine::Text* nameText() const { return _achievementName; }
  AchievementStageProgressBar* progressBar() const { return _progressBar; }

 private:
  // The saturation of a stage not reached yet (grey).
  float _grayscale = 0;
  // Starts false, so isGrey() answers "reached" until the stage has been initialized.
  bool _grey = false;
  VORL_OPTIONAL_PART(engine::Text, _achievementName);
  VORL_OPTIONAL_PART(engine::Text, _achievementDescription);
  VORL_DECLARED_OPTIONAL_PART(AchievementStageProgressBar, _progressBar);
};

// One button of the row. It knows nothing of pages: it keeps the index and the callback given to
// Initialize, so one handler can serve the whole row and tell the buttons apart by number.
// DeclaredParts is a virtual base, so a class that reached it by two paths would still hold a
// single copy.
class AchievementStageButtonView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::function<void(int)> onPressed, int index);
  void SetGlow(bool flag);
  void OnPressed();
  bool glowing() const;

 private:
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::SceneObject, _glow);
  int _index = 0;
  std::function<void(int)> _onPressed;
  bool _listening = false;
};

// The row of stage buttons: a press lights that button alone and asks for its page.
class AchievementStageButtonsPanel : public engine::Component {
 public:
  // The callback has the same shape as the one a button takes, which lets the row stand between
  // its buttons and the configurator: it can update the glow first and then pass the index on.
  void Initialize(std::function<void(int)> onPressed);
  void SetActive(bool flag);
  void OnPressed(int index);
  // Takes the page's index, so the glow can also follow a page change that did not begin with a
  // button press.
  void SetGlowToCurrentPageButton(int index);
  void ResetButtons();
  const std::vector<AchievementStageButtonView*>& stageButtons() const { return _stageButtons; }

 private:
  // Plain pointers: the vector does not own the buttons, and clearing it destroys none of them.
  std::vector<AchievementStageButtonView*> _stageButtons;
  std::function<void(int)> _onPressed;
};

// Builds the progress dialog's pages by the medal's kind.
class MedalProgressDialogContentConfigurator : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The entry point for a medal; the two methods after it are the variants for an achievement
  // medal and for a ratings leagues medal.
  void ConfigureContent(const Config::AchievementMedal& medal);
  void ConfigureAchievementMedalsContent(const Config::AchievementMedal& medal);
  void ConfigureRatingsLeaguesContent(const Config::AchievementMedal& medal);
  void InitializeStages(const Config::AchievementMedal& medal);
  void InitializeStageButtonsPanel();
  // The stage is unsigned here, while ScrollTo and OnStageButtonPressed take an int. A -1 meaning
  // "no stage" would turn into 4294967295, so that case has to be settled before the call.
  void InitializePager(uint32_t currentStage);
  void DisableArrowButtons();
  void ScrollTo(int index);
  void OnStageButtonPressed(int index);
  Widgets::HorizontalPager* pager() const { return _pager; }
  AchievementStageButtonsPanel* stageButtonsPanel() const { return _stageButtonsPanel; }
  // Returns a reference to the live list, not a copy, so a caller's iterators break if the stages
  // are built again meanwhile.
  const std::vector<AchievementStageElement*>& stages() const { return _stages; }
  const std::vector<engine::SceneObject*>& arrowButtons() const { return _arrowButtons; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  // The dialog's view declares a _pager of its own too. They are separate fields, so setting one
  // leaves the other unchanged.
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  engine::SceneObject* _stageElementPrefab = nullptr;
  VORL_OPTIONAL_PART(AchievementStageButtonsPanel, _stageButtonsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _prevArrowButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _nextArrowButton);
  // The arrows are held as scene objects, which is what switching them on and off takes; the
  // presses belong to the view, which declares the same arrows as buttons.
  std::vector<engine::SceneObject*> _arrowButtons;
  std::vector<AchievementStageElement*> _stages;
  int _pageRegistration = 0;
  bool _bound = false;
};

// Declared ahead because the model and the view name each other as template arguments. The view is
// still incomplete where the model is defined, so inline code in the model cannot use the view's
// members.
class AchievementMedalProgressDialogView;

class AchievementMedalProgressDialog
    : public UI::ADialogWith<UI::AchievementMedalProgressParameters, AchievementMedalProgressDialogView> {
 public:
  VORL_UI_MODEL(AchievementMedalProgressDialog)
  using ShowParameters = UI::AchievementMedalProgressParameters;
};

class AchievementMedalProgressDialogView : public UI::AnimatedAppearDialogView<AchievementMedalProgressDialog> {
 public:
  void Fill(const UI::AchievementMedalProgressParameters& parameters) { Initialize(parameters); }
  void Initialize(const UI::AchievementMedalProgressParameters& parameters);
  void InitializeEquipButton(const UI::AchievementMedalProgressParameters& parameters);
  void ConfigureButtonState(const UI::AchievementMedalProgressParameters& parameters);
  // Takes no parameters, so unlike ConfigureButtonState its result cannot depend on the medal
  // shown.
  void DisableEquipButton();
  // Runs the equip or the take-off callback once, with the medal's type, and closes.
  void OnEquipButtonPressed();
  // The arrow buttons below are bound to this method and the next, so a press moves relative to
  // the page in view, whereas the stage buttons ask for a page by index.
  void ScrollToNextPage();
  void ScrollToPrevPage();
  MedalProgressDialogContentConfigurator* configurator() const { return _contentConfigurator; }
  engine::Button* equipButton() const { return _equipButton; }
  engine::Text* equipText() const { return _equipText; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _equipText);
  // The second argument is the expression a press runs, so renaming a handler means changing it
  // here as well.
  VORL_BUTTON(_equipButton, OnEquipButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  VORL_DECLARED_OPTIONAL_PART(MedalProgressDialogContentConfigurator, _contentConfigurator);
  VORL_OPTIONAL_BUTTON(_nextArrowButton, ScrollToNextPage());
  VORL_OPTIONAL_BUTTON(_prevArrowButton, ScrollToPrevPage());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // Kept together with _medalType, which is the argument it is called with; both have to come from
  // the same parameters, or the callback would act on another medal. An empty function must be
  // tested before the call, since calling it throws.
  std::function<void(MedalTypes)> _onPressed;
  MedalTypes _medalType = MedalTypes::none;
};

class AchievementMedalReceivedDialogView;
class AchievementMedalReceivedDialog
    : public UI::ADialogWith<UI::AchievementMedalReceivedParameters, AchievementMedalReceivedDialogView> {
 public:
  VORL_UI_MODEL(AchievementMedalReceivedDialog)
  using ShowParameters = UI::AchievementMedalReceivedParameters;
  void GoToAchievementsScreen();

 protected:
  // Copies the version by value, so the model can use it later without holding on to the
  // parameters.
  void OnParameter(const UI::AchievementMedalReceivedParameters& parameters) override { _medalVersion = parameters.medalData.version; }

 private:
  // Stays none until OnParameter has run.
  MedalVersion _medalVersion = MedalVersion::none;
};

class AchievementMedalReceivedDialogView : public UI::AnimatedAppearDialogView<AchievementMedalReceivedDialog> {
 public:
  // The view gets only the medal's data; the version needed for the way to the medals screen is
  // kept by the model.
  void Fill(const UI::AchievementMedalReceivedParameters& parameters) { Initialize(parameters.medalData); }
  void Initialize(const AchievementMedalShort& medalData);
  void OnToAchievementsPressed();
  engine::Text* description() const { return _description; }

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _medal);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_BUTTON(_toAchievementsButton, OnToAchievementsPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class AchievementMedalsPromoDialogView;
class AchievementMedalsPromoDialog : public UI::ADialogWith<UI::NoParameter, AchievementMedalsPromoDialogView> {
 public:
  VORL_UI_MODEL(AchievementMedalsPromoDialog)
  static constexpr const char* kShownKey = "achievementMedalsPromoShown";
  // Answers false whatever the state, and the view declares no close button, so its single button
  // is the way out that the dialog itself offers.
  bool canClose() const override { return false; }
  // Overrides the show step itself rather than OnParameter, as there is no parameter to read. It
  // is a coroutine, so its work may go on after the call has first returned.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void GoToAchievementsScreen();
};

// A view with nothing to fill in: it has no Fill or Initialize of its own and declares one button,
// whose press goes to OnButtonPressed.
class AchievementMedalsPromoDialogView : public UI::AnimatedAppearDialogView<AchievementMedalsPromoDialog> {
 public:
  void OnButtonPressed();

 private:
  VORL_BUTTON(_button, OnButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
