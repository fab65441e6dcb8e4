#pragma once
#include <string>
#include <vector>

namespace platform {

// The system's share sheet. A desktop has none: the text goes to the clipboard for the player
// to paste into the app of their choice, and the title is logged. Without a display (tests, the
// gallery) the text is only recorded.
class ShareSheet {
 public:
  static void ShareText(const std::string& text, const std::string& chooserTitle);

  struct Shared {
    std::string text;
    std::string chooserTitle;
  };
  static const std::vector<Shared>& sharedForTests();
  static void ResetForTests();
};

}  // namespace platform
