#pragma once
// The least form of a dialog whose own feature is not built yet: the model type, so the facade
// can file a real request for it today, with the standard view. The owning feature replaces the
// declaration with its full model, view and prefab; the resource name stays.

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

// The standard view with the close control a prefab may carry ("_closeButton").
template <class T>
class PendingDialogView : public ::Vorl::UI::AnimatedAppearDialogView<T> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    ::Vorl::UI::AnimatedAppearDialogView<T>::BindTemplateParts(parts);
    engine::Button* close = nullptr;
    parts.BindOptional(close, "_closeButton");
    if (!close) return;
    auto self = this->template weak<PendingDialogView<T>>();
    close->onClick.AddListener([self] {
      if (auto* view = self.get()) view->HideClick();
    });
  }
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
