/*
 * Reads and writes player cards, cutting the first name to a shared limit on reading. The limit is
 * one atomic number, and the JSON and MessagePack readers both pass through the same cutting
 * template. Cards read while it is still 0 keep their whole names.
 */
#include "net/records/ShortProfile.h"

#include <atomic>

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Extensions.h"
#include "data/player/ProfileNameReaders.h"

namespace Vorl {

namespace {
std::atomic<int32_t> gProfileNameLimit{0};
}  // namespace

// A negative limit is stored as 0, so -5 also means no limit. Relaxed order is enough because no
// other data is published through this number.
void SetProfileNameLimit(int32_t limit) { gProfileNameLimit.store(limit > 0 ? limit : 0, std::memory_order_relaxed); }

int32_t ProfileNameLimit() { return gProfileNameLimit.load(std::memory_order_relaxed); }

void CutProfileName(std::string& name) {
  if (const int32_t limit = ProfileNameLimit(); limit > 0) name = Utils::Extensions::GetShortString(name, limit);
}

// The record's readers cut the name as they read it; its writer and operations are the usual ones.
bool VorlReadRecord(const Records::JsonNode& node, ShortProfile& out, Records::ReadContext& ctx) {
  return ReadRecordCuttingName(node, out, ctx);
}
bool VorlReadRecord(const Records::MsgPackNode& node, ShortProfile& out, Records::ReadContext& ctx) {
  return ReadRecordCuttingName(node, out, ctx);
}
Records::Json VorlRecordToJson(const ShortProfile& value) { return Records::detail::RecordToJsonOf(value); }
const Records::RecordOps& VorlRecordOps(const ShortProfile*) { return Records::detail::OpsOf<ShortProfile>(); }

}  // namespace Vorl
