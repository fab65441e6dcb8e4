#pragma once
// The screen and dialog framework: include this to build a screen or a dialog.
//
// ---- How to add a dialog
//
// 1. The model (a plain object) and its view (a component), e.g. in src/dialogs/shop/:
//
//      class BankDialogView;
//      class BankDialog : public ADialogWithStatistics<BankDialogView> {   // or ADialog<...>
//       public:
//        VORL_UI_MODEL(BankDialog)                       // first in the public part
//        bool destroyingOnHide() const override { return false; }   // only the overrides the dialog needs
//        engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override {
//          if (auto* data = std::any_cast<BankDialogData>(&parameter)) _data = *data;  // read it first
//          co_await ADialogWithStatistics<BankDialogView>::OnShow(state, parameter);   // then the base
//        }
//      };
//      class BankDialogView : public AnimatedAppearDialogView<BankDialog> {
//       public:
//        void BindTemplateParts(const engine::TemplateParts& parts) override {
//          AnimatedAppearDialogView<BankDialog>::BindTemplateParts(parts);
//          parts.Bind(_titleText, "_titleText");         // required: a missing part fails the load
//          parts.BindOptional(_badge, "_badge");         // may be absent
//        }
//        void OnShow() override { /* fill from _model() */ AnimatedAppearDialogView<BankDialog>::OnShow(); }
//      };
//
// 2. In the model's .cpp, in its namespace, the resource and at least one gallery sample:
//
//      VORL_DIALOG_RESOURCE(BankDialog, "BankDlg", BankDialogView)
//      VORL_GALLERY_SAMPLE(BankDialog, "default", [] { return std::any(BankDialogData{...}); })
//
//    A subclass that keeps its base's template: VORL_INHERITED_RESOURCE(SubDialog, BankDialog).
//
// 3. The prefab assets/Dialogs/hdpi/BankDlg.qml: root `AnimatedDialog` (assets/Common) with
//      property var components: ["Animator", "BankDialogView"]
//    and one item per template part with objectName equal to the field name. Layout and look only,
//    from Theme and the Common components; the root's Animator drives "visible".
//
// 4. Open it by type: UIManager::instance()->ShowDialog<BankDialog>(parameter) (features go
//    through VorlUI). Close it from the view with Hide() or, for the close control, HideClick().
//
// 5. Run the gallery (README) and look at build/gallery/BankDialog_default.png next to
//    shared/look/reference.png.
//
// ---- How to add a screen
//
//      class LobbyScreenView;
//      class LobbyScreen : public AScreenViewModelWithStat<LobbyScreenView> {
//       public:
//        VORL_UI_MODEL(LobbyScreen)
//        engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;  // fast data
//        engine::Routine OnPostShowing(ProgressStatePtr state) override;                  // slow data
//      };
//      class LobbyScreenView : public SpinnerLoadingScreen<LobbyScreen> { ... BindTemplateParts ... };
//
//      VORL_SCREEN_RESOURCE(LobbyScreen, "LobbyScreen", LobbyScreenView)     // in the .cpp
//      VORL_GALLERY_SAMPLE(LobbyScreen, "default", [] { return std::any(); })
//
//    The scene is assets/Scenes/hdpi/LobbyScreen.qml with components: ["LobbyScreenView"] on
//    its root (a SpinnerLoadingScreen also wants a "_loadingSpinner" item with LoadingSpinner).
//    Open it with ShowScreen<LobbyScreen>(parameter); a parameter is any value (std::any), kept
//    in the back history as it is.
//
// ---- Rules
// - Main thread only. Models are held by the manager (shared pointers); views and their objects
//   belong to the scene. Never keep a raw model pointer past a hide.
// - A view's BindTemplateParts runs once, before the model is bound; OnCreated may not find parts of
//   a hidden subtree.
// - Every screen and dialog registers a gallery sample, and its picture is checked before it is
//   called done.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/Spinners.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
