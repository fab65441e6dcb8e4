#pragma once
// The least form of a dialog whose own feature is not built yet: the model type, so the facade
// can file a real request for it today, with the standard view. The owning feature replaces the
// declaration with its full model, view and prefab; the resource name stays.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

// The standard view with the close control a prefab may carry ("_closeButton").
template <class T>
class PendingDialogView : public ::Vorl::UI::AnimatedAppearDialogView<T> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, this->HideClick());
};

}  // namespace Vorl::FeatureDialogs

#define VORL_PENDING_DIALOG_BEGIN(Name)                                                  \
  class Name;                                                                            \
  class Name##View : public ::Vorl::FeatureDialogs::PendingDialogView<Name> {};         \
  class Name : public ::Vorl::UI::ADialogWithStatistics<Name##View> {                    \
   public:                                                                               \
    VORL_UI_MODEL(Name)

#define VORL_PENDING_DIALOG_END \
  }                             \
  ;

#define VORL_PENDING_DIALOG(Name) VORL_PENDING_DIALOG_BEGIN(Name) VORL_PENDING_DIALOG_END
