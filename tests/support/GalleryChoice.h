#pragma once
#include <string>

namespace vorltest {

// The player's choice in the device's gallery, made the way the player makes it: the file goes
// into a gallery folder of the test's own as its newest picture, and when the gallery's chooser
// next opens, the player taps that picture's thumbnail. While it lives the gallery is that folder.
class GalleryChoice {
 public:
  GalleryChoice();
  ~GalleryChoice();
  GalleryChoice(const GalleryChoice&) = delete;
  GalleryChoice& operator=(const GalleryChoice&) = delete;

  // The next chooser that opens gets a tap on this file's copy; the copy's path is returned.
  std::string ChooseNext(const std::string& file);
  // The next chooser that opens is left with its Cancel.
  void CancelNext();
  // How many choices were tapped so far.
  int taps() const { return _taps; }

 private:
  void OnFrame();
  std::string _folder;
  std::string _pendingTap;  // the part the player taps in the next chooser
  int _taps = 0;
  int _copies = 0;
  int _hook = 0;
};

}  // namespace vorltest
