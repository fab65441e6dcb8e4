#pragma once
// The ratings: three categories (gifts sent, gifts received, coins bought), each for a day, a
// week and a month, with a podium of places 1 to 3, the list from place 4 on and the player's own
// row. Other players' coins are not shown.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/RatingRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl {

class RatingsScreenView;

// One row of the list or the own row.
class RatingTopUserData : public Widgets::AScrollElementData {
 public:
  RatingTopUserData(Config::RatingTopUser user, bool isHidePoints) : user(std::move(user)), isHidePoints(isHidePoints) {}
  std::string type() const override { return "RatingTopUser"; }
  Config::RatingTopUser user;
  bool isHidePoints = false;
  // A press on the entry's medal.
  std::function<void(const std::shared_ptr<AchievementMedalShort>&)> onMedalPressed;
  // "******" for another player's hidden points, the number otherwise.
  std::string PointsText() const;
};

class RatingsTopPlayerSlot : public Widgets::AScrollElementWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  engine::Text* pointsText() const { return _points; }
  engine::Text* nameText() const { return _name; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* _place = nullptr;
  engine::Text* _name = nullptr;
  engine::Text* _points = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Button* _button = nullptr;
  void BindMedal();
  engine::Button* _medalButton = nullptr;
  RemoteRawImage* _medal = nullptr;
  std::shared_ptr<RatingTopUserData> _data;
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
  void OnTabChanged(int tab);
  Config::RatingTopType currentType() const { return _currentType; }
  Config::RatingTopInterval currentInterval() const { return _currentInterval; }
  // The places of the list, the podium's names in place order and the own row.
  std::vector<int32_t> listPlaces() const;
  std::vector<std::string> podiumNames() const;
  RatingsTopPlayerSlot* meRow() const { return _meRow; }

 protected:
  void OnInitialized() override;

 private:
  void OnTopSwitched(Config::RatingTopType type, Config::RatingTopInterval interval);
  void OnUserPressed(const Config::RatingTopUser& user);
  void OnMedalPressed(const std::shared_ptr<AchievementMedalShort>& medal);
  void OnHelpPressed();
  std::shared_ptr<RatingTopUserData> RowData(const Config::RatingTopUser& user, bool hidePoints);
  const Config::RatingTopsByInterval* Period(Config::RatingTopType type, Config::RatingTopInterval interval) const;
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoPreviousScreen());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed());
  VORL_BUTTON(_sendGiftTab, OnTypeChanged(0));
  VORL_BUTTON(_receiveGiftTab, OnTypeChanged(1));
  VORL_BUTTON(_purchaseCoinsTab, OnTypeChanged(2));
  VORL_BUTTON(_dayTab, OnTabChanged(0));
  VORL_BUTTON(_weekTab, OnTabChanged(1));
  VORL_BUTTON(_monthTab, OnTabChanged(2));
  VORL_PART(engine::SceneObject, _podium);
  VORL_PART(engine::SceneObject, _list);
  VORL_PART(engine::SceneObject, _meUser);
  void ShowTabMarks();

  std::vector<Config::RatingTopsByType> _tops;
  Config::RatingTopType _currentType = Config::RatingTopType::SendGift;
  Config::RatingTopInterval _currentInterval = Config::RatingTopInterval::Day;
  Widgets::VerticalScrollerOsaAdapter* _listAdapter = nullptr;
  RatingsTopPlayerSlot* _meRow = nullptr;
};

}  // namespace Vorl
