#include "engine/net/HttpExchange.h"

#include "engine/net/HttpAnswerReader.h"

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

// As many idle connections per target as Qt's pool keeps open per host.
constexpr size_t kMaxIdlePerTarget = 6;
// An idle connection older than this is not trusted to be open at the server's end.
constexpr auto kIdleLifetime = std::chrono::seconds(60);
constexpr size_t kScratchSize = 64 * 1024;

char* Scratch() {
  static char scratch[kScratchSize];  // main thread only
  return scratch;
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
  using Fed = HttpAnswerReader::Fed;

  Impl(HttpExchange& s, Listener& l, std::string& b, size_t p) : self(s), listener(l), body(b), padding(p) {}

  HttpExchange& self;
  Listener& listener;
  std::string& body;
  const size_t padding;

  HttpTarget target;
  std::unique_ptr<HttpAnswerReader> reader;
  std::unique_ptr<Connection> conn;
  bool reused = false;
  bool retried = false;
  bool starting = false;  // inside Start
  Phase phase = Phase::Connecting;

  std::string out;  // the request as sent: head and body
  size_t outSent = 0;
  size_t headSize = 0;

  bool anyAnswerByte = false;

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
    Connect();
  }

  void OnReadable() {
    if (phase == Phase::Done || phase == Phase::Connecting) return;
    bool moved = false;
    for (;;) {
      size_t room = 0;
      char* into = reader->Room(Scratch(), kScratchSize, room);
      const ssize_t n = ::recv(conn->fd, into, room, 0);
      if (n > 0) {
        anyAnswerByte = true;
        moved = true;
        const Fed fed = reader->Feed(into, static_cast<size_t>(n));
        if (fed == Fed::Whole) return Complete();
        if (fed == Fed::Bad) return Finish(HttpFailure::Malformed);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      // The end of the stream, or a reset.
      if (CanRetry()) return Retry();
      if (n == 0 && reader->Ended() == Fed::Whole) return Complete();
      return Finish(n == 0 ? HttpFailure::Closed : FailureOf(errno));
    }
    if (moved) listener.OnActivity();
  }

  void Complete() {
    if (!reader->Finish()) return Finish(HttpFailure::Malformed);
    if (reader->keepAlive() && phase == Phase::Answer && outSent == out.size()) {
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
  s.reader = std::make_unique<HttpAnswerReader>(s.body, s.padding, decompress);
  s.headSize = head.size();
  s.out = std::move(head);
  s.out += body;
  s.starting = true;
  s.Start();
  s.starting = false;
}

void HttpExchange::Abort() {
  if (_ended) return;
  _impl->Finish(HttpFailure::Aborted);
}

int HttpExchange::status() const { return _impl->reader ? _impl->reader->status() : 0; }

const std::string& HttpExchange::reason() const {
  static const std::string none;
  return _impl->reader ? _impl->reader->reason() : none;
}

const std::vector<std::pair<std::string, std::string>>& HttpExchange::headers() const {
  static const std::vector<std::pair<std::string, std::string>> none;
  return _impl->reader ? _impl->reader->headers() : none;
}

uint64_t HttpExchange::received() const { return _impl->reader ? _impl->reader->received() : 0; }
uint64_t HttpExchange::announced() const { return _impl->reader ? _impl->reader->announced() : 0; }

int HttpExchange::IdleConnectionCount() {
  Pool* pool = Pool::Get();
  return pool ? static_cast<int>(pool->idle.size()) : 0;
}

}  // namespace engine::httpwire
