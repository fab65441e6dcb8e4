#pragma once
#include <any>
#include <cstddef>
#include <memory>
#include <string>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "engine/loop/Routine.h"
#include "analytics/LogKeys.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/ShowParameter.h"
#include "ui/framework/UiTypes.h"

namespace engine {
class TemplateParts;
class UiControl;
}

namespace Vorl {
// The shared record of services handed to every model (built by start-up).
class Game;
}  // namespace Vorl

namespace Vorl::UI {

class AppLinks;

using Merovint::Utils::AsyncTaskPtr;
using Merovint::Utils::ProgressStatePtr;

class IScreenView;

// The model half of a screen: a plain object made by UIManager with its parameterless
// constructor, bound once, then shown and left any number of times.
class IScreenViewModel : public std::enable_shared_from_this<IScreenViewModel> {
 public:
  IScreenViewModel() = default;
  virtual ~IScreenViewModel() = default;
  IScreenViewModel(const IScreenViewModel&) = delete;
  IScreenViewModel& operator=(const IScreenViewModel&) = delete;

  // Bound by the manager once after load; the view may be absent (a scene without one).
  void Initialize(IScreenView* view, Vorl::Game* game, AppLinks* links);
  // The composition root's record, which is also the links (a test binding a model by hand).
  template <class Record>
  void Initialize(IScreenView* view, Record* record) {
    Initialize(view, record, record);
  }
  void Initialize(IScreenView* view, std::nullptr_t) { Initialize(view, nullptr, nullptr); }
  IScreenView* view() const;
  // The task that StartPostShowLoadingTask made at the latest show (absent before).
  AsyncTaskPtr postShowLoadingTask;

  // Overridable, in this order.
  // The model type's name: the statistics place and UIManager::currentPlc.
  virtual std::string name() const;
  virtual bool destroyingOnHide() const { return false; }
  virtual bool canGoBack() const { return false; }
  virtual bool ignoringInScreensStory() const { return false; }
  // A page built from its parameter (the procedural screens): shown over itself with another
  // parameter, it is built again in place.
  virtual bool procedural() const { return false; }
  // A screen where the player must not be interrupted (a tutorial step, a running match): queued
  // dialogs wait until another screen is shown.
  virtual bool holdsQueuedDialogs() const { return false; }
  // The player is in play here (a party game's turn or stage): offers and news that come by
  // themselves wait in the queue until it ends, while the game's own dialogs and the player's
  // still open.
  virtual bool inPlay() const { return false; }
  virtual void OnInitialized() {}
  // True when the screen took the back action itself.
  virtual bool OnGoBackHandle() { return false; }
  virtual void StartPostShowLoadingTask();
  // The parameter is passed by value: a routine keeps what it reads.
  virtual engine::Routine OnShowing(ProgressStatePtr state, std::any parameter);
  virtual engine::Routine OnHiding(ProgressStatePtr state);
  virtual void OnUnload() {}
  virtual engine::Routine OnPostShowing(ProgressStatePtr state);

 protected:
  Vorl::Game* _game = nullptr;
  // What the composition root hands it (AppLinks): the services below the features and the
  // interfaces of what sits above them. Empty where a test binds a model by hand without them.
  AppLinks* _links = nullptr;

 private:
  engine::Weak<IScreenView> _viewRef;
};

// The view half of a screen: a component in the screen's scene that holds its template parts.
class IScreenView : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  IScreenViewModel* viewModel() const { return _boundModel.lock().get(); }
  bool isVisible() const { return _isVisible; }
  Vorl::Utils::Event<> onShow;
  Vorl::Utils::Event<> onHide;

  // Stores the model and moves the view below a display notch.
  void InitializeViewModel(IScreenViewModel* model);

  // Takes the template parts (found by object name); a missing required part throws
  // engine::PrefabError, which fails the screen's load. Called once, before the model is bound.
  virtual void BindTemplateParts(const engine::TemplateParts& parts) { (void)parts; }

  // Overridable, in this order.
  virtual void Show();
  virtual void Hide();
  virtual void OnInitialized() {}
  virtual void OnPostShowLoading(AsyncTaskPtr loadingTask) { (void)loadingTask; }
  virtual void OnShow() {}
  virtual void OnHide() {}

  // The request helper, as a dialog view has it: the control is off from the press until the
  // request ends and the model is held while it runs; as it ends with the screen on display a
  // failure gives the control back and a success does as `after` says (otherwise the screen's
  // next show gives it back).
  bool StartRequest(engine::UiControl* control, RequestRoutine routine, AfterSuccess after = AfterSuccess::StaysOff);
  bool StartCallbackRequest(engine::UiControl* control, CallbackRequest send, AfterSuccess after = AfterSuccess::StaysOff);
  bool RunOnce(engine::UiControl* control, std::function<void()> action);
  bool IsRequestRunning(const engine::UiControl* control) const { return _requests.IsRunning(control); }

