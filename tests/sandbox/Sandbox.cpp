/*
 * Runs an HTTP server on the loopback address that records the requests it handles and answers
 * them with scripted, built-in or content answers, including broken and late ones. HttpServer
 * turns a Qt request into a ReceivedRequest, Impl::Handle picks the Answer, and Execute or
 * SendWire puts it on the socket. Answers that cannot go out yet wait as responders in `pending`,
 * and those for a held path also as closures in `held`. Sessions and handlers belong to one
 * Sandbox, but the status money and super VIP time are shared by the whole process and reset
 * whenever a Sandbox is constructed.
 */
#include "sandbox/Sandbox.h"

#include <atomic>

#include <QDateTime>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cctype>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

#include "sandbox/Content.h"
#include "sandbox/SandboxServer.h"

namespace sandbox {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads `b` for as long as `a` lasts. The casts
  // keep bytes above 127 from reaching tolower as negative values, which is undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  // Text made only of spaces ends with b equal to e and gives an empty string.
  return std::string(s.substr(b, e - b));
}

// The value of `key` in a header like `form-data; name="x"; filename="y"`.
std::string HeaderParameter(std::string_view header, std::string_view key) {
  size_t pos = 0;
  // Starts at the first semicolon, so the leading value such as `form-data` is never taken for a
  // parameter. Whole names are compared: looking for `name` does not stop at `filename`.
  while ((pos = header.find(';', pos)) != std::string_view::npos) {
    ++pos;
    while (pos < header.size() && header[pos] == ' ') ++pos;
    const size_t eq = header.find('=', pos);
    if (eq == std::string_view::npos) break;
    if (!EqualsIgnoreCase(Trim(header.substr(pos, eq - pos)), key)) continue;
    std::string_view rest = header.substr(eq + 1);
    if (!rest.empty() && rest.front() == '"') {
      const size_t close = rest.find('"', 1);
      // For `"x"` the closing quote is at 2, so one character is taken from position 1. Without a
      // closing quote the rest of the header is the value.
      return std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    return Trim(rest.substr(0, rest.find(';')));
  }
  return {};
}

// Needed where Execute writes a status line by hand for an answer cut off midway; ordinary answers
// get theirs from Qt's responder. A status not listed still gets a phrase: 302 gives "OK" and 409
// gives "Error".
const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return status < 400 ? "OK" : "Error";
  }
}

// Copies by length, not up to a terminator, so binary bodies with zero bytes in them stay whole.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Sends a body the server holds for many answers the way a server sends from its cache: straight
// from where it lies, once what is queued before it has gone. Only what the kernel does not take
// at once is queued on the socket, which copies it; writing the whole body to the socket would
// copy all of it into the socket's buffer for every answer.
void SendHeldBody(QTcpSocket& socket, const QByteArray& body) {
  qint64 sent = 0;
#ifdef Q_OS_UNIX
  // The head may still sit in the socket's own buffer. Sending directly while anything is left
  // there would put the body ahead of it, so the direct send happens only once that buffer is
  // empty.
  socket.flush();
  if (socket.bytesToWrite() == 0 && socket.socketDescriptor() != -1) {
    // MSG_NOSIGNAL makes a closed connection come back as an error instead of a SIGPIPE that would
    // end the process.
    const ssize_t n = ::send(static_cast<int>(socket.socketDescriptor()), body.constData(),
                             static_cast<size_t>(body.size()), MSG_NOSIGNAL);
    // The kernel may take only part: if it accepts 60000 of 100000 bytes, the write below queues
    // the remaining 40000 from that offset. On other platforms `sent` stays 0 and the socket gets
    // the whole body.
    if (n > 0) sent = n;
  }
#endif
  // A failed send leaves everything to the socket, which reports the failure its own way.
  if (sent < body.size()) socket.write(body.constData() + sent, body.size() - sent);
}

}  // namespace

// The pointer refers to a member inside the sandbox and is good only while that sandbox lives.
HttpServer* SandboxHttpServer(Sandbox& sandbox) { return &sandbox.impl().server; }

// ---- ReceivedRequest

std::string ReceivedRequest::Header(std::string_view name) const {
  // The first matching header wins. An absent header and one with an empty value both give an
  // empty string; HasHeader tells them apart.
  for (const auto& [n, v] : headers)
    if (EqualsIgnoreCase(n, name)) return v;
  return {};
}

