#pragma once
// The player's relations on one screen: the attention points and a banner in the header, a sort
// menu (by date or by level), the count of all relations and the rows, loaded page by page from
// the relations service. Row buttons go to the service's button handler.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "engine/ui/Geometry.h"
#include "net/records/RelationsRecords.h"
#include "social/relations/AdvancedRelationsAdapter.h"
#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
class OpacityGroup;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::Relations {

class AdvancedRelationsScrollPanel;

// The statistics text of a row button ("Reward", "Settings"); a value out of range gives its number.
std::string ButtonTypeName(ButtonType type);

enum class SortButtonState { Default = 0, Selected = 1 };

struct TextColorParams {
  engine::Color color;
  SortButtonState state = SortButtonState::Default;
};

// One choice of the sort menu: the selected one shows its mark and the selected text colour.
class SortButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::vector<TextColorParams> textColors{{engine::Color::FromBytes(0x6b, 0x5a, 0x75), SortButtonState::Default},
                                          {engine::Color::FromBytes(0xe0, 0x3a, 0x78), SortButtonState::Selected}};
  void SetState(SortButtonState state);
  bool isSelected() const { return _state == SortButtonState::Selected; }
  engine::Text* sortTextPart() const { return sortText; }

 protected:
  void OnCreated() override { BindParts(); }
  // Parts made after the component woke are found at the next call.
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, selectedIcon);
  VORL_OPTIONAL_PART(engine::Text, sortText);
  SortButtonState _state = SortButtonState::Default;
};

// The sort menu: it fades in at its anchor and out again; a choice reports its sort type.
class RelationSortPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  float animateDuration = 0.2f;
  std::function<void(SortType)> onButtonPressed;
  SortType selectedSortType = SortType::Date;

  void Initialize(std::function<void(SortType)> onPressed);
  void AnimateShow(bool isShow);
  void Show(bool isShow);
  void SetSelected(SortType type);
  bool isShown() const;
  SortButton* dateButton() const { return sortButtonDate; }
  SortButton* levelButton() const { return sortButtonLevel; }
  void Press(SortType type);

 protected:
  void OnCreated() override { BindParts(); }
  // Parts made after the component woke are found at the next call.
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
  void OnDestroying() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, rootPosition);
  VORL_PART(engine::SceneObject, menuTransform);
  VORL_DECLARED_OPTIONAL_PART(SortButton, sortButtonDate);
  VORL_DECLARED_OPTIONAL_PART(SortButton, sortButtonLevel);
  VORL_OPTIONAL_PART(engine::OpacityGroup, canvasGroup);
  VORL_OPTIONAL_BUTTON(sortDateButton, Press(SortType::Date));
  VORL_OPTIONAL_BUTTON(sortLevelButton, Press(SortType::Level));
  VORL_OPTIONAL_BUTTON(hideMenuButton, AnimateShow(false));
};

// The attention points as a bar "current / max", or the maximum alone while none are left.
class AttentionPointsProgress : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kDelimiter = " / ";
  void SetValues(int current, int max);
  // The bar's fill for these values: within 0..1, empty without a maximum unless points remain.
  static float FillOf(int current, int max);
  engine::Text* barText() const { return progressText; }
  engine::Text* maxText() const { return maxStateText; }
  engine::SceneObject* bar() const { return progressBar; }
  float fill() const { return _fill; }

 protected:
  void OnCreated() override { BindParts(); }
  // Parts made after the component woke are found at the next call.
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, progressBar);
  VORL_OPTIONAL_PART(engine::Image, progressFill);
  VORL_OPTIONAL_PART(engine::Text, progressText);
  VORL_OPTIONAL_PART(engine::Text, maxStateText);
  float _fill = 0;
};

// The header's attention points: the bar, what the state means and when the points come back.
class RelationPointsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::function<void()> onInfoButtonPressed;
  void Initialize(const std::shared_ptr<AttentionPointsModel>& model);
  void ToggleTimerHint();
  AttentionPointsProgress* progress() const { return progressBarView; }
  engine::Text* descriptionText() const { return description; }
  engine::SceneObject* hint() const { return timerHint; }

 protected:
  void OnCreated() override { BindParts(); }
  // Parts made after the component woke are found at the next call.
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(AttentionPointsProgress, progressBarView);
  VORL_OPTIONAL_PART(engine::Text, description);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, timer);
  VORL_OPTIONAL_PART(engine::SceneObject, timerHint);
  VORL_OPTIONAL_BUTTON(timerButton, ToggleTimerHint());
  VORL_OPTIONAL_BUTTON(infoButton, if (onInfoButtonPressed) onInfoButtonPressed());
};

