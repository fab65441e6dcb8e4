#include "platform/GalleryPicker.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/ui/PicturePicker.h"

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
    // From the event loop, as the native picker calls back later, never inside PickImage.
    engine::Engine::Later([callback = std::move(callback), path = std::move(path)] { callback(path); });
    return;
  }
  // A desktop has no gallery of its own: the device's pictures are the picture files of one
  // folder, chosen in the app's own window.
  (void)mimeFilter;
  engine::PicturePicker::Open(title.empty() ? "Choose a photo" : title, GalleryFiles(), std::move(callback));
}

bool GalleryPicker::IsPicking() { return engine::PicturePicker::IsOpen(); }

void GalleryPicker::CancelPick() { engine::PicturePicker::Cancel(); }

std::string GalleryPicker::GalleryFolder() {
  const QString chosen = qEnvironmentVariable("VORL_GALLERY_DIR");
  if (!chosen.isEmpty()) return chosen.toStdString();
  return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

std::vector<std::string> GalleryPicker::GalleryFiles() {
  // The newest first, as a phone's gallery shows them; at most a few hundred.
  constexpr int kMostFiles = 300;
  const QDir folder(QString::fromStdString(GalleryFolder()));
  const QFileInfoList found =
      folder.entryInfoList({"*.png", "*.jpg", "*.jpeg", "*.gif", "*.PNG", "*.JPG", "*.JPEG", "*.GIF"}, QDir::Files | QDir::Readable, QDir::Time);
  std::vector<std::string> files;
  for (const QFileInfo& info : found) {
    if (static_cast<int>(files.size()) >= kMostFiles) break;
    files.push_back(info.absoluteFilePath().toStdString());
  }
  return files;
}

void GalleryPicker::SetPermissionForTests(bool granted, bool grantOnRequest) {
  GalleryPick().granted = granted;
  GalleryPick().grantOnRequest = grantOnRequest;
}

void GalleryPicker::SetNextPickForTests(std::optional<std::string> path) { GalleryPick().nextPick = std::move(path); }

int GalleryPicker::permissionRequestsForTests() { return GalleryPick().requests; }

void GalleryPicker::ResetForTests() { GalleryPick() = GalleryPickState{}; }

}  // namespace platform
