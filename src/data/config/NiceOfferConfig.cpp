// The payment offers' typed content and the landing page's checked address.
#include "net/records/NiceOfferRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

// Null means another offer type, no content, or content that could not be read; only the last is
// logged. Each successful call parses the text again and returns a new object.
std::shared_ptr<CarromTokensPaymentContent> PaymentOfferData::CarromTokensContent() const {
  if (type != CarromTokensPaymentContent::kType || content.empty()) return nullptr;
  auto typed = std::make_shared<CarromTokensPaymentContent>();
  std::string error;
  if (!Records::ReadJson(content.text, *typed, error)) {
    Logg::LogError("[PaymentOfferData] Could not read the carrom tokens content: " + error);
    return nullptr;
  }
  return typed;
}

// An empty address passes through without a log line, while a rejected one is logged and becomes
// empty, so callers need just one check for empty.
std::string LandingPageConfig::SafeUrl() const {
  if (url.empty() || IsWebUrl(url)) return url;
  Logg::LogError("[LandingPageConfig] Ignored a landing page that is not a web address");
  return {};
}

}  // namespace Vorl::Config
