/*
 * Sends web requests from the event loop and gathers status, headers, body and progress, to be
 * polled or announced once through a callback. Send checks the address and puts the request on a
 * shared active list; Dispatch then picks the engine's own HttpExchange or Qt's access manager,
 * and again after a redirect on the engine's path. OnEnd and OnFinished bring the two paths to the
 * same results and error texts, and both use one cookie jar. A frame hook walks the active list
 * and aborts requests that have gone quiet. The loopback check asked before a send is defined here
 * too.
 */
#include "engine/net/WebRequest.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/net/HttpAnswerReader.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/LoopbackOnly.h"

namespace engine {
namespace {

// Copied into a request when it is created, so a change reaches later requests only.
double g_defaultTimeout = 30.0;

// The app's one jar; QNetworkCookieJar keeps its list protected, and the app may empty it.
class SharedCookieJar : public QNetworkCookieJar {
 public:
  using QNetworkCookieJar::QNetworkCookieJar;
  void Clear() { setAllCookies({}); }
};

// One manager, and so one cookie jar and one connection pool, for the whole app. It is a child
// of the application object so that it goes before Qt does.
QNetworkAccessManager* Manager() {
  // The pointer clears itself when the application object deletes the manager, so a later
  // application object gets a new one. Without an application object the result is null, which
  // callers must check.
  static QPointer<QNetworkAccessManager> manager;
  if (!manager && QCoreApplication::instance()) {
    manager = new QNetworkAccessManager(QCoreApplication::instance());
    manager->setCookieJar(new SharedCookieJar(manager));
    // Covers redirects on Qt's path only; Redirect() applies the matching rules to the engine's
    // own connections.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  }
  return manager;
}

// Plain ASCII ranges, independent of the C locale; bytes from 0x80 up fail every test, so UTF-8
// text gets escaped byte by byte.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The digit's value, as 'b' gives 11, or -1 for anything that is not a hex digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name or file name inside a quoted Content-Disposition parameter: quotes and line breaks are
// escaped as browsers do, so no value can end the parameter or start a header of its own.
QByteArray QuotedParameter(const std::string& value) {
  QByteArray out;
  out.reserve(static_cast<qsizetype>(value.size()));
  // The name a"b becomes a%22b. A percent sign already in the value is passed through unchanged.
  for (char c : value) {
    if (c == '"') out += "%22";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
  return out;
}

// Texts without the address: the address of a backend request can hold secrets in its query,
// and error texts end up in logs and error statistics.
std::string TransportErrorText(QNetworkReply::NetworkError code) {
  // PlainFailureText maps the engine's own failures through here as well, so a caller reads the
  // same words whichever path carried the request.
  switch (code) {
    case QNetworkReply::ConnectionRefusedError:
      return "Cannot connect to destination host";
    case QNetworkReply::RemoteHostClosedError:
      return "Connection closed by the server";
    case QNetworkReply::HostNotFoundError:
      return "Cannot resolve destination host";
    case QNetworkReply::TimeoutError:
      return "Request timeout";
    case QNetworkReply::OperationCanceledError:
      return "Request aborted";
    case QNetworkReply::SslHandshakeFailedError:
      return "Unable to complete SSL connection";
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
      return "Network is unreachable";
    case QNetworkReply::TooManyRedirectsError:
      return "Redirect limit exceeded";
    case QNetworkReply::InsecureRedirectError:
      return "Insecure redirect";
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
      return "Proxy error";
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
      return "Malformed answer from the server";
    default:
      return "Unknown network error";
  }
}

// As many redirects as Qt follows before it gives up.
constexpr int kMaxRedirects = 50;

using httpwire::SameName;

// Qt's Accept-Language for the system locale, so an answer cannot tell the two paths apart.
const std::string& AcceptLanguage() {
  // Worked out once and kept. The locale de_DE gives "de-DE,en,*", en_US gives "en-US,*" with no
  // second English entry, and the C locale gives "en,*".
  static const std::string value = [] {
    const QString name = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (name == QLatin1String("C")) return std::string("en,*");
    if (name.startsWith(QLatin1String("en-"))) return (name + QLatin1String(",*")).toStdString();
    return (name + QLatin1String(",en,*")).toStdString();
  }();
  return value;
}

// Plain http to a numeric address, with no proxy in the way, goes over the engine's own
// connections (Qt's reader takes the status line and the headers a byte per system call, and
// hands every request and answer across to its own thread); anything else goes through Qt.
bool PlainTarget(QNetworkAccessManager& manager, const QUrl& url, httpwire::HttpTarget& target) {
  // An address with a user name or password is left to Qt, which does the authentication.
  if (url.scheme() != QLatin1String("http") || !url.userInfo().isEmpty()) return false;
  QHostAddress address;
  // setAddress() takes only numeric addresses, so a host name, even localhost, goes through Qt and
  // this path needs no name lookup. IPv6 addresses with a scope, such as fe80::1%eth0, are left to
  // Qt too.
  if (!address.setAddress(url.host()) || !address.scopeId().isEmpty()) return false;
  if (address.protocol() != QAbstractSocket::IPv4Protocol && address.protocol() != QAbstractSocket::IPv6Protocol)
    return false;
  // An address without a port gives 80.
  const int port = url.port(80);
  if (port <= 0 || port > 65535) return false;
  // A proxy factory chooses per request, so its mere presence rules the direct path out, as does a
  // proxy set on the manager itself.
  if (manager.proxyFactory() || (manager.proxy().type() != QNetworkProxy::DefaultProxy &&
                                 manager.proxy().type() != QNetworkProxy::NoProxy))
    return false;
  // DefaultProxy means the application's proxy setting decides, so it is asked about this very
  // address. An empty list, or a first entry of NoProxy or DefaultProxy, counts as a direct
  // connection.
  if (manager.proxy().type() == QNetworkProxy::DefaultProxy) {
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy &&
        proxies.first().type() != QNetworkProxy::DefaultProxy)
      return false;
  }
  // The target is filled in only after every check has passed; on false it is left untouched.
  target.address = address.toString().toStdString();
  target.ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
  target.port = static_cast<uint16_t>(port);
  return true;
}

std::string PlainFailureText(httpwire::HttpFailure failure) {
  switch (failure) {
    case httpwire::HttpFailure::Refused:
      return TransportErrorText(QNetworkReply::ConnectionRefusedError);
    case httpwire::HttpFailure::Closed:
      return TransportErrorText(QNetworkReply::RemoteHostClosedError);
    case httpwire::HttpFailure::Malformed:
      return TransportErrorText(QNetworkReply::ProtocolFailure);
    case httpwire::HttpFailure::Aborted:
      return TransportErrorText(QNetworkReply::OperationCanceledError);
    case httpwire::HttpFailure::Network:
    // OnEnd asks for a text only when there is a failure, so None is here just to complete the
    // switch.
    case httpwire::HttpFailure::None:
      break;
  }
  return TransportErrorText(QNetworkReply::UnknownNetworkError);
}

bool IsRedirect(int status) {
  // 300 and 304 are left out: such an answer is not followed and ends as an ordinary one with its
  // status.
  return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

}  // namespace

// The braces fill the struct by position: name, data, file name, content type. The factories
// depend on that order, and swapping two strings would still compile. A field has no content type,
// so SendQt writes no Content-Type header for its part.
MultipartFormSection MultipartFormSection::Field(std::string name, std::string text) {
  return {std::move(name), std::move(text), {}, {}};
}

MultipartFormSection MultipartFormSection::Binary(std::string name, std::string bytes) {
  return {std::move(name), std::move(bytes), {}, "application/octet-stream"};
}

MultipartFormSection MultipartFormSection::File(std::string name, std::string fileName, std::string bytes,
                                                std::string contentType) {
  return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
}

// The state of one request, from creation through sent to done. At most one of reply and exchange
// is carrying it at a time. The active list, the signal handlers and the exchange's listener
// reference all point at this object, so it must stay at one address; WebRequest holds it by
// pointer.
struct WebRequest::Impl final : httpwire::HttpExchange::Listener {
  enum class Body { None, Raw, Form };

  std::string url;
  std::string method;
  Body bodyKind = Body::None;
  std::string body;
  std::string contentType;
  std::vector<MultipartFormSection> sections;
  std::vector<std::pair<std::string, std::string>> headers;
  // Seconds without any activity, not a limit on the whole request; zero or less switches the
  // check off.
  double timeout = g_defaultTimeout;
  std::function<void()> onDone;

  QPointer<QNetworkReply> reply;
  // On the engine's own connections: the exchange in flight, and the one a redirect left behind
  // (it is still on the stack when the next one starts).
  std::unique_ptr<httpwire::HttpExchange> exchange, spent;
  // Where the request goes now, and how: a redirect can change both.
  QUrl current;
  // Kept apart from method, which goes on reporting what the caller asked for after a redirect has
  // turned a POST into a GET.
  std::string wireMethod;
  bool wireBody = false;
  int redirects = 0;
  bool sent = false;
  bool done = false;
  bool timedOut = false;
  Result result = Result::InProgress;
  int64_t status = 0;
  std::string error;
  std::string responseBody;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  // A total of 0 means the length is not known yet.
  uint64_t sentBytes = 0, totalUpload = 0, receivedBytes = 0, totalDownload = 0;
  double lastActivity = 0;
  // 0 means no limit.
  uint64_t maxBody = 0;
  bool tooLarge = false;

  // Holds bare pointers to requests that are sent and not yet done. Send adds an entry; finishing
  // or destroying the request must remove it, or the watchdog would follow a dangling pointer.
  static std::vector<Impl*>& Active() {
    static std::vector<Impl*> active;
    return active;
  }

  static void EnsureWatchdog() {
    // The hook stays for the life of the process, so it must be added once only; it returns at
    // once while the list is empty.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddFrameHook(FramePhase::EarlyUpdate, [] { CheckStalled(); });
  }

  // With a timeout of 30 and the last activity at 100, a request is stopped by the first frame at
  // 130 or later; a byte arriving at 120 moves that to 150.
  static void CheckStalled() {
    std::vector<Impl*>& active = Active();
    if (active.empty()) return;
    const double now = Time::realtimeSinceStartup();
    // Gathered into a list of its own because TimeOut can change the active list while it is being
    // walked. A completion callback run by one abort may also end or destroy another request, so
    // each pointer is looked up again before it is used.
    std::vector<Impl*> stalled;
    for (Impl* r : active) {
      // A clock reset (between tests) must not count as a stall.
      if (now < r->lastActivity) r->lastActivity = now;
      if (r->timeout > 0 && now - r->lastActivity >= r->timeout) stalled.push_back(r);
    }
    // Aborting finishes a reply at once, which takes it off the list.
    for (Impl* r : stalled)
      if (std::find(active.begin(), active.end(), r) != active.end()) r->TimeOut();
  }

  void Touch() { lastActivity = Time::realtimeSinceStartup(); }

  void TimeOut() {
    // Set before aborting, because the end handler can run inside the abort and reads this flag to
    // report a timeout instead of an abort.
    timedOut = true;
    if (reply) reply->abort();
    else if (exchange) exchange->Abort();
  }

  // Does nothing when the request is not listed, so it can be called for one that failed before
  // registration and again from the destructor.
  void Unregister() { std::erase(Active(), this); }

  // Stops an answer past the body limit at once, so its bytes never pile up.
  void CheckBodyLimit() {
    if (maxBody == 0 || tooLarge || done) return;
    // The announced length lets an answer be refused at its headers: with a limit of 1000, a
    // Content-Length of 5000 stops it before the body. The stored size is checked as well, since a
    // compressed body can outgrow its announced length once unpacked. Exactly 1000 bytes still
    // pass.
    if (responseBody.size() <= maxBody && totalDownload <= maxBody && receivedBytes <= maxBody) return;
    // Like timedOut, it must be set before the abort so that the end handler picks the right text;
    // it also keeps a second abort from being started.
    tooLarge = true;
    if (reply) reply->abort();
    else if (exchange) exchange->Abort();
  }

  std::string TooLargeText() const { return "Answer longer than " + std::to_string(maxBody) + " bytes"; }

  // Once the request's result is final.
  void NotifyDone() {
    // Taken out of the member before the call, so it runs at most once and stays alive on the
    // stack while it runs.
    if (std::function<void()> hook = std::exchange(onDone, nullptr)) hook();
  }

  // Records the failure but tells nobody: the caller must follow with NotifyDone(). A
  // ProtocolError keeps its body, so the page sent with a 404 can still be read.
  void Fail(Result r, std::string text) {
    // A cut-off body is no answer: nobody may mistake its first half for the whole.
    if (r == Result::ConnectionError) responseBody.clear();
    done = true;
    result = r;
    error = std::move(text);
    Unregister();
  }

  // The announced length is room made once; a longer answer grows as it arrives.
  static constexpr qint64 kMaxReserved = static_cast<qint64>(httpwire::kMaxReservedBody);

  void ReserveAnnounced() {
    if (!reply) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 announced = length.toLongLong(&ok);
    // The length is only the server's claim, so one above the cap reserves nothing, and neither
    // does a missing or zero one.
    if (ok && announced > 0 && announced <= kMaxReserved)
      responseBody.reserve(static_cast<size_t>(announced) + kBodyPadding);
  }

  // Takes what has arrived off the reply as it comes, so the whole body is copied once, into its
  // final place, and never gathered again when the answer ends.
  void ReadArrived() {
    if (!reply) return;
    for (qint64 available = reply->bytesAvailable(); available > 0; available = reply->bytesAvailable()) {
      const size_t had = responseBody.size();
      // Grown first so that read() writes straight into the string, then cut back to what came.
      // With 100 bytes held and 50 available, a read of 30 leaves 130, and a failed read leaves
      // the 100.
      responseBody.resize(had + static_cast<size_t>(available));
      const qint64 got = reply->read(responseBody.data() + had, available);
      responseBody.resize(had + static_cast<size_t>(std::max<qint64>(got, 0)));
      if (got <= 0) break;
    }
  }

  void OnFinished() {
    if (done || !reply) return;
    QNetworkReply* r = reply;
    const QVariant statusAttr = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 when no status line arrived.
    status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    // Bytes that came since the last readyRead are still in the reply and are fetched before it is
    // let go.
    ReadArrived();
    // Keeps kBodyPadding bytes of spare capacity behind the body, even when no length was
    // announced; size() is not changed by it.
    if (responseBody.capacity() - responseBody.size() < kBodyPadding)
      responseBody.reserve(responseBody.size() + kBodyPadding);
    responseHeaders.clear();
    for (const auto& [name, value] : r->rawHeaderPairs())
      responseHeaders.emplace_back(name.toStdString(), value.toStdString());
    const QNetworkReply::NetworkError code = r->error();
    // Network-layer failures (below 100) and proxy failures mean no complete answer arrived, even
    // when its status line did (a reset in the middle of the body).
    const bool transportFailure = code != QNetworkReply::NoError && code < QNetworkReply::ContentAccessDenied;
    // The order matters. An abort of our own shows up as a cancelled operation, so its two flags
    // come first. A transport failure comes before the status, because a connection reset halfway
    // through the body can still carry a 200. Qt also reports a 404 as an error code, so the
    // status is looked at before the remaining codes and gives "HTTP/1.1 404 Not Found".
    if (tooLarge) {
      Fail(Result::ConnectionError, TooLargeText());
    } else if (timedOut) {
      Fail(Result::ConnectionError, "Request timeout");
    } else if (transportFailure) {
      Fail(Result::ConnectionError, TransportErrorText(code));
    } else if (status >= 400) {
      const std::string reason = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
      Fail(Result::ProtocolError, "HTTP/1.1 " + std::to_string(status) + (reason.empty() ? "" : " " + reason));
    } else if (code != QNetworkReply::NoError) {
      Fail(Result::ConnectionError, TransportErrorText(code));
    } else {
      done = true;
      result = Result::Success;
      Unregister();
    }
    // Without an announced length, as in a chunked answer, the counters take the size of the final
    // body.
    if (totalDownload == 0) totalDownload = receivedBytes = responseBody.size();
    // Cleared before the callback, so a repeated finish is ignored and a later Abort() finds
    // nothing to stop. The reply is deleted later because this runs inside its own signal.
    reply = nullptr;
    r->deleteLater();
    NotifyDone();
  }

  // A request refused here is finished before Send returns, callback included, so the callback has
  // to be set before sending.
  void Send() {
    sent = true;
    QNetworkAccessManager* manager = Manager();
    if (!manager) {
      Fail(Result::ConnectionError, "No event loop for web requests");
      NotifyDone();
      return;
    }
    const QUrl qurl = QUrl::fromEncoded(QByteArray::fromStdString(url));
    // A relative address such as "/picture.png" parses as valid but has no scheme, and is refused
    // here.
    if (url.empty() || !qurl.isValid() || qurl.scheme().isEmpty()) {
      Fail(Result::ConnectionError, "Invalid URL");
      NotifyDone();
      return;
    }
    // Addresses reach here from the server (pictures, bundles, pages): Qt would read a local
    // file, a resource of the app or another protocol for them, so only the web's two pass.
    const QString scheme = qurl.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
      Fail(Result::ConnectionError, "Refused a non-web address");
      NotifyDone();
      return;
    }
    if (!LoopbackOnly::Allows(url)) {
      Fail(Result::ConnectionError, "Refused a host outside this machine (test run)");
      NotifyDone();
      return;
    }
    current = qurl;
    wireMethod = method;
    wireBody = bodyKind != Body::None;
    if (bodyKind == Body::Raw) totalUpload = body.size();
    // On the list before anything starts, so that an early end finds the entry and removes it. The
    // activity time is set for the same reason: left at 0, it would look like a long stall to the
    // watchdog.
    Active().push_back(this);
    EnsureWatchdog();
    Touch();
    Dispatch(*manager);
  }

  // Runs for the first address and again for each redirect followed by Redirect(), so a request
  // can begin on the engine's connections and go on through Qt, for example when sent from a
  // numeric http address to an https one.
  void Dispatch(QNetworkAccessManager& manager) {
    httpwire::HttpTarget target;
    // Forms are built by Qt's multipart writer.
    if (bodyKind != Body::Form && PlainTarget(manager, current, target)) SendPlain(target);
    else SendQt(manager);
  }

  void SendPlain(const httpwire::HttpTarget& target) {
    QByteArray uri = current.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (uri.isEmpty() || uri.front() == '?') uri.prepend('/');
    std::vector<std::pair<std::string, std::string>> fields;
    // Replaces a field of the same name in any letter case, so each name goes out once and keeps
    // its first position and spelling.
    const auto set = [&fields](std::string_view name, std::string value) {
      for (auto& [n, v] : fields) {
        if (SameName(n, name)) {
          v = std::move(value);
          return;
        }
      }
      fields.emplace_back(std::string(name), std::move(value));
    };
    const auto has = [&fields](std::string_view name) {
      return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return SameName(f.first, name); });
    };
    // The content type goes in first so that a Content-Type header set by the caller overrides it.
    // The defaults further down fill only the names that are still missing.
    if (wireBody && !contentType.empty()) set("Content-Type", contentType);
    for (const auto& [name, value] : headers) set(name, value);
    // What Qt's path adds to every request, in its order.
    if (wireBody && !has("Content-Type")) set("Content-Type", "application/x-www-form-urlencoded");
    // A Cookie header of the caller's own is sent in place of the jar's cookies, not merged with
    // them.
    if (!has("Cookie")) {
      std::string cookies = CookieHeaderFor(current.toString(QUrl::FullyEncoded).toStdString());
      if (!cookies.empty()) set("Cookie", std::move(cookies));
    }
    // Set without asking has(), so a length given by the caller is overwritten with the real one.
    // An empty POST body sends 0.
    if (wireBody) set("Content-Length", std::to_string(body.size()));
    // A caller who names the encodings gets the bytes as they were sent; only an encoding asked
    // for here is unpacked here.
    const bool decompress = !has("Accept-Encoding");
    if (decompress) set("Accept-Encoding", "gzip, deflate");
    if (!has("Accept-Language")) set("Accept-Language", AcceptLanguage());
    if (!has("User-Agent")) set("User-Agent", "Mozilla/5.0");
    if (!has("Host")) {
      // An IPv6 address needs brackets to keep its colons apart from the port's, as in
      // "[::1]:8080"; port 80 is left out.
      std::string host = target.ipv6 ? "[" + target.address + "]" : target.address;
      if (target.port != 80) host += ":" + std::to_string(target.port);
      set("Host", std::move(host));
    }
    if (!has("Connection")) set("Connection", "Keep-Alive");
    // Qt's path asks every cache on the way to go to the server for a GET.
    if (wireMethod == "GET") {
      if (!has("Cache-Control")) set("Cache-Control", "no-cache");
      if (!has("Pragma")) set("Pragma", "no-cache");
    }

