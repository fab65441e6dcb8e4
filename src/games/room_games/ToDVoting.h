#pragma once
// The voting on a truth-or-dare task while the other players may still rate the answer. The room
// chat only carries it to the task's line; the votes, their counts and their sending come with
// the game.

namespace Vorl {

class ToDVoting {
 public:
  virtual ~ToDVoting() = default;
};

}  // namespace Vorl
