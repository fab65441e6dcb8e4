#pragma once
// The banner pinned over the conversation list and the conversation while push notifications
// are off: its button opens the small dialog that leads to turning them on. Both screens ask
// again whenever the app comes back to the foreground, since the player may have allowed them
// in the system settings meanwhile. (Its source is the conversation badge's: DialogBadgeView.cpp.)

#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

struct SocialCollaborators;

class PushDisabledView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The button's action; the banner hides itself only when its screen says so.
  void Initialize(std::function<void()> onButtonPressed);
  // Runs each time the app returns to the foreground while the banner exists.
  void SetOnForeground(std::function<void()> onForeground);
  void SetShown(bool shown);
  bool shown() const;
  void OnButtonPressed();

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_NAMED_OPTIONAL_BUTTON(_button, "EnablePushButton", OnButtonPressed());
  std::function<void()> _onButtonPressed;
  std::function<void()> _onForeground;
  int _pauseToken = 0;
  bool _bound = false;
};

// Whether a screen shows the banner: notifications are not allowed and the messenger's options
// ask to check them (no options, no banner).
bool IsPushNotificationViewEnabled(const SocialCollaborators* game);
// The small push-permission dialog, at once, with the player's unread count; `hideBanner` runs
// when the player agrees.
void ShowPushPermissionDialog(int32_t unreadCount, std::function<void()> hideBanner);

}  // namespace Vorl
