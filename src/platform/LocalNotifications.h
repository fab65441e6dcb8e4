#pragma once
// Local notifications on the desktop. A posted notification waits for its fire time and is then
// shown through the desktop's notification service (freedesktop notifications over the session
// bus) where there is one, and as a log line where there is none; while the app runs the fired
// notification is also handed to the received handler. Fire times are Unix seconds, compared
// with the clock once per frame. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LocalNotifications {
 public:
  struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    int64_t fireTime = 0;
    std::string smallIcon;
    std::string largeIcon;
    // The app's data, given back when the notification fires or is tapped.
    std::string intentData;
  };
  using ReceivedHandler = std::function<void(const Notification&)>;

  static void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                              int importance);
  // The platform's id of the new notification.
  static int Send(Notification notification);
  static void Cancel(int id);
  // One handler, replaced by the next call; an empty one unsubscribes.
  static void SetReceived(ReceivedHandler handler);
  // The notification whose tap started the app, if any.
  static std::optional<Notification> GetLastIntent();
  static bool AreNotificationsEnabled();
  // Stand-in control: whether the player allows notifications in the system settings (allowed
  // unless set, or unless the run starts the app with VORL_NOTIFICATIONS_OFF=1).
  static void SetNotificationsEnabled(bool enabled);
  // Opens the system's notification settings; on this desktop only a log line says so.
  static void OpenSettings();
  static std::vector<Notification> pending();
  // Texts shown so far (title and text), for tests and diagnostics.
  static std::vector<std::string> shown();

  // The clock fire times are compared with (Unix seconds; the system clock unless set).
  static void SetClockForTests(std::function<int64_t()> clock);
  static void SetLastIntentForTests(std::optional<Notification> intent);
  static void ResetForTests();
};

}  // namespace platform
