/*
 * Each page kind is a class over a common base that holds the step id, the background URL and the
 * completion flag, and GetPageType() tells which class stands behind an IPageModel pointer.
 * DatingAppModel owns the pages and is the place to change progress: a page's own SetCompleted()
 * neither records the step nor saves. What survives a run is a ProgressData snapshot, exported by
 * the model and written by ProgressStore; on loading, the store only returns the record and the
 * model applies it.
 */
#pragma once
// The dating-app styled first run: the page and button models built from the pre-login answer's
// pages, the flow's state and the progress kept between runs under "datingAppProgress".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "data/config/DatingButtonModel.h"
#include "net/records/DatingRecords.h"

namespace Vorl::Config {
// A declaration is enough, as the header only takes this type by reference.
struct UserInfoTutorialData;
}

namespace Vorl::DatingApp {

using Config::ButtonType;
using Config::PagePopupType;
using Config::ProfilesPanelType;

// Travels as its number in the saved progress.
enum class DatingAppState { None = 0, Active = 10, Finished = 20, Exited = 30 };
// Since the number is stored, changing an enumerator's value would give existing saved progress
// another meaning.
VORL_ENUM_NAMES(DatingAppState, None, Active, Finished, Exited)

// One value per page view kind.
enum class PageType {
  // Unlike the flow's state, these values are not part of the saved progress.
  SingleButton = 0, TwoButton = 1, MultiButtons = 2, CustomButtons = 3, Popup = 4, Auth = 5, Info = 6, Profiles = 7,
  Review = 8, SimpleInfo = 9, UniversalView = 10,
};
VORL_ENUM_NAMES(PageType, SingleButton, TwoButton, MultiButtons, CustomButtons, Popup, Auth, Info, Profiles, Review,
                SimpleInfo, UniversalView)

// A background replaced by a choice on a custom-buttons page.
struct BgInfo {
  // The page that shows the new background, not the page where the choice was made.
  int32_t stepId = 0;
  // The finished URL rather than a file name, so a restored background keeps its address even if
  // the configured template has changed.
  std::string bgUrl;
  bool operator==(const BgInfo&) const = default;
};
VORL_RECORD(BgInfo, VORL_FIELD(stepId), VORL_FIELD(bgUrl))

// Marks what a progress store keeps.
struct IProgressData {};

// The defaults describe a flow that has not begun.
struct ProgressData : IProgressData {
  // In order of completion and without repeats when exported by DatingAppModel.
  std::vector<int32_t> completedSteps;
  // May hold several entries for one step; the later one takes effect.
  std::vector<BgInfo> newBgInfo;
  DatingAppState datingAppState = DatingAppState::None;
};
VORL_RECORD(ProgressData, VORL_FIELD(completedSteps), VORL_FIELD(newBgInfo), VORL_FIELD(datingAppState))

template <class TData>
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual TData ExportProgressData() const = 0;
  virtual void ImportProgressData(const TData& data) = 0;
};

// The JSON text of a progress record as a preference, and back.
void SaveProgressData(const ProgressData& data, const std::string& key);
// None when nothing (or an empty text) is stored; a text that is no progress record is logged
// and gives none too, so a damaged preference starts the flow afresh instead of stopping it.
std::optional<ProgressData> LoadProgressData(const std::string& key);

// Saving takes the owner, loading gives back only the record: the store never changes the owner,
// which has to import the result itself.
template <class T>
class IProgressStore {
 public:
  virtual ~IProgressStore() = default;
  virtual void Save(const T& owner, const std::string& key) = 0;
  virtual std::optional<ProgressData> Load(const std::string& key) = 0;
};

// Holds no state of its own; the key alone decides where the text goes. The owner type needs
// nothing but an ExportProgressData() that yields a ProgressData.
template <class T>
class ProgressStore : public IProgressStore<T> {
 public:
  void Save(const T& owner, const std::string& key) override { SaveProgressData(owner.ExportProgressData(), key); }
  std::optional<ProgressData> Load(const std::string& key) override { return LoadProgressData(key); }
};

// ---- Pages

