#pragma once
#include <any>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "analytics/LogKeys.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/ShowParameter.h"
#include "ui/framework/UiTypes.h"

namespace engine {
class SceneObject;
class TemplateParts;
class UiControl;
}  // namespace engine

namespace Vorl {
class Game;
}

namespace Vorl::UI {

class AppLinks;

using Merovint::Utils::ProgressStatePtr;

class IDialogView;

// The model half of a dialog: a plain object made by UIManager with its parameterless
// constructor, bound once to the view on its template, then shown and hidden (again and again
// when it is kept).
class IDialogViewModel : public std::enable_shared_from_this<IDialogViewModel> {
 public:
  IDialogViewModel() = default;
  virtual ~IDialogViewModel() = default;
  IDialogViewModel(const IDialogViewModel&) = delete;
  IDialogViewModel& operator=(const IDialogViewModel&) = delete;

  bool isVisible() const { return _isVisible; }
  IDialogView* view() const;
  Vorl::Utils::Event<> onShow;
  Vorl::Utils::Event<> onHide;

  void Initialize(IDialogView* view, Vorl::Game* game, AppLinks* links);
  // The composition root's record, which is also the links (a test binding a model by hand).
  template <class Record>
  void Initialize(IDialogView* view, Record* record) {
    Initialize(view, record, record);
  }
  void Initialize(IDialogView* view, std::nullptr_t) { Initialize(view, nullptr, nullptr); }

  // Overridable, in this order.
  // True: the instance is destroyed 2 s after it is hidden.
  virtual bool destroyingOnHide() const { return true; }
  // The back key may close the dialog.
  virtual bool canClose() const { return _canClose; }
  virtual void SetCanClose(bool value) { _canClose = value; }
  // The view blurs and darkens what lies below.
  virtual bool blurBackground() const { return _blurBackground; }
  virtual void SetBlurBackground(bool value) { _blurBackground = value; }
  // The dialog takes part in the dialog queue.
  virtual bool queued() const { return true; }
  // Queued dialogs wait while this one is up: every queued dialog, and one that shows what the
  // player has just received over the others, which the next in line would otherwise cover.
  virtual bool holdsQueue() const { return queued(); }
  // An offer or a promotion that comes by itself: it waits in the queue while the current screen
  // is in play (the dialogs behind it may pass).
  virtual bool waitsForPlay() const { return false; }
  // Heavier dialogs leave the queue first.
  virtual int32_t queueWeight() const { return 1; }
  // Drawn over whatever is lifted to the top layer after it (a toast over a dialog that opens
  // while it shows); it takes no presses, so what lies below stays pressable.
  virtual bool staysOnTop() const { return false; }
  virtual void OnInitialized() {}
  // The dialog manager's show. Not virtual: a model takes its parameter on the typed base
  // (ADialogWith) and extends the show there (OnShowWith), never picking it out of the std::any.
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter);
  virtual void OnHide();
  // Called instead of OnHide when the user pressed the close control.
  virtual void OnHideClick();

  // The model type's stable name.
  std::string typeName() const { return ShortName(typeid(*this)); }

 protected:
  // The show itself: the dialog becomes visible, tells onShow and completes the show's progress.
  // The statistics bases send their show first; the typed base reads the parameter and runs the
  // model's own show (ADialogWith::OnShowWith), where a dialog does more at its show.
  virtual engine::Routine OnShowDialog(ProgressStatePtr state);

  Vorl::Game* _game = nullptr;
  // What the composition root hands it (AppLinks): the services below the features and the
  // interfaces of what sits above them. Empty where a test binds a model by hand without them.
  AppLinks* _links = nullptr;
  bool _isVisible = false;
  bool _canClose = true;
  bool _blurBackground = true;

 private:
  // Only the typed base reads what a show was given.
  template <class, class, class>
  friend class ADialogWith;
  std::any _showParameter;
  engine::Weak<IDialogView> _viewRef;
};

// The view half of a dialog: the component on the root object of the dialog's template.
class IDialogView : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  IDialogViewModel* model() const { return _boundModel.lock().get(); }
  void Initialize(IDialogViewModel* model);
  // Asks the manager to hide this dialog (not as a close click).
  void Hide();
  // Asks the manager to hide this dialog as a press of its close control.
  void HideClick();

  // Takes the template parts (found by object name); a missing required part throws
  // engine::PrefabError, which fails the dialog's load. Called once, before the model is bound.
  virtual void BindTemplateParts(const engine::TemplateParts& parts) { (void)parts; }

  // Overridable, in this order.
  virtual void OnInitialized() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

  // The one way a control of the view starts a request. The press switches the control off at
  // once; the routine runs on the dialog manager and holds the model until it ends (a hide, or the
  // model's own code after it, cannot free it). As it ends with the dialog still on display, a
  // failure gives the control back, and a success leaves it off unless `after` says it takes
  // presses again (a purchase that may be repeated) or the view set it meanwhile; the dialog's
  // next show gives back what a request left off. A press while the control is off, or while the
  // dialog hides, does nothing and answers false.
  bool StartRequest(engine::UiControl* control, RequestRoutine routine, AfterSuccess after = AfterSuccess::StaysOff);
  // The same for a request that answers through callbacks.
  bool StartCallbackRequest(engine::UiControl* control, CallbackRequest send, AfterSuccess after = AfterSuccess::StaysOff);
  // The same for an action done at once (a caller's yes, which may start a request of its own).
  bool RunOnce(engine::UiControl* control, std::function<void()> action);
  // The manager calls it as a show begins: controls left off by an earlier show take presses again.
  void RestoreRequestControls();
  // A request started from this control has not ended yet.
  bool IsRequestRunning(const engine::UiControl* control) const;
  // The routine that switches the view off once its hide animation ends. A show stops it alone:
  // what the view started while it was filled for that show keeps running.
  void KeepHidingRoutine(engine::RoutineHandle handle) { _hidingRoutine = std::move(handle); }
  void StopHidingRoutine();

 private:
  RequestControls::Holder RequestHolder() const;
  engine::RoutineHandle _hidingRoutine;
  std::weak_ptr<IDialogViewModel> _boundModel;
  RequestControls _requests;
};

