#include "platform/GalleryPicker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include "engine/ui/FileDialog.h"

namespace platform {
namespace {

struct PickerState {
  bool granted = true;
  bool grantOnRequest = true;
  int requests = 0;
  std::optional<std::string> nextPick;
};

PickerState& Picker() {
  static PickerState s;
  return s;
}

// Delivered from the event loop, as the native picker calls back later, never inside PickImage.
void Deliver(GalleryPicker::PickCallback callback, std::string path) {
  auto* app = QCoreApplication::instance();
  if (!app) {
    callback(path);
    return;
  }
  QMetaObject::invokeMethod(app, [callback = std::move(callback), path = std::move(path)] { callback(path); },
                            Qt::QueuedConnection);
}

}  // namespace

bool GalleryPicker::CheckPermission() { return Picker().granted; }

void GalleryPicker::RequestPermission() {
  ++Picker().requests;
  if (Picker().grantOnRequest) Picker().granted = true;
}

void GalleryPicker::PickImage(const std::string& title, const std::string& mimeFilter, PickCallback callback) {
  if (!callback) return;
  if (Picker().nextPick) {
    std::string path = *Picker().nextPick;
    Picker().nextPick.reset();
    Deliver(std::move(callback), std::move(path));
    return;
  }
  // A desktop has no gallery: the user picks a picture file in the platform's file dialog.
  (void)mimeFilter;
  engine::FileDialog::OpenFile(title, {"Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp)"}, std::move(callback));
}

void GalleryPicker::SetPermissionForTests(bool granted, bool grantOnRequest) {
  Picker().granted = granted;
  Picker().grantOnRequest = grantOnRequest;
}

void GalleryPicker::SetNextPickForTests(std::optional<std::string> path) { Picker().nextPick = std::move(path); }

int GalleryPicker::permissionRequestsForTests() { return Picker().requests; }

void GalleryPicker::ResetForTests() { Picker() = PickerState{}; }

}  // namespace platform
