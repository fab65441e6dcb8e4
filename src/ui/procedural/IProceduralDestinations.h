#pragma once
// The "gotoScreen" destinations that are other features' screens and dialogs (the events, the
// mentors, the love house, the guests, the bank, carrom's dialogs, the voice lobby, the hall of
// fame). Those features live beside this folder, so the app answers this interface and hands it
// to the built-in handlers, which register it for the procedural navigation while they stand.

#include <string>

namespace Vorl::Procedural {

class IProceduralSales;

class IProceduralDestinations {
 public:
  virtual ~IProceduralDestinations() = default;
  // The event contest's main view while an event runs.
  virtual void ShowEventContestDialog(const std::string& plc) = 0;
  // The mentors screen, only while the mentors button is allowed.
  virtual void OpenMentorsScreen(const std::string& plc) = 0;
  // The own love house where the player has one, else the wedding screen.
  virtual void OpenLoveHouseScreen(const std::string& plc) = 0;
  // The guests for a super VIP, else the subscription's access check or the VIP sale for guests.
  virtual void OpenGuestsScreen(const std::string& plc) = 0;
  // The coin bank where it can be shown, else the notice that purchases are unavailable.
  virtual void OpenShop(const std::string& plc) = 0;
  virtual void ShowCarromFreeRewards(const std::string& plc) = 0;
  virtual void ShowCarromTokenShop() = 0;
  // Carrom's daily tasks (the tutorial's task-button step completed once a task is done).
  virtual void ShowCarromDailyTasks(const std::string& plc) = 0;
  virtual void OpenVoiceLobby(const std::string& plc) = 0;
  // The leagues screen at its hall-of-fame page.
  virtual void OpenHallOfFame(const std::string& plc) = 0;
  // The sales the league badge shows; none where nothing answers them.
  virtual IProceduralSales* Sales() { return nullptr; }
};

}  // namespace Vorl::Procedural
