#pragma once
// The sandbox's content server: pictures, animated GIFs and asset bundles it makes on request,
// all under "content/". The generators are public so tests know the exact bytes to expect.
//
//   content/image/<name>.png?w=64&h=32        a PNG (JPEG with .jpg) of that size
//   content/gif/<name>.gif?w=48&h=32&frames=5&delay=10
//                                             an animated GIF (delay in 1/100 s per frame)
//   content/bundle/<name>.bundle?assets=hat,frame&w=16&h=16
//                                             an asset bundle with one PNG texture per name
//   content/text/<name>                       a text body that is no picture at all
// Any of them also takes, to misbehave:
//   status=404      answer that status with a short text body
//   damage=truncate|garbage|empty             a whole answer whose body is cut to a third,
//                                             has its middle overwritten, or is empty
//   reset=1         close the connection half way through the body
//   stall=1         never answer
//   delayMs=N       answer after N ms of wall-clock time
// The picture's pixels follow from <name>, so two names give two pictures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct GifSpec {
  int width = 48;
  int height = 32;
  int frames = 5;
  int delayCs = 10;
  uint32_t seed = 1;
};

struct BundleAsset {
  std::string name;
  uint8_t kind = 1;  // 1 texture (PNG bytes), 2 text, 3 raw bytes
  std::string data;
};

uint32_t ContentSeed(const std::string& name);
std::string MakePng(int width, int height, uint32_t seed);
std::string MakeJpeg(int width, int height, uint32_t seed);
// The "content/image/<name>" answer: a drawn picture of what the name says (a photo, a cup, a
// clan's emblem), PNG, or JPEG for a name ending ".jpg".
std::string MakePicture(int width, int height, const std::string& name);
std::string MakeGif(const GifSpec& spec);
// The client's bundle format ("VRLBNDL1", see engine/media/AssetBundle.h), written independently.
std::string MakeBundle(const std::vector<BundleAsset>& assets);

// The answer for a "content/..." request; none for other paths. "content/host/<path>" is the
// content host's file at that path.
std::optional<Answer> ContentAnswer(const ReceivedRequest& request);
// A photo a player uploaded, kept for this run and served on the content host as
// "uploads/NAME", as a server keeps the photos it takes; returns that path.
std::string KeepUploadedPhoto(const std::string& name, const std::string& bytes);

}  // namespace sandbox
