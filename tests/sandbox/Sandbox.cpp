#include "sandbox/Sandbox.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>

namespace sandbox {

struct Sandbox::Impl {
  QHttpServer server;
  int port = 0;
};

Sandbox::Sandbox() : _impl(std::make_unique<Impl>()) {}
Sandbox::~Sandbox() = default;

bool Sandbox::Start(int port) {
  _impl->server.route("/ping", [] { return QHttpServerResponse("text/plain", "pong"); });
  int bound = _impl->server.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
  if (bound <= 0) return false;
  _impl->port = bound;
  return true;
}

int Sandbox::port() const { return _impl->port; }
std::string Sandbox::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port) + "/"; }

}  // namespace sandbox