class IPageModel {
 public:
  virtual ~IPageModel() = default;
  virtual PageType GetPageType() const = 0;
  virtual int32_t GetStepId() const = 0;
  virtual const std::string& GetStepName() const = 0;
  // A reference into the page: it is valid while the page lives and shows a later replacement of
  // the background.
  virtual const std::string& GetBgUrl() const = 0;
  virtual bool IsCompleted() const = 0;
  // Changes this page alone. Use DatingAppModel::SetStepCompleted() when the step should be
  // remembered.
  virtual void SetCompleted(bool isCompleted) = 0;
};
using PageModelPtr = std::shared_ptr<IPageModel>;

class APageModel : public IPageModel {
 public:
  APageModel(int32_t stepId, std::string stepName, std::string bgName, std::string urlTemplate);

  int32_t GetStepId() const override { return _stepId; }
  const std::string& GetStepName() const override { return _stepName; }
  const std::string& GetBgUrl() const override { return bgUrl; }
  bool IsCompleted() const override { return _isCompleted; }
  void SetCompleted(bool isCompleted) override { _isCompleted = isCompleted; }

  static std::string ParseBgUrl(const std::string& urlTemplate, const std::string& name) {
    return ButtonModel::GetUrlFromTemplate(urlTemplate, name);
  }

  // Kept after construction because derived pages build their image URLs from it on demand.
  std::string urlTemplate;
  // Worked out once in the constructor; only two-button pages offer a way to replace it.
  std::string bgUrl;
  // The configured name, which stays as it was when the URL is replaced.
  std::string bgName;

 protected:
  // Starts false for every page; the model sets it from saved progress, from completed steps and,
  // for popups, from user data.
  bool _isCompleted = false;
  int32_t _stepId = 0;
  std::string _stepName;
};

class SingleButtonPageModel : public APageModel {
 public:
  SingleButtonPageModel(const Config::SingleButtonData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::SingleButton; }
  // Built anew at each call, from the same template as the background.
  std::string GetImgUrl() const { return ButtonModel::GetUrlFromTemplate(urlTemplate, imgName); }
  std::string title;
  std::string imgName;
  ButtonModel button;
};

class TwoButtonsPageModel : public APageModel {
 public:
  TwoButtonsPageModel(const Config::TwoButtonsData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::TwoButton; }
  // Takes a complete URL; no template is applied to it.
  void SetBgUrl(const std::string& url) { bgUrl = url; }
  std::string title;
  std::string description;
  bool isAlternative = false;
  std::vector<ButtonModel> buttons;
};

class MultiButtonsPageModel : public APageModel {
 public:
  MultiButtonsPageModel(const Config::MultiButtonsData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::MultiButtons; }
  std::string title;
  std::vector<ButtonModel> buttons;
};

class CustomButtonsPageModel : public APageModel {
 public:
  CustomButtonsPageModel(const Config::CustomButtonsData& data, const std::string& urlTemplate, std::string newBgTemplate);
  PageType GetPageType() const override { return PageType::CustomButtons; }
  std::string title;
  std::vector<ButtonModel> buttons;
  // Order counts if these are given to UpdateBgNamePrefix(), which numbers the files by position.
  std::vector<int32_t> stepIds;
  // Separate from urlTemplate, which still serves this page's own background and buttons.
  std::string newBgTemplate;
};

class PopupPageModel : public APageModel {
 public:
  PopupPageModel(const Config::PopupData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::Popup; }
  PagePopupType pagePopupType = PagePopupType::Name;
  std::vector<ButtonModel> buttons;
};

class AuthPageModel : public APageModel {
 public:
  AuthPageModel(const Config::RegistrationData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::Auth; }
  // Independent of the text: labelText is filled from the configuration even when the label is
  // disabled.
  bool IsLabelEnabled() const { return _isLabelEnabled; }
  std::string labelText;

 private:
  bool _isLabelEnabled = false;
};

class InfoPageModel : public APageModel {
 public:
  InfoPageModel(const Config::InfoData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::Info; }
  std::string title;
  ButtonModel button;
};

