#pragma once
#include <string>

// Why a web image could not be delivered.
class WebImageDownloaderError {
 public:
  enum class ErrorType {
    Unknown = 0,
    InvalidURL = 1,
    NoInternet = 2,
    UnresolvedHost = 3,
    NotFound = 4,
    RequestTimedOut = 5,
    FailedURL = 6,
  };

  // InvalidURL, NoInternet and FailedURL carry their own descriptions; any other type takes the
  // transport's text and is refined by it ("HTTP/1.1 404 Not Found" is NotFound, and so on).
  WebImageDownloaderError(ErrorType type, const std::string& text = "");

  ErrorType type;
  std::string description;
};
