#pragma once
// The sandbox's insides, shared by its source files only (this header includes Qt; tests include
// Sandbox.h). The HTTP side lives in Sandbox.cpp; other protocols served on the same port (the
// websocket session) attach to `server` in files of their own.

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/Sandbox.h"

namespace sandbox {

class HttpServer final : public QAbstractHttpServer {
 public:
  explicit HttpServer(Sandbox::Impl& owner) : _owner(owner) {}

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  Sandbox::Impl& _owner;
};

struct Sandbox::Impl {
  Impl() : server(*this) {}

  HttpServer server;
  int port = 0;
  std::map<std::string, Handler> handlers;  // set by tests and features
  std::map<std::string, Handler> builtIn;   // the sandbox's own endpoints
  std::vector<ReceivedRequest> received;
  std::vector<std::string> sessions;
  std::map<std::string, uint64_t> userIds;  // social id -> player id
  uint64_t nextUserId = 100001;
  // Answers held back (stalled, slow or held), kept so their connections stay open.
  std::vector<std::shared_ptr<QHttpServerResponder>> pending;
  Sandbox::AnswerFilter answerFilter;
  // The paths whose answers wait for the test, and each one's answers still to send.
  std::map<std::string, std::vector<std::function<void()>>> held;

  void InstallBuiltIns();
  void Handle(ReceivedRequest request, QHttpServerResponder responder);
  void Execute(const Answer& answer, const std::shared_ptr<QHttpServerResponder>& responder,
               QPointer<QTcpSocket> socket);
  void Release(const std::shared_ptr<QHttpServerResponder>& responder);
  // Writes a Wire answer's pieces from `piece` on, one per pass of the loop. `socket` is the
  // responder's, watched from the first piece: the server deletes it when the client goes, while
  // the responder still points at it.
  void SendWire(const Answer& answer, size_t piece, const std::shared_ptr<QHttpServerResponder>& responder,
                QPointer<QTcpSocket> socket);
};

// The HTTP server of a sandbox (other protocols on the same port attach to it).
HttpServer* SandboxHttpServer(Sandbox& sandbox);

// Each feature area's routes, installed with the built-ins.
void InstallStatisticsRoutes(Sandbox::Impl& impl);

// Reads a request into the sandbox's own form.
ReceivedRequest ToReceived(const QHttpServerRequest& request);
// Splits a multipart/form-data body; empty when it is not one.
std::vector<FormPart> ParseMultipart(const std::string& contentType, const std::string& body);
std::string PercentDecode(std::string_view text);

}  // namespace sandbox