    std::string head;
    head.reserve(256 + uri.size());
    head += wireMethod;
    head += ' ';
    head.append(uri.constData(), static_cast<size_t>(uri.size()));
    head += " HTTP/1.1\r\n";
    for (const auto& [name, value] : fields) {
      head += name;
      head += ": ";
      head += value;
      head += "\r\n";
    }
    head += "\r\n";
    // The exchange is given responseBody by reference and fills it directly, so the string has to
    // be empty when a hop starts; Redirect() clears it for the next one.
    exchange = std::make_unique<httpwire::HttpExchange>(*this, responseBody, kBodyPadding);
    // The body is copied, not moved, because a 307 or 308 may require sending it again.
    exchange->Start(target, std::move(head), wireBody ? body : std::string(), decompress);
  }

  void OnActivity() override {
    Touch();
    sentBytes = exchange->bodySent();
    receivedBytes = exchange->received();
    totalDownload = exchange->announced();
    CheckBodyLimit();
  }

  void OnEnd() override {
    httpwire::HttpExchange& x = *exchange;
    status = x.status();
    // Stored before a redirect is followed, so a cookie set along with a 302 already goes out with
    // the next hop.
    if (status > 0) StoreCookies(x.headers());
    // A redirect without a usable Location is not followed: it falls through and ends as a success
    // with its 3xx status.
    if (x.failure() == httpwire::HttpFailure::None && !timedOut && IsRedirect(status)) {
      for (const auto& [name, value] : x.headers())
        if (SameName(name, "Location") && !value.empty()) return Redirect(value);
    }
    sentBytes = x.bodySent();
    receivedBytes = x.received();
    totalDownload = x.announced();
    responseHeaders = x.headers();
    if (responseBody.capacity() - responseBody.size() < kBodyPadding)
      responseBody.reserve(responseBody.size() + kBodyPadding);
    // The same order of precedence as in OnFinished(), so both paths name the same cause.
    if (tooLarge) {
      Fail(Result::ConnectionError, TooLargeText());
    } else if (timedOut) {
      Fail(Result::ConnectionError, "Request timeout");
    } else if (x.failure() != httpwire::HttpFailure::None) {
      Fail(Result::ConnectionError, PlainFailureText(x.failure()));
    } else if (status >= 400) {
      Fail(Result::ProtocolError, "HTTP/1.1 " + std::to_string(status) + (x.reason().empty() ? "" : " " + x.reason()));
    } else {
      done = true;
      result = Result::Success;
      Unregister();
    }
    if (totalDownload == 0) totalDownload = receivedBytes = responseBody.size();
    NotifyDone();
  }

