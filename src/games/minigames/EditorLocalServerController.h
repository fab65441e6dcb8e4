#pragma once
// A local mini-game server for the editor; nothing at run time. Only what the composition root hands it so far.

namespace Vorl {

class EditorLocalServerController {
 public:
};

}  // namespace Vorl
