#pragma once
// The truth-or-dare tutorial round as the room sees it: whether one runs. The round comes with
// the game's tutorial.

namespace Vorl {

class ToDTutorialRoundService {
 public:
  bool isActive = false;
};

}  // namespace Vorl
