#pragma once
// The footer notice of the settings screens: the line that confirms a saved profile or photo.
// Only what the facade's error notices hand it so far: the codes it was asked to show, which the
// settings screens show once they are built.

#include <vector>

namespace Vorl {

class FooterInfoMessage {
 public:
  void ShowAccordingMessage(int settingsErrorType) { shownCodes.push_back(settingsErrorType); }
  std::vector<int> shownCodes;
};

}  // namespace Vorl