 private:
  RequestControls::Holder RequestHolder();
  std::weak_ptr<IScreenViewModel> _boundModel;
  bool _isVisible = false;
  RequestControls _requests;
};

// A screen model that knows its view type.
template <class TView>
class AScreenViewModel : public IScreenViewModel {
 protected:
  // The view as TView; null when it is of another type.
  TView* _view() const { return dynamic_cast<TView*>(view()); }
};

// A screen view that knows its model type.
template <class TModel>
class AScreenView : public IScreenView {
 protected:
  // The model as TModel; null when it is of another type.
  TModel* _viewModel() const { return dynamic_cast<TModel*>(viewModel()); }
};

// A screen model shown with a TParameter: the base reads the show parameter, lets the model take
// what it keeps (OnParameter) and hands it to the view's Fill(const TParameter&) (a view with
// nothing to fill has none), then runs the base's showing. A show without a TParameter, or with
// one the model refuses (Accepts), leaves the screen and the kept parameter as they were. A
// TParameter that is a std::variant takes a show given any one of its kinds (ShowParameter.h).
template <class TParameter, class TView, class TBase = AScreenViewModel<TView>>
class AScreenWith : public TBase {
 public:
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override {
    TParameter given{};
    if (ReadShowParameter(parameter, given) && Accepts(given)) {
      _parameter = std::move(given);
      OnParameter(_parameter);
      if constexpr (requires(TView& view) { view.Fill(_parameter); })
        if (auto* view = this->_view()) view->Fill(_parameter);
    }
    co_await TBase::OnShowing(std::move(state), std::move(parameter));
  }
  // The parameter of the latest accepted show (a default one before the first).
  const TParameter& parameter() const { return _parameter; }

 protected:
  // False keeps the parameter of the latest accepted show (one the screen cannot run with).
  virtual bool Accepts(const TParameter& parameter) const { (void)parameter; return true; }
  virtual void OnParameter(const TParameter& parameter) { (void)parameter; }
  TParameter _parameter{};
};

// A screen parameter that names where the screen was opened from.
class ScreenOpenParams {
 public:
  explicit ScreenOpenParams(std::string placeFrom) : placeFrom(std::move(placeFrom)) {}
  std::string placeFrom;
};

// A screen model that reports its shows, hides and button clicks.
template <class TView>
class AScreenViewModelWithStat : public AScreenViewModel<TView> {
 public:
  std::string statsName() const { return _customStatVal.empty() ? this->name() : _customStatVal; }

  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override {
    std::string plc = _customStatPlc;
    if (auto* params = std::any_cast<ScreenOpenParams>(&parameter)) plc = params->placeFrom;
    else if (auto* shared = std::any_cast<std::shared_ptr<ScreenOpenParams>>(&parameter); shared && *shared)
      plc = (*shared)->placeFrom;
    FrameworkStatistics::Send(LogKeys::screenShow, statsName(), plc, _customStatRef);
    co_await AScreenViewModel<TView>::OnShowing(std::move(state), std::move(parameter));
  }
  engine::Routine OnHiding(ProgressStatePtr state) override {
    FrameworkStatistics::Send(LogKeys::screenHide, statsName(), _customStatPlc, _customStatRef);
    co_await AScreenViewModel<TView>::OnHiding(std::move(state));
  }
  void SendScreenButtonClick(const std::string& plc, const std::string& reff = "") const {
    FrameworkStatistics::Send(LogKeys::screenButtonClick, statsName(), plc, reff.empty() ? _customStatRef : reff);
  }

 protected:
  std::string _customStatVal;
  std::string _customStatPlc;
  std::string _customStatRef;
};

// A saved reference to a screen model type (configuration lists of screens), kept as the type's
// stable name.
class ScreenTypeReference {
 public:
  ScreenTypeReference() = default;
  explicit ScreenTypeReference(std::string typeName) : _typeName(std::move(typeName)) {}
  // Null when the name is empty or names no declared type.
  UiTypePtr Type() const;
  // Ignores null.
  void SetType(UiTypePtr type);
  // The object is a model of exactly Type().
  bool Matches(const IScreenViewModel* obj) const;
  std::string ToString() const;
  const std::string& typeName() const { return _typeName; }

 private:
  std::string _typeName;
};

// One back-history entry: the screen type and the very parameter it was shown with.
struct ScreenStackElement {
  UiTypePtr screenType = nullptr;
  std::any parameter;
};

}  // namespace Vorl::UI
