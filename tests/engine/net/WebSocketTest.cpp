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

// A handler that destroys or replaces its own socket still runs to its end with its captures: the
// socket runs a copy of the handler. (Without it AddressSanitizer reports the captures' use after
// they were freed.)
TEST_F(WebSocketTest, AHandlerKeepsItsCapturesWhileItDestroysOrReplacesItsSocket) {
  std::string deadUrl;
  {
    EchoServer gone;
    deadUrl = gone.url();
  }
  EchoServer server;
  struct Row {
    const char* name;
    bool refused;  // the error handler acts, else the open handler
    bool destroy;  // destroys the socket, else replaces its own handler
  };
  for (const Row& row : {Row{"error destroys", true, true}, Row{"error replaces", true, false},
                         Row{"open destroys", false, true}, Row{"open replaces", false, false}}) {
    auto ws = std::make_unique<engine::WebSocket>(row.refused ? deadUrl : server.url());
    auto token = std::make_shared<std::string>(std::string(64, 'x'));
    std::string seen;
    bool ran = false;
    auto act = [&ws, &seen, &ran, token, destroy = row.destroy] {
      if (destroy) {
        ws.reset();
      } else {
        ws->onOpen = nullptr;
        ws->onError = nullptr;
      }
      seen = *token;  // the capture is read after its socket or handler went
      ran = true;
    };
    if (row.refused) ws->onError = [act](const engine::WebSocketError&) { act(); };
    else ws->onOpen = act;
    ws->Connect();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return ran; })) << row.name;
    EXPECT_EQ(seen, *token) << row.name;
    EXPECT_EQ(token.use_count(), 2) << row.name;  // the test's and `act`'s: the handler's copy went
    ws.reset();
    engine::Engine::Step(2);
  }
  EXPECT_EQ(engine::WebSocket::LiveCount(), 0);
}

}  // namespace
