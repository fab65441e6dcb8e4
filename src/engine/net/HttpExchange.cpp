#include "engine/net/HttpExchange.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0  // SO_NOSIGPIPE on the socket does it instead
#endif

namespace engine::httpwire {
namespace {

using Clock = std::chrono::steady_clock;

// Past this the status line and headers are no answer worth reading.
constexpr size_t kMaxHead = 256 * 1024;
// The announced length is room made once; a length past this is not believed up front.
constexpr uint64_t kMaxReserved = uint64_t(256) << 20;
// As many idle connections per target as Qt's pool keeps open per host.
constexpr size_t kMaxIdlePerTarget = 6;
// An idle connection older than this is not trusted to be open at the server's end.
constexpr auto kIdleLifetime = std::chrono::seconds(60);
constexpr size_t kScratchSize = 64 * 1024;

char* Scratch() {
  static char scratch[kScratchSize];  // main thread only
  return scratch;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Whether a comma-separated header value lists `token`.
bool ListsToken(std::string_view value, std::string_view token) {
  while (!value.empty()) {
    const size_t comma = value.find(',');
    std::string_view item = value.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (EqualsIgnoringCase(item, token)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

HttpFailure FailureOf(int error) {
  switch (error) {
    case ECONNREFUSED:
      return HttpFailure::Refused;
    case ECONNRESET:
    case EPIPE:
    case ECONNABORTED:
      return HttpFailure::Closed;
    default:
      return HttpFailure::Network;
  }
}

// One TCP connection with its two notifiers. The notifiers are children of the pool object, which
// is a child of the application, so none outlives the event dispatcher.
struct Connection {
  int fd = -1;
  HttpTarget target;
  QPointer<QSocketNotifier> readable, writable;
  Clock::time_point idleSince;
  uint64_t serial = 0;  // the order connections were opened in

  ~Connection() {
    // Off the dispatcher before the descriptor goes (its number may come back at once); deleted
    // later, since this may run inside one of their own signals.
    for (QSocketNotifier* n : {readable.data(), writable.data()}) {
      if (!n) continue;
      n->setEnabled(false);
      QObject::disconnect(n, nullptr, nullptr, nullptr);
      n->deleteLater();
    }
    if (fd >= 0) ::close(fd);
  }
};

class Pool final : public QObject {
 public:
  using QObject::QObject;
  ~Pool() override { idle.clear(); }

  static Pool* Get() {
    static QPointer<Pool> pool;
    if (!pool && QCoreApplication::instance()) pool = new Pool(QCoreApplication::instance());
    return pool;
  }

  // The connection opened first, as Qt hands out its channels in order: requests sent one after
  // the other then reach a server that serves its connections in turn in the order they were sent.
  std::unique_ptr<Connection> Take(const HttpTarget& target) {
    const Clock::time_point now = Clock::now();
    std::erase_if(idle, [&](const auto& c) { return now - c->idleSince > kIdleLifetime; });
    auto first = idle.end();
    for (auto it = idle.begin(); it != idle.end(); ++it)
      if ((*it)->target == target && (first == idle.end() || (*it)->serial < (*first)->serial)) first = it;
    if (first == idle.end()) return nullptr;
    std::unique_ptr<Connection> c = std::move(*first);
    idle.erase(first);
    QObject::disconnect(c->readable, nullptr, this, nullptr);
    return c;
  }

  void Give(std::unique_ptr<Connection> c) {
    size_t same = 0;
    for (const auto& other : idle) same += other->target == c->target ? 1 : 0;
    if (same >= kMaxIdlePerTarget) {  // the last opened goes
      auto last = idle.end();
      for (auto it = idle.begin(); it != idle.end(); ++it)
        if ((*it)->target == c->target && (last == idle.end() || (*it)->serial > (*last)->serial)) last = it;
      if ((*last)->serial < c->serial) return;  // this one is the last opened itself
      idle.erase(last);
    }
    c->idleSince = Clock::now();
    c->writable->setEnabled(false);
    c->readable->setEnabled(true);
    // An idle connection has nothing to say: a readable one was closed by the server (or talks
    // out of turn) and is of no further use.
    Connection* raw = c.get();
    QObject::connect(c->readable, &QSocketNotifier::activated, this, [this, raw] {
      std::erase_if(idle, [raw](const auto& o) { return o.get() == raw; });
    });
    idle.push_back(std::move(c));
  }

  std::vector<std::unique_ptr<Connection>> idle;
};

}  // namespace

struct HttpExchange::Impl {
  enum class Phase { Connecting, Sending, Answer, Done };
  enum class Framing { None, Length, Chunked, UntilClose };
  enum class Chunk { Size, Data, DataEnd, Trailer };
  enum class Fed { More, Whole, Bad };

  Impl(HttpExchange& s, Listener& l, std::string& b, size_t p) : self(s), listener(l), body(b), padding(p) {}

  HttpExchange& self;
  Listener& listener;
  std::string& body;
  const size_t padding;

  HttpTarget target;
  bool decompress = false;
  std::unique_ptr<Connection> conn;
  bool reused = false;
  bool retried = false;
  bool starting = false;  // inside Start
  Phase phase = Phase::Connecting;

  std::string out;  // the request as sent: head and body
  size_t outSent = 0;
  size_t headSize = 0;

  bool headDone = false;
  bool anyAnswerByte = false;
  std::string head;  // the answer's bytes up to the end of its headers
  Framing framing = Framing::None;
  bool keepAlive = true;
  bool direct = false;  // the body is read into its final place
  uint64_t remaining = 0;
  size_t filled = 0;
  Chunk chunk = Chunk::Size;
  uint64_t chunkLeft = 0;
  std::string line;
  std::string encoding;  // "gzip" or "deflate" to undo at the end

  // Receives the notifiers' signals and the deferred failures; going with the exchange, it takes
  // them all along.
  std::unique_ptr<QObject> context = std::make_unique<QObject>();

  void Start() {
    if (Pool* pool = Pool::Get()) conn = pool->Take(target);
    if (conn) {
      reused = true;
      Wire();
      BeginSend();
      return;
    }
    Connect();
  }

  void Connect() {
    reused = false;
    Pool* pool = Pool::Get();
    sockaddr_storage address{};
    socklen_t length = 0;
    if (target.ipv6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&address);
      a->sin6_family = AF_INET6;
      a->sin6_port = htons(target.port);
      if (inet_pton(AF_INET6, target.address.c_str(), &a->sin6_addr) != 1) return Finish(HttpFailure::Network);
      length = sizeof(sockaddr_in6);
    } else {
      auto* a = reinterpret_cast<sockaddr_in*>(&address);
      a->sin_family = AF_INET;
      a->sin_port = htons(target.port);
      if (inet_pton(AF_INET, target.address.c_str(), &a->sin_addr) != 1) return Finish(HttpFailure::Network);
      length = sizeof(sockaddr_in);
    }
    if (!pool) return Finish(HttpFailure::Network);
    const int fd = ::socket(target.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return Finish(HttpFailure::Network);
    conn = std::make_unique<Connection>();
    static uint64_t opened = 0;
    conn->fd = fd;
    conn->target = target;
    conn->serial = ++opened;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
#ifdef SO_NOSIGPIPE
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);
#endif
    conn->readable = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, pool);
    conn->writable = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Write, pool);
    conn->readable->setEnabled(false);
    conn->writable->setEnabled(false);
    Wire();
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
      BeginSend();
      return;
    }
    if (errno != EINPROGRESS) return Finish(FailureOf(errno));
    phase = Phase::Connecting;
    conn->writable->setEnabled(true);
  }

