#pragma once
// The readers of a player record whose name the screens show: the record is read as usual, then
// its name is cut to the options' limit. Included by the records' own sources only.

#include "core/mapping/RecordImpl.h"
#include "data/player/ProfileNameLimit.h"

namespace Vorl {

template <class Node, class Record>
bool ReadRecordCuttingName(const Node& node, Record& out, Records::ReadContext& ctx) {
  const bool ok = Records::detail::ReadRecordOf(node, out, ctx);
  CutProfileName(out.firstName);
  return ok;
}

}  // namespace Vorl
