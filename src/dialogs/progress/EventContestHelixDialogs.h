#pragma once
// The helix event's dialogs: the main view (the tries, the currency, the place rewards, a help
// panel, the helix top on a second tab, and Play, which spends a try) and the result of a game,
// which leads back into the event.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/progress/EventContestDialogs.h"
#include "engine/loop/Routine.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class EventContestHelixTopPanel;
class EventContestMultiRewardsPanel;
class ShortProfile;
namespace Widgets {
class HandAnimView;
class PopupWithText;
class TabChanger;
class Timer;
class TutorialShadowHole;
}  // namespace Widgets
namespace UI {
class LoadingSpinner;
}
}  // namespace Vorl

namespace Merovint::Utils {
class AsyncTask;
}

namespace Vorl::FeatureDialogs {

// The two places the helix dialog's pointing hand shows: the play button, then the top's tab.
class HelixTutorHelper : public engine::Component {
 public:
  engine::RectTransform* playBtnRt();
  engine::RectTransform* topsTabRt();

 private:
  engine::RectTransform* _playBtnRt = nullptr;
  engine::RectTransform* _topsTabRt = nullptr;
};

// The helix event's main view, opened with the place it was opened from (its statistics' place).
class EventContestHelixDialogView;
class EventContestHelixDialog : public AEventContestPlaceDialog<EventContestHelixDialogView> {
 public:
  VORL_UI_MODEL(EventContestHelixDialog)
  ~EventContestHelixDialog() override;
  void OnHide() override;
  void OnHideClick() override;

  // The place the offer is asked from.
  static constexpr const char* _dlgNameForStat = "event_contest_helix_dlg";

  // Seconds the event has left.
  int64_t GetLeftTimer() const;
  // The event's offer, where tries are sold and the free one is taken.
  void OpenOffer();
  void PlayHelix();
  void SendButtonStat(const std::string& plc, const std::string& ref) const;
  void SendCommonClickStat(const std::string& plc) const { SendPopupButtonClick(plc, ""); }
  // A row of the top: the profile opens and the dialog gives way to it.
  void ShowTargetProfile(const ShortProfile& profile, int32_t place);
  const std::string& fromParam() const { return _fromParam; }

 protected:
  void OnParameter(const std::string& place) override;
  void OnFilled(std::string& place) override;

 private:
  void SubscribeEvents();
  void UnSubscribeEvents();
  void Clear();
  std::string _fromParam;
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _completedSubscription = 0;
  uint64_t _currencySubscription = 0;
  uint64_t _finishSubscription = 0;
  uint64_t _triesSubscription = 0;
};

class EventContestHelixDialogView : public UI::AnimatedAppearDialogView<EventContestHelixDialog> {
 public:
  void Fill(const std::string& place);
  void Init();
  void UpdateCurrency();
  void UpdateHelixTry();
  void OnHelixFinished();
  void OnTabChanged(int index);
  void PlayButtonPressed();
  void OpenOfferPressed();
  void OnRewardsButtonPressed(bool value);
  void OnHelpButtonPressed();
  void OnHelpCloseButtonPressed();
  // Stops the flight of the last game's score (and the free try's bubble still to come).
  void ClearAnimation();

  EventContestHelixTopPanel* topsPanel() const { return _topsPanel; }
  EventContestMultiRewardsPanel* rewardsPanel() const { return _rewardsPanel; }
  Widgets::TabChanger* tabs() const { return _tabs; }
  // The loaded top; none before its answer (or after a failed load).
  const std::optional<std::vector<Config::EventContestTopUser>>& topUsers() const { return _topUsers; }
  // The top's load is on its way.
  bool topLoading() const;
  // The pointing hand's place while it shows; none otherwise.
  engine::RectTransform* tutorTarget() const;
  bool finishPointsFlying() const { return _finishPointsAnim.IsRunning(); }
  Widgets::PopupWithText* hintFreeTry() const { return _hintFreeTry; }

 protected:
  void OnDestroying() override;

 private:
  void InitializeTexts();
  void InitializeTimer();
  void InitializeTabs();
  void InitializeRewards();
  void InitializeHint();
  engine::Routine ShowFreeTryHint();
  // One step of the hand a showing: the play button, then the top's tab, then never again.
  void CheckTutorialHand();
  void SetTutorHand();
  void DisableTutorialHint();
  // The last game's score, not yet shown, flies in as the event's currency.
  void CheckFinishPointsAnim();
  void CheckTopList();
  void InitTopsPanel();
  void SendPrizeClickStat(int32_t place);
  EventContestController* controller() const;
  bool RewardsShown() const;

  VORL_OPTIONAL_PART(engine::Text, _titleTab);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::Text, _currentTry);
  VORL_OPTIONAL_PART(engine::Text, _currentCurrency);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _currencyImage);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabs);
  VORL_DECLARED_OPTIONAL_PART(EventContestHelixTopPanel, _topsPanel);
  VORL_DECLARED_OPTIONAL_PART(EventContestMultiRewardsPanel, _rewardsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _helpPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hintFreeTry);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TutorialShadowHole, _helpHole);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HandAnimView, _helpHand);
  VORL_DECLARED_OPTIONAL_PART(UI::LoadingSpinner, _spinner);
  VORL_DECLARED_OPTIONAL_PART(HelixTutorHelper, _rtHelper);
  VORL_BUTTON(_playButton, PlayButtonPressed());
  VORL_OPTIONAL_BUTTON(_offerButton, OpenOfferPressed());
  VORL_OPTIONAL_BUTTON(_rewardsButton, OnRewardsButtonPressed(!RewardsShown()));
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpButtonPressed());
  VORL_OPTIONAL_BUTTON(_helpCloseButton, OnHelpCloseButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());

  std::shared_ptr<Merovint::Utils::AsyncTask> _loadTopsTask;
  std::optional<std::vector<Config::EventContestTopUser>> _topUsers;
  engine::RoutineHandle _finishPointsAnim;
  engine::RoutineHandle _hintRoutine;
  // The panel's growth as it appears (its template's).
  static constexpr float kPanelAppearSeconds = 0.3f;
  engine::RectTransform* _currentTutorRt = nullptr;
  uint64_t _tabSubscription = 0;
};

// The result of a helix game: won or lost, and the score it brings as event currency; its button
// leads back into the event, whose helix dialog flies the score in.
class EventContestHelixFinishDialogView;
class EventContestHelixFinishDialog
    : public UI::ADialogWith<UI::EventContestHelixFinishParameters, EventContestHelixFinishDialogView> {
 public:
  VORL_UI_MODEL(EventContestHelixFinishDialog)
  bool queued() const override { return false; }
  void OpenEventDialog();
};
class EventContestHelixFinishDialogView : public UI::AnimatedAppearDialogView<EventContestHelixFinishDialog> {
 public:
  void Fill(const UI::EventContestHelixFinishParameters& parameters);
  void OnGetButtonPressed();

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _prizesPlace);
  VORL_OPTIONAL_PART(engine::SceneObject, _winPanel);
  VORL_BUTTON(_getButton, OnGetButtonPressed());
};

}  // namespace Vorl::FeatureDialogs
