#pragma once
// The medals screen: every medal in two tabs (achievement and rating medals), the row of the
// profile's slots, and the replacement panel that opens when every slot a medal can take is full.
// Each showing binds the slots the controller holds now and rebuilds a grid whose medals changed,
// so an options load in between never leaves the screen on old records. A slot change is sent as
// a copy of the equipped list; only the server's answer changes the profile.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MastersRecords.h"
#include "progress/mentors/AchievementMedalSlotService.h"
#include "progress/mentors/AchievementMedalsPanel.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/player/ViewDataAssets.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class HorizontalPager;
class TabChanger;
class TutorialShadowHole;
}  // namespace Vorl::Widgets

namespace Vorl {

class AchievementMedalsController;

// A locked slot pressed in the replacement panel: its type, and where it is on the screen.
struct BlockedSlotPreviewParameters {
  AchievementMedalSlotType type = AchievementMedalSlotType::common;
  engine::Rect rect;
};

// A grid's medal: its picture (grey until earned), its stage's name and count.
class AchievementMedalGridElement : public Medals::AchievementMedalCountView, public virtual UI::DeclaredParts {
 public:
  using Medals::AchievementMedalCountView::Initialize;
  void Initialize(const Config::AchievementMedal& medalData, std::function<void(const Config::AchievementMedal&)> onPressed);
  void UpdateMedalState();
  const Config::AchievementMedal& medal() const { return _medalData; }

 private:
  void BindParts();
  Config::AchievementMedal _medalData;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _medalName);
  // The element's own button, or a part of that name; its press is set with the medal.
  VORL_PART_OR_OWN(engine::Button, _button);
};

// The locked look of each slot type.
const Widgets::AchievementSlotsIconsContainer& DefaultSlotIcons();

// One slot of the row: its medal, or the empty or the locked look; it follows its slot record.
class AchievementMedalSlotView : public Medals::AchievementMedalCountView, public virtual UI::DeclaredParts {
 public:
  const Widgets::AchievementSlotsIconsContainer* _slotIconsContainer = &DefaultSlotIcons();
  // Takes the slot's record, and the locked look of its type.
  void SetupDependencies(std::shared_ptr<AchievementMedalSlotData> slotData);
  using Medals::AchievementMedalCountView::Initialize;
  void Initialize();
  const AchievementMedalSlotData* slotData() const { return _slotData.get(); }

 protected:
  void OnHidden() override { Unsubscribe(); }
  void OnDestroying() override { Unsubscribe(); }

 private:
  void OnStateChanged();
  void Unsubscribe();
  void BindSlotParts();
  std::shared_ptr<AchievementMedalSlotData> _slotData;
  uint64_t _subscription = 0;
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedImage);
};

// A slot of the replacement panel: a filled or empty slot takes the new medal, a locked one shows
// the way to open it.
class AchievementMedalSlotViewButton : public Medals::AAchievementMedalView, public virtual UI::DeclaredParts {
 public:
  const Widgets::AchievementSlotsIconsContainer* _slotIconsContainer = &DefaultSlotIcons();
  // How much the medal grows at each pulse.
  float _scaleCoeff = 0.12f;

  void SetupDependencies(std::shared_ptr<AchievementMedalSlotData> slotData);
  void Initialize(std::function<void(MedalTypes)> onPressed, std::function<void(BlockedSlotPreviewParameters)> onBlockedPressed);
  // The medal's pulse: it grows by the coefficient over 0.7 s (the panel loops it to and fro).
  engine::Tween DoMedalScale();
  void OnPressed();
  // Drops the callbacks; nothing of the slot shows.
  void Clear();
  engine::Button* button() const { return _button; }
  const AchievementMedalSlotData* slotData() const { return _slotData.get(); }

 protected:
  void OnCreated() override;
  void OnHidden() override { Clear(); }

 private:
  std::shared_ptr<AchievementMedalSlotData> _slotData;
  std::function<void(MedalTypes)> _onPressed;
  std::function<void(BlockedSlotPreviewParameters)> _onBlockedPressed;
  VORL_OPTIONAL_PART(engine::SceneObject, _lockedSlotImage);
  engine::Button* _button = nullptr;
  // Its own rectangle, taken once when made.
  engine::RectTransform* _rt = nullptr;
};

// Elements, slot views and slot buttons made from a template under a placeholder, kept for reuse.
template <class T>
class TemplateRow {
 public:
  void Bind(engine::SceneObject* root, engine::SceneObject* placeholder, const char* templateName);
  // `count` views shown in order, the others hidden.
  std::vector<T*> Take(size_t count);

 private:
  engine::SceneObject* _placeholder = nullptr;
  engine::SceneObject* _template = nullptr;
  std::vector<engine::Weak<T>> _views;
};

class AchievementsMedalsGridPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Rebuilt when the medals' types differ from the shown ones; refreshed otherwise.
  void Show(const std::vector<const Config::AchievementMedal*>& medals, std::function<void(const Config::AchievementMedal&)> onPressed);
  void UpdateMedalView(const Config::AchievementMedal& medalData);
  // Every element shows its medal's state again.
  void UpdateMedalsState();
  const std::vector<MedalTypes>& shownTypes() const { return _types; }
  AchievementMedalGridElement* Element(MedalTypes type) const;

 protected:
  void OnCreated() override;

 private:
  // An element per medal in order, found later by the medal's type.
  void CreateMedals(const std::vector<const Config::AchievementMedal*>& medals,
                    std::function<void(const Config::AchievementMedal&)> onPressed);

  VORL_OPTIONAL_PART(engine::SceneObject, _medalsPlaceHolder);
  TemplateRow<AchievementMedalGridElement> _row;
  std::vector<MedalTypes> _types;
  std::map<MedalTypes, engine::Weak<AchievementMedalGridElement>> _medalViews;
};

class AchievementsMedalSlotsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Show(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots);
  std::vector<AchievementMedalSlotView*> slotViews() const;

 protected:
  void OnCreated() override;

 private:
  // A slot view per record in order, each handed its record; then each shows it.
  void CreateSlots(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots);
  void InitializeSlots();

  VORL_OPTIONAL_PART(engine::SceneObject, _slotsPlaceholder);
  TemplateRow<AchievementMedalSlotView> _row;
  std::vector<engine::Weak<AchievementMedalSlotView>> _shown;
};

class AchievementMedalReplacementPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // One button per slot but the ring's, for the slots of this showing.
  void CreateSlotsButtons(const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots);
  void Show(MedalTypes newMedalType, std::function<void(MedalTypes, MedalTypes)> onSlotPressed,
            std::function<void(BlockedSlotPreviewParameters)> onBlockedSlotPressed);
  void SetActive(bool isActive);
  void ShowHint(const std::string& text);
  std::vector<AchievementMedalSlotViewButton*> slotButtons() const;
  const engine::Sequence& slotScaleSequence() const { return _slotScaleSequence; }

 protected:
  void OnCreated() override;
  void OnHidden() override { _slotScaleSequence.Pause(); }
  void OnDestroying() override { _slotScaleSequence.Kill(); }

 private:
  void OnSlotPressed(MedalTypes prevMedalType);
  void OnBlockedSlotPressed(BlockedSlotPreviewParameters parameters);
  VORL_OPTIONAL_PART(engine::SceneObject, _slotsPlaceholder);
  // One loop for every button: they pulse together.
  engine::Sequence _slotScaleSequence;
  TemplateRow<AchievementMedalSlotViewButton> _row;
  std::vector<engine::Weak<AchievementMedalSlotViewButton>> _slotButtons;
  MedalTypes _newMedalType = MedalTypes::none;
  std::function<void(MedalTypes, MedalTypes)> _onSlotPressed;
  std::function<void(BlockedSlotPreviewParameters)> _onBlockedSlotPressed;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);
  VORL_OPTIONAL_BUTTON(_replacementCloseButton, SetActive(false));
};

// The medals tutorial's pointer: a shadow with a hole around the info button and a hand on it;
// the button stays pressable above the shadow.
class TutorialShadowHandHole : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetShadowHand(engine::SceneObject* target);
  void Hide();
  bool isActive() const { return _isActive; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TutorialShadowHole, _helpHole);
  VORL_OPTIONAL_PART(engine::SceneObject, _helpHand);
  bool _isActive = false;
};

// The medals tutorial's pages; from its fourth page (after 3 s) or its cross it gives way to the
// hand on the info button, whose press ends the tutorial.
class AchievementTutorialSlider : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int kLastPage = 3;
  void Initialize(engine::SceneObject* helpBtnRt, std::function<void()> onTutorialComplete);
  void OnPageChanged(int page);
  void DisableSlider();
  // The info button's press while the hand shows: the tutorial ends, once.
  void HideTutorial();
  // The screen hides: the wait stops, the pages are no longer heard and the hand goes.
  void Clear();
  TutorialShadowHandHole* hand() const { return _hand; }
  Widgets::HorizontalPager* pager() const { return _slider; }
  bool waiting() const { return _waiting; }

 protected:
  void OnCreated() override;

 private:
  engine::Routine WaitThenDisable();
  // The hand and its shadow go, and the info button goes back to its place among its siblings.
  void LowerHand();
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _slider);
  VORL_OPTIONAL_PART(TutorialShadowHandHole, _hand);
  VORL_OPTIONAL_PART(engine::SceneObject, _sliderPanel);
  VORL_OPTIONAL_BUTTON(_sliderCloseButton, OnClosePressed());
  void OnClosePressed();
  engine::SceneObject* _helpBtnRt = nullptr;
  std::function<void()> _onTutorialComplete;
  uint64_t _pageSubscription = 0;
  bool _waiting = false;
  uint64_t _waitGeneration = 0;
};

