#pragma once
#include <functional>

#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

namespace Vorl {
struct DialogsCollaborators;
}

namespace Vorl::FeatureDialogs::StoreOffers {

// The store can sell: the purchase facade is there and initialised.
bool StoreReady(const DialogsCollaborators* game);

// Polls every half second while `pending` holds (the dialog still shown, its store not ready),
// for at most `boundSeconds`. The caller reads the store's state again afterwards.
engine::Routine WaitForStore(std::function<bool()> pending, float boundSeconds);

// The league's largest win and the daily reward of super VIP, as the VIP offers show them.
void ShowRewardTexts(engine::Text* leagueMaxReward, engine::Text* dailyRewardAmount);

}  // namespace Vorl::FeatureDialogs::StoreOffers
