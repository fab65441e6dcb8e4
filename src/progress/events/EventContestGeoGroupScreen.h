#pragma once
// One country group of the event: its flag, title, place and points, the prizes its place earns,
// its players on the recycling list (a player opens the profile) and a help panel with every place
// range's prizes. It goes back at once when it has no group to show.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/EventContestRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/TopPlayerRow.h"

namespace engine {
class Text;
}

namespace Vorl {

class EventContestController;
class EventContestMultiRewardsPanel;
class EventContestRewardsPlaceView;
namespace Widgets {
class PopupWithText;
}

// The group the screen shows.
struct EventContestGeoGroupScreenParameter {
  uint32_t groupId = 0;
};

// A player's row: place, photo unless blocked either way, the name as typed and the points.
class GeoGroupPlayerSlot : public Widgets::TopPlayerRow, public Widgets::IItemView<Config::EventContestTopUser> {
 public:
  void Initialize(const Config::EventContestTopUser& data, std::function<void(const Config::EventContestTopUser&)> itemPressed) override;
  void Press();
  const Config::EventContestTopUser& data() const { return _data; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsIcon);
  VORL_OPTIONAL_BUTTON(_button, Press());
  Config::EventContestTopUser _data;
  std::function<void(const Config::EventContestTopUser&)> _pressed;
};

class GeoGroupUserOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<Config::EventContestTopUser> {};

class EventContestGeoGroupScreenView;
class EventContestGeoGroupScreen : public UI::AScreenViewModelWithStat<EventContestGeoGroupScreenView> {
 public:
  VORL_UI_MODEL(EventContestGeoGroupScreen)
  bool canGoBack() const override { return true; }
  // A group id loads the group; a group handed in (the gallery's sample) is shown as it is.
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  EventContestController* controller() const;
  void GoPreviousScreen();
  void ShowTargetProfile(const Config::EventContestTopUser& user);
  static void SendHelpStats();
  // The group id of the latest load asked for (0 when none was asked).
  uint32_t requestedGroupId() const { return _requested; }

 private:
  uint32_t _requested = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class EventContestGeoGroupScreenView : public UI::AScreenView<EventContestGeoGroupScreen> {
 public:
  void Init(const Config::GeoGroup& geoGroup);
  void OnFlagPressed();
  void OnUserPressed(const Config::EventContestTopUser& user);
  void OnBackPressed();
  void OnHelpPressed(bool value);

  GeoGroupUserOsaListAdapter* list() const { return _osa; }
  engine::SceneObject* currentRewardsPanel() const { return _currentRewardsPanel; }
  EventContestRewardsPlaceView* currentRewardsPanelPrizes() const { return _currentRewardsPanelPrizes; }
  EventContestMultiRewardsPanel* rewardsInHelpPanel() const { return _rewardsInHelpPanel; }
  engine::SceneObject* helpPanel() const { return _helpPanel; }
  engine::Text* titleText() const { return _title; }
  engine::Text* placeText() const { return _placeText; }
  engine::Text* pointsText() const { return _pointsText; }
  const std::string& countryName() const { return _countryName; }

 private:
  void InitRewards(uint32_t place);
  void InitStatusPanel(const Config::GeoGroup& geoGroup);
  void InitOsa(const std::vector<Config::EventContestTopUser>& users);
  VORL_OPTIONAL_PART(engine::SceneObject, _helpPanel);
  VORL_DECLARED_OPTIONAL_PART(EventContestMultiRewardsPanel, _rewardsInHelpPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _currentRewardsPanel);
  VORL_DECLARED_OPTIONAL_PART(EventContestRewardsPlaceView, _currentRewardsPanelPrizes);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag);
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsIcon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintRt);
  VORL_DECLARED_OPTIONAL_PART(GeoGroupUserOsaListAdapter, _osa);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_flagButton, OnFlagPressed());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed(!(_helpPanel && _helpPanel->isActive())));
  VORL_OPTIONAL_BUTTON(_helpCloseButton, OnHelpPressed(false));
  std::string _countryName;
};

}  // namespace Vorl