// The header over the list: one banner (weddings or rewards) and the attention points.
class ContentHeaderPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kExtendedHeaderHeight = 190.0f;
  static constexpr float kPlainHeaderHeight = 120.0f;
  void Init(const std::shared_ptr<AttentionPointsModel>& model, bool isWeddingsEnabled, std::function<void()> onInfoPressed);
  // The space over the list (set by the screen's view): as tall as the header shown, so the list
  // starts right under it.
  engine::SceneObject* contentDecorator = nullptr;
  void AdaptDecorator(bool isExtendedView);
  RelationPointsPanel* pointsPanel() const { return relationPointsPanel; }
  engine::SceneObject* rewards() const { return rewardsBanner; }
  engine::SceneObject* weddings() const { return weddingsBanner; }

 protected:
  void OnCreated() override { BindParts(); }
  // Parts made after the component woke are found at the next call.
  void BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, rewardsBanner);
  VORL_OPTIONAL_PART(engine::SceneObject, weddingsBanner);
  VORL_DECLARED_OPTIONAL_PART(RelationPointsPanel, relationPointsPanel);
};

// What the gallery shows without a service: rows and points handed in as they are.
struct AdvancedRelationsScreenSample {
  std::vector<std::shared_ptr<IRelationViewModel>> items;
  std::shared_ptr<AttentionPointsModel> attentionPoints;
  int total = 0;
};

class AdvancedRelationsScreenView;
class AdvancedRelationsScreen : public UI::AScreenViewModelWithStat<AdvancedRelationsScreenView> {
 public:
  VORL_UI_MODEL(AdvancedRelationsScreen)
  static constexpr const char* kBackStatValue = "Back";
  static constexpr const char* kButtonClickStat = "progress_relations_screen_button_click";

  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return true; }
  ~AdvancedRelationsScreen() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  RX::ReactiveProperty<SortType> currentSortType{SortType::Date};
  int dataOffset() const { return _dataOffset; }

  // Sets the sort type only when it differs, which loads the list again.
  void ChangeSortType(SortType sortType);
  void GoToPreviousScreen();
  void GoToRoomScreen();
  void ShowAttentionPointsInfoDialog();
  void OnElementPressed(const std::shared_ptr<IRelationViewModel>& item, ButtonType buttonType);
  void OnBottomReached();
  void OnNewRelationsShown(const std::vector<std::shared_ptr<IRelationViewModel>>& items);
  RelationsService* service() const;

 private:
  void Unsubscribe();
  void OnSortTypeChanged(SortType sortType);
  void OnModelReset();
  void OnItemChanged(size_t index);
  std::vector<RX::SubscriptionPtr> _subscriptions;
  uint64_t _resetToken = 0;
  uint64_t _itemToken = 0;
  uint64_t _pointsToken = 0;
  RelationsService* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  int _dataOffset = 0;
  bool _extended = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class AdvancedRelationsScreenView : public UI::AScreenView<AdvancedRelationsScreen> {
 public:
  void Init(const std::shared_ptr<AttentionPointsModel>& attentionPoints, bool isExtendedView, bool isWeddingsEnabled);
  void UpdateCounter(int value);
  void UpdateView(int index, const std::shared_ptr<IRelationViewModel>& item);
  void ResetData(const std::vector<std::shared_ptr<IRelationViewModel>>& items, bool scrollToTop);
  void ShowSpinner();
  void HideSpinner();
  void OnSortSelected(SortType type);

  AdvancedRelationsScrollPanel* scrollPanel() const { return relationsScrollPanel; }
  RelationSortPanel* sortPanel() const { return relationsSortPanel; }
  ContentHeaderPanel* header() const { return contentHeaderPanel; }
  engine::Text* counter() const { return relationsCounter; }
  engine::SceneObject* banner() const { return defaultBanner; }

 private:
  void OnBackPressed();
  VORL_DECLARED_PART(AdvancedRelationsScrollPanel, relationsScrollPanel);
  VORL_DECLARED_OPTIONAL_PART(RelationSortPanel, relationsSortPanel);
  VORL_OPTIONAL_PART(engine::Text, relationsCounter);
  VORL_OPTIONAL_PART(engine::SceneObject, defaultBanner);
  VORL_DECLARED_OPTIONAL_PART(ContentHeaderPanel, contentHeaderPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, stubIcon);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_playButton, if (auto* m = _viewModel()) m->GoToRoomScreen());
  VORL_OPTIONAL_BUTTON(_sortButton, if (relationsSortPanel) relationsSortPanel->AnimateShow(true));
};

}  // namespace Vorl::Relations