  void StoreCookies(const std::vector<std::pair<std::string, std::string>>& answerHeaders) {
    QNetworkAccessManager* manager = Manager();
    if (!manager || !manager->cookieJar()) return;
    for (const auto& [name, value] : answerHeaders) {
      if (!SameName(name, "Set-Cookie")) continue;
      const QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(QByteArray::fromStdString(value));
      // The jar ties the cookies to the address that set them, so this has to run while current is
      // still that address.
      if (!cookies.isEmpty()) manager->cookieJar()->setCookiesFromUrl(cookies, current);
    }
  }

  // Followed as Qt's "no less safe" policy does: to http or https, never from https to http
  // (only http addresses get here); a POST sent on after 301, 302 or 303 becomes a GET without
  // its body.
  void Redirect(const std::string& location) {
    QNetworkAccessManager* manager = Manager();
    const QUrl next = current.resolved(QUrl::fromEncoded(QByteArray::fromStdString(location)));
    const bool allowed =
        next.isValid() && (next.scheme() == QLatin1String("http") || next.scheme() == QLatin1String("https"));
    // The counter moves only for an allowed target; 50 redirects are followed and the 51st fails.
    if (!manager || !allowed || ++redirects > kMaxRedirects) {
      responseHeaders = exchange->headers();
      Fail(Result::ConnectionError, !allowed || !manager ? TransportErrorText(QNetworkReply::InsecureRedirectError)
                                                         : TransportErrorText(QNetworkReply::TooManyRedirectsError));
      NotifyDone();
      return;
    }
    // A 303 turns any method into a GET. After 301 or 302 a PUT keeps its method and body, and 307
    // and 308 change nothing.
    if (status == 303 || ((status == 301 || status == 302) && wireMethod == "POST")) {
      wireMethod = "GET";
      wireBody = false;
    }
    current = next;
    // The next hop starts clean: the redirect page's own body and counts must not show up in the
    // final answer.
    responseBody.clear();
    status = 0;
    sentBytes = receivedBytes = totalDownload = 0;
    // Moved aside instead of destroyed, as OnEnd() was called from this exchange and has yet to
    // return into it.
    spent = std::move(exchange);
    Touch();
    Dispatch(*manager);
  }

