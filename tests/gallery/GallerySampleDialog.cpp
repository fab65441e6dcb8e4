// The framework's own sample in the gallery: a plain dialog on the standard view base.
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {

// The string given to the dialog travels from the registered sample through OnParameter into the
// model's title, and the view copies it into its text element on show. The view is declared ahead
// because the model's base class names it as a template argument.
class GallerySampleDialogView;

class GallerySampleDialog : public ADialogWith<std::string, GallerySampleDialogView, ADialog<GallerySampleDialogView>> {
 public:
  VORL_UI_MODEL(GallerySampleDialog)
  void OnParameter(const std::string& given) override { title = given; }
  std::string title;
};

class GallerySampleDialogView : public AnimatedAppearDialogView<GallerySampleDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override {
    AnimatedAppearDialogView<GallerySampleDialog>::BindTemplateParts(parts);
    parts.Bind(_titleText, "_titleText");
    parts.Bind(_closeButton, "_closeButton");
  }
  void OnShow() override {
    // The title goes in before the base class's OnShow runs, so the base starts with the text in
    // place. BindTemplateParts must have filled _titleText by then; without a model the text is
    // left alone.
    if (auto* model = _model()) _titleText->SetText(model->title);
    AnimatedAppearDialogView<GallerySampleDialog>::OnShow();
  }

 private:
  engine::Text* _titleText = nullptr;
  engine::Button* _closeButton = nullptr;
};

VORL_DIALOG_RESOURCE(GallerySampleDialog, "GallerySampleDlg", GallerySampleDialogView)
VORL_GALLERY_SAMPLE(GallerySampleDialog, "title", [] { return std::any(std::string("Congratulations!")); })

}  // namespace Vorl::UI::GallerySamples
