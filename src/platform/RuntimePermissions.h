#pragma once
// What the operating system lets the app do, as phones ask it: Android grants runtime permissions
// by name (the system shows its own dialog, and the app checks afterwards whether it was granted);
// iOS authorises the microphone through a request that completes once the player answered. This
// desktop build runs neither system: the stand-in below keeps the permissions granted so far and
// answers each request as a test sets it (granted, denied, or never answered), or as the run
// lists its answers (VORL_MICROPHONE_ASKS, see the source). Main thread only.

#include <functional>
#include <string>

namespace platform {

class RuntimePermissions {
 public:
  // The runtime permission that recording from the microphone needs on Android.
  static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";

  enum class System { Desktop, Android, Ios };
  // The system this build runs on (always the desktop here).
  static System CurrentSystem();

  // Android: whether the named permission is granted now.
  static bool HasPermission(const std::string& name);
  // Android: shows the system's request; the answer is read back with HasPermission.
  static void RequestPermission(const std::string& name);

  // iOS: whether the microphone is authorised now.
  static bool HasMicrophoneAuthorization();
  // iOS: asks for the microphone; `onCompleted` runs once the request is over (not when it is
  // never answered).
  static void RequestMicrophoneAuthorization(std::function<void()> onCompleted);

  // How the stand-in answers the next requests.
  enum class Answer { Grant, Deny, Never };
  static void SetAnswerForTests(Answer answer);
  // Tests: the system to act as, how often each kind of request was shown, and a fresh start
  // (the desktop, nothing granted, requests granted).
  static void SetSystemForTests(System system);
  static int requestCount();
  static void ResetForTests();
};

}  // namespace platform