// A dialog model that knows its view type.
template <class TView>
class ADialog : public IDialogViewModel {
 protected:
  // The view as TView; null when it is of another type.
  TView* _view() const { return dynamic_cast<TView*>(view()); }
};

// A dialog view that knows its model type.
template <class TModel>
class ADialogView : public IDialogView {
 protected:
  // The model as TModel; null when it is of another type.
  TModel* _model() const { return dynamic_cast<TModel*>(model()); }
};

// A dialog model that reports its shows, hides, close clicks and button clicks.
template <class TView>
class ADialogWithStatistics : public ADialog<TView> {
 public:
  std::string statsName() const { return _customStatVal.empty() ? this->typeName() : _customStatVal; }

  engine::Routine OnShowDialog(ProgressStatePtr state) override {
    FrameworkStatistics::Send(LogKeys::popupShow, statsName(), _customStatPlc, _customStatRef);
    co_await ADialog<TView>::OnShowDialog(std::move(state));
  }
  void OnHide() override {
    FrameworkStatistics::Send(LogKeys::popupHide, statsName(), _customStatPlc, _customStatRef);
    ADialog<TView>::OnHide();
  }
  void OnHideClick() override {
    FrameworkStatistics::Send(LogKeys::popupHideClick, statsName(), _customStatPlc, _customStatRef);
    ADialog<TView>::OnHideClick();
  }
  void SendPopupButtonClick(const std::string& plc, const std::string& reff = "") const {
    FrameworkStatistics::Send(LogKeys::popupButtonClick, statsName(), plc, reff.empty() ? _customStatRef : reff);
  }

 protected:
  std::string _customStatVal;
  std::string _customStatPlc;
  std::string _customStatRef;
};

// A dialog model shown with a TParameter: the base reads the show parameter, lets the model take
// what it keeps (OnParameter) and hands it to the view's Fill(const TParameter&) (a view whose
// model fills it at its show has none), then runs the show (OnShowWith). A show without a
// TParameter stands for the one BareShowParameter names, or, when it names none, leaves the view
// as the template has it. A TParameter that is a std::variant takes a show given any one of its
// kinds (ShowParameter.h). A dialog without a parameter is an ADialogWith<NoParameter, View>.
template <class TParameter, class TView, class TBase = ADialogWithStatistics<TView>>
class ADialogWith : public TBase {
 public:
  using Parameter = TParameter;

  // The parameter of the latest show (a default one before the first).
  const TParameter& parameter() const { return _parameter; }

 protected:
  engine::Routine OnShowDialog(ProgressStatePtr state) final {
    // Taken out at once: the model keeps only what OnFilled leaves of it.
    const std::any shown = std::exchange(this->_showParameter, std::any());
    bool given = std::is_same_v<TParameter, NoParameter> || ReadShowParameter(shown, _parameter);
    if (!given)
      if (std::optional<TParameter> bare = BareShowParameter()) {
        _parameter = std::move(*bare);
        given = true;
      }
    if (given) {
      OnParameter(_parameter);
      if constexpr (requires(TView* view, const TParameter& filled) { view->Fill(filled); })
        if (auto* view = this->_view()) view->Fill(_parameter);
      OnFilled(_parameter);
    }
    if (std::exception_ptr thrown = co_await engine::Catch(OnShowWith(std::move(state), given ? &_parameter : nullptr)))
      std::rethrow_exception(thrown);
    if (!given) OnShownWithoutParameter();
  }
  // The show, after the parameter is read and filled in; `given` is null for a show without one.
  // A model that does more at its show overrides this and calls ADialogWith::OnShowWith, which
  // runs the base's show (its statistics first): what the model does before that call comes
  // before them, what follows comes after.
  virtual engine::Routine OnShowWith(ProgressStatePtr state, const TParameter* given) {
    (void)given;
    co_await TBase::OnShowDialog(std::move(state));
  }
  // What a show without a parameter stands for (a bank opened from no place, the last place of a
  // promo); none: such a show fills nothing.
  virtual std::optional<TParameter> BareShowParameter() const { return std::nullopt; }
  virtual void OnParameter(const TParameter& parameter) { (void)parameter; }
  // After the view's fill: the model drops what it must not keep (a password the form shows).
  virtual void OnFilled(TParameter& kept) { (void)kept; }
  // After a show without a TParameter: a dialog that means nothing without one closes itself here.
  virtual void OnShownWithoutParameter() {}
  TParameter _parameter{};
};

