#pragma once
// The country groups of the event: the three leading countries on the podium, the others on the
// recycling list, the player's own group pinned under it, the countdown, the place-range rewards
// and a help panel. A group opens its members' screen.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/EventContestRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl {

namespace Widgets {
class Timer;
}
class EventContestController;
class EventContestMultiRewardsPanel;

// Shows `url` on the remote picture under `holder` (none loads nothing and keeps the stand-in).
void ShowEventGeoPicture(engine::SceneObject* holder, const std::string& url);
// The event currency's picture at middle size, the points icon of the groups' rows.
std::string EventGeoPointsIcon();

using GeoGroupPressed = std::function<void(const GeoGroupShort&)>;

// One of the podium's three places.
class GeoWinnerWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Without a group the widget hides.
  void Init(const GeoGroupShort* group, GeoGroupPressed onGroupPressed);
  void Press();
  const GeoGroupShort& group() const { return _group; }
  engine::Text* titleText() const { return _title; }
  engine::Text* pointsText() const { return _points; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _flag);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsIcon);
  VORL_OPTIONAL_BUTTON(_btn, Press());
  GeoGroupShort _group;
  GeoGroupPressed _pressed;
};

// A group's row of the list, and the own group's pinned row.
class GeoGroupTopSlot : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<GeoGroupShort> {
 public:
  void Initialize(const GeoGroupShort& data, std::function<void(const GeoGroupShort&)> itemPressed) override;
  void Press();
  const GeoGroupShort& data() const { return _data; }
  engine::Text* placeText() const { return _place; }
  engine::Text* titleText() const { return _title; }
  engine::Text* pointsText() const { return _points; }
  const std::string& flagAddress() const { return _flagAddress; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_OPTIONAL_PART(engine::SceneObject, _flag);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsIcon);
  VORL_OPTIONAL_BUTTON(_button, Press());
  GeoGroupShort _data;
  std::function<void(const GeoGroupShort&)> _pressed;
  std::string _flagAddress;
};

class GeoTopOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<GeoGroupShort> {};

class EventContestGeoScreenView;
class EventContestGeoScreen : public UI::AScreenViewModelWithStat<EventContestGeoScreenView> {
 public:
  VORL_UI_MODEL(EventContestGeoScreen)
  bool canGoBack() const override { return true; }
  // A table handed in (the gallery's sample) is shown as it is; otherwise the table is loaded.
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  EventContestController* controller() const;
  void GoPreviousScreen();
  void ShowGroupScreen(uint32_t groupId, uint32_t groupPlace);
  // The event's time left, in seconds.
  int64_t GetLeftTimer() const;
  static void SendHelpStats();

 private:
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class EventContestGeoScreenView : public UI::AScreenView<EventContestGeoScreen> {
 public:
  void Init(const std::vector<GeoGroupShort>& geoGroups);
  const GeoGroupShort* GetGroupByPlace(uint32_t place) const;
  void OnGroupPressed(const GeoGroupShort& group);
  void OnBackPressed();
  void OnHelpPressed(bool value);

  GeoWinnerWidget* winner(int place) const;
  GeoTopOsaListAdapter* list() const { return _osa; }
  GeoGroupTopSlot* meGroup() const { return _meGroup; }
  engine::SceneObject* helpPanel() const { return _helpPanel; }
  EventContestMultiRewardsPanel* rewardsPanel() const { return _rewardsPanel; }
  const std::vector<GeoGroupShort>& geoGroups() const { return _geoGroups; }

 private:
  void InitTexts();
  void InitWinners();
  void InitOsa();
  void InitMyPlace();
  void InitTimer();
  void InitRewards();
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(GeoWinnerWidget, _firstPlace);
  VORL_DECLARED_OPTIONAL_PART(GeoWinnerWidget, _secondPlace);
  VORL_DECLARED_OPTIONAL_PART(GeoWinnerWidget, _thirdPlace);
  VORL_DECLARED_OPTIONAL_PART(GeoTopOsaListAdapter, _osa);
  VORL_DECLARED_OPTIONAL_PART(GeoGroupTopSlot, _meGroup);
  VORL_OPTIONAL_PART(engine::SceneObject, _helpPanel);
  VORL_DECLARED_OPTIONAL_PART(EventContestMultiRewardsPanel, _rewardsPanel);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed(!(_helpPanel && _helpPanel->isActive())));
  VORL_OPTIONAL_BUTTON(_helpCloseButton, OnHelpPressed(false));
  std::vector<GeoGroupShort> _geoGroups;
};

}  // namespace Vorl
