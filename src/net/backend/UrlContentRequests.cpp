/*
 * Runs each download as a UrlGetRequest and passes the outcome to the caller's handlers, if set; a
 * failed texture download calls none.
 */
#include "net/backend/UrlContentRequests.h"

#include <set>

#include "net/backend/UrlRequest.h"

namespace Vorl::Network {

void UrlContentRequests::GetBytes(const std::string& url, BytesHandler done, FailedHandler failed) {
  using Bytes = Records::Bytes;
  auto request = std::make_shared<UrlGetRequest<Bytes>>();
  request->url = url;
  request->Start(
      [done = std::move(done)](const Bytes& bytes) {
        if (done) done(bytes.data);
      },
      [failed = std::move(failed)](const std::string& error) {
        if (failed) failed(error);
      });
}

void UrlContentRequests::GetTexture(const std::string& url, TextureHandler done) {
  using Request = UrlGetRequest<std::shared_ptr<engine::Texture>>;
  // The running requests live here until they end; whoever asked may be gone by then.
  static std::set<std::shared_ptr<Request>> running;
  auto request = std::make_shared<Request>();
  request->url = url;
  // Weak because the request stores these handlers: a shared pointer would keep it alive in a
  // cycle.
  std::weak_ptr<Request> self = request;
  request->onCompletedResult.Add([done = std::move(done), self](const std::shared_ptr<engine::Texture>& texture) {
    if (done) done(texture);
    // The locked pointer keeps the request alive through its own erase.
    if (auto r = self.lock()) running.erase(r);
  });
  request->onFailed.Add([self](const std::string&) {
    if (auto r = self.lock()) running.erase(r);
  });
  // Inserted before Start, so a request that ends at once can still erase itself.
  running.insert(request);
  request->Start();
}

}  // namespace Vorl::Network
