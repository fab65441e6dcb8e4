#include "progress/pass/VorlPassLevelsRewardDialogContent.h"

#include "net/records/RewardRecords.h"

namespace Vorl {

std::vector<VorlPassPrizeType> VorlPassLevelsRewardDialogContent::GetPrizeTypes(const PrizesBasic& prizes) {
  std::vector<VorlPassPrizeType> types;
  for (const ExpiredGood& good : prizes.goods) switch (good.type) {
      case Artifact::Type::Backgrounds: types.push_back(VorlPassPrizeType::background); break;
      case Artifact::Type::AnimatedBackground: types.push_back(VorlPassPrizeType::animatedBackground); break;
      case Artifact::Type::MessageFrame: types.push_back(VorlPassPrizeType::chatMessageFrame); break;
      case Artifact::Type::RoomBackground: types.push_back(VorlPassPrizeType::roomBackground); break;
      default: types.push_back(VorlPassPrizeType::good); break;
    }
  for (size_t i = 0; i < prizes.bottles.size(); ++i) types.push_back(VorlPassPrizeType::bottle);
  const EffectsList& effects = prizes.effects;
  const size_t effectCount = effects.roomEnterEffects.size() + effects.roomExitEffects.size() + effects.moveToCenterEffects.size() +
                             effects.playerChooseEffects.size();
  for (size_t i = 0; i < effectCount; ++i) types.push_back(VorlPassPrizeType::effect);
  for (size_t i = 0; i < prizes.messageStickers.size(); ++i) types.push_back(VorlPassPrizeType::sticker);
  if (prizes.emoticon) types.push_back(VorlPassPrizeType::emoticon);
  if (prizes.petBox && prizes.petBox->count > 0) types.push_back(VorlPassPrizeType::petBox);
  for (size_t i = 0; i < prizes.products.size(); ++i) types.push_back(VorlPassPrizeType::product);
  return types;
}

}  // namespace Vorl
