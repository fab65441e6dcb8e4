#pragma once
// The least form of a screen whose own feature is not built yet: the model type, so navigation
// can open it by name today, and a view whose back control returns to the previous screen. The
// owning feature replaces the declaration with its full model and view; the scene name stays.
//
//   In a header:   VORL_PENDING_SCREEN(AlbumScreen)
//   In its .cpp:   VORL_SCREEN_RESOURCE(AlbumScreen, "AlbumScreen", AlbumScreenView)
//                  VORL_GALLERY_SAMPLE(AlbumScreen, "default", [] { return std::any(); })
//   The scene assets/Scenes/hdpi/AlbumScreen.qml: root `FeatureScreen` (assets/Common) with
//   property var components: ["AlbumScreenView"].

#include <any>

#include "ui/framework/ScreenContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl::UI {

class PendingScreenView : public IScreenView {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Goes back to the previous screen (the lobby when the history is empty).
  void OnBackPressed();
  // The parameter of the latest show, kept for the feature that fills the screen in.
  const std::any& shownParameter() const { return _shownParameter; }
  void SetShownParameter(std::any parameter) { _shownParameter = std::move(parameter); }

 private:
  VORL_OPTIONAL_PART(engine::Button, _backButton);
  std::any _shownParameter;
};

template <class TView>
class PendingScreenModel : public AScreenViewModelWithStat<TView> {
 public:
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override {
    if (auto* view = this->_view()) view->SetShownParameter(parameter);
    co_await AScreenViewModelWithStat<TView>::OnShowing(std::move(state), std::move(parameter));
  }
};

}  // namespace Vorl::UI

#define VORL_PENDING_SCREEN(Name)                                           \
  class Name;                                                               \
  class Name##View : public ::Vorl::UI::PendingScreenView {};               \
  class Name : public ::Vorl::UI::PendingScreenModel<Name##View> {          \
   public:                                                                  \
    VORL_UI_MODEL(Name)                                                     \
  };
