#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device gallery: read permission and a picker for one image. On this machine the gallery is
// the picture files of one folder (VORL_GALLERY_DIR, else the user's pictures folder), chosen in
// the app's own window; a test may decide what the user picks. The callback arrives on the main thread with
// the picked file's path, or with an empty path when the user cancels.
class GalleryPicker {
 public:
  using PickCallback = std::function<void(const std::string& path)>;

  static bool CheckPermission();
  static void RequestPermission();
  static void PickImage(const std::string& title, const std::string& mimeFilter, PickCallback callback);
  // Whether the picker is up, and closing it as its Cancel does (the back key).
  static bool IsPicking();
  static void CancelPick();
  // The folder that holds the gallery, and its pictures as the picker lists them.
  static std::string GalleryFolder();
  static std::vector<std::string> GalleryFiles();

  // Test settings: whether permission is granted (and is granted on request), and the file the
  // user will pick next ("" cancels). Without a chosen file the picker opens.
  static void SetPermissionForTests(bool granted, bool grantOnRequest);
  static void SetNextPickForTests(std::optional<std::string> path);
  static int permissionRequestsForTests();
  static void ResetForTests();
};

}  // namespace platform
