#pragma once
// What the frame loop does through the graphical part of the engine when a program links it. The
// loop, the clock, the log, the preferences and the web requests need only Qt Core and Network
// (a headless program such as the game server links nothing else); the graphical part fills
// these in before main runs.
class QCoreApplication;

namespace engine::detail {

struct GuiHooks {
  // The graphical application object, with what must be set before it (the browser engine, the
  // GL drivers' settings).
  QCoreApplication* (*makeApplication)(int& argc, char** argv) = nullptr;
  bool (*hasDisplay)() = nullptr;
  void (*followPlatform)() = nullptr;
  void (*stopFollowingPlatform)() = nullptr;
  bool (*followsPlatform)() = nullptr;
  void (*resetForTests)() = nullptr;
};

GuiHooks& Gui();

}  // namespace engine::detail
