#include "platform/GalleryPicker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include "engine/ui/FileDialog.h"

namespace platform {
namespace {

struct State {
  bool granted = true;
  bool grantOnRequest = true;
  int requests = 0;
  std::optional<std::string> nextPick;
};

State& S() {
  static State s;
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

bool GalleryPicker::CheckPermission() { return S().granted; }

void GalleryPicker::RequestPermission() {
  ++S().requests;
  if (S().grantOnRequest) S().granted = true;
}

void GalleryPicker::PickImage(const std::string& title, const std::string& mimeFilter, PickCallback callback) {
  if (!callback) return;
  if (S().nextPick) {
    std::string path = *S().nextPick;
    S().nextPick.reset();
    Deliver(std::move(callback), std::move(path));
    return;
  }
  // A desktop has no gallery: the user picks a picture file in the platform's file dialog.
  (void)mimeFilter;
  engine::FileDialog::OpenFile(title, {"Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp)"}, std::move(callback));
}

void GalleryPicker::SetPermissionForTests(bool granted, bool grantOnRequest) {
  S().granted = granted;
  S().grantOnRequest = grantOnRequest;
}

void GalleryPicker::SetNextPickForTests(std::optional<std::string> path) { S().nextPick = std::move(path); }

int GalleryPicker::permissionRequestsForTests() { return S().requests; }

void GalleryPicker::ResetForTests() { S() = State{}; }

}  // namespace platform
