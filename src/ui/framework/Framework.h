#pragma once
// The screen and dialog framework: include this to build a screen or a dialog.
//
// ---- How to add a dialog
//
// 1. The parameter record, the model on the typed base and its view, e.g. in src/dialogs/shop/:
//
//      struct BankDialogData { std::string title; std::function<void()> onBuy; };
//
//      class BankDialogView;
//      class BankDialog : public ADialogWith<BankDialogData, BankDialogView> {
//       public:
//        VORL_UI_MODEL(BankDialog)                       // first in the public part
//        bool destroyingOnHide() const override { return false; }   // only the overrides it needs
//       protected:
//        // Optional: what the model keeps of the parameter (statistics keys, canClose).
//        void OnParameter(const BankDialogData& data) override { _customStatPlc = data.title; }
//      };
//      class BankDialogView : public AnimatedAppearDialogView<BankDialog> {
//       public:
//        void Fill(const BankDialogData& data);         // called at every show with its parameter
//       private:
//        VORL_PART(engine::Text, _titleText);            // the field, its binding and its objectName
//        VORL_OPTIONAL_PART(engine::Image, _badge);      // may be absent: null then
//        VORL_BUTTON(_closeButton, HideClick());          // a button and what its press does
//        VORL_BUTTON(_buyButton, OnBuyPressed());
//        void OnBuyPressed();
//      };
//
//    A dialog opened with one of several kinds of parameter names them as one std::variant;
//    a show given any one kind (or the variant) fills the view with that alternative, so
//    callers keep passing the kind they have:
//
//      using BankShowParameter = std::variant<BankDialogData, std::string>;   // record or place
//      class BankDialog : public ADialogWith<BankShowParameter, BankDialogView> { ... };
//      void BankDialogView::Fill(const BankShowParameter& shown);  // std::get_if per kind
//      ShowDialog<BankDialog>(std::string("fromMeta"));             // read as the second kind
//
//    A nested record cannot name the base of its own class: declare the parameter beside the
//    model (BankDialogData) and alias it inside (using ShowParameters = BankDialogData).
//    A dialog without a parameter says so: ADialogWith<NoParameter, View> (a third argument
//    names another base: ADialog<View> sends no statistics, AMultiDialogWithStatistics<View>
//    reports its content). The show a model extends is OnShowWith, given the parameter read
//    (null for a show without one); what runs before ADialogWith::OnShowWith comes before the
//    base's show statistic, what follows after:
//
//      engine::Routine BankDialog::OnShowWith(ProgressStatePtr state, const BankDialogData* given) {
//        if (given) _customStatRef = given->title;      // before the show statistic
//        co_await ADialogWith::OnShowWith(std::move(state), given);
//        Subscribe();                                     // once shown
//      }
//
//    The std::any a show carries is the manager's: OnShow is not virtual, and ShowDialog<T>(x)
//    with an x that T does not read (nor, for NoParameter, any x) does not compile.
//    A parameter that carries a secret (a password the form shows) is dropped from the model's
//    copy in OnFilled, after the view's fill.
//    BindTemplateParts is overridden only for what a declaration cannot say (parts found under
//    a content, a panel shared by two views); the declared parts are bound before it runs.
//
// 2. A control that starts a request goes through the view's request helper, never a flag of
//    its own: the control is off from the press until the request ends, the model is held while
//    it runs, and a hide stops every press at once.
//
//      void BankDialogView::OnBuyPressed() {
//        StartRequest(_buyButton, [model = _model()](ProgressStatePtr state) { return model->Buy(state); });
//      }
//
//    StartCallbackRequest takes a request that answers through callbacks; RunOnce an action done at once (a caller's yes).
//    A failure gives the control back; a success leaves it off for its owner's new state, unless a purchase that may be
//    made again says AfterSuccess::TakesPresses. IsRequestRunning: two buttons of one flow check each other. A callback
//    that may arrive after its owner is gone is made with WhileAlive(this, [](BankDialogView& self) { ... }).
//
// 3. In the model's .cpp, in its namespace, the resource and at least one gallery sample:
//
//      VORL_DIALOG_RESOURCE(BankDialog, "BankDlg", BankDialogView)
//      VORL_GALLERY_SAMPLE(BankDialog, "default", [] { return std::any(BankDialogData{...}); })
//
//    A subclass that keeps its base's template: VORL_INHERITED_RESOURCE(SubDialog, BankDialog).
//
// 4. The prefab assets/Dialogs/hdpi/BankDlg.qml: root `AnimatedDialog` (assets/Common) with
//      property var components: ["Animator", "BankDialogView"]
//    and one item per template part with objectName equal to the field name. Layout and look only,
//    from Theme and the Common components; the root's Animator drives "visible".
//
// 5. Open it by type through VorlUI (its request lists, or VorlUI::ShowDirect for a dialog that
//    cannot wait), or from code below the facade with UIManager::ShowDialogOnce: a type that is
//    visible, opening or queued is not shown a second time. Close it
//    from the view with Hide() or, for the close control, HideClick().
//
// 6. Run the gallery (README) and look at build/gallery/BankDialog_default.png next to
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
//      class LobbyScreenView : public SpinnerLoadingScreen<LobbyScreen> { ... VORL_PART(...) ... };
//
//    A screen shown with a parameter record derives from AScreenWith<Parameter, View> (or with a
//    third argument, the base it stands on): the base reads the parameter, calls OnParameter and
//    the view's Fill, as ADialogWith does for a dialog; a variant parameter works as above. A
//    show without a parameter keeps the last one; a screen for which such a show means "none"
//    sets _parameter to its default before calling the base's OnShowing. A screen view has the
//    same request helper (StartRequest, RunOnce, IsRequestRunning) as a dialog view.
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
// - Main thread only. Models are held by the manager (shared pointers) until their views are
//   destroyed; views and their objects belong to the scene. A raw model pointer is safe only
//   while a request the helper runs holds it, or inside the model's own code.
// - A view's declared parts, then its BindTemplateParts, are bound once, before the model is
//   bound; OnCreated may not find parts of a hidden subtree.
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
