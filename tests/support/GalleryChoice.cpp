#include "support/GalleryChoice.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/loop/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiProbe.h"
#include "platform/GalleryPicker.h"
#include "support/TestSupport.h"

namespace vorltest {

namespace fs = std::filesystem;

GalleryChoice::GalleryChoice() {
  static int made = 0;
  _folder = (fs::path(TestDataRoot()) / ("gallery-" + std::to_string(++made))).string();
  fs::remove_all(_folder);
  fs::create_directories(_folder);
  setenv("VORL_GALLERY_DIR", _folder.c_str(), 1);
  _hook = engine::Engine::AddFrameHook(engine::FramePhase::EndOfFrame, [this] { OnFrame(); });
}

GalleryChoice::~GalleryChoice() {
  engine::Engine::RemoveFrameHook(_hook);
  unsetenv("VORL_GALLERY_DIR");
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

std::string GalleryChoice::ChooseNext(const std::string& file) {
  // A copy of its own keeps the name's ending, which the device reads the type by; a later copy
  // is newer, so it comes first in the chooser.
  const fs::path copy = fs::path(_folder) / ("picked" + std::to_string(++_copies) + fs::path(file).extension().string());
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::seconds(_copies));
  _pendingTap = "_pickerPhoto0";
  return copy.string();
}

void GalleryChoice::CancelNext() { _pendingTap = "_pickerCancelButton"; }

void GalleryChoice::OnFrame() {
  if (_pendingTap.empty() || !platform::GalleryPicker::IsPicking()) return;
  const auto at = engine::UiProbe::TapPointOfObject(_pendingTap);
  if (!at) return;  // the chooser's thumbnails are laid out a frame after it opens
  _pendingTap.clear();
  ++_taps;
  engine::PointerEvents::SendPointerDown(*at);
  engine::PointerEvents::SendPointerUp(*at);
}

}  // namespace vorltest
