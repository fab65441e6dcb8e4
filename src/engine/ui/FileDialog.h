#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The platform's dialog for choosing one file to open. The callback arrives on the main thread
// with the chosen file's path, or with "" when the user cancels or no dialog can be shown.
class FileDialog {
 public:
  using Callback = std::function<void(const std::string& path)>;

  // `nameFilters` as the dialog shows them, such as "Images (*.png *.jpg)". Returns false (and
  // calls back with "") when the dialog could not be created.
  static bool OpenFile(const std::string& title, const std::vector<std::string>& nameFilters, Callback callback);
};

}  // namespace engine
