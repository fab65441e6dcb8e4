// Writes the sample skeletons (documents and their pages) into a folder:
//   vorl_skeleton_samples assets/Skeletons
#include <QGuiApplication>
#include <cstdio>

#include "sandbox/SkeletonSamples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const auto& sample : sandbox::skeleton_samples::Shipped())
    if (!sandbox::skeleton_samples::Write(sample, argv[1])) {
      std::fprintf(stderr, "could not write %s\n", sample.name.c_str());
      return 1;
    }
  return 0;
}
