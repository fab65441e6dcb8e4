#pragma once
// The artwork and comment of a scene's end, one set for a win and one for a lose, as the story
// screen's template gives them.
#include <string>

namespace engine {
class SceneObject;
}

namespace Vorl {

struct SaveTheGirlWinLoseInfo {
  // Sprite references of the backdrop and of the picture over it.
  std::string bg;
  std::string bgPart;
  // The comment's localisation key and its text without a localisation.
  std::string commentKey;
  std::string commentDefault;
};

class SaveTheGirlWinLoseData {
 public:
  SaveTheGirlWinLoseInfo _winInfo{"", "", "stg_win", "You saved her!"};
  SaveTheGirlWinLoseInfo _loseInfo{"", "", "stg_lose", "She slipped away... try again"};

  const SaveTheGirlWinLoseInfo& GetData(bool isWin) const { return isWin ? _winInfo : _loseInfo; }
  // The sets the template's item declares ("winBg", "winBgPart", "winCommentKey",
  // "winCommentDefault" and the same for "lose"); what it leaves out keeps the defaults above.
  static SaveTheGirlWinLoseData FromTemplate(const engine::SceneObject* object);
};

}  // namespace Vorl
