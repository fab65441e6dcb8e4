#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>

namespace Vorl {

// Extra values of a social-SDK event.
class AStatisticData {
 public:
  virtual ~AStatisticData() = default;
  std::map<std::string, std::string> dictionary;
};

class FbStatisticData : public AStatisticData {
 public:
  float valueToSum = 0;
};

// Events for the social network SDK's analytics.
class IStatisticService {
 public:
  virtual ~IStatisticService() = default;
  virtual void SendDefaultEvent(const std::string& key) = 0;
  virtual void SendCustomEvent(const std::string& key, const std::shared_ptr<AStatisticData>& data) = 0;
};

class FBStatisticService : public IStatisticService {
 public:
  void SendDefaultEvent(const std::string& key) override;
  // Only FbStatisticData carries what the SDK needs; anything else is refused with an error line.
  void SendCustomEvent(const std::string& key, const std::shared_ptr<AStatisticData>& data) override;
};

}  // namespace Vorl