// ---- Multi-content dialogs

class ADialogContent;

// One content variation of a multi-content dialog: its key and the content template (a template
// part of the dialog's prefab carrying an ADialogContent component).
struct DialogContentNote {
  std::string key;
  engine::SceneObject* contentTemplate = nullptr;
};

// A dialog view that shows one of several contents.
class IMultiDialogView {
 public:
  virtual ~IMultiDialogView() = default;
  // The note of the content on display; null when none matches.
  virtual const DialogContentNote* GetDialogContentNote() const = 0;
};

// The empty base of what a multi-content view hands to its content.
class ADialogContentParams {
 public:
  virtual ~ADialogContentParams() = default;
};

// One content of a multi-content dialog.
class ADialogContent : public Vorl::Utils::ValidateComponent {
 public:
  void OnInstantiate(IDialogViewModel* model, IDialogView* view);
  // Fills the content; `parameters` may be null.
  virtual void Initialize(const ADialogContentParams* parameters) { (void)parameters; }
  void Hide();
  void HideClick();

 protected:
  IDialogViewModel* _model() const { return _boundModel.lock().get(); }
  IDialogView* _view() const { return _viewRef.get(); }

 private:
  std::weak_ptr<IDialogViewModel> _boundModel;
  engine::Weak<IDialogView> _viewRef;
};

// A content that knows its dialog's model type.
template <class TModel>
class ADialogContentOf : public ADialogContent {
 protected:
  TModel* model() const { return dynamic_cast<TModel*>(_model()); }
};

// A multi-content dialog model with statistics in the new or the old report format.
template <class TView>
class AMultiDialogWithStatistics : public ADialog<TView> {
 public:
  engine::Routine OnShowDialog(ProgressStatePtr state) override {
    Report(LogKeys::popupShow);
    co_await ADialog<TView>::OnShowDialog(std::move(state));
  }
  void OnHide() override {
    Report(LogKeys::popupHide);
    ADialog<TView>::OnHide();
  }
  void OnHideClick() override {
    Report(LogKeys::popupHideClick);
    ADialog<TView>::OnHideClick();
  }
  virtual bool isNewStatistic() const { return false; }

  // The key of the content on display; the type's name when there is none.
  std::string statisticPlc() const {
    const DialogContentNote* note = CurrentNote();
    return note ? note->key : this->typeName();
  }
  std::string fullNameStatistic() const {
    const DialogContentNote* note = CurrentNote();
    return note ? this->typeName() + "_" + note->key : this->typeName();
  }
  std::string statsName() const { return _customStatPlc.empty() ? statisticPlc() : _customStatPlc; }

  void SendPopupButtonClick(const std::string& plc, const std::string& reff = "") const {
    if (isNewStatistic())
      FrameworkStatistics::Send(LogKeys::popupButtonClick, fullNameStatistic(), plc, reff.empty() ? _customStatRef : reff);
    else
      FrameworkStatistics::Send(LogKeys::popupButtonClick, this->typeName(), statisticPlc(), plc);
  }

 protected:
  std::string _customStatPlc;
  std::string _customStatRef;

 private:
  const DialogContentNote* CurrentNote() const {
    auto* multi = dynamic_cast<const IMultiDialogView*>(this->view());
    return multi ? multi->GetDialogContentNote() : nullptr;
  }
  void Report(const std::string& key) const {
    if (isNewStatistic()) FrameworkStatistics::Send(key, fullNameStatistic(), _customStatPlc, _customStatRef);
    else FrameworkStatistics::Send(key, this->typeName(), statisticPlc(), _customStatRef);
  }
};

// ---- Callbacks that outlive their owner

// `fn(self, args...)` as a callback that runs only while `self` lives: a model is held for the
// call, a component (a view) is checked. The one form of the weak-self lock.
template <class T, class F>
auto WhileAlive(T* self, F fn) {
  if constexpr (std::is_base_of_v<IDialogViewModel, T>) {
    std::weak_ptr<IDialogViewModel> weak = self->weak_from_this();
    return [weak, fn = std::move(fn)](auto&&... args) {
      if (auto held = weak.lock()) fn(*static_cast<T*>(held.get()), std::forward<decltype(args)>(args)...);
    };
  } else {
    engine::Weak<T> weak = self->template weak<T>();
    return [weak, fn = std::move(fn)](auto&&... args) {
      if (T* alive = weak.get()) fn(*alive, std::forward<decltype(args)>(args)...);
    };
  }
}

// A callback that hides the model's dialog when it is still on display (it keeps nothing alive).
std::function<void()> HideWhileVisible(IDialogViewModel* model);

}  // namespace Vorl::UI
