#pragma once
// Offer and sale dialogs in their least form (see PendingDialog.h), opened by the offers and sales
// with the place of origin (the percent sale with none).

#include "dialogs/PendingDialog.h"

namespace Vorl::FeatureDialogs {

VORL_PENDING_DIALOG(TripleOfferDialog)
VORL_PENDING_DIALOG(RichEffectOffersDialog)
VORL_PENDING_DIALOG(SalePercentDialog)
// The roulette's round result over the other dialogs, and the player's own jackpot.
VORL_PENDING_DIALOG(FruitRouletteBetResultsDialog)
VORL_PENDING_DIALOG(FruitRouletteJackpotWinSelfDialog)
// Somebody else's jackpot, the rules, today's winners and the player's bet history.
VORL_PENDING_DIALOG(FruitRouletteJackpotWinDialog)
VORL_PENDING_DIALOG(FruitRouletteFaqDialog)
VORL_PENDING_DIALOG(FruitRouletteDailyWinnersTopDialog)
VORL_PENDING_DIALOG(FruitRouletteBetHistoryDialog)

}  // namespace Vorl::FeatureDialogs
