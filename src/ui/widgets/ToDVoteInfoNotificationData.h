#pragma once
// What each verdict on a truth-or-dare answer shows: its picture, title and description. One
// table for the verdict's dialog and its in-game toast.

#include <string>
#include <vector>

#include "net/records/TruthOrDareRecords.h"

namespace Vorl {

struct ToDVoteInfoNotificationData {
  Config::ToDInfoTypeEnum type = Config::ToDInfoTypeEnum::None;
  std::string spriteRef, titleKey, titleDefault, descriptionKey, descriptionDefault;
};

// A row for every verdict the server sends.
const std::vector<ToDVoteInfoNotificationData>& ToDVoteInfoNotificationDatas();
// The row of `type`; none when the table has no row for it.
const ToDVoteInfoNotificationData* FindToDVoteInfoNotificationData(const std::vector<ToDVoteInfoNotificationData>& rows,
                                                                   Config::ToDInfoTypeEnum type);

}  // namespace Vorl