bool ReceivedRequest::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

std::optional<std::string> ReceivedRequest::Query(std::string_view key) const {
  // Keys are case-sensitive and the first of several equal keys wins, so `a=1&a=2` gives "1". A
  // key sent without a value gives an empty string, while nullopt means the key was not sent.
  for (const auto& [k, v] : query)
    if (k == key) return v;
  return std::nullopt;
}

std::string ReceivedRequest::Cookie(std::string_view name) const {
  const std::string cookies = Header("Cookie");
  size_t pos = 0;
  while (pos < cookies.size()) {
    size_t end = cookies.find(';', pos);
    if (end == std::string::npos) end = cookies.size();
    // Trimming removes the space that follows each semicolon, without which the second and later
    // cookie names would not match.
    const std::string item = Trim(std::string_view(cookies).substr(pos, end - pos));
    const size_t eq = item.find('=');
    // Splits at the first equals sign only, so a value may contain more of them.
    if (eq != std::string::npos && item.substr(0, eq) == name) return item.substr(eq + 1);
    pos = end + 1;
  }
  return {};
}

// The result points into `parts`, so it must not outlive the request or be kept across a change to
// that list.
const FormPart* ReceivedRequest::Part(std::string_view name) const {
  for (const auto& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Never throws on a malformed body; it gives a null value, which is why callers test is_object
// before reading a field.
nlohmann::json ReceivedRequest::Json() const {
  auto j = nlohmann::json::parse(body, nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}

std::string ReceivedRequest::Field(const std::string& name) const {
  // The query wins over the JSON body. Values that are not strings come back as JSON text, so a
  // number 5 reads as "5", and an absent field reads as an empty string.
  if (auto q = Query(name)) return *q;
  nlohmann::json body = Json();
  if (body.is_object() && body.contains(name)) {
    const auto& v = body[name];
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  return {};
}

// ---- Answer

namespace {
std::atomic<long long> g_statusMoney{Answer::kStartMoney};
std::atomic<long long> g_statusSuperVipUntil{0};
}  // namespace

long long Answer::StatusMoney() { return g_statusMoney.load(); }
void Answer::SetStatusMoney(long long money) { g_statusMoney.store(money); }
long long Answer::PrizeCoins(const nlohmann::json& prizes, const char* idKey) {
  // Accepts either a bare array or an object holding the array under "products"; any other shape
  // counts as no coins.
  const nlohmann::json* products = prizes.is_array() ? &prizes : nullptr;
  if (prizes.is_object() && prizes.contains("products")) products = &prizes["products"];
  long long coins = 0;
  if (products && products->is_array())
    for (const auto& p : *products)
      if (p.is_object() && p.value(idKey, 0) == 1) coins += p.value("count", 0LL);
  return coins;
}
// Adds up the entries whose id is 1 and credits them to the shared balance. With
// [{"id":1,"count":50},{"id":2,"count":3}] and idKey "id", the balance grows by 50 and 50 is
// returned. A total of zero or less is returned without touching the balance.
long long Answer::CreditPrizeCoins(const nlohmann::json& prizes, const char* idKey) {
  const long long coins = PrizeCoins(prizes, idKey);
  if (coins > 0) g_statusMoney += coins;
  return coins;
}
long long Answer::StatusSuperVipUntil() { return g_statusSuperVipUntil.load(); }
void Answer::SetStatusSuperVipUntil(long long unixSeconds) { g_statusSuperVipUntil.store(unixSeconds); }

nlohmann::json Answer::DefaultStatus() {
  // Built afresh on each call from the shared values and the clock, so `super_vip` turns false by
  // itself once the finish time has passed.
  return {{"roomId", 0},
          {"money", g_statusMoney.load()},
          {"guestCount", 0},
          {"state", 1},
          {"super_vip", g_statusSuperVipUntil.load() > QDateTime::currentSecsSinceEpoch()},
          {"super_vip_finish_time", g_statusSuperVipUntil.load()},
          {"total_unreaded_message_count", 0},
          {"total_unreaded_message_count_ward", 0}};
}

Answer Answer::Json(const nlohmann::json& body, int status) {
  Answer a;
  a.status = status;
  // The strings inside have to be valid UTF-8, since dump throws otherwise.
  a.body = body.dump();
  return a;
}

Answer Answer::Text(std::string body, int status, std::string contentType) {
  Answer a;
  a.status = status;
  a.body = std::move(body);
  a.contentType = std::move(contentType);
  return a;
}

Answer Answer::Envelope(const nlohmann::json& response, const nlohmann::json& status) {
  nlohmann::json envelope = {{"response", response}};
  // A null status leaves the key out altogether instead of sending it as null.
  if (!status.is_null()) envelope["status"] = status;
  return Json(envelope);
}

Answer Answer::Error(int status, int code, const std::string& message) {
  return Json({{"code", code}, {"message", message}}, status);
}

Answer Answer::MsgPack(const nlohmann::json& body) {
  Answer a;
  const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(body);
  // The string serves as a plain byte container here; it is binary and may hold zero bytes.
  a.body.assign(bytes.begin(), bytes.end());
  a.contentType = "application/x-msgpack";
  return a;
}

// A body kept once for many answers. It is immutable and reference-counted, and already in the
// form SendHeldBody takes, so copying an Answer copies a pointer and not the bytes.
struct SharedBody {
  QByteArray bytes;
};

Answer Answer::Shared() && {
  Answer a = std::move(*this);
  // Calling this on an answer that is already shared changes nothing. Otherwise the bytes move to
  // the shared block and `body` is emptied, so from then on the content has to be read through
  // Body().
  if (!a.sharedBody) {
    a.sharedBody = std::make_shared<const SharedBody>(SharedBody{Bytes(a.body)});
    a.body = std::string();
  }
  return a;
}

// Gives a view of whichever storage is in use. It is valid only while this answer, or another
// holder of the shared block, is alive and unchanged.
std::string_view Answer::Body() const {
  if (sharedBody) return {sharedBody->bytes.constData(), static_cast<size_t>(sharedBody->bytes.size())};
  return body;
}

// The status is 200 on purpose of the case it plays: a client gets past the status check and fails
// only when it parses the body.
Answer Answer::InvalidJson() { return Text("<html>upstream error</html>", 200, "text/html"); }

// Execute aborts the connection for this kind, so the client gets no response bytes at all.
Answer Answer::Dropped() {
  Answer a;
  a.kind = Kind::Drop;
  return a;
}

Answer Answer::ResetMidAnswer(const nlohmann::json& body) {
  Answer a = Json(body);
  a.kind = Kind::ResetMidBody;
  return a;
}

// Handle parks the responder for this kind and writes nothing, leaving the client to wait.
Answer Answer::Stalled() {
  Answer a;
  a.kind = Kind::Stall;
  return a;
}

// The pieces are written exactly as given, with no status line or headers added, so they have to
// contain the whole HTTP response themselves.
Answer Answer::OnWire(std::vector<std::string> pieces, AfterWire after) {
  Answer a;
  a.kind = Kind::Wire;
  a.wirePieces = std::move(pieces);
  a.afterWire = after;
  return a;
}

// Returns a changed copy, so one prepared answer can be used both with and without a delay.
Answer Answer::Slow(int ms) const {
  Answer a = *this;
  a.delayMs = ms;
  return a;
}

// ---- Parsing

std::string PercentDecode(std::string_view text) {
  // Only %XX sequences are decoded; a plus sign stays a plus sign and does not become a space.
  const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  return decoded.toStdString();
}

// Walks the body from delimiter to delimiter. Each round starts with `pos` on a delimiter and
// handles the part up to the next one. A body of another type or without a boundary gives no
// parts, and a part whose headers or end are missing stops the walk, keeping those already read.
std::vector<FormPart> ParseMultipart(const std::string& contentType, const std::string& body) {
  std::vector<FormPart> parts;
  if (contentType.find("multipart/form-data") == std::string::npos) return parts;
  const std::string boundary = HeaderParameter(contentType, "boundary");
  if (boundary.empty()) return parts;
  const std::string delimiter = "--" + boundary;
  size_t pos = body.find(delimiter);
  while (pos != std::string::npos) {
    pos += delimiter.size();
    if (body.compare(pos, 2, "--") == 0) break;  // the closing delimiter
    if (body.compare(pos, 2, "\r\n") == 0) pos += 2;
    const size_t headersEnd = body.find("\r\n\r\n", pos);
    if (headersEnd == std::string::npos) break;
    // The line break before a delimiter belongs to the delimiter, so it is searched for together
    // with it and stays out of the part's data.
    const size_t next = body.find("\r\n" + delimiter, headersEnd + 4);
    if (next == std::string::npos) break;
    FormPart part;
    std::string_view headerBlock(body.data() + pos, headersEnd - pos);
    size_t line = 0;
    while (line < headerBlock.size()) {
      size_t end = headerBlock.find("\r\n", line);
      if (end == std::string_view::npos) end = headerBlock.size();
      std::string_view h = headerBlock.substr(line, end - line);
      const size_t colon = h.find(':');
      if (colon != std::string_view::npos) {
        const std::string name = Trim(h.substr(0, colon));
        const std::string value = Trim(h.substr(colon + 1));
        if (EqualsIgnoreCase(name, "Content-Disposition")) {
          part.name = HeaderParameter(value, "name");
          part.fileName = HeaderParameter(value, "filename");
        } else if (EqualsIgnoreCase(name, "Content-Type")) {
          part.contentType = value;
        }
      }
      // Steps over the two characters of the line break. After the last line this goes past the
      // end, which ends the loop.
      line = end + 2;
    }
    // The data starts after the blank line's four characters: with headersEnd at 60 and next at
    // 70, it is the 6 bytes from 64.
    part.data = body.substr(headersEnd + 4, next - headersEnd - 4);
    parts.push_back(std::move(part));
    // `next` is at the line break, so two further puts `pos` back on the delimiter, where the loop
    // expects it.
    pos = next + 2;
  }
  return parts;
}

ReceivedRequest ToReceived(const QHttpServerRequest& request) {
  ReceivedRequest r;
  switch (request.method()) {
    case QHttpServerRequest::Method::Get: r.method = "GET"; break;
    case QHttpServerRequest::Method::Post: r.method = "POST"; break;
    case QHttpServerRequest::Method::Put: r.method = "PUT"; break;
    case QHttpServerRequest::Method::Delete: r.method = "DELETE"; break;
    case QHttpServerRequest::Method::Head: r.method = "HEAD"; break;
    default: r.method = "OTHER"; break;
  }
  const QUrl url = request.url();
  // Leading slashes are dropped so that the path matches the keys handlers are registered under:
  // `/api/session` becomes `api/session`.
  r.path = url.path(QUrl::FullyDecoded).toStdString();
  while (!r.path.empty() && r.path.front() == '/') r.path.erase(r.path.begin());
  // The query is kept encoded until it has been split. Decoding first would let an encoded
  // ampersand in a value, as in `a=1%262`, break it into two items; this way the value is "1&2".
  r.rawQuery = url.query(QUrl::FullyEncoded).toStdString();
  size_t pos = 0;
  while (pos <= r.rawQuery.size() && !r.rawQuery.empty()) {
    size_t end = r.rawQuery.find('&', pos);
    if (end == std::string::npos) end = r.rawQuery.size();
    std::string_view item(r.rawQuery.data() + pos, end - pos);
    if (!item.empty()) {
      const size_t eq = item.find('=');
      if (eq == std::string_view::npos) r.query.emplace_back(PercentDecode(item), "");
      else r.query.emplace_back(PercentDecode(item.substr(0, eq)), PercentDecode(item.substr(eq + 1)));
    }
    pos = end + 1;
  }
  for (const auto& [name, value] : request.headers()) r.headers.emplace_back(name.toStdString(), value.toStdString());
  const QByteArray body = request.body();
  r.body.assign(body.constData(), static_cast<size_t>(body.size()));
  // Has to come after the headers and the body are filled in, because it reads the content type
  // through r.Header.
  r.parts = ParseMultipart(r.Header("Content-Type"), r.body);
  return r;
}

// ---- Server

namespace {
// Headers and body go out as separate writes; without this a short body waits behind Nagle's
// algorithm for the client's delayed acknowledgement (about 40 ms on loopback).
void SendAtOnce(QTcpSocket* socket) {
  if (socket) socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}
}  // namespace

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  SendAtOnce(socket);
  // A websocket handshake is left unanswered here: the server upgrades it itself and hands the
  // socket to the session socket (SessionSocket::ServeOn).
  if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) return true;
  // Returning true tells Qt the request is taken care of, even when the answer goes out much later
  // through the responder.
  _owner.Handle(ToReceived(request), makeResponder(request, socket));
  return true;
}

void HttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  SendAtOnce(socket);
  makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void Sandbox::Impl::InstallBuiltIns() {
  builtIn["ping"] = [](const ReceivedRequest&) { return Answer::Text("pong"); };
  builtIn["api/session"] = [this](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    // A body that is not a JSON object gives an empty socialId, so all such logins share one user.
    const std::string socialId = body.is_object() ? body.value("socialId", std::string()) : std::string();
    // The same socialId always gets the same user. If nextUserId is 7, "a" gets 7 as new, "b" gets
    // 8, and a second login of "a" gets 7 again with is_new false; the counter moves only on an
    // insertion.
    auto [it, added] = userIds.try_emplace(socialId, nextUserId);
    if (added) ++nextUserId;
    const std::string sid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Each login adds a session id without replacing the user's earlier ones, so those still pass
    // HasValidSession.
    sessions.push_back(sid);
    Answer answer = Answer::Envelope({{"userId", it->second},
                                      {"sid", sid},
                                      {"is_new", added},
                                      {"isNeedSex", false},
                                      {"isDatingSim", false},
                                      {"isLowAge", false},
                                      {"isNeedChooseGame", false},
                                      {"isDisableEventQueue", false}});
    answer.headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=" + sid + "; Path=/; HttpOnly");
    return answer;
  };
  InstallStatisticsRoutes(*this);
}

// Chooses the answer in a fixed order: a handler set by the test, a built-in, content, then a 404.
// The answer is computed when the request arrives, even if it is sent later, so a handler's side
// effects are not delayed by holding or slowness.
void Sandbox::Impl::Handle(ReceivedRequest request, QHttpServerResponder responder) {
  // Recorded before the handler runs, so a handler that looks at the requests already finds its
  // own among them.
  received.push_back(request);
  Answer answer;
  auto it = handlers.find(request.path);
  if (it != handlers.end()) {
    answer = it->second(request);
  } else if (auto b = builtIn.find(request.path); b != builtIn.end()) {
    answer = b->second(request);
  } else if (auto content = ContentAnswer(request)) {
    answer = std::move(*content);
  } else {
    answer = Answer::Error(404, 404, "Unknown path: " + request.path);
  }
  // Runs before the kind and the delay are read, so a filter can also turn a normal answer into a
  // dropped or slow one.
  if (answerFilter) answerFilter(request, answer);
  // The responder can only be moved, while the closures below have to be copyable, so it is shared
  // between them and `pending`.
  auto shared = std::make_shared<QHttpServerResponder>(std::move(responder));
  // Watched from now: the server deletes the socket when the client goes, and the responder
  // would still point at it when a delayed answer is written.
  QPointer<QTcpSocket> socket = shared->socket();
  // Checked ahead of holding, so a stalled answer on a held path is not counted by HeldCount and
  // cannot be released.
  if (answer.kind == Answer::Kind::Stall) {
    pending.push_back(shared);
    return;
  }
  if (auto h = held.find(request.path); h != held.end()) {
    pending.push_back(shared);
    // A held answer goes out as soon as it is released; its own delay is not applied.
    h->second.push_back([this, answer, shared, socket] {
      Execute(answer, shared, socket);
      Release(shared);
    });
    return;
  }
  if (answer.delayMs > 0) {
    pending.push_back(shared);
    // The server is the timer's context object: once it is destroyed the callback no longer fires,
    // so `this` is not used after the Impl is gone.
    QTimer::singleShot(answer.delayMs, &server, [this, answer, shared, socket] {
      Execute(answer, shared, socket);
      Release(shared);
    });
    return;
  }
  Execute(answer, shared, socket);
}

void Sandbox::Impl::Execute(const Answer& answer, const std::shared_ptr<QHttpServerResponder>& responder,
                            QPointer<QTcpSocket> socket) {
  // The client may have left while the answer waited; then there is nothing to write to.
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
  switch (answer.kind) {
    case Answer::Kind::Stall:
      return;
    case Answer::Kind::Drop:
      socket->abort();
      return;
    case Answer::Kind::ResetMidBody: {
      QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " " + ReasonPhrase(answer.status) + "\r\n";
      head += "Content-Type: " + Bytes(answer.contentType) + "\r\n";
      const std::string_view body = answer.Body();
      // Announces the full length while half the body is sent below: for 100 bytes the client is
      // promised 100, receives 50 and then sees the connection close. The head is written by hand
      // so that the length and the bytes can disagree.
      head += "Content-Length: " + QByteArray::number(static_cast<qsizetype>(body.size())) + "\r\n\r\n";
      socket->write(head);
      socket->write(body.data(), static_cast<qint64>(body.size() / 2));
      socket->flush();
      socket->disconnectFromHost();
      return;
    }
    case Answer::Kind::Wire:
      SendWire(answer, 0, responder, socket);
      return;
    case Answer::Kind::Respond:
      break;
  }
  responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
  if (!answer.contentType.empty()) responder->writeHeader("Content-Type", Bytes(answer.contentType));
  for (const auto& [name, value] : answer.headers) responder->writeHeader(Bytes(name), Bytes(value));
  const std::string_view body = answer.Body();
  // The length is given explicitly because a shared body goes out past the responder, which is
  // handed an empty one and could not know the real size.
  responder->writeHeader("Content-Length", QByteArray::number(static_cast<qsizetype>(body.size())));
  if (answer.sharedBody) {
    responder->writeBody(QByteArray());  // ends the head
    SendHeldBody(*socket, answer.sharedBody->bytes);
  } else {
    responder->writeBody(Bytes(answer.body));
  }
}

// Writes one piece, then schedules itself for the next. Three pieces with a gap of 50 ms go out at
// about 0, 50 and 100 ms, and afterWire is acted on at about 150. The responder is captured by
// each timer, which keeps it alive between pieces.
void Sandbox::Impl::SendWire(const Answer& answer, size_t piece, const std::shared_ptr<QHttpServerResponder>& responder,
                             QPointer<QTcpSocket> socket) {
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return Release(responder);
  if (piece < answer.wirePieces.size()) {
    if (piece == 0) pending.push_back(responder);  // the connection is ours until the last piece
    socket->write(Bytes(answer.wirePieces[piece]));
    // Pushes the piece out now, so that it is not joined with the next one in the socket's buffer.
    socket->flush();
    QTimer::singleShot(std::max(answer.wireGapMs, 1), &server,
                       [this, answer, piece, responder, socket] { SendWire(answer, piece + 1, responder, socket); });
    return;
  }
  switch (answer.afterWire) {
    case Answer::AfterWire::Hang:
      return;
    case Answer::AfterWire::Close:
      // Closes only after the bytes already queued have been written, unlike the abort used for a
      // dropped answer.
      socket->disconnectFromHost();
      break;
    case Answer::AfterWire::Keep:
      break;
  }
  Release(responder);
}

void Sandbox::Impl::Release(const std::shared_ptr<QHttpServerResponder>& responder) {
  // Compares pointers; a responder that is not in the list is no error.
  std::erase(pending, responder);
}

// ---- Sandbox

Sandbox::Sandbox() : _impl(std::make_unique<Impl>()) {
  _impl->InstallBuiltIns();
  // The balance outlives any one sandbox, so it is put back here to keep one test's coins out of
  // the next. Constructing a second sandbox therefore also resets what the first one reports.
  Answer::SetStatusMoney(Answer::kStartMoney);
  Answer::SetStatusSuperVipUntil(0);
}

Sandbox::~Sandbox() { Stop(); }

bool Sandbox::Start(int port) {
  // Port 0 lets the system pick a free port; the port actually bound is what is stored, and port()
  // and baseUrl() are meaningful only after this has succeeded.
  const quint16 bound = _impl->server.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
  if (bound == 0) return false;
  _impl->port = bound;
  return true;
}

void Sandbox::Stop() {
  // Held answers are discarded without being sent.
  _impl->held.clear();
  _impl->pending.clear();
  for (QTcpServer* s : _impl->server.servers()) s->close();
}

int Sandbox::port() const { return _impl->port; }
std::string Sandbox::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->port) + "/"; }

