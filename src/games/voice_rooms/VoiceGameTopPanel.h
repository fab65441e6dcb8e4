#pragma once
// The voice-game lobby's top bar: the league points, the clan league's score and the event
// currency, each with its competition's status, a countdown to the period's end, the x2 mark of
// a double-points sale and a press that opens the competition or collects its reward. The status
// mapping is shared with the Explore tab's cards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/RecordEvents.h"
#include "ui/widgets/ValuePanel.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct VoiceRoomsCollaborators;
namespace Widgets {
class TimerBase;
}

// One handler on a record's event, removed again only while the record still lives.
template <class... A>
class VoiceGameEventHook {
 public:
  VoiceGameEventHook() = default;
  VoiceGameEventHook(const VoiceGameEventHook&) = delete;
  VoiceGameEventHook& operator=(const VoiceGameEventHook&) = delete;
  ~VoiceGameEventHook() { Drop(); }
  void Set(EventSlot<A...> slot, typename EventSlot<A...>::Handler handler) {
    Drop();
    const std::weak_ptr<const void> none;
    _tracked = slot.lifetime().owner_before(none) || none.owner_before(slot.lifetime());
    _id = slot.Add(std::move(handler));
    _slot.emplace(slot);
  }
  void Drop() {
    if (_slot && _id && (!_tracked || !_slot->lifetime().expired())) _slot->RemoveRegistration(_id);
    _slot.reset();
    _id = 0;
  }
  bool isSet() const { return _slot.has_value(); }

 private:
  std::optional<EventSlot<A...>> _slot;
  uint64_t _id = 0;
  bool _tracked = false;
};

enum class VoiceGameRewardWidgetStatus { Unavailable = 0, Default = 1, Reward = 2, Waiting = 3, NotHaveClan = 4 };

// Competition states as widget statuses; any value outside the tables is Unavailable.
struct VoiceGameWidgetsStatusAdapter {
  static VoiceGameRewardWidgetStatus FromClanLeague(int clanLeagueStatus);
  static VoiceGameRewardWidgetStatus FromLeague(int leagueStatus);
};

struct VoiceGameValuePanelStatusInfo {
  VoiceGameRewardWidgetStatus status = VoiceGameRewardWidgetStatus::Default;
  std::string key;
  std::string defaultLocale;
  engine::Color color = engine::Color::white();
  bool isDisabled = false;
  bool isStatusActive = false;
};

// A value panel with a countdown ("_timer") and a press action (the root's button).
class VoiceGameValuePanelWithTimer : public UI::ValuePanel, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onPressed);
  void Initialize(std::function<void()> onPressed, Utils::DateTime endTime);
  void SetActive(bool value);
  virtual void OnPressed();
  bool isTimerShown() const;
  Widgets::TimerBase* timer() const { return _timer; }

 protected:
  void OnCreated() override;
  void OnWillManuallyChanged() override;
  void OnValueUpdatedFromSource() override;
  void ShowTimer(bool show);
  void BindTimer();

  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  float _frontSortingOrder = 100;
  float _sortingOrder = 0;
  std::function<void()> _onPressed;
  engine::Button* _button = nullptr;
};

// The status line ("_statusText"), the x2 mark ("_x2Icon") and the status table.
class VoiceGameValuePanelWithStatus : public VoiceGameValuePanelWithTimer, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using VoiceGameValuePanelWithTimer::Initialize;
  bool isX2Active() const { return _isX2Active; }
  void SetIsX2Active(bool value);
  void Initialize(VoiceGameRewardWidgetStatus status, std::function<void()> onPressed, Utils::DateTime endTime);
  void InitializeResultState(std::function<void()> onPressed);
  // The first table entry of `status`; none leaves the look.
  void SetStatus(VoiceGameRewardWidgetStatus status);
  virtual void SetStatusStyle(const VoiceGameValuePanelStatusInfo& statusInfo);
  VoiceGameRewardWidgetStatus status() const { return _status; }
  std::string statusText() const;
  std::vector<VoiceGameValuePanelStatusInfo> _statusInfos;

 protected:
  void OnCreated() override;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Icon);
  bool _isX2Active = false;
  VoiceGameRewardWidgetStatus _status = VoiceGameRewardWidgetStatus::Default;
};

// Adds the disabled look: "_disabledIcon" or "_enabledIcon", and the back "_disabledPanelBack".
class VoiceGameValuePanelDisable : public VoiceGameValuePanelWithStatus {
 public:
  void SetStatusStyle(const VoiceGameValuePanelStatusInfo& statusInfo) override;
  bool isDisabledLook() const { return _disabledLook; }

