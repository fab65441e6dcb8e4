#include "engine/net/WebRequest.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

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
  static QPointer<QNetworkAccessManager> manager;
  if (!manager && QCoreApplication::instance()) {
    manager = new QNetworkAccessManager(QCoreApplication::instance());
    manager->setCookieJar(new SharedCookieJar(manager));
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  }
  return manager;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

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

}  // namespace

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

struct WebRequest::Impl {
  enum class Body { None, Raw, Form };

  std::string url;
  std::string method;
  Body bodyKind = Body::None;
  std::string body;
  std::string contentType;
  std::vector<MultipartFormSection> sections;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeout = g_defaultTimeout;
  std::function<void()> onDone;

  QPointer<QNetworkReply> reply;
  bool sent = false;
  bool done = false;
  bool timedOut = false;
  Result result = Result::InProgress;
  int64_t status = 0;
  std::string error;
  std::string responseBody;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  uint64_t sentBytes = 0, totalUpload = 0, receivedBytes = 0, totalDownload = 0;
  double lastActivity = 0;

  static std::vector<Impl*>& Active() {
    static std::vector<Impl*> active;
    return active;
  }

  static void EnsureWatchdog() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddFrameHook(FramePhase::EarlyUpdate, [] { CheckStalled(); });
  }

  static void CheckStalled() {
    std::vector<Impl*>& active = Active();
    if (active.empty()) return;
    const double now = Time::realtimeSinceStartup();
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
    timedOut = true;
    if (reply) reply->abort();
  }

  void Unregister() { std::erase(Active(), this); }

  // Once the request's result is final.
  void NotifyDone() {
    if (std::function<void()> hook = std::exchange(onDone, nullptr)) hook();
  }

  void Fail(Result r, std::string text) {
    // A cut-off body is no answer: nobody may mistake its first half for the whole.
    if (r == Result::ConnectionError) responseBody.clear();
    done = true;
    result = r;
    error = std::move(text);
    Unregister();
  }

  // The announced length is room made once; a longer answer grows as it arrives, and a length
  // past this is not believed up front.
  static constexpr qint64 kMaxReserved = qint64(256) << 20;

  void ReserveAnnounced() {
    if (!reply) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 announced = length.toLongLong(&ok);
    if (ok && announced > 0 && announced <= kMaxReserved)
      responseBody.reserve(static_cast<size_t>(announced) + kBodyPadding);
  }

  // Takes what has arrived off the reply as it comes, so the whole body is copied once, into its
  // final place, and never gathered again when the answer ends.
  void ReadArrived() {
    if (!reply) return;
    for (qint64 available = reply->bytesAvailable(); available > 0; available = reply->bytesAvailable()) {
      const size_t had = responseBody.size();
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
    status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    ReadArrived();
    if (responseBody.capacity() - responseBody.size() < kBodyPadding)
      responseBody.reserve(responseBody.size() + kBodyPadding);
    responseHeaders.clear();
    for (const auto& [name, value] : r->rawHeaderPairs())
      responseHeaders.emplace_back(name.toStdString(), value.toStdString());
    const QNetworkReply::NetworkError code = r->error();
    // Network-layer failures (below 100) and proxy failures mean no complete answer arrived, even
    // when its status line did (a reset in the middle of the body).
    const bool transportFailure = code != QNetworkReply::NoError && code < QNetworkReply::ContentAccessDenied;
    if (timedOut) {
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
    if (totalDownload == 0) totalDownload = receivedBytes = responseBody.size();
    reply = nullptr;
    r->deleteLater();
    NotifyDone();
  }

  void Send() {
    sent = true;
    QNetworkAccessManager* manager = Manager();
    if (!manager) {
      Fail(Result::ConnectionError, "No event loop for web requests");
      NotifyDone();
      return;
    }
    const QUrl qurl = QUrl::fromEncoded(QByteArray::fromStdString(url));
    if (url.empty() || !qurl.isValid() || qurl.scheme().isEmpty()) {
      Fail(Result::ConnectionError, "Invalid URL");
      NotifyDone();
      return;
    }
    QNetworkRequest request(qurl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (bodyKind == Body::Raw && !contentType.empty())
      request.setRawHeader("Content-Type", QByteArray::fromStdString(contentType));
    for (const auto& [name, value] : headers)
      request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    Active().push_back(this);
    EnsureWatchdog();
    Touch();
    switch (bodyKind) {
      case Body::None:
        reply = method == "GET" ? manager->get(request)
                                : manager->sendCustomRequest(request, QByteArray::fromStdString(method));
        break;
      case Body::Raw:
        totalUpload = body.size();
        reply = manager->sendCustomRequest(request, QByteArray::fromStdString(method), QByteArray::fromStdString(body));
        break;
      case Body::Form: {
        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto& s : sections) {
          QHttpPart part;
          QByteArray disposition = "form-data; name=\"" + QuotedParameter(s.name) + "\"";
          if (!s.fileName.empty()) disposition += "; filename=\"" + QuotedParameter(s.fileName) + "\"";
          part.setRawHeader("Content-Disposition", disposition);
          if (!s.contentType.empty()) part.setRawHeader("Content-Type", QByteArray::fromStdString(s.contentType));
          part.setBody(QByteArray::fromStdString(s.data));
          totalUpload += s.data.size();
          multi->append(part);
        }
        reply = manager->post(request, multi);
        multi->setParent(reply);
        break;
      }
    }
    QNetworkReply* r = reply;
    QObject::connect(r, &QNetworkReply::uploadProgress, r, [this](qint64 sentNow, qint64 total) {
      Touch();
      sentBytes = static_cast<uint64_t>(std::max<qint64>(sentNow, 0));
      if (total > 0) totalUpload = static_cast<uint64_t>(total);
    });
    QObject::connect(r, &QNetworkReply::downloadProgress, r, [this](qint64 received, qint64 total) {
      Touch();
      receivedBytes = static_cast<uint64_t>(std::max<qint64>(received, 0));
      totalDownload = total > 0 ? static_cast<uint64_t>(total) : 0;
    });
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [this] {
      Touch();
      ReserveAnnounced();
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [this] {
      Touch();
      ReadArrived();
    });
    QObject::connect(r, &QNetworkReply::finished, r, [this] { OnFinished(); });
  }

  ~Impl() {
    Unregister();
    if (reply) {
      QNetworkReply* r = reply;
      reply = nullptr;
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

void WebRequest::SetOnDone(std::function<void()> onDone) { _impl->onDone = std::move(onDone); }

void WebRequest::SendWebRequest() {
  if (_impl->sent) return;
  _impl->Send();
}

void WebRequest::Abort() {
  if (_impl->done) return;
  if (!_impl->sent) {
    _impl->sent = true;
    _impl->Fail(Result::ConnectionError, "Request aborted");
    _impl->NotifyDone();
    return;
  }
  if (_impl->reply) _impl->reply->abort();
}

bool WebRequest::isDone() const { return _impl->done; }
WebRequest::Result WebRequest::result() const { return _impl->result; }
int64_t WebRequest::responseCode() const { return _impl->status; }
const std::string& WebRequest::error() const { return _impl->error; }
const std::string& WebRequest::text() const { return _impl->responseBody; }
std::string_view WebRequest::data() const { return _impl->responseBody; }
std::string WebRequest::TakeText() { return std::exchange(_impl->responseBody, std::string()); }
const std::vector<std::pair<std::string, std::string>>& WebRequest::GetResponseHeaders() const {
  return _impl->responseHeaders;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  const QByteArray wanted(name.data(), static_cast<qsizetype>(name.size()));
  for (const auto& [n, v] : _impl->responseHeaders)
    if (QByteArray::fromStdString(n).compare(wanted, Qt::CaseInsensitive) == 0) return v;
  return {};
}

float WebRequest::uploadProgress() const {
  if (_impl->done) return 1.0f;
  if (_impl->totalUpload == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(_impl->sentBytes) / static_cast<float>(_impl->totalUpload));
}

float WebRequest::downloadProgress() const {
  if (_impl->done) return 1.0f;
  if (_impl->totalDownload == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(_impl->receivedBytes) / static_cast<float>(_impl->totalDownload));
}

float WebRequest::progress() const {
  if (_impl->done) return 1.0f;
  if (_impl->bodyKind == Impl::Body::None) return downloadProgress();
  return 0.5f * uploadProgress() + 0.5f * downloadProgress();
}

uint64_t WebRequest::uploadedBytes() const { return _impl->sentBytes; }
uint64_t WebRequest::downloadedBytes() const { return _impl->receivedBytes; }

std::string WebRequest::EscapeURL(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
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

std::string WebRequest::CookieHeaderFor(const std::string& url) {
  QNetworkAccessManager* manager = Manager();
  if (!manager || !manager->cookieJar()) return {};
  QUrl address(QString::fromStdString(url));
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
int WebRequest::ActiveCount() { return static_cast<int>(Impl::Active().size()); }

}  // namespace engine
