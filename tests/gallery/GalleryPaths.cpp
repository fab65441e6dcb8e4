#include "gallery/GalleryPaths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/media/Texture.h"

namespace vorlgallery {

namespace {

std::shared_ptr<engine::Texture> ReadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::Texture::FromImageBytes(bytes);
}

// Blocks of 12 by 12 pixels: small enough that a missing badge or a blank effect fills one, large
// enough that the paths' different edges and glyph shapes average out.
constexpr int kBlock = 12;
// Mean colour distance (largest channel) that counts a block as different.
constexpr int kBlockTolerance = 48;
// Blocks that may differ before the pictures count as different: text drawn with distance
// fields and text drawn by the raster engine part at a few glyph edges.
constexpr double kDifferingShare = 0.005;

}  // namespace

bool IsReferenceCase(const std::string& name) {
  return std::find(std::begin(kReferenceCases), std::end(kReferenceCases), name) != std::end(kReferenceCases);
}

PathComparison ComparePaths(const std::filesystem::path& hardware, const std::filesystem::path& software) {
  const auto a = ReadPicture(hardware);
  const auto b = ReadPicture(software);
  if (!a || !b) return {false, "a picture of the two paths is missing (" + (a ? software : hardware).string() + ")"};
  if (a->width() != b->width() || a->height() != b->height())
    return {false, "the paths' pictures differ in size (" + std::to_string(a->width()) + "x" + std::to_string(a->height()) +
                       " and " + std::to_string(b->width()) + "x" + std::to_string(b->height()) + ")"};
  int blocks = 0, differing = 0;
  int firstX = -1, firstY = -1;
  for (int by = 0; by + kBlock <= a->height(); by += kBlock)
    for (int bx = 0; bx + kBlock <= a->width(); bx += kBlock) {
      long sum[2][3] = {};
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          const engine::Color32 p[2] = {a->GetPixel(x, y), b->GetPixel(x, y)};
          for (int i = 0; i < 2; ++i) {
            sum[i][0] += p[i].r;
            sum[i][1] += p[i].g;
            sum[i][2] += p[i].b;
          }
        }
      int distance = 0;
      for (int c = 0; c < 3; ++c) distance = std::max(distance, static_cast<int>(std::labs(sum[0][c] - sum[1][c]) / (kBlock * kBlock)));
      ++blocks;
      if (distance > kBlockTolerance) {
        if (differing++ == 0) {
          firstX = bx;
          firstY = a->height() - by - kBlock;  // from the top, as a viewer counts
        }
      }
    }
  std::ostringstream text;
  text << differing << " of " << blocks << " blocks differ between the hardware and the software path";
  if (differing) text << ", the first at (" << firstX << ", " << firstY << ") from the top left";
  return {blocks > 0 && differing <= kDifferingShare * blocks, text.str()};
}

}  // namespace vorlgallery
