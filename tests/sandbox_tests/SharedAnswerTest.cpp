#include <gtest/gtest.h>

#include <QTcpSocket>
#include <memory>
#include <random>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Sandbox.h"
#include "sandbox_tests/SandboxFetchTest.h"
#include "support/TestSupport.h"

namespace {

class SharedAnswerTest : public vorltest::SandboxFetchTest {};

// Bytes of every value, zeros included, and more than one socket write's worth.
std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) >> 3);
  return bytes;
}

TEST_F(SharedAnswerTest, EveryCopyServesTheWholeBodyAsMade) {
  const std::string bytes = Bytes(300 * 1024 + 7);
  sandbox::Answer made = sandbox::Answer::Text(bytes, 200, "application/x-msgpack");
  made.headers.emplace_back("smartetag", "a|b");
  const sandbox::Answer kept = std::move(made).Shared();
  EXPECT_TRUE(kept.body.empty());
  EXPECT_EQ(kept.Body(), bytes);
  server.SetHandler("kept", [kept](const sandbox::ReceivedRequest&) { return kept; });
  // The handler's copies come and go between the requests; the bytes they share stay whole.
  for (int i = 0; i < 3; ++i) {
    auto request = Fetch("kept");
    ASSERT_EQ(request->result(), engine::WebRequest::Result::Success) << i;
    EXPECT_EQ(request->text(), bytes) << i;
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(request->GetResponseHeader("smartetag"), "a|b");
  }
}

// A held body far larger than a socket takes at once (the kernel's buffers hold a few MB at most):
// what the kernel leaves goes out after what it took, and the next answer on the same connection
// comes after the whole body. Read by a plain socket, which reads only between the server's turns.
TEST_F(SharedAnswerTest, ABodyLargerThanTheSocketTakesAtOnceArrivesWholeAndInOrder) {
  // No period: a part sent twice or left out shows wherever the kernel cut the body.
  std::string bytes(12 * 1024 * 1024 + 5, '\0');
  std::mt19937 random(7);
  for (char& c : bytes) c = static_cast<char>(random());
  const sandbox::Answer kept = sandbox::Answer::Text(bytes, 200, "application/octet-stream").Shared();
  server.SetHandler("kept", [kept](const sandbox::ReceivedRequest&) { return kept; });
  server.SetAnswer("after", sandbox::Answer::Text("next"));

  QTcpSocket client;
  client.connectToHost("127.0.0.1", static_cast<quint16>(server.port()));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }, 600,
                                        engine::Engine::kFrameTime, 5));
  client.write("GET /kept HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\nGET /after HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

  QByteArray got;
  const auto answerEnd = [&](qsizetype from) -> qsizetype {
    const qsizetype head = got.indexOf("\r\n\r\n", from);
    if (head < 0) return -1;
    const qsizetype at = got.indexOf("Content-Length: ", from);
    if (at < 0 || at > head) return -1;
    const qsizetype length = got.mid(at + 16, got.indexOf("\r\n", at) - at - 16).toLongLong();
    return got.size() >= head + 4 + length ? head + 4 + length : -1;
  };
  ASSERT_TRUE(engine::Engine::StepUntil(
      [&] {
        got += client.readAll();
        const qsizetype first = answerEnd(0);
        return first >= 0 && answerEnd(first) >= 0;
      },
      3000, engine::Engine::kFrameTime, 5))
      << "received " << got.size();

  const qsizetype head = got.indexOf("\r\n\r\n");
  ASSERT_TRUE(got.startsWith("HTTP/1.1 200"));
  const QByteArray body = got.mid(head + 4, static_cast<qsizetype>(bytes.size()));
  EXPECT_TRUE(body == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  const QByteArray next = got.mid(head + 4 + static_cast<qsizetype>(bytes.size()));
  EXPECT_TRUE(next.startsWith("HTTP/1.1 200")) << next.left(40).toStdString();
  EXPECT_TRUE(next.endsWith("\r\n\r\nnext")) << next.right(40).toStdString();
}

}  // namespace
