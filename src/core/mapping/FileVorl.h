#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

// A file that travels as a part of a multipart form (on a member flagged kBinaryData). The file
// and photo utilities produce it; its readers and writers are instantiated with the server's base
// records (net/backend/ServerRecords.cpp).
struct FileVorl {
  std::string fileName;
  Records::Bytes data;
  FileVorl() = default;
  FileVorl(std::string name, std::vector<uint8_t> bytes) : fileName(std::move(name)), data{std::move(bytes)} {}
  bool hasData() const { return !data.data.empty(); }
};
VORL_RECORD(FileVorl, VORL_FIELD(fileName), VORL_FIELD(data))

}  // namespace Vorl::Network
