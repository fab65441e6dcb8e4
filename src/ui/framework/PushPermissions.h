#pragma once
// What the permission prompts and the views that show the notification state ask of the push
// service: whether the device lets notifications through, its settings page, and the prompt's
// own start. The push service answers it; the composition root hands it over in the views'
// collaborator records.

namespace Vorl::UI {

class IPushPermissions {
 public:
  virtual bool IsNotificationsAllowed() const = 0;
  virtual void OpenNotificationSettings() = 0;
  // The prompts' cooldown starts before the platform's own request is made.
  virtual void iOSPopupsCooldownStart() = 0;
  virtual void InitializePush(bool userAccessGranted) = 0;

 protected:
  ~IPushPermissions() = default;
};

}  // namespace Vorl::UI
