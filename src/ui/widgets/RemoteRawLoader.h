#pragma once
#include <string>

#include "engine/loop/Scene.h"

class RemoteRawImage;

namespace Vorl::Widgets {

// Loads the picture its feature names for the template's "_filename" value into the remote image
// of its object, the first time the object shows with a file named. Only an https address on the
// content hosts is fetched; otherwise the image keeps what it shows and the template's own
// picture stays. A feature says where its pictures are, and when it has none to show.
class RemoteRawLoader : public engine::Component {
 public:
  std::string _filename;
  // The address asked for; empty when nothing was fetched.
  const std::string& requested() const { return _requested; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  // The address of `_filename`'s picture; empty when the feature has none to show now.
  virtual std::string Address() const = 0;
  // What the log calls the loader and its pictures.
  virtual const char* LogName() const = 0;

 private:
  ::RemoteRawImage* _img = nullptr;
  bool _shownOnce = false;
  std::string _requested;
};

}  // namespace Vorl::Widgets