  void SendQt(QNetworkAccessManager& manager) {
    QNetworkRequest request(current);
    // Qt's cache is never read for an answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Set before the caller's headers, because setRawHeader() replaces an earlier value of the
    // same name and the caller's has to win.
    if (wireBody && bodyKind == Body::Raw && !contentType.empty())
      request.setRawHeader("Content-Type", QByteArray::fromStdString(contentType));
    for (const auto& [name, value] : headers)
      request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    if (!wireBody) {
      reply = wireMethod == "GET" ? manager.get(request)
                                  : manager.sendCustomRequest(request, QByteArray::fromStdString(wireMethod));
    } else if (bodyKind == Body::Raw) {
      reply =
          manager.sendCustomRequest(request, QByteArray::fromStdString(wireMethod), QByteArray::fromStdString(body));
    } else {
      auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
      for (const auto& s : sections) {
        QHttpPart part;
        QByteArray disposition = "form-data; name=\"" + QuotedParameter(s.name) + "\"";
        if (!s.fileName.empty()) disposition += "; filename=\"" + QuotedParameter(s.fileName) + "\"";
        part.setRawHeader("Content-Disposition", disposition);
        if (!s.contentType.empty()) part.setRawHeader("Content-Type", QByteArray::fromStdString(s.contentType));
        part.setBody(QByteArray::fromStdString(s.data));
        // A first figure from the data alone; the total from uploadProgress, which includes the
        // part headers and boundaries, replaces it later.
        totalUpload += s.data.size();
        multi->append(part);
      }
      reply = manager.post(request, multi);
      // The multipart object has to outlive the upload, and the reply does not take it over by
      // itself; as its child it is deleted along with it.
      multi->setParent(reply);
    }
    // The reply emits its signals from the event loop, so connecting after the request was started
    // misses none of them.
    QNetworkReply* r = reply;
    QObject::connect(r, &QNetworkReply::uploadProgress, r, [this](qint64 sentNow, qint64 total) {
      Touch();
      sentBytes = static_cast<uint64_t>(std::max<qint64>(sentNow, 0));
      if (total > 0) totalUpload = static_cast<uint64_t>(total);
    });
    QObject::connect(r, &QNetworkReply::downloadProgress, r, [this](qint64 received, qint64 total) {
      Touch();
      receivedBytes = static_cast<uint64_t>(std::max<qint64>(received, 0));
      // Qt gives -1 when the length is unknown, which is stored as 0.
      totalDownload = total > 0 ? static_cast<uint64_t>(total) : 0;
      CheckBodyLimit();
    });
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this] {
      Touch();
      const QVariant length = reply ? reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
      if (length.isValid()) totalDownload = static_cast<uint64_t>(std::max<qint64>(length.toLongLong(), 0));
      CheckBodyLimit();
      if (!tooLarge) ReserveAnnounced();
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [this] {
      Touch();
      ReadArrived();
      CheckBodyLimit();
    });
    QObject::connect(r, &QNetworkReply::finished, r, [this] { OnFinished(); });
  }

  ~Impl() {
    Unregister();
    if (reply) {
      QNetworkReply* r = reply;
      reply = nullptr;
      // Cut off before the abort, which would otherwise emit finished into an object being
      // destroyed. So destroying a request in flight does not run its callback.
      QObject::disconnect(r, nullptr, nullptr, nullptr);
      r->abort();
      r->deleteLater();
    }
  }
};