class ProfilesPageModel : public APageModel {
 public:
  static constexpr int GRID_PROFILES_COUNT = 4;
  static constexpr int LIST_PROFILES_COUNT = 5;
  ProfilesPageModel(const Config::ProfilePageData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::Profiles; }
  // Only the grid gives 4; every other panel type, Default included, gives 5.
  int GetProfilesCount() const { return profilesPanelType == ProfilesPanelType::Grid ? GRID_PROFILES_COUNT : LIST_PROFILES_COUNT; }
  std::string title;
  std::string description;
  ButtonModel button;
  ProfilesPanelType profilesPanelType = ProfilesPanelType::Default;
};

class ReviewPageModel : public APageModel {
 public:
  ReviewPageModel(const Config::ReviewData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::Review; }
  std::string comment;
  std::string author;
  std::string labelText;
  ButtonModel button;
};

class SimpleInfoPageModel : public APageModel {
 public:
  SimpleInfoPageModel(const Config::SimpleInfoData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::SimpleInfo; }
  std::string GetImgUrl() const { return ButtonModel::GetUrlFromTemplate(urlTemplate, imgName); }
  std::string title;
  std::string description;
  std::string imgName;
  ButtonModel button;
};

class UniversalPageModel : public APageModel {
 public:
  UniversalPageModel(const Config::UniversalStepData& data, const std::string& urlTemplate);
  PageType GetPageType() const override { return PageType::UniversalView; }
  std::string GetImgUrl() const { return ButtonModel::GetUrlFromTemplate(urlTemplate, imgName); }
  std::string title;
  std::string description;
  // Kept as the configuration's text; nothing here interprets or checks it.
  std::string viewType;
  std::string imgName;
  std::vector<ButtonModel> buttons;
};

// ---- The flow

class DatingAppModel : public IProgress<ProgressData> {
 public:
  // Changing the key would leave existing progress unread, and the flow would start again.
  static constexpr const char* kProgressKey = "datingAppProgress";

  // Reads the saved progress; an absent configuration gives an invalid model that reads nothing.
  explicit DatingAppModel(std::shared_ptr<const Config::DatingAppConfig> config);

  // A configuration without a single page is invalid too, although its saved progress is still
  // read.
  bool IsValid() const { return _config != nullptr && !_pageModels.empty(); }
  // Sorted by ascending step id; the list itself does not change after construction, only the
  // pages in it do.
  const std::vector<PageModelPtr>& GetPageModels() const { return _pageModels; }
  PageModelPtr GetByStepId(int32_t stepId) const;

  // With isSilent the change stays in memory until some later call saves.
  void SetStepCompleted(int32_t stepId, bool isCompleted, bool isSilent);
  void SetState(DatingAppState state);
  DatingAppState GetState() const { return _state; }
  bool IsFinished() const { return _state == DatingAppState::Finished; }
  bool IsExited() const { return _state == DatingAppState::Exited; }
  // Leaving the flow early counts as completed just as finishing it does; None and Active do not.
  bool IsCompleted() const { return IsFinished() || IsExited(); }

  void UpdateBgNamePrefix(const std::vector<int32_t>& stepIds, const std::string& newBgTemplate, const std::string& namePrefix);
  void TryCompleteStepsByUserData(const Config::UserInfoTutorialData& userTutorialData);

  ProgressData ExportProgressData() const override;
  void ImportProgressData(const ProgressData& data) override;

  const std::vector<int32_t>& completedSteps() const { return _completedSteps; }
  const std::vector<BgInfo>& updatedBgUrls() const { return _updatedBgUrls; }
  const std::string& bgUrlTemplate() const { return _bgUrlTemplate; }
  const std::string& newBgUrlTemplate() const { return _newBgUrlTemplate; }

 private:
  void Save();

  std::vector<PageModelPtr> _pageModels;
  // Null when there was no configuration, which is what keeps an invalid model from writing over
  // saved progress.
  std::unique_ptr<ProgressStore<DatingAppModel>> _progressStore;
  std::vector<int32_t> _completedSteps;
  // Everything replaced so far, in order, including what was restored from saved progress.
  std::vector<BgInfo> _updatedBgUrls;
  // Null marks the invalid model.
  std::shared_ptr<const Config::DatingAppConfig> _config;
  DatingAppState _state = DatingAppState::None;
  std::string _bgUrlTemplate;
  std::string _newBgUrlTemplate;
};

}  // namespace Vorl::DatingApp
