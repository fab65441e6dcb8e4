#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"

namespace engine {

// The device's microphone. One recording runs at a time: Start hands back a clip of the asked
// length that fills as the sound arrives (the rest stays silent), End stops it. Where the machine
// has no capture device, the one device offered is a test signal: a steady tone that arrives in
// step with the engine's clock, so a recording of two stepped seconds holds two seconds of tone.
class Microphone {
 public:
  static constexpr const char* kTestSignalDevice = "Test signal";

  // The capture devices' names, the default first; the test signal where there is none.
  static std::vector<std::string> devices();
  // Starts recording on `device` (empty: the default) into a mono clip of `lengthSec` seconds at
  // `frequency`; null when the device cannot start or a recording runs already. A looping
  // recording wraps to the clip's start when it is full; otherwise it ends there.
  static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
  // Takes in what the device still holds and stops. Harmless when nothing records.
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  // The next sample frame the recording writes.
  static int64_t GetPosition(const std::string& device);
  // Desktop systems ask no permission of their own.
  static bool HasUserAuthorization();

  // The test signal's tone (440 Hz at half scale unless set). An amplitude of 0 records silence.
  static void SetTestSignal(float hz, float amplitude);
  // Tests: use the test signal even where a capture device exists.
  static void ForceTestSignal(bool force);
};

}  // namespace engine
