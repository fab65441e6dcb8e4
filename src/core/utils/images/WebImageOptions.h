#pragma once
#include <cstdint>

// Which caches a web image request may use, and whether its view shows a loading indicator.
enum class WebImageOptions : int32_t {
  None = 0,
  MemoryCache = 1,
  DiskCache = 2,
  ShowLoadingIndicator = 4,
};

constexpr WebImageOptions operator|(WebImageOptions a, WebImageOptions b) {
  return static_cast<WebImageOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr WebImageOptions operator&(WebImageOptions a, WebImageOptions b) {
  return static_cast<WebImageOptions>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasOption(WebImageOptions options, WebImageOptions flag) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}
