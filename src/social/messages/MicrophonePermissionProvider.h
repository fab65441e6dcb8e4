#pragma once
// Whether the app may record from the microphone. Only what the composition root hands it so far.

namespace Vorl {

class MicrophonePermissionProvider {
 public:
};

}  // namespace Vorl
