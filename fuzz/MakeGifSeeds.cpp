// Writes the seed files of the GIF fuzz target into the folder given.
#include <fstream>
#include <string>

#include "core/utils/images/GifFiles.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  // The folder must exist already, since ofstream creates files but not directories.
  const std::string dir = argv[1];
  using namespace giftest;
  auto save = [&](const std::string& name, const File& file) {
    std::ofstream(dir + "/" + name + ".gif", std::ios::binary) << Encode(file);
  };
  // Each seed starts as a copy of this, so frames added to one never reach the next.
  File base;
  base.width = 12;
  base.height = 9;
  base.globalPalette = Palette(8);
  base.loopCount = 0;

  File one = base;
  one.frames.push_back(Noise(0, 0, 12, 9, 8, 1));
  save("one", one);

  File disposals = base;
  for (int d = 0; d <= 3; ++d) {
    Frame f = Noise(d, d, 6, 4, 8, static_cast<uint32_t>(d));
    f.disposal = d;
    // Frames 1 and 3 are flagged transparent, while 0 and 2 carry the same index unflagged. The
    // last, 6 by 4 at (3, 3), ends at (9, 7), inside the 12 by 9 canvas.
    f.transparent = d % 2 == 1;
    f.transIndex = 2;
    disposals.frames.push_back(f);
  }
  save("disposals", disposals);

  File interlaced = base;
  Frame f = Noise(0, 0, 12, 9, 8, 5);
  f.interlace = true;
  f.localPalette = Palette(16, 6);
  interlaced.frames.push_back(f);
  save("interlaced", interlaced);

  File big = base;
  big.width = 64;
  big.height = 64;
  big.globalPalette = Palette(256);
  big.frames.push_back(Noise(0, 0, 64, 64, 256, 9));
  save("full_table", big);
  return 0;
}
