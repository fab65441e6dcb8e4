#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

// One part of a multipart/form-data body. A part with a file name is a file part.
struct MultipartFormSection {
  std::string name;
  std::string data;         // bytes
  std::string fileName;     // empty: not a file part
  std::string contentType;  // empty: none for text fields, "application/octet-stream" for binary parts

  static MultipartFormSection Field(std::string name, std::string text);
  // A binary part named by `name` without a file name.
  static MultipartFormSection Binary(std::string name, std::string bytes);
  static MultipartFormSection File(std::string name, std::string fileName, std::string bytes,
                                   std::string contentType = "application/octet-stream");
};

// An HTTP request of the app. Every request shares one cookie jar, so a session cookie set by
// one answer travels with all later requests. Made, sent and read on the main thread only.
//
//   auto request = engine::WebRequest::Get(url);
//   request->SetRequestHeader("User-Agent", "...");
//   request->SendWebRequest();
//   co_await engine::WaitFor(*request);
//   if (request->result() == engine::WebRequest::Result::Success) Use(request->text());
//
// A stalled request (no bytes moving for `timeout` seconds of engine real time) ends with the
// error "Request timeout", so a dead connection can never hold up a waiting routine for ever.
class WebRequest final : public WaitCondition {
 public:
  enum class Result {
    InProgress,
    Success,
    ConnectionError,  // no complete answer: refused, reset, time-out, aborted
    ProtocolError,    // an answer with an HTTP error status (400 and above); its body is kept
  };

  static std::unique_ptr<WebRequest> Get(std::string url);
  // A POST whose body is `body` exactly, with that "Content-Type".
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
  // A multipart/form-data POST of the sections in the order given.
  static std::unique_ptr<WebRequest> PostForm(std::string url, std::vector<MultipartFormSection> sections);

  ~WebRequest() override;  // aborts a request still in flight
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const;
  const std::string& method() const;

  // Headers are sent in the order they were first set; setting a name again replaces its value.
  void SetRequestHeader(const std::string& name, const std::string& value);
  const std::vector<std::pair<std::string, std::string>>& requestHeaders() const;
  // Seconds without any bytes moving before the request fails; 0 or below: never. Starts at
  // DefaultTimeout(). Takes effect when set before SendWebRequest.
  void SetTimeout(double seconds);
  double timeout() const;
  // An answer whose body is (or is announced as) longer than this fails as a connection error the
  // moment it passes the limit, and nothing of it is kept; 0: no limit. Set before SendWebRequest.
  void SetMaxBodyBytes(uint64_t bytes);

  // Run once, on the main thread, the moment the request is done, whatever its result: also
  // between frames, so a caller can hand an answer on without waiting for its next frame. Set it
  // before SendWebRequest; it must not destroy the request.
  void SetOnDone(std::function<void()> onDone);

  void SendWebRequest();
  // Ends a request in flight with the error "Request aborted".
  void Abort();

  bool isDone() const;
  Result result() const;
  // The HTTP status of the answer; 0 when none arrived.
  int64_t responseCode() const;
  // Empty on success.
  const std::string& error() const;
  // The answer's body (also when the status is an error status). Its storage reaches at least
  // kBodyPadding bytes past its end, so a parser that reads its input in whole blocks can read the
  // body where it is instead of copying it first (the bytes past the end are not the body's).
  static constexpr size_t kBodyPadding = 64;
  const std::string& text() const;
  std::string_view data() const;
  // Moves the body out without copying it; text() and data() are empty afterwards.
  std::string TakeText();
  // Response headers in the order received.
  const std::vector<std::pair<std::string, std::string>>& GetResponseHeaders() const;
  // The value of a response header, matched ignoring case; empty when absent.
  std::string GetResponseHeader(std::string_view name) const;

  float uploadProgress() const;
  float downloadProgress() const;
  // The whole operation, 0..1: the upload is the first half when a body is sent.
  float progress() const;
  uint64_t uploadedBytes() const;
  uint64_t downloadedBytes() const;

  bool keepWaiting() const override { return !isDone(); }

  // Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_", "~").
  static std::string EscapeURL(std::string_view text);
  static std::string UnEscapeURL(std::string_view text);

  // The time-out of new requests, in seconds (30 until set).
  static void SetDefaultTimeout(double seconds);
  static double DefaultTimeout();
  // Requests sent and not yet done.
  static int ActiveCount();

  // The shared cookie jar's "Cookie" header value for an address ("" when none applies); a
  // websocket address (ws, wss) is looked up as its HTTP form, so a socket carries the session
  // cookie that the HTTP requests carry.
  static std::string CookieHeaderFor(const std::string& url);
  // Empties the shared cookie jar (tests, sign-out).
  static void ClearCookies();

 private:
  WebRequest(std::string url, std::string method);
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
