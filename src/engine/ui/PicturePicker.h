#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A chooser of one picture among picture files, drawn in the app's own window over everything
// else: a bar with the title and Cancel, the pictures in a grid of thumbnails, a word when there
// are none. The callback arrives once, on the main thread, from a later frame, with the chosen
// file's path or "" when the user cancels. One chooser at a time: opening another cancels the
// first.
class PicturePicker {
 public:
  using Callback = std::function<void(const std::string& path)>;

  // False (and the callback with "" from the event loop) when there is no window to show it in.
  static bool Open(const std::string& title, const std::vector<std::string>& files, Callback callback);
  static bool IsOpen();
  // Closes it as its Cancel does.
  static void Cancel();
};

}  // namespace engine
