#pragma once
#include <cstdint>

namespace Vorl {

// The clock of event lines: whole seconds since 1970-01-01 UTC.
class ITimestampProvider {
 public:
  virtual ~ITimestampProvider() = default;
  virtual int32_t Get() = 0;
};

// The server's clock once the options brought its time, the device's UTC clock before.
class ServerTimestampProvider : public ITimestampProvider {
 public:
  int32_t Get() override;
};

// Always the device's UTC clock.
class LocalTimestampProvider : public ITimestampProvider {
 public:
  int32_t Get() override;
};

// Numbers the events within one second: 0 for the first event of a time value, then 1, 2, ...
class IdProvider {
 public:
  int32_t currentTime = 0;
  int32_t currentId = 0;
  int32_t Get(int32_t time);
};

}  // namespace Vorl
