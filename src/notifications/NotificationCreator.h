#pragma once
// Turns a toast request into the first kind whose rule it meets and queues it in that kind.

#include <memory>
#include <string>

#include "notifications/NotificationBuilder.h"

namespace Vorl {

class InGameNotificationSetting;

// What features see of the creator: a toast request goes in, nothing comes back.
class INotificationCreator {
 public:
  virtual ~INotificationCreator() = default;
  virtual void CreateNotification(const std::shared_ptr<NotificationSetting>& settings) = 0;
};

class NotificationCreator : public INotificationCreator {
 public:
  explicit NotificationCreator(InGameNotificationSetting* settings) : _settings(settings) {}
  // Synchronous: the processor's enqueued event, and the shower's reaction to it, run inside.
  void CreateNotification(const std::shared_ptr<NotificationSetting>& settings) override;
  std::string GetStickerName(int32_t stickerId) const;
  std::string GetStickerIconURL(int32_t stickerId) const;

 private:
  bool IsBlacklisted(const ProfilePtr& sender) const;
  void Chose(const char* processorName) const;
  InGameNotificationSetting* _settings;
};

}  // namespace Vorl
