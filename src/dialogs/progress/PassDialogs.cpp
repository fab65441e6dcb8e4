#include "dialogs/progress/PassDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {


}  // namespace Vorl::FeatureDialogs
