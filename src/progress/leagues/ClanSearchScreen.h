/*
 * Splits the clan search into a model that holds the found clans and the running load, and a view
 * that holds the input, the sorting drop-down and the chosen order. The view hands text and
 * sorting over as arguments, so the model keeps no copy of either. Found clans travel as shared
 * row records: the model stores them, the view takes them through SetClans, and each row widget
 * keeps the one it is showing.
 */
#pragma once
// The clan search: clans from the server filtered by a text and ordered by a sorting the player
// picks and keeps across runs; a row opens its clan, a button opens the clan creation.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class TogglePlus;
class VerticalScrollerOsaAdapter;
}

namespace Vorl {

class ClanSearchScreenView;

// The saved order of the search, under "clanSortingDataJson".
struct ClanSortingData {
  // An order saved under one key is not found under another, so renaming the key sends every
  // player back to the defaults below.
  static constexpr const char* kPreferenceKey = "clanSortingDataJson";
  // With nothing saved the order is type 0 with a true direction. The type is a plain number here,
  // while the controller's search takes a Sorting, so it needs a conversion on the way.
  int32_t sortingType = 0;
  bool sortingDirection = true;
  void SaveData() const;
  static ClanSortingData LoadData();
};

// One row of the list. It is held by shared_ptr because the model's list and the widget showing
// the row both refer to it.
class ClanSearchElementData : public Widgets::AScrollElementData {
 public:
  // Taken by value and moved: a temporary costs no copy, a named clan exactly one.
  explicit ClanSearchElementData(ShortClanData clan) : clanInfo(std::move(clan)) {}
  std::string type() const override { return "ClanSearchElement"; }
  ShortClanData clanInfo;
};

// The base is virtual so that a second base deriving virtually from DeclaredParts shares one part
// table with it instead of bringing another.
class ClanSearchElementWidget : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Arrives as the base type, while _data keeps the derived one, so only ClanSearchElementData
  // rows belong in this widget.
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  // Whole points, halves to the even neighbour.
  static std::string PointsText(float points);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _emblem);
  VORL_OPTIONAL_PART(engine::SceneObject, _privateMark);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _playersCount);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _selection);
  void OnRowPressed();
  VORL_OPTIONAL_BUTTON(_rowButton, OnRowPressed());
  std::shared_ptr<ClanSearchElementData> _data;
};

class ClanSearchScreen : public UI::AScreenViewModelWithStat<ClanSearchScreenView> {
 public:
  VORL_UI_MODEL(ClanSearchScreen)
  bool canGoBack() const override { return true; }
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void SearchClans(const std::string& text, const ClanSortingData& sorting);
  // Text and sorting come by value because a routine outlives the call that starts it; references
  // to the view's fields could change or dangle while the server answers.
  engine::Routine LoadClans(Merovint::Utils::ProgressStatePtr state, std::string text, ClanSortingData sorting);
  void ShowSelectedClan(int32_t clanId);
  void CreateClans();
  const std::vector<std::shared_ptr<ClanSearchElementData>>& data() const { return _data; }
  bool isSearching() const;

 private:
  std::vector<std::shared_ptr<ClanSearchElementData>> _data;
  Merovint::Utils::AsyncTaskPtr _loadingTask;
  // A weak_ptr taken from this expires with the screen, which lets a late callback find out that
  // the screen is gone.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class ClanSearchScreenView : public UI::SpinnerLoadingScreen<ClanSearchScreen> {
 public:
  static constexpr float _searchingDelay = 0.5f;
  engine::Color _selectedColor{0.91f, 0, 0.27f, 1};
  engine::Color _unSelectedColor{0, 0, 0, 1};

  void CheckSorting();
  void StartSearching();
  void SetClans(const std::vector<std::shared_ptr<ClanSearchElementData>>& clans);
  void ShowClansStub();
  void HideClansStub();
  void OnSortingButtonPressed();
  void OnSelectingSort(Widgets::TogglePlus* toggle);
  void OnSearchInputValueChanged(const std::string& text);
  void OnClearSearchField();
  void OnClanElementClicked(const std::shared_ptr<ClanSearchElementData>& data);
  void OnClanCreateButtonPressed();
  const ClanSortingData& sortingData() const { return _sortingData; }
  // Null until the view has found its scroller; the view does not own it.
  Widgets::VerticalScrollerOsaAdapter* list() const { return _list; }
  // Reads the part without a null check, so call it only after the parts are bound.
  bool stubShown() const { return _clansStub->isActive(); }
  bool sortingShown() const;
  engine::InputField* searchField() const { return _searchField; }
  // The drop-down's toggles (category 0: the sorting, 1: the direction).
  const std::vector<Widgets::TogglePlus*>& toggles() const { return _toggles; }

 protected:
  void OnInitialized() override;

 private:
  // Static with a weak self: a member routine would carry a bare this across the wait, and the
  // view may be destroyed before the delay ends.
  static engine::Routine DelayedSearch(engine::Weak<ClanSearchScreenView> self);
  void CollectToggles(engine::SceneObject* object);
  void SetSortingShown(bool shown);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->OnGoBackHandle());
  VORL_BUTTON(_createButton, OnClanCreateButtonPressed());
  VORL_BUTTON(_clearButton, OnClearSearchField());
  VORL_BUTTON(_sortingButton, OnSortingButtonPressed());
  VORL_PART(engine::InputField, _searchField);
  VORL_PART(engine::SceneObject, _clansStub);
  VORL_PART(engine::SceneObject, _clansList);
  VORL_PART(engine::SceneObject, _sortingDropDown);
  Widgets::VerticalScrollerOsaAdapter* _list = nullptr;
  // Bare pointers into the scene: they are valid only as long as the drop-down's objects are.
  std::vector<Widgets::TogglePlus*> _toggles;
  ClanSortingData _sortingData;
  std::string _searchingText;
  engine::RoutineHandle _delay;
  bool _isFirstLaunch = true;
};

}  // namespace Vorl
