#include "dialogs/shop/OfferDialogs.h"

#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(TripleOfferDialog, "TripleOfferDlg", TripleOfferDialogView)
VORL_DIALOG_RESOURCE(RichEffectOffersDialog, "RichEffectOffersDlg", RichEffectOffersDialogView)
VORL_DIALOG_RESOURCE(SalePercentDialog, "SalePercentDlg", SalePercentDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteBetResultsDialog, "FruitRouletteBetResultsDlg", FruitRouletteBetResultsDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteJackpotWinSelfDialog, "FruitRouletteJackpotWinSelfDlg", FruitRouletteJackpotWinSelfDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteJackpotWinDialog, "FruitRouletteJackpotWinDlg", FruitRouletteJackpotWinDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteFaqDialog, "FruitRouletteFaqDlg", FruitRouletteFaqDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteDailyWinnersTopDialog, "FruitRouletteDailyWinnersTopDlg", FruitRouletteDailyWinnersTopDialogView)
VORL_DIALOG_RESOURCE(FruitRouletteBetHistoryDialog, "FruitRouletteBetHistoryDlg", FruitRouletteBetHistoryDialogView)

}  // namespace Vorl::FeatureDialogs
