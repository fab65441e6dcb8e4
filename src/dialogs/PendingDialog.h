#pragma once
// The least form of a dialog whose own feature is not built yet: the model type, so the facade
// can file a real request for it today, with the standard view. The owning feature replaces the
// declaration with its full model, view and prefab; the resource name stays.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

#define VORL_PENDING_DIALOG_BEGIN(Name)                                                  \
  class Name;                                                                            \
  class Name##View : public ::Vorl::UI::AnimatedAppearDialogView<Name> {};               \
  class Name : public ::Vorl::UI::ADialogWithStatistics<Name##View> {                    \
   public:                                                                               \
    VORL_UI_MODEL(Name)

#define VORL_PENDING_DIALOG_END \
  }                             \
  ;

#define VORL_PENDING_DIALOG(Name) VORL_PENDING_DIALOG_BEGIN(Name) VORL_PENDING_DIALOG_END
