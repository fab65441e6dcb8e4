/*
 * Settles an error's final type and description. Transport texts are matched whole and exactly, so
 * one that differs by a single character keeps the type it was given, along with the text as its
 * description.
 */
#include "core/utils/images/WebImageDownloaderError.h"

WebImageDownloaderError::WebImageDownloaderError(ErrorType errorType, const std::string& text)
    : type(errorType), description(text) {
  switch (errorType) {
    case ErrorType::InvalidURL:
      description = "Image url isn't valid";
      return;
    case ErrorType::NoInternet:
      description = "No internet connection";
      return;
    case ErrorType::FailedURL:
      description = "Unable to convert downloaded data into texture";
      return;
    default:
      break;
  }
  if (text == "HTTP/1.1 404 Not Found") type = ErrorType::NotFound;
  else if (text == "Cannot resolve destination host") type = ErrorType::UnresolvedHost;
  else if (text == "Request timeout") type = ErrorType::RequestTimedOut;
}