WebRequest::WebRequest(std::string url, std::string method) : _impl(std::make_unique<Impl>()) {
  _impl->url = std::move(url);
  _impl->method = std::move(method);
}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  std::unique_ptr<WebRequest> r(new WebRequest(std::move(url), "POST"));
  r->_impl->bodyKind = Impl::Body::Raw;
  r->_impl->body = std::move(body);
  r->_impl->contentType = std::move(contentType);
  return r;
}

std::unique_ptr<WebRequest> WebRequest::PostForm(std::string url, std::vector<MultipartFormSection> sections) {
  std::unique_ptr<WebRequest> r(new WebRequest(std::move(url), "POST"));
  r->_impl->bodyKind = Impl::Body::Form;
  r->_impl->sections = std::move(sections);
  return r;
}

const std::string& WebRequest::url() const { return _impl->url; }
const std::string& WebRequest::method() const { return _impl->method; }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : _impl->headers) {
    // Setting "accept" after "Accept" changes the value and keeps the first spelling.
    if (QByteArray::fromStdString(n).compare(QByteArray::fromStdString(name), Qt::CaseInsensitive) == 0) {
      v = value;
      return;
    }
  }
  _impl->headers.emplace_back(name, value);
}

const std::vector<std::pair<std::string, std::string>>& WebRequest::requestHeaders() const { return _impl->headers; }

