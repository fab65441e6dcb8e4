#include <gtest/gtest.h>

#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/net/WebSocket.h"
#include "support/TestSupport.h"

namespace {

// A loopback echo server that can also push and close from the server side.
class EchoServer {
 public:
  EchoServer() : server("test", QWebSocketServer::NonSecureMode) {
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      QWebSocket* c = server.nextPendingConnection();
      clients.push_back(c);
      QObject::connect(c, &QWebSocket::textMessageReceived, c, [c](const QString& t) { c->sendTextMessage("echo:" + t); });
    });
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server.serverPort()) + "/"; }
  QWebSocketServer server;
  std::vector<QWebSocket*> clients;
};

class WebSocketTest : public vorltest::EngineTest {};

TEST_F(WebSocketTest, OpensSendsReceivesAndClosesOnTheFrameLoop) {
  EchoServer server;
  engine::WebSocket ws(server.url());
  bool opened = false;
  std::vector<std::string> got;
  int closes = 0;
  ws.onOpen = [&] { opened = true; };
  ws.onMessage = [&](const std::string& m) { got.push_back(m); };
  ws.onClose = [&](int, const std::string&) { ++closes; };
  EXPECT_FALSE(ws.SendText("early"));
  ws.Connect();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return opened; }));
  EXPECT_TRUE(ws.isOpen());
  EXPECT_TRUE(ws.SendText("a"));
  EXPECT_TRUE(ws.SendText("ü"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"echo:a", "echo:ü"}));
  server.clients.front()->close();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return closes == 1; }));
  EXPECT_FALSE(ws.isOpen());
}

TEST_F(WebSocketTest, RefusedConnectionReportsAnError) {
  // Nothing listens on the port of a server that was closed.
  std::string deadUrl;
  {
    EchoServer gone;
    deadUrl = gone.url();
  }
  engine::WebSocket ws(deadUrl);
  std::optional<engine::WebSocketError> err;
  ws.onError = [&](const engine::WebSocketError& e) { err = e; };
  ws.Connect();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return err.has_value(); }));
  EXPECT_FALSE(err->message.empty());
  EXPECT_FALSE(ws.isOpen());
}

TEST_F(WebSocketTest, NoEventAfterDestructionEvenWhenDestroyedInsideAHandler) {
  EchoServer server;
  auto ws = std::make_unique<engine::WebSocket>(server.url());
  int messages = 0;
  ws->onOpen = [&] { ws->SendText("x"); };
  ws->onMessage = [&](const std::string&) {
    ++messages;
    ws.reset();  // the owner drops the socket from inside its own event
  };
  ws->Connect();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !ws; }));
  engine::Engine::Step(5);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(engine::WebSocket::LiveCount(), 0);
}

}  // namespace