void Sandbox::SetAnswer(const std::string& path, Answer answer) {
  // The answer is stored once and copied for each request, so it repeats until it is replaced or
  // cleared.
  _impl->handlers[path] = [answer = std::move(answer)](const ReceivedRequest&) { return answer; };
}

void Sandbox::SetHandler(const std::string& path, Handler handler) { _impl->handlers[path] = std::move(handler); }
Handler Sandbox::HandlerFor(const std::string& path) const {
  auto it = _impl->handlers.find(path);
  // An empty Handler means none was set for the path, and calling it would throw, so test it
  // first. Built-ins are not looked up here.
  return it == _impl->handlers.end() ? Handler{} : it->second;
}
// The path falls back to its built-in or content answer, or to a 404 if it has neither.
void Sandbox::ClearAnswer(const std::string& path) { _impl->handlers.erase(path); }

std::vector<ReceivedRequest> Sandbox::Requests() const { return _impl->received; }

std::vector<ReceivedRequest> Sandbox::RequestsTo(const std::string& path) const {
  std::vector<ReceivedRequest> out;
  for (const auto& r : _impl->received)
    if (r.path == path) out.push_back(r);
  return out;
}

std::optional<ReceivedRequest> Sandbox::LastRequest(const std::string& path) const {
  // Searches from the newest request backwards.
  for (auto it = _impl->received.rbegin(); it != _impl->received.rend(); ++it)
    if (it->path == path) return *it;
  return std::nullopt;
}

