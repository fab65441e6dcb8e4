/*
 * Collects the gallery samples in one process-wide list, in the order they are added.
 */
#include "ui/framework/Gallery.h"

namespace Vorl::UI {

namespace {
std::vector<GallerySample>& List() {
  // Samples register during static initialization, so the list must be built at first use.
  static std::vector<GallerySample> list;
  return list;
}
}  // namespace

void Gallery::Add(const UiType& type, std::string caseName, std::function<std::any()> parameter, int settleFrames) {
  List().push_back(GallerySample{&type, std::move(caseName), std::move(parameter), settleFrames});
}

const std::vector<GallerySample>& Gallery::samples() { return List(); }

}  // namespace Vorl::UI
