#pragma once
// What features ask of the procedural screens' routing: open a destination by its name. The
// procedural destinations come with the procedural home screen; until then a destination opens
// the screen of its name ("League": "LeagueScreen") where the build has one.

#include <string>

namespace Vorl::Procedural {

struct ProceduralUIMethods {
  static void GotoScreen(const std::string& destination, const std::string& plc);
};

}  // namespace Vorl::Procedural