int Sandbox::RequestCount(const std::string& path) const {
  return static_cast<int>(std::count_if(_impl->received.begin(), _impl->received.end(),
                                        [&](const ReceivedRequest& r) { return r.path == path; }));
}

void Sandbox::ClearRequests() { _impl->received.clear(); }

std::vector<std::string> Sandbox::sessions() const { return _impl->sessions; }

bool Sandbox::HasValidSession(const ReceivedRequest& request) const {
  const std::string sid = request.Cookie(kSessionCookie);
  // An absent cookie reads as an empty string and is never valid.
  return !sid.empty() && std::find(_impl->sessions.begin(), _impl->sessions.end(), sid) != _impl->sessions.end();
}

// Goes past the handlers set by the test, so a handler overriding a built-in path can call this
// for the normal answer and change part of it without calling itself. It neither records the
// request nor looks at content.
Answer Sandbox::BuiltInAnswer(const ReceivedRequest& request) {
  auto it = _impl->builtIn.find(request.path);
  if (it == _impl->builtIn.end()) return Answer::Error(404, 404, "Unknown path: " + request.path);
  return it->second(request);
}

void Sandbox::SetAnswerFilter(AnswerFilter filter) { _impl->answerFilter = std::move(filter); }

int Sandbox::PendingCount() const { return static_cast<int>(_impl->pending.size()); }

// Keeps the answers already held if the path is being held already. Requests that arrive before
// this call are not affected.
void Sandbox::HoldAnswers(const std::string& path) { _impl->held.try_emplace(path); }

int Sandbox::HeldCount(const std::string& path) const {
  auto it = _impl->held.find(path);
  return it == _impl->held.end() ? 0 : static_cast<int>(it->second.size());
}

bool Sandbox::ReleaseHeld(const std::string& path, size_t index) {
  auto it = _impl->held.find(path);
  if (it == _impl->held.end() || index >= it->second.size()) return false;
  // Taken out of the list before it runs, so the remaining answers move down: after releasing
  // index 0, the former index 1 is 0. Releasing index 1 first sends the later answer ahead of the
  // earlier one.
  auto send = std::move(it->second[index]);
  it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(index));
  send();
  return true;
}

void Sandbox::StopHolding(const std::string& path) {
  auto it = _impl->held.find(path);
  if (it == _impl->held.end()) return;
  // The entry is removed before anything is sent, so the path is no longer held while the waiting
  // answers go out in their order of arrival.
  auto answers = std::move(it->second);
  _impl->held.erase(it);
  for (auto& send : answers) send();
}

}  // namespace sandbox
