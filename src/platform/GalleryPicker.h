#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The device gallery: read permission and a picker for one image. In the app the picker is a
// file dialog; a test decides what the user picks. The callback arrives on the main thread with
// the picked file's path, or with an empty path when the user cancels.
class GalleryPicker {
 public:
  using PickCallback = std::function<void(const std::string& path)>;

  static bool CheckPermission();
  static void RequestPermission();
  static void PickImage(const std::string& title, const std::string& mimeFilter, PickCallback callback);

  // Test settings: whether permission is granted (and is granted on request), and the file the
  // user will pick next ("" cancels). Without a chosen file the app's file dialog opens.
  static void SetPermissionForTests(bool granted, bool grantOnRequest);
  static void SetNextPickForTests(std::optional<std::string> path);
  static int permissionRequestsForTests();
  static void ResetForTests();
};

}  // namespace platform
