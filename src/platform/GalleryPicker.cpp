#include "platform/GalleryPicker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include "engine/ui/FileDialog.h"

namespace platform {
namespace {

struct GalleryPickState {
  bool granted = true;
  bool grantOnRequest = true;
  int requests = 0;
  std::optional<std::string> nextPick;
};

GalleryPickState& GalleryPick() {
  static GalleryPickState s;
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

bool GalleryPicker::CheckPermission() { return GalleryPick().granted; }

void GalleryPicker::RequestPermission() {
  ++GalleryPick().requests;
  if (GalleryPick().grantOnRequest) GalleryPick().granted = true;
}

void GalleryPicker::PickImage(const std::string& title, const std::string& mimeFilter, PickCallback callback) {
  if (!callback) return;
  if (GalleryPick().nextPick) {
    std::string path = *GalleryPick().nextPick;
    GalleryPick().nextPick.reset();
    Deliver(std::move(callback), std::move(path));
    return;
  }
  // A desktop has no gallery: the user picks a picture file in the platform's file dialog.
  (void)mimeFilter;
  engine::FileDialog::OpenFile(title, {"Images (*.png *.jpg *.jpeg *.gif)"}, std::move(callback));
}

void GalleryPicker::SetPermissionForTests(bool granted, bool grantOnRequest) {
  GalleryPick().granted = granted;
  GalleryPick().grantOnRequest = grantOnRequest;
}

void GalleryPicker::SetNextPickForTests(std::optional<std::string> path) { GalleryPick().nextPick = std::move(path); }

int GalleryPicker::permissionRequestsForTests() { return GalleryPick().requests; }

void GalleryPicker::ResetForTests() { GalleryPick() = GalleryPickState{}; }

}  // namespace platform
