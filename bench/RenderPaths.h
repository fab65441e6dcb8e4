#pragma once
// Benchmarks of drawn frames run once a render path, each in a process of its own (the scene
// graph's backend is chosen once a process): the hardware path, OpenGL on this machine's Mesa
// (llvmpipe) in a shown window, and the software scene graph. Under an X display both draw into a
// shown window; without one, xvfb-run gives each run an X server of its own, and without that the
// software path draws offscreen and the hardware path is reported as not measured. The first
// process starts one a path, passes their output through and repeats their goal lines together
// at the end, so the two paths' figures stand side by side.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/AppServices.h"
#include "BenchGoals.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Ui.h"

namespace renderpaths {

constexpr const char* kPathVariable = "VORL_BENCH_RENDER_PATH";

inline bool OnPath() { return std::getenv(kPathVariable) != nullptr; }

// "hardware path (opengl)" or "software path": for the goal lines of a run of one path.
inline std::string PathName() {
  const std::string path = engine::Ui::renderPath();
  return path == "software" ? std::string("software path") : "hardware path (" + (path.empty() ? std::string("none") : path) + ")";
}

inline std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline bool OnPathOf(const std::string& dirs, const char* program) {
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Runs this program once more on `path`; its output passes through and its goal lines are kept.
inline void RunPath(const std::string& path, int argc, char** argv, std::vector<std::string>& goals) {
  const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  const bool xvfb = OnPathOf(std::getenv("PATH") ? std::getenv("PATH") : "", "xvfb-run");
  std::string command = std::string(kPathVariable) + "=" + path + " ";
  if (!display && xvfb) {
    command += "xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' ";
  } else if (!display && path == "hardware") {
    goals.push_back("goal: hardware path: not measured (no X display and no xvfb-run)");
    return;
  }
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  command += Quoted(n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]));
  for (int i = 1; i < argc; ++i) command += " " + Quoted(argv[i]);
  command += " 2>&1";
  std::printf("== %s path\n", path.c_str());
  std::fflush(stdout);
  FILE* out = popen(command.c_str(), "r");
  if (!out) {
    goals.push_back("goal: " + path + " path: not measured (the run did not start)");
    return;
  }
  char line[8192];
  while (std::fgets(line, sizeof line, out)) {
    const std::string text(line);
    // The run's goal lines are repeated with the other path's at the end; passed through here
    // they are marked, so that each goal line is printed once.
    if (text.rfind("goal: ", 0) == 0) {
      goals.push_back(text.substr(0, text.find('\n')));
      std::printf("(%s run) %s", path.c_str(), line);
    } else {
      std::fputs(line, stdout);
    }
  }
  std::fflush(stdout);
  if (pclose(out) != 0) goals.push_back("goal: " + path + " path: the run ended with an error");
}

// The benchmark program's main: in the first process, one run a path; in a run of one path, the
// benchmarks on the hand-stepped clock in a shown window (offscreen without a display), then the
// goal lines `goals` prints from their figures, given the path's name.
inline int Main(int argc, char** argv, const std::function<void(const benchgoals::Reporter&, const std::string&)>& goals) {
  const char* path = std::getenv(kPathVariable);
  if (!path) {
    std::vector<std::string> lines;
    RunPath("hardware", argc, argv, lines);
    RunPath("software", argc, argv, lines);
    std::printf("\n");
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
  }
  const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen", 1);
  // The engine draws through OpenGL wherever it can; the software scene graph only when asked.
  if (std::string(path) == "hardware") {
    setenv("QSG_RHI_BACKEND", "opengl", 1);
    unsetenv("QT_QUICK_BACKEND");
    unsetenv("VORL_SOFTWARE_SCENE_GRAPH");
  } else {
    setenv("VORL_SOFTWARE_SCENE_GRAPH", "1", 1);
  }
  // The benchmark asks for each frame itself (Ui::RenderFrame): the platform's own frame timer
  // is held off.
  setenv("QT_QPA_UPDATE_IDLE_TIME", "1000000", 1);
  engine::Application app(argc, argv);
  // What the app's views reach below the features (remote pictures, template instances), as the app installs it.
  Vorl::AppServices::Install();
  engine::Time::UseManualClock(true);
  if (engine::Application::HasDisplay()) engine::Ui::ShowWindow("vorlroom bench");
  engine::Engine::Step(2);
  engine::Ui::RenderFrame();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchgoals::Reporter reporter;
  benchgoals::RunAll(reporter);
  goals(reporter, PathName());
  return 0;
}

}  // namespace renderpaths
