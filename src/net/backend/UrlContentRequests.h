#pragma once
#include "core/utils/images/ContentRequests.h"

namespace Vorl::Network {

// The content downloads of the remote pictures and bundles, made with the request helper (its
// time-out, its error texts, its masked log lines).
class UrlContentRequests final : public Utils::IContentRequests {
 public:
  void GetBytes(const std::string& url, BytesHandler done, FailedHandler failed) override;
  void GetTexture(const std::string& url, TextureHandler done) override;
};

}  // namespace Vorl::Network
