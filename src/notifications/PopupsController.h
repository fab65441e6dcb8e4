#pragma once
// The dialogs the server names in the "popups" module, shown at three moments: once at start-up,
// after a number of watched rounds, and on entering certain screens (with a cooldown kept across
// runs). Three round watchers tell it when a round has passed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/reactive/Event.h"
#include "ui/framework/SpeakersRoomNotices.h"
#include "ui/framework/StartupPopups.h"
#include "ui/framework/UiTypes.h"
#include "notifications/PopupType.h"

namespace Vorl {

class ToDController;
class IRoomView;
namespace Network {
class BackendConnection;
}
namespace Config {
struct PopupInfoBase;
struct StartPopupsConfig;
}  // namespace Config

using UI::PopupType;

class IWatcher {
 public:
  virtual ~IWatcher() = default;
  virtual void StartWatch() = 0;
  virtual void StopWatch() = 0;
};

// A bottle spin between two other players is a watched round; the tutorial room counts nothing.
class RoomWatcher : public IWatcher {
 public:
  explicit RoomWatcher(std::function<void()> tick) : _tick(std::move(tick)) {}
  ~RoomWatcher() override;
  void StartWatch() override;
  void StopWatch() override;
  void OnRoundSpinEnd();

 private:
  std::function<void()> _tick;
  std::shared_ptr<IRoomView> _room;
  uint64_t _registration = 0;
};

// Every ping echo of the session is a round of the speakers room.
class SpeakersRoomWatcher : public IWatcher {
 public:
  SpeakersRoomWatcher(Network::BackendConnection* backendConnection, std::function<void()> tick)
      : _backendConnection(backendConnection), _tick(std::move(tick)) {}
  ~SpeakersRoomWatcher() override { StopWatch(); }
  void StartWatch() override;
  void StopWatch() override;

 private:
  Network::BackendConnection* _backendConnection;
  std::function<void()> _tick;
  uint64_t _registration = 0;
  bool _watching = false;
};

// A truth-or-dare round played by others is a watched round.
class ToDRoomWatcher : public IWatcher {
 public:
  ToDRoomWatcher(ToDController* toDController, std::function<void()> tick) : _todController(toDController), _tick(std::move(tick)) {}
  ~ToDRoomWatcher() override { StopWatch(); }
  void StartWatch() override;
  void StopWatch() override;

 private:
  ToDController* _todController;
  std::function<void()> _tick;
  uint64_t _registration = 0;
};

class PopupsController final : public IStartupPopups, public ISpeakersRoomWatch {
 public:
  PopupsController();
  ~PopupsController();

  // What a popup of the module's lists does, by its name; the facade's checks (UI::VorlUI::PopupActions).
  using PopupActions = std::map<std::string, std::function<void()>>;
  void SetupDependencies(Network::BackendConnection* backendConnection, ToDController* toDController,
                         PopupActions popupsActions);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  ToDController* toDController() const { return _todController; }
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The start popups are configured and switched on (the popups module's start record).
  bool enabled() const override;
  void CheckStartPopups();
  void SetStartPopupsShowed();
  template <class T>
  void StartWatch() {
    if (!enabled()) return;
    if (IWatcher* w = Watcher(typeid(T))) w->StartWatch();
  }
  template <class T>
  void StopWatch() {
    if (IWatcher* w = Watcher(typeid(T))) w->StopWatch();
  }

  // The speakers room's watcher, for the voice rooms.
  void StartSpeakersRoomWatch() override { StartWatch<SpeakersRoomWatcher>(); }
  void StopSpeakersRoomWatch() override { StopWatch<SpeakersRoomWatcher>(); }

  // A round ended in a watched room: counts it and acts on the round popups it reaches.
  void RoundTick();
  void CheckRoundPopup();
  // Runs the action of one popup name; one that throws is logged and the rest still run.
  void ShowDialogFromPopupList(const std::string& popupName);
  void OnScreenChanged(const UI::UiTypePtr& screen);
  void OnScreenEntered(const std::string& screenName);
  int32_t roundCount() const { return _roundCount; }
  bool startPopupsShowed() const { return _startPopupsShowed; }
  // The preference key of a screen popup's last show; the name is the server's, so only letters,
  // digits, "_" and "-" of it are kept (the preferences file groups keys at "/").
  static std::string ShowedDateKey(const std::string& popupName);

 private:
  IWatcher* Watcher(const std::type_info& type) const;
  void Act(const std::vector<std::string>& names);
  std::shared_ptr<Config::StartPopupsConfig> StartConfig() const;

  Network::BackendConnection* _backendConnection = nullptr;
  ToDController* _todController = nullptr;
  int32_t _roundCount = 0;
  std::map<std::type_index, std::unique_ptr<IWatcher>> _watchers;
  bool _startPopupsShowed = false;
  std::map<std::string, std::string> _screens;
  std::map<std::string, std::function<void()>> _popupsActions;
  uint64_t _screenRegistration = 0;
};

}  // namespace Vorl