 protected:
  void OnCreated() override;
  VORL_OPTIONAL_PART(engine::SceneObject, _disabledIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _enabledIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _disabledPanelBack);
  engine::Color _disabledColor{0.35f, 0.33f, 0.4f, 1.0f};
  engine::Color _defaultColor{0.29f, 0.14f, 0.44f, 1.0f};
  bool _disabledLook = false;
};

// The league points of the player's profile.
class VoiceGameLeagueStatPanel : public VoiceGameValuePanelDisable {
 public:
  void SetupStatisticPlace(const std::string& place) { _statisticPlace = place; }

 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  std::string _statisticPlace;
  VoiceGameEventHook<uint64_t> _tourPoints;
};

// The speakers room's league tile: the tour points of the player's own profile (0 without one),
// followed while the tile is enabled, once however often it is enabled.
class SpeakerRoomLeagueStatPanel : public UI::ValuePanel {
 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  VoiceGameEventHook<uint64_t> _tourPoints;
};

// The clan league's score while it runs.
class VoiceGameClubLeagueStatPanel : public VoiceGameValuePanelDisable {
 public:
  void SetupStatisticPlace(const std::string& place) { _statisticPlace = place; }

 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  std::string _statisticPlace;
  VoiceGameEventHook<float> _score;
};

// A status panel with a picture from the net ("_icon").
class VoiceGameValuePanelRemoteIconWithStatus : public VoiceGameValuePanelWithStatus {
 public:
  using VoiceGameValuePanelWithStatus::Initialize;
  using VoiceGameValuePanelWithStatus::InitializeResultState;
  void Initialize(const std::string& url, VoiceGameRewardWidgetStatus status, std::function<void()> onPressed, Utils::DateTime endTime);
  void InitializeResultState(const std::string& url, std::function<void()> onPressed);
  const std::string& iconUrl() const { return _iconUrl; }

 protected:
  void OnCreated() override;
  void LoadIcon(const std::string& url);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icon);
  std::string _iconUrl;
};

// The player's event currency; the top bar hands it its source.
class VoiceGameEventContestStatPanel : public VoiceGameValuePanelRemoteIconWithStatus {
 public:
  void SetupStatisticPlace(const std::string& place) { _statisticPlace = place; }
  void SetSource(std::function<int64_t()> currency) { _currency = std::move(currency); }

 protected:
  int64_t GetValue() override { return _currency ? _currency() : 0; }
  void SubscribeToValueUpdates() override {}
  void UnsubscribeFromValueUpdates() override {}

 private:
  std::string _statisticPlace;
  std::function<int64_t()> _currency;
};

// The three panels ("_leaguePanel", "_clubLeaguePanel", "_eventContestPanel"), refreshed at every
// showing and on the league's and the clan league's events.
class VoiceGameTopPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // What the panels read of other features (the sales, the event contest); kept while the bar lives.
  void Setup(const VoiceRoomsCollaborators* links);
  void SetupStatisticPlace(const std::string& place);
  void SetActive(bool value);
  bool isEventContestWidgetActive() const;

  void CheckLeagueWidget();
  void CheckClubLeagueWidget();
  void CheckEventContestWidgetVisible();
  void UpdateLeagueX2();
  void UpdateClanLeagueX2();
  void OnLeaguePressed();
  void OnLeagueRewardPressed();
  void OnClubLeaguePressed();
  void OnClubLeagueRewardPressed();
  void OnEventContestPressed();

  VoiceGameLeagueStatPanel* leaguePanel() const { return _leaguePanel; }
  VoiceGameClubLeagueStatPanel* clubLeaguePanel() const { return _clubLeaguePanel; }
  VoiceGameEventContestStatPanel* eventContestPanel() const { return _eventContestPanel; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override { OnHidden(); }

 private:
  void BindPanels();
  void Unsubscribe();
  void OnLeagueStatusChanged();
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLeagueStatPanel, _leaguePanel);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameClubLeagueStatPanel, _clubLeaguePanel);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameEventContestStatPanel, _eventContestPanel);
  const VoiceRoomsCollaborators* _links = nullptr;
  std::string _statisticPlace;
  VoiceGameEventHook<> _leagueStatus;
  VoiceGameEventHook<> _leagueStatusCheck;
  VoiceGameEventHook<> _leagueRewards;
  // Stays across hidings and is replaced at the next check.
  VoiceGameEventHook<> _clanLeagueStatus;
};

}  // namespace Vorl
