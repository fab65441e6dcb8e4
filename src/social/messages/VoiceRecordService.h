#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include "data/config/ModuleConfigStandIns.h"
#include "social/messages/VoiceFileStorageService.h"

namespace Vorl {

class InGameNotificationController;
class MessagesController;
class MicrophonePermissionProvider;

class VoiceRecordService {
 public:
  void SetupDependencies(MessagesController* messagesController,
                         InGameNotificationController* inGameNotificationController,
                         MicrophonePermissionProvider* microphonePermissionProvider) {
    _messagesController = messagesController;
    _inGameNotificationController = inGameNotificationController;
    _microphonePermissionProvider = microphonePermissionProvider;
  }
  MessagesController* messagesController() const { return _messagesController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  MicrophonePermissionProvider* microphonePermissionProvider() const { return _microphonePermissionProvider; }
  void Initialize(std::shared_ptr<Config::VoiceRecordConfig> config, VoiceFileStorageService* storage) {
    Clear();
    (void)config;
    (void)storage;
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  MessagesController* _messagesController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  MicrophonePermissionProvider* _microphonePermissionProvider = nullptr;
};

}  // namespace Vorl
