/*
 * Holds the fixed table of vote verdicts, each with a picture reference and a text key plus
 * default for title and description, and looks a row up by verdict.
 */
#include "ui/widgets/ToDVoteInfoNotificationData.h"

namespace Vorl {

// Built on the first call and kept for the rest of the program, so pointers to its rows stay
// valid.
const std::vector<ToDVoteInfoNotificationData>& ToDVoteInfoNotificationDatas() {
  using T = Config::ToDInfoTypeEnum;
  static const std::vector<ToDVoteInfoNotificationData> rows = {
      {T::None, "emoji:🎲", "tod_vote_info_none_title", "The vote is over", "tod_vote_info_none_text", "The room has voted on the task."},
      {T::Good, "emoji:🌟", "tod_vote_info_good_title", "Great job!", "tod_vote_info_good_text", "The room loved how you did the task."},
      {T::Normal, "emoji:👍", "tod_vote_info_normal_title", "Not bad", "tod_vote_info_normal_text", "The room found your task fine."},
      {T::Bad, "emoji:😬", "tod_vote_info_bad_title", "Could be better", "tod_vote_info_bad_text", "The room did not like how the task went."},
      {T::MissingVote, "emoji:⏰", "tod_vote_info_missing_title", "You missed the vote", "tod_vote_info_missing_text",
       "Vote on the next task to earn points."},
  };
  return rows;
}

// The first matching row wins. The result points into `rows`, so that vector must outlive it
// unchanged; callers must handle null.
const ToDVoteInfoNotificationData* FindToDVoteInfoNotificationData(const std::vector<ToDVoteInfoNotificationData>& rows,
                                                                   Config::ToDInfoTypeEnum type) {
  for (const ToDVoteInfoNotificationData& row : rows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace Vorl
