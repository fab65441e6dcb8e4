#include "core/utils/images/ContentRequests.h"

#include "core/utils/log/Logg.h"

namespace Vorl::Utils {
namespace {

constexpr const char* kNoContentRequests = "Content downloads are not set up";

void LogNoContentRequests(const std::string& url) {
  std::string text = "[ContentRequests] ";
  text.append(kNoContentRequests).append(": ").append(url);
  Logg::LogError(text);
}

class NoContentRequests final : public IContentRequests {
 public:
  // The failure handler, when there is one, runs before this call returns.
  void GetBytes(const std::string& url, BytesHandler, FailedHandler failed) override {
    LogNoContentRequests(url);
    if (failed) failed(kNoContentRequests);
  }
  void GetTexture(const std::string& url, TextureHandler) override { LogNoContentRequests(url); }
};

std::shared_ptr<IContentRequests>& InstalledContentRequests() {
  static std::shared_ptr<IContentRequests> requests;
  return requests;
}

}  // namespace

void IContentRequests::Set(std::shared_ptr<IContentRequests> requests) { InstalledContentRequests() = std::move(requests); }

IContentRequests& IContentRequests::Current() {
  static NoContentRequests none;
  auto& installed = InstalledContentRequests();
  return installed ? *installed : static_cast<IContentRequests&>(none);
}

}  // namespace Vorl::Utils
