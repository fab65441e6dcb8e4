#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <memory>

#include "sandbox/DialogsRoutes.h"
#include "sandbox/AccountWorld.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/PopupRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ShellRoutes.h"

// Runs the local backend until killed. `--port N` picks the port (0: any free one);
// `--port-file F` writes the chosen port to F once listening.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int port = 0;
  const char* portFile = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--port-file") == 0) portFile = argv[i + 1];
  }
  sandbox::Sandbox sb;
  sandbox::InstallOptionsRoutes(sb);
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  sandbox::InstallPlayerRoutes(sb, player);
  sandbox::InstallDialogsRoutes(sb);
  sandbox::InstallPopupRoutes(sb);
  sandbox::InstallShellRoutes(sb);
  // After the dialogs' routes: the account store answers every account request.
  sandbox::InstallAccountRoutes(sb, std::make_shared<sandbox::AccountWorld>());
  if (!sb.Start(port)) {
    std::fprintf(stderr, "sandbox: cannot listen\n");
    return 1;
  }
  std::fprintf(stderr, "sandbox: listening on %s\n", sb.baseUrl().c_str());
  if (portFile) {
    QFile f(portFile);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::number(sb.port()));
  }
  return app.exec();
}
