#pragma once
// The box event's main view, opened with the place it was opened from: the event's name, its
// countdown and currency, the boxes the currency opens with their odds, the collectors of the
// pieces their prizes bring, the top of challengers on a second tab, and the daily tasks of the
// event. It follows the currency and the pieces while shown and hides when the event ends.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/EventContestRecords.h"
#include "net/records/GoodsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
class EventBoxItemView;
class EventBoxProbabilityHint;
class EventContestController;
class EventContestTopChallengersPanel;
class PieceCollectorItemView;
class ShortProfileReadOnly;

namespace UI {
class UIManager;
}
namespace Widgets {
class TabChanger;
class PopupWithArrow;
class PopupWithText;
class Timer;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class EventContestDialogView;

class EventContestDialog : public UI::ADialogWith<std::string, EventContestDialogView> {
 public:
  VORL_UI_MODEL(EventContestDialog)
  // The place this dialog names to the dialogs it opens.
  static constexpr const char* _dlgNameForStat = "event_contest_dlg";

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void OnHideClick() override;

  // The event's offer, asked from this dialog.
  void OpenOffer();
  // The event's seconds left.
  int GetLeftTimer() const;
  void GetReward(EventBoxType type, std::function<void()> onComplete, std::function<void(const std::string&)> onError);
  void SendButtonStat(const std::string& plc, const std::string& ref) const;
  void ShowTargetProfile(const ShortProfileReadOnly& profile);
  // The event's daily tasks in the task list; this dialog closes.
  void OpenDailyTasks();
  void ShowEffectPreview(EffectType type, EffectVersion version, int32_t id);
  void SubscribeEvents();
  void UnSubscribeEvents();

  EventContestController* controller() const;
  const std::string& fromParam() const { return _fromParam; }

 private:
  std::string _fromParam;
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _completedSubscription = 0;
  uint64_t _currencySubscription = 0;
  uint64_t _pieceSubscription = 0;
};

class EventContestDialogView : public UI::AnimatedAppearDialogView<EventContestDialog> {
 public:
  static constexpr const char* HintStatName = "box_info";
  static constexpr const char* GetRewardClick = "get_reward_click";
  static constexpr const char* GetRewardClickNoPoints = "get_reward_no_points_click";
  static constexpr const char* EffectPreviewClick = "effect_preview_click";
  static constexpr const char* TabClick = "tab_click";
  // The preference that holds the Unix second the daily hint was last shown.
  static constexpr const char* kDailyHintShownKey = "eventContestDailyHintShown";

  void Initialize();
  void UpdateCurrency();
  void UpdatePiece();

  void OpenOfferPressed();
  void OnGetRewardPressed(const Config::EventBox& box, engine::Rect button);
  void OnInfoPressed(const Config::EventBox& box, engine::Rect rect);
  void OnPreviewEffectPressed(EffectType type, EffectVersion version, int32_t id);
  void OnTabChanged(int index);

  const std::vector<EventBoxItemView*>& boxViews() const { return _eventBoxItemViews; }
  const std::vector<PieceCollectorItemView*>& collectorViews() const { return _pieceCollectorItemViews; }
  engine::Text* currentCurrency() const { return _currentCurrency; }
  engine::SceneObject* tabs() const { return _tabsObject; }
  engine::SceneObject* topsPanel() const { return _topsPanelObject; }
  engine::SceneObject* dailyButton() const { return _dailyBtn; }
  engine::SceneObject* vorlGiftImage() const { return _vorlGiftImg; }
  engine::SceneObject* x2Icon() const { return _x2Icon; }
  Widgets::PopupWithText* hint() const { return _hint; }
  Widgets::PopupWithArrow* hintDaily() const { return _hintDaily; }
  EventBoxProbabilityHint* probabilityHint() const { return _eventBoxProbabilityHint; }
  void OnHide() override;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  void LoadCurrencyImage();
  void InitializeTexts();
  void InitializeTimer();
  void InitializePiece();
  void InitializeItemsBox();
  void InitializeTabs();
  void InitializeDailyButton();
  void SetBoxesInteractable(bool interactable);
  // The daily hint points at the button once the dialog stands where it stays.
  engine::Routine ShowDailyHint();
  std::shared_ptr<Config::EventContestConfig> config() const;
  UI::UIManager* UiManager() const;
  // The odds' bubble back in the dialog from the top layer.
  void PullProbabilityHintBack();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _currentCurrency);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _currencyImage);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  std::vector<EventBoxItemView*> _eventBoxItemViews;
  std::vector<PieceCollectorItemView*> _pieceCollectorItemViews;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _eventBoxItemViewsRoot, "_eventBoxItemViews");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _pieceCollectorItemViewsRoot, "_pieceCollectorItemViews");
  VORL_DECLARED_OPTIONAL_PART(EventBoxProbabilityHint, _eventBoxProbabilityHint);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  // Each taken as its object and its component.
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabs);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _tabsObject, "_tabs");
  VORL_DECLARED_OPTIONAL_PART(EventContestTopChallengersPanel, _topsPanel);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _topsPanelObject, "_topsPanel");
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlGiftImg);
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyBtn);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithArrow, _hintDaily);
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Icon);
  uint64_t _tabSubscription = 0;
  engine::RoutineHandle _dailyHintRoutine;
  bool _firstRun = false;
  VORL_OPTIONAL_BUTTON(_offerButton, OpenOfferPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