  void Wire() {
    QObject::connect(conn->readable, &QSocketNotifier::activated, context.get(), [this] { OnReadable(); });
    QObject::connect(conn->writable, &QSocketNotifier::activated, context.get(), [this] { OnWritable(); });
  }

  void BeginSend() {
    phase = Phase::Sending;
    outSent = 0;
    conn->readable->setEnabled(true);
    Flush();
  }

  void OnWritable() {
    if (phase == Phase::Connecting) {
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(conn->fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
      if (error != 0) return Finish(FailureOf(error));
      BeginSend();
      return;
    }
    if (phase == Phase::Sending) Flush();
  }

  void Flush() {
    bool moved = false;
    while (outSent < out.size()) {
      const ssize_t n = ::send(conn->fd, out.data() + outSent, out.size() - outSent, MSG_NOSIGNAL);
      if (n > 0) {
        outSent += static_cast<size_t>(n);
        moved = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        conn->writable->setEnabled(true);
        if (moved) Moved();
        return;
      }
      const HttpFailure failure = FailureOf(n < 0 ? errno : EPIPE);
      if (failure == HttpFailure::Closed && CanRetry()) return Retry();
      return Finish(failure);
    }
    conn->writable->setEnabled(false);
    if (phase == Phase::Sending) phase = Phase::Answer;
    Moved();
  }

  void Moved() {
    self._bodySent = outSent > headSize ? outSent - headSize : 0;
    listener.OnActivity();
  }

  // A kept-alive connection the server closed while it lay idle fails before any answer byte:
  // the request goes once more on a new connection.
  bool CanRetry() const { return reused && !retried && !anyAnswerByte; }

  void Retry() {
    retried = true;
    conn.reset();
    head.clear();
    Connect();
  }

  void OnReadable() {
    if (phase == Phase::Done || phase == Phase::Connecting) return;
    bool moved = false;
    for (;;) {
      char* into = Scratch();
      size_t room = kScratchSize;
      if (headDone && framing == Framing::Length && direct) {
        into = body.data() + filled;
        room = static_cast<size_t>(std::min<uint64_t>(remaining, uint64_t(1) << 30));
      }
      const ssize_t n = ::recv(conn->fd, into, room, 0);
      if (n > 0) {
        anyAnswerByte = true;
        moved = true;
        const Fed fed = headDone ? FeedBody(into, static_cast<size_t>(n)) : FeedHead(into, static_cast<size_t>(n));
        if (fed == Fed::Whole) return Complete();
        if (fed == Fed::Bad) return Finish(HttpFailure::Malformed);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      // The end of the stream, or a reset.
      if (CanRetry()) return Retry();
      if (n == 0 && headDone && framing == Framing::UntilClose) {
        keepAlive = false;
        return Complete();
      }
      return Finish(n == 0 ? HttpFailure::Closed : FailureOf(errno));
    }
    if (moved) listener.OnActivity();
  }

  // Where the headers end: just past the blank line (a bare line feed is taken for CR LF too).
  static size_t HeadEnd(std::string_view text, size_t from) {
    for (size_t i = text.find('\n', from); i != std::string_view::npos; i = text.find('\n', i + 1)) {
      if (i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
      if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') return i + 3;
    }
    return std::string_view::npos;
  }

  Fed FeedHead(const char* data, size_t size) {
    size_t had = head.size();
    head.append(data, size);
    for (;;) {
      // The blank line may straddle the bytes that came before.
      const size_t end = HeadEnd(head, had >= 2 ? had - 2 : 0);
      if (end == std::string::npos) return head.size() > kMaxHead ? Fed::Bad : Fed::More;
      bool informational = false;
      if (!ParseHead(std::string_view(head).substr(0, end), informational)) return Fed::Bad;
      if (informational) {  // "100 Continue" and the like: the real answer follows
        head.erase(0, end);
        had = 0;
        continue;
      }
      headDone = true;
      const std::string rest = head.substr(end);
      head.clear();
      head.shrink_to_fit();
      if (framing == Framing::None) return rest.empty() ? Fed::Whole : (keepAlive = false, Fed::Whole);
      if (rest.empty()) return Fed::More;
      return FeedBody(rest.data(), rest.size());
    }
  }

  bool ParseHead(std::string_view text, bool& informational) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
      size_t eol = text.find('\n');
      std::string_view l = text.substr(0, eol);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
      if (l.empty()) break;
      lines.push_back(l);
    }
    if (lines.empty()) return false;
    // "HTTP/1.1 200 OK"
    std::string_view status = lines[0];
    if (status.size() < 12 || status.substr(0, 5) != "HTTP/" || status[6] != '.' || status[8] != ' ') return false;
    const int major = status[5] - '0', minor = status[7] - '0';
    if (major != 1 || minor < 0 || minor > 9) return false;
    int code = 0;
    for (size_t i = 9; i < 12; ++i) {
      if (status[i] < '0' || status[i] > '9') return false;
      code = code * 10 + (status[i] - '0');
    }
    if (status.size() > 12 && status[12] != ' ') return false;
    if (code >= 100 && code < 200 && code != 101) {
      informational = true;
      return true;
    }
    if (code < 200) return false;
    self._status = code;
    self._reason = std::string(status.size() > 13 ? status.substr(13) : std::string_view());

    auto& headers = self._headers;
    headers.clear();
    for (size_t i = 1; i < lines.size(); ++i) {
      std::string_view l = lines[i];
      if ((l.front() == ' ' || l.front() == '\t') && !headers.empty()) {  // a folded line goes on the last value
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        headers.back().second += ' ';
        headers.back().second += l;
        continue;
      }
      const size_t colon = l.find(':');
      if (colon == std::string_view::npos || colon == 0) return false;
      std::string_view name = l.substr(0, colon), value = l.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
      auto same = std::find_if(headers.begin(), headers.end(),
                               [&](const auto& h) { return EqualsIgnoringCase(h.first, name); });
      if (same == headers.end()) {
        headers.emplace_back(std::string(name), std::string(value));
        continue;
      }
      std::string joined = std::move(same->second);
      joined += EqualsIgnoringCase(name, "set-cookie") ? "\n" : ", ";
      joined += value;
      headers.erase(same);
      headers.emplace_back(std::string(name), std::move(joined));
    }

    const auto find = [&](std::string_view name) -> const std::string* {
      for (const auto& [n, v] : headers)
        if (EqualsIgnoringCase(n, name)) return &v;
      return nullptr;
    };
    const std::string* connection = find("connection");
    keepAlive = minor >= 1 ? !(connection && ListsToken(*connection, "close"))
                           : (connection && ListsToken(*connection, "keep-alive"));
    encoding.clear();
    if (decompress) {
      if (const std::string* coding = find("content-encoding")) {
        if (ListsToken(*coding, "gzip") || ListsToken(*coding, "x-gzip")) encoding = "gzip";
        else if (ListsToken(*coding, "deflate")) encoding = "deflate";
      }
    }
    self._announced = 0;
    body.clear();
    filled = 0;
    direct = false;
    if (code == 204 || code == 304) {
      framing = Framing::None;
    } else if (const std::string* te = find("transfer-encoding"); te && ListsToken(*te, "chunked")) {
      framing = Framing::Chunked;
      chunk = Chunk::Size;
      line.clear();
    } else if (const std::string* cl = find("content-length")) {
      uint64_t length = 0;
      if (cl->empty() || cl->size() > 18) return false;
      for (char c : *cl) {
        if (c < '0' || c > '9') return false;
        length = length * 10 + static_cast<uint64_t>(c - '0');
      }
      self._announced = length;
      remaining = length;
      framing = length == 0 ? Framing::None : Framing::Length;
      if (length > 0 && length <= kMaxReserved) {
        body.reserve(static_cast<size_t>(length) + padding);
        body.resize(static_cast<size_t>(length));
        direct = true;
      }
    } else {
      framing = Framing::UntilClose;
      keepAlive = false;
    }
    return true;
  }

  Fed FeedBody(const char* data, size_t size) {
    switch (framing) {
      case Framing::None:
        keepAlive = false;  // bytes nobody asked for
        return Fed::Whole;
      case Framing::UntilClose:
        body.append(data, size);
        self._received += size;
        return Fed::More;
      case Framing::Length: {
        const size_t take = static_cast<size_t>(std::min<uint64_t>(size, remaining));
        if (direct) {
          if (data != body.data() + filled) std::memcpy(body.data() + filled, data, take);
          filled += take;
        } else {
          body.append(data, take);
        }
        remaining -= take;
        self._received += take;
        if (remaining > 0) return Fed::More;
        if (take < size) keepAlive = false;
        return Fed::Whole;
      }
      case Framing::Chunked:
        return FeedChunked(data, size);
    }
    return Fed::Bad;
  }

  Fed FeedChunked(const char* data, size_t size) {
    size_t at = 0;
    while (at < size) {
      if (chunk == Chunk::Data) {
        const size_t take = static_cast<size_t>(std::min<uint64_t>(size - at, chunkLeft));
        body.append(data + at, take);
        self._received += take;
        at += take;
        chunkLeft -= take;
        if (chunkLeft == 0) chunk = Chunk::DataEnd;
        continue;
      }
      // The size lines, the line end after each chunk and the trailer are read line by line.
      const char* nl = static_cast<const char*>(std::memchr(data + at, '\n', size - at));
      const size_t upto = nl ? static_cast<size_t>(nl - data) : size;
      line.append(data + at, upto - at);
      if (line.size() > 4096) return Fed::Bad;
      if (!nl) return Fed::More;
      at = upto + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (chunk == Chunk::DataEnd) {
        if (!line.empty()) return Fed::Bad;
        chunk = Chunk::Size;
      } else if (chunk == Chunk::Size) {
        uint64_t length = 0;
        size_t digits = 0;
        for (char c : line) {
          int v = -1;
          if (c >= '0' && c <= '9') v = c - '0';
          else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
          else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
          if (v < 0) break;  // chunk extensions and spaces after the size are ignored
          if (++digits > 15) return Fed::Bad;
          length = length * 16 + static_cast<uint64_t>(v);
        }
        if (digits == 0) return Fed::Bad;
        chunk = length == 0 ? Chunk::Trailer : Chunk::Data;
        chunkLeft = length;
        if (length > 0 && body.capacity() < body.size() + length + padding && body.size() + length <= kMaxReserved)
          body.reserve(std::max(body.size() + static_cast<size_t>(length) + padding, body.capacity() * 2));
      } else if (line.empty()) {  // the blank line that ends the trailer
        line.clear();
        if (at < size) keepAlive = false;
        return Fed::Whole;
      }
      line.clear();
    }
    return Fed::More;
  }

  bool Inflate() {
    std::string plain;
    for (int attempt = 0; attempt < 2; ++attempt) {
      // gzip and zlib-wrapped deflate are told apart by their header; some servers send raw
      // deflate under the name "deflate".
      const int bits = encoding == "gzip" ? 15 + 32 : (attempt == 0 ? 15 : -15);
      z_stream z{};
      if (inflateInit2(&z, bits) != Z_OK) return false;
      z.next_in = reinterpret_cast<Bytef*>(body.data());
      z.avail_in = static_cast<uInt>(body.size());
      plain.clear();
      plain.reserve(body.size() * 4 + padding);
      int rc = Z_OK;
      while (rc == Z_OK) {
        if (plain.capacity() - plain.size() < 16384 + padding) plain.reserve(plain.capacity() * 2);
        const size_t had = plain.size();
        const size_t room = plain.capacity() - had - padding;
        plain.resize(had + room);
        z.next_out = reinterpret_cast<Bytef*>(plain.data() + had);
        z.avail_out = static_cast<uInt>(room);
        rc = inflate(&z, Z_NO_FLUSH);
        plain.resize(had + (room - z.avail_out));
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream stopped short
        if (rc == Z_BUF_ERROR) rc = Z_OK;
      }
      inflateEnd(&z);
      if (rc == Z_STREAM_END) {
        body = std::move(plain);
        return true;
      }
      if (encoding == "gzip") return false;
    }
    return false;
  }

  void Complete() {
    if (!encoding.empty() && !body.empty() && !Inflate()) return Finish(HttpFailure::Malformed);
    if (body.capacity() - body.size() < padding) body.reserve(body.size() + padding);
    if (keepAlive && phase == Phase::Answer && outSent == out.size()) {
      if (Pool* pool = Pool::Get()) {
        QObject::disconnect(conn->readable, nullptr, context.get(), nullptr);
        QObject::disconnect(conn->writable, nullptr, context.get(), nullptr);
        pool->Give(std::move(conn));
      }
    }
    Finish(HttpFailure::None);
  }

  void Finish(HttpFailure failure) {
    if (self._ended) return;  // a deferred failure after an abort
    phase = Phase::Done;
    conn.reset();
    if (starting) {  // failures found inside Start reach the listener from the event loop, as Qt's do
      QTimer::singleShot(0, context.get(), [this, failure] { Finish(failure); });
      return;
    }
    self._failure = failure;
    self._ended = true;
    listener.OnEnd();
  }
};

HttpExchange::HttpExchange(Listener& listener, std::string& body, size_t padding)
    : _impl(std::make_unique<Impl>(*this, listener, body, padding)) {}

HttpExchange::~HttpExchange() = default;

void HttpExchange::Start(const HttpTarget& target, std::string head, const std::string& body, bool decompress) {
  Impl& s = *_impl;
  s.target = target;
  s.decompress = decompress;
  s.headSize = head.size();
  s.out = std::move(head);
  s.out += body;
  _bodySize = body.size();
  s.starting = true;
  s.Start();
  s.starting = false;
}

void HttpExchange::Abort() {
  if (_ended) return;
  _impl->Finish(HttpFailure::Aborted);
}

int HttpExchange::IdleConnectionCount() {
  Pool* pool = Pool::Get();
  return pool ? static_cast<int>(pool->idle.size()) : 0;
}

void HttpExchange::CloseIdleConnections() {
  if (Pool* pool = Pool::Get()) pool->idle.clear();
}

}  // namespace engine::httpwire