class AchievementMedalsScreenView;

struct AchievementMedalsOpenParameters {
  // 0 the achievement medals (the tabs stay as they are), 1 the rating medals.
  int32_t openTabIdx = 0;
  // Not none: that medal's progress dialog opens at once.
  MedalTypes medalType = MedalTypes::none;
};

class AchievementMedalsScreen : public UI::AScreenWith<AchievementMedalsOpenParameters, AchievementMedalsScreenView> {
 public:
  VORL_UI_MODEL(AchievementMedalsScreen)
  using OpenParameters = AchievementMedalsOpenParameters;
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  AchievementMedalsController* controller() const;
  void OnMedalUpdated(const Config::AchievementMedal& medal);
  void ShowMedalProgressDialog(const Config::AchievementMedal& medal, const std::string& value);
  // Equips into a free slot the medal can take, or opens the replacement panel.
  void OnEquipButtonPressed(MedalTypes medalType);
  void EquipMedalInEmptySlot(MedalTypes medalType);
  void OnSlotPressed(MedalTypes prevMedalType, MedalTypes newMedalType);
  void GoToVipSystemScreen(int32_t pageIndex);
  void GoToWeddingScreen();
  void RemoveMedalFromSlot(MedalTypes medalType);
  // The progress dialog's remove: the medal leaves its slot once the server agrees.
  void OnUnequipButtonPressed(MedalTypes medalType);
  void OnBlockedSlotPressed(const BlockedSlotPreviewParameters& parameters);
  // Sends the list; the spinner shows until the answer, an error is told to the player.
  void UpdateSlots(const std::vector<AchievementMedalShort>& medalsInSlots);
  void GoPreviousScreen();
  // The tutorial was seen: the local flag goes and the server is told.
  void OnTutorialComplete();
  void InformServerAboutTutorCompleting();

 private:
  uint64_t _medalSubscription = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class AchievementMedalsScreenView : public UI::AScreenView<AchievementMedalsScreen> {
 public:
  using BlockedSlotPreviewParameters = ::Vorl::BlockedSlotPreviewParameters;
  void Initialize(const std::vector<Config::AchievementMedal>& medals, const std::vector<std::shared_ptr<AchievementMedalSlotData>>& slots,
                  int32_t openTabIdx, MedalTypes medalType);
  void UpdateMedal(const Config::AchievementMedal& medal);
  void SelectTab(int32_t tab);
  // Follows the tabs once however often it runs; tab 0 leaves them as they stand.
  void InitTabs(int32_t openTabIdx);
  // A medal type other than none opens that medal's progress dialog.
  void TryOpenMedalDialog(const std::vector<Config::AchievementMedal>& medals, MedalTypes medalType);
  void OpenSelectSlotPanel(MedalTypes medalType);
  void ShowLeagueHint();
  // The tutorial's pages while the module asks for the tutorial.
  void CheckTutorialSlider();
  AchievementTutorialSlider* tutorialSlider() const { return _tutorialSlider; }
  void ShowAchievementsInfo();

  AchievementsMedalsGridPanel* grid(int32_t tab) const { return tab == 1 ? _medalsGridRatings : _medalsGridAchievements; }
  AchievementsMedalSlotsPanel* slotsPanel() const { return _slotsPanel; }
  AchievementMedalReplacementPanel* replacementPanel() const { return _medalReplacementPanel; }

 private:
  VORL_PART(AchievementsMedalsGridPanel, _medalsGridAchievements);
  VORL_PART(AchievementsMedalsGridPanel, _medalsGridRatings);
  VORL_PART(AchievementsMedalSlotsPanel, _slotsPanel);
  VORL_PART(AchievementMedalReplacementPanel, _medalReplacementPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabChanger);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_helpButton, ShowAchievementsInfo());
  VORL_OPTIONAL_BUTTON(_infoCloseButton, HideAchievementsInfo());
  VORL_OPTIONAL_PART(AchievementTutorialSlider, _tutorialSlider);
  // The info button, which the tutorial's hand points at.
  engine::SceneObject* _helpRtnRt = nullptr;
  void OnHide() override;
  void OnBackPressed();
  void HideAchievementsInfo();
  void OnTabChanged(int tab);
  void OnMedalPressed(const Config::AchievementMedal& medal);
  uint64_t _tabSubscription = 0;
  bool _tabsSet = false;
};

}  // namespace Vorl