void WebRequest::SetTimeout(double seconds) { _impl->timeout = seconds; }
double WebRequest::timeout() const { return _impl->timeout; }
void WebRequest::SetMaxBodyBytes(uint64_t bytes) { _impl->maxBody = bytes; }

void WebRequest::SetOnDone(std::function<void()> onDone) { _impl->onDone = std::move(onDone); }

void WebRequest::SendWebRequest() {
  // One object makes one request; a second call does nothing, also after an abort before sending.
  if (_impl->sent) return;
  _impl->Send();
}

// Before sending, the request is finished here and can no longer be sent. Once sent, the abort
// goes to whatever carries the request, and the end handler records the result and runs the
// callback.
void WebRequest::Abort() {
  if (_impl->done) return;
  if (!_impl->sent) {
    _impl->sent = true;
    _impl->Fail(Result::ConnectionError, "Request aborted");
    _impl->NotifyDone();
    return;
  }
  if (_impl->reply) _impl->reply->abort();
  else if (_impl->exchange) _impl->exchange->Abort();
}

bool WebRequest::isDone() const { return _impl->done; }
WebRequest::Result WebRequest::result() const { return _impl->result; }
int64_t WebRequest::responseCode() const { return _impl->status; }
const std::string& WebRequest::error() const { return _impl->error; }
const std::string& WebRequest::text() const { return _impl->responseBody; }
// A view into the stored body: it is no longer valid once the body grows, is taken with TakeText()
// or goes with the request.
std::string_view WebRequest::data() const { return _impl->responseBody; }
// Hands the body over without copying it and leaves an empty string, so a second call returns
// nothing.
std::string WebRequest::TakeText() { return std::exchange(_impl->responseBody, std::string()); }
const std::vector<std::pair<std::string, std::string>>& WebRequest::GetResponseHeaders() const {
  return _impl->responseHeaders;
}

