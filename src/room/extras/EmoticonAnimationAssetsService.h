#pragma once
// The emoticons' animation assets from the content groups. Only what the composition root hands it so far.

namespace Vorl {

class EmoticonAnimationAssetsService {
 public:
};

}  // namespace Vorl
