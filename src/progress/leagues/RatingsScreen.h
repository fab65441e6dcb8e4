#pragma once
// The ratings: three categories (gifts sent, gifts received, coins bought) on the pages of a
// pager, each with its day, week and month tabs and a podium of places 1 to 3; under them the list
// from place 4 on and the player's own row. Other players' coins are not shown.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RatingRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class HorizontalPager;
class NameWithAdditionInfo;
class PlayerAvatar;
class TabChanger;
}  // namespace Vorl::Widgets

namespace Vorl {

class RatingsScreenView;

using MedalAction = std::function<void(const std::shared_ptr<AchievementMedalShort>&)>;
using RatingUserAction = std::function<void(const Config::RatingTopUser&)>;

// One row of the list or the own row.
struct RatingTopUserData {
  RatingTopUserData() = default;
  RatingTopUserData(Config::RatingTopUser user, bool isHidePoints) : user(std::move(user)), isHidePoints(isHidePoints) {}
  Config::RatingTopUser user;
  bool isHidePoints = false;
  MedalAction onMedalPressed;
  // "******" for another player's hidden points, the number otherwise.
  std::string PointsText() const;
};

// What a podium place and a row share: photo, name line, points, the medal and the press.
class RatingEntryView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Text* pointsText() const { return _points; }
  engine::Text* nameText() const;
  bool medalShown() const;

 protected:
  void OnCreated() override { Bind(); }
  // The parts may get their components after the entry's own: looked for until found.
  void Bind();
  void Show(const Config::RatingTopUser& user, bool isHidePoints, std::function<void()> onPressed, MedalAction onMedalPressed);

  VORL_OPTIONAL_PART(engine::Text, _place);

 private:
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _name);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  void OnRowPressed();
  void OnMedalPressed();
  VORL_OPTIONAL_BUTTON(_rowButton, OnRowPressed());
  VORL_OPTIONAL_BUTTON(_medalButton, OnMedalPressed());
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _medal);
  std::function<void()> _onPressed;
  MedalAction _onMedalPressed;
  std::shared_ptr<AchievementMedalShort> _shownMedal;
};

// A row of the list from place 4, and the own row.
class RatingsTopPlayerSlot : public RatingEntryView, public Widgets::IItemView<RatingTopUserData> {
 public:
  void Initialize(const RatingTopUserData& data, std::function<void(const RatingTopUserData&)> itemPressed) override;
};

class RatingsOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<RatingTopUserData> {};

// One place of a category's podium; hidden without an entry.
class RatingsWinnerWidget : public RatingEntryView {
 public:
  void Init(const Config::RatingTopUser* user, bool isHidePoints, RatingUserAction onUserPressed, MedalAction onMedalPressed);
};

// One page of the pager: a category's period tabs and its podium.
class RatingsCategoryWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using TopSwitched = std::function<void(Config::RatingTopType, Config::RatingTopInterval)>;

  void Init(const Config::RatingTopsByType* group, TopSwitched onTopSwitched, RatingUserAction onUserPressed,
            MedalAction onMedalPressed, bool isHidePoints);
  void SetInitTab();
  void OnTabChanged(int tab);
  Config::RatingTopInterval currentInterval() const { return _currentInterval; }
  Widgets::TabChanger* tabs() const { return _tabs; }
  // The podium's names in place order (empty for a hidden place).
  std::vector<std::string> podiumNames() const;

 protected:
  void OnCreated() override { Bind(); }
  void OnDestroying() override;

 private:
  void Bind();
  static const std::map<int, Config::RatingTopInterval> _tabIdxMap;
  VORL_DECLARED_OPTIONAL_PART(RatingsWinnerWidget, _firstPlace);
  VORL_DECLARED_OPTIONAL_PART(RatingsWinnerWidget, _secondPlace);
  VORL_DECLARED_OPTIONAL_PART(RatingsWinnerWidget, _thirdPlace);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabs);
  uint64_t _tabToken = 0;
  std::shared_ptr<Config::RatingTopsByType> _group;
  Config::RatingTopInterval _currentInterval = Config::RatingTopInterval::Day;
  bool _isHidePoints = false;
  TopSwitched _onTopSwitched;
  RatingUserAction _onUserPressed;
  MedalAction _onMedalPressed;
};

class RatingsScreen : public UI::AScreenViewModelWithStat<RatingsScreenView> {
 public:
  VORL_UI_MODEL(RatingsScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void GoPreviousScreen();
  void ShowTargetProfile(const std::shared_ptr<ShortProfile>& profile);
  void OpenAchievementMedalsScreen(const AchievementMedalShort& medal);
  void ShowHelpDialog(Config::RatingTopType type);

 private:
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class RatingsScreenView : public UI::SpinnerLoadingScreen<RatingsScreen> {
 public:
  static std::string TabText(Config::RatingTopType type, Config::RatingTopInterval interval);

  void Init(const std::vector<Config::RatingTopsByType>& tops);
  void OnTypeChanged(int page);
  Config::RatingTopType currentType() const { return _currentType; }
  Config::RatingTopInterval currentInterval() const { return _currentInterval; }
  RatingsCategoryWidget* CategoryWidget(Config::RatingTopType type) const;
  Widgets::HorizontalPager* categoryPager() const { return _categoryPager; }
  // The places of the list, the current category's podium names in place order and the own row.
  std::vector<int32_t> listPlaces() const;
  std::vector<std::string> podiumNames() const;
  RatingsTopPlayerSlot* meRow() const { return _meUser; }
  bool meRowShown() const;

 protected:
  void OnInitialized() override;
  void OnHide() override;

 private:
  void OnTopSwitched(Config::RatingTopType type, Config::RatingTopInterval interval);
  void OnUserPressed(const Config::RatingTopUser& user);
  void OnMedalPressed(const std::shared_ptr<AchievementMedalShort>& medal);
  void OnHelpPressed();
  RatingTopUserData RowData(const Config::RatingTopUser& user, bool hidePoints);
  const Config::RatingTopsByType* Top(Config::RatingTopType type) const;
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoPreviousScreen());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed());

  static const std::map<int, Config::RatingTopType> _pageIdxMap;
  std::vector<Config::RatingTopsByType> _ratingTopsByTypes;
  Config::RatingTopType _currentType = Config::RatingTopType::SendGift;
  Config::RatingTopInterval _currentInterval = Config::RatingTopInterval::Day;
  VORL_DECLARED_OPTIONAL_PART(RatingsCategoryWidget, _sendGiftWidget);
  VORL_DECLARED_OPTIONAL_PART(RatingsCategoryWidget, _receiveGiftWidget);
  VORL_DECLARED_OPTIONAL_PART(RatingsCategoryWidget, _purchaseCoinsWidget);
  VORL_DECLARED_OPTIONAL_PART(RatingsOsaListAdapter, _osa);
  VORL_DECLARED_OPTIONAL_PART(RatingsTopPlayerSlot, _meUser);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _categoryPager);
  uint64_t _pageToken = 0;
};

}  // namespace Vorl