// Gives the first match in any letter case. A missing header and an empty one both give an empty
// string.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
  const QByteArray wanted(name.data(), static_cast<qsizetype>(name.size()));
  for (const auto& [n, v] : _impl->responseHeaders)
    if (QByteArray::fromStdString(n).compare(wanted, Qt::CaseInsensitive) == 0) return v;
  return {};
}

float WebRequest::uploadProgress() const {
  // A request that is done counts as full even if it failed, so a progress bar never stays stuck.
  if (_impl->done) return 1.0f;
  if (_impl->totalUpload == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(_impl->sentBytes) / static_cast<float>(_impl->totalUpload));
}

float WebRequest::downloadProgress() const {
  if (_impl->done) return 1.0f;
  // Stays at 0 until a length is known; after that, 250 bytes of 1000 give 0.25.
  if (_impl->totalDownload == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(_impl->receivedBytes) / static_cast<float>(_impl->totalDownload));
}

float WebRequest::progress() const {
  if (_impl->done) return 1.0f;
  if (_impl->bodyKind == Impl::Body::None) return downloadProgress();
  // Each direction counts for half: a sent body with no answer yet stands at 0.5.
  return 0.5f * uploadProgress() + 0.5f * downloadProgress();
}

uint64_t WebRequest::uploadedBytes() const { return _impl->sentBytes; }
uint64_t WebRequest::downloadedBytes() const { return _impl->receivedBytes; }

