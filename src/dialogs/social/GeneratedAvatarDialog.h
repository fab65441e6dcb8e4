#pragma once
// Ready-made avatar pictures instead of an uploaded photo: every combination of the configured
// filters (race, hair and so on) of the player's gender, in a looped list, filters pinned with
// arrows or randomised, the chosen combination saved as the profile photo with one request.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/loop/Routine.h"
#include "net/backend/RoomStatus.h"
#include "net/records/UserProfileRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/FeatureListAdapters.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"

namespace Vorl::FeatureDialogs {

// The pictures of one gender's filters: every combination keyed by its URL, in generation order
// (the first filter changing slowest), and which of them match the pinned values.
class GeneratedAvatarGrid {
 public:
  using Selection = std::map<std::string, std::string>;
  // At most this many combinations are made; a larger grid is an unusable configuration.
  static constexpr size_t kMaxCombinations = 10'000;

  // False (and the grid empty) when a filter has no values or there are too many combinations.
  bool Build(const std::string& urlTemplate, const std::vector<Config::GenAvatarFilter>& filters, Gender gender);
  std::string FiltersToUrl(const Selection& selection) const;
  // The URLs whose combination has each pinned value (index -1: any), in generation order; three
  // matches are listed twice so that the looped list has enough rows.
  std::vector<std::string> Matching(const std::vector<int>& pinned) const;
  const Selection* FiltersOf(const std::string& url) const;

  const std::vector<std::string>& filterNames() const { return _filterNames; }
  const std::vector<std::vector<std::string>>& filterValues() const { return _filterValues; }
  size_t size() const { return _urls.size(); }

 private:
  std::string _activeTemplate;
  Gender _gender = Gender::Male;
  std::vector<std::string> _filterNames;
  std::vector<std::vector<std::string>> _filterValues;
  std::vector<std::string> _urls;
  std::vector<std::vector<int>> _indices;  // per URL, the value index of each filter
  std::map<std::string, Selection> _urlToFilters;
};

class GeneratedAvatarDialogView;
struct GeneratedAvatarDialogParameters {
  // Called with false once the server accepted the chosen avatar.
  std::function<void(bool isDefault)> doneCallback;
  // Called when the player leaves without saving, or when the configuration is unusable.
  std::function<void()> cancelCallback;
  // The bottom button saves the selection instead of leaving.
  bool isSaveSelectedOnCancel = false;
};

class GeneratedAvatarDialog : public UI::ADialogWith<GeneratedAvatarDialogParameters, GeneratedAvatarDialogView> {
 public:
  VORL_UI_MODEL(GeneratedAvatarDialog)
  static constexpr const char* kSaveFailedLog = "[GeneratedAvatarDialog] SetGeneratedPhotoRequest failed";

  using ShowParams = GeneratedAvatarDialogParameters;

  using ShowParameters = ShowParams;

  bool queued() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParams* given) override;
  void OnHide() override;

  // Sends the selection; only an accepted one ends the dialog, a refusal or failure stays with
  // the error. `state` ends with the save.
  engine::Routine SaveAvatarRequested(UI::ProgressStatePtr state, GeneratedAvatarGrid::Selection filters);
  // The bottom button: saves when the opener asked so, otherwise leaves.
  void CancelRequested();
  const ShowParams& showParams() const { return _showParams; }

 private:
  ShowParams _showParams;
  bool _valid = false;
};

class GeneratedAvatarDialogView : public UI::AnimatedAppearDialogView<GeneratedAvatarDialog> {
 public:
  static constexpr const char* SKIP_BUTTON_TEXT_KEY = "ostrel_change_photo_skip_btn";
  static constexpr const char* BACK_BUTTON_TEXT_KEY = "ostrel_gen_avatar_skip";
  static constexpr int kFilterRows = 3;

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void InitializeView(Gender gender, const Config::GeneratedAvatarsConfig& config, bool isSaveSelectedOnCancel);
  void OnHide() override;

  void OnSavePressed();
  void OnCancelPressed();
  void OnFilterPrevPressed(int index) { ShiftFilter(index, false); }
  void OnFilterNextPressed(int index) { ShiftFilter(index, true); }
  void OnRandomizePressed();
  void OnAvatarPressed(const std::string& url);
  void ShowSaveError();

  const GeneratedAvatarGrid::Selection& selectedAvatar() const { return _selectedAvatar; }
  const std::vector<int>& selectedFilterIndices() const { return _selectedFilterIndices; }
  const std::vector<std::string>& listed() const { return _listed; }
  std::string FilterCaption(int index) const;
  Widgets::GeneratedAvatarsAdapter* avatarsAdapter() const { return _avatarsAdapter; }
  engine::Button* saveButton() const { return _saveButton; }

 private:
  void ShiftFilter(int index, bool forward);
  void ApplyFiltersToAvatarList();
  void UpdateFilterTexts();
  std::string PickRandom(size_t filter) const;

  GeneratedAvatarGrid _grid;
  std::map<std::string, std::string> _keyToLocalizedText;
  GeneratedAvatarGrid::Selection _selectedAvatar;
  std::vector<int> _selectedFilterIndices;
  std::vector<std::string> _listed;
  Gender _gender = Gender::Male;
  RX::SubscriptionPtr _selectedSubscription;

  VORL_PART(Widgets::GeneratedAvatarsAdapter, _avatarsAdapter);
  VORL_BUTTON(_saveButton, OnSavePressed());
  VORL_BUTTON(_bottomButton, OnCancelPressed());
  VORL_OPTIONAL_PART(engine::Text, _bottomButtonText);
  VORL_OPTIONAL_BUTTON(_randomizeButton, OnRandomizePressed());
  VORL_OPTIONAL_PART(Widgets::ValidateInfoPanel, _validateInfo);
  std::vector<engine::Text*> _filterTexts;
};

}  // namespace Vorl::FeatureDialogs