// Every byte outside the unreserved set becomes three characters, so "a b" gives "a%20b" and a
// two-byte UTF-8 letter gives two escapes. The reserve covers the worst case.
std::string WebRequest::EscapeURL(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Unsigned, because a negative char would shift to a negative index into the digits.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Reads "%41" as 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits after it is
// kept as it stands, so "100%" comes back unchanged, and a plus sign is not turned into a space.
std::string WebRequest::UnEscapeURL(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

namespace {
// Atomic, so the flag can be read on one thread while another sets it.
std::atomic<bool> g_loopbackOnly{false};
}  // namespace

void LoopbackOnly::Enable(bool on) { g_loopbackOnly = on; }
bool LoopbackOnly::enabled() { return g_loopbackOnly; }

bool LoopbackOnly::Allows(const std::string& url) {
  if (!g_loopbackOnly) return true;
  const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url));
  const QString host = parsed.host();
  if (host.isEmpty()) return true;
  const QHostAddress address(host);
  if (host.compare("localhost", Qt::CaseInsensitive) == 0 || (!address.isNull() && address.isLoopback())) return true;
  Log::Write(LogLevel::Error, "[LoopbackOnly] Refused " + host.toStdString() + ": a test reaches no host but this machine (" + url + ")");
  return false;
}

std::string WebRequest::CookieHeaderFor(const std::string& url) {
  QNetworkAccessManager* manager = Manager();
  if (!manager || !manager->cookieJar()) return {};
  QUrl address(QString::fromStdString(url));
  // The jar matches web addresses, so a socket address is translated first; wss becomes https so
  // that cookies marked secure are included.
  if (address.scheme() == QLatin1String("ws")) address.setScheme(QStringLiteral("http"));
  else if (address.scheme() == QLatin1String("wss")) address.setScheme(QStringLiteral("https"));
  QByteArray header;
  for (const QNetworkCookie& cookie : manager->cookieJar()->cookiesForUrl(address)) {
    if (!header.isEmpty()) header += "; ";
    header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
  }
  return header.toStdString();
}

void WebRequest::ClearCookies() {
  if (QNetworkAccessManager* manager = Manager())
    if (auto* jar = dynamic_cast<SharedCookieJar*>(manager->cookieJar())) jar->Clear();
}

void WebRequest::SetDefaultTimeout(double seconds) { g_defaultTimeout = seconds; }
double WebRequest::DefaultTimeout() { return g_defaultTimeout; }
// Requests created but not yet sent are not counted.
int WebRequest::ActiveCount() { return static_cast<int>(Impl::Active().size()); }

}  // namespace engine
