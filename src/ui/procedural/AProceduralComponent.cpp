/*
 * Runs the life of a procedural component: it receives its dependencies, copies its record, joins
 * its parent, starts its children, and on reset undoes this so that the pool can hand it out
 * again. Two lists describe the tree: _children holds the components registered here, while
 * _createdInstances holds those taken from the pool, which Reset must give back. Subscriptions
 * gather in one composite disposable. Image loads are tracked by shared flags, which the init
 * routine polls before it fires InitDoneSubject.
 */
#include "ui/procedural/AProceduralComponent.h"

#include <algorithm>
#include <exception>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiLayout.h"
#include "ui/procedural/Copier.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace Vorl::Procedural {

// A plain function, so the typed template in the header can report a mismatch without including
// the logger.
void LogProceduralWrongType(const char* what, const char* name) {
  Logg::LogError(std::string("[ATypedProceduralComponent] Wrong ") + what + " data parameter's type " + name);
}

engine::RectTransform* AProceduralComponent::RectT() const { return engine::RectTransform::Of(sceneObject()); }

engine::RectTransform* AProceduralComponent::ChildrenParent() { return RectT(); }

void AProceduralComponent::CacheDefaultTransformData() {
  const engine::RectTransform* rt = RectT();
  // Without a rectangle the cached flag stays false, and ResetTransformData then writes nothing
  // rather than a default rectangle.
  if (!rt) return;
  _defaultTransform = {true,          rt->pivot(),     rt->localScale(),         rt->anchorMin(),
                       rt->anchorMax(), rt->sizeDelta(), rt->anchoredPosition()};
}

void AProceduralComponent::ResetTransformData() {
  engine::RectTransform* rt = RectT();
  if (!rt || !_defaultTransform.cached) return;
  const DefaultTransform& d = _defaultTransform;
  rt->SetPivot(d.pivot);
  rt->SetLocalScale(d.localScale);
  if (!engine::IsPlacedByCode(rt)) return;
  rt->SetAnchorMin(d.anchorMin);
  rt->SetAnchorMax(d.anchorMax);
  rt->SetSizeDelta(d.sizeDelta);
  rt->SetAnchoredPosition(d.anchoredPosition);
}

// Must come before HandleCreate and HandleSetup: subscriptions made there need the router and
// storage, and the typed setup reads the runtime record. The four pointers are borrowed and stay
// set through Reset; the runtime record is shared.
void AProceduralComponent::SetDependencies(ProceduralEventRouter* router, ProceduralDataSourceStorage* storage,
                                           ProceduralUIPool* pool, Game* game,
                                           std::shared_ptr<AProceduralRuntimeData> runtimeData) {
  _router = router;
  _storage = storage;
  _uiPool = pool;
  _game = game;
  SetRuntimeData(std::move(runtimeData));
}

void AProceduralComponent::SetRuntimeData(std::shared_ptr<AProceduralRuntimeData> data) {
  _untypedRuntimeData = std::move(data);
}

// The typed override calls Reset before it gets here, which frees the old record, so `data` must
// not point to this component's own copy.
void AProceduralComponent::HandleCreate(const AProceduralComponentData* data, AProceduralComponent* parent,
                                        const ProceduralStylesDictionary* styles) {
  // The component keeps a copy of its own: nothing it does reaches the shared definition.
  _untypedStaticData = Copier::Copy(data);
  // The link is kept on both sides, so either end can undo it. A component passed as its own
  // parent stays unlinked, as otherwise HandleStart and the other tree walks would visit it among
  // its own children.
  if (parent && parent != this) {
    parent->_children.insert(this);
    _parent = parent;
  }
  _styles = styles;
}

void AProceduralComponent::HandleStart() {
  // Set before the children start: from here on a new image load no longer joins the init tasks.
  _initDone = true;
  // A copy is walked because a child's start may add or remove entries in _children, which could
  // invalidate the set's iterators. A child that throws is logged and its siblings still start.
  const std::vector<AProceduralComponent*> children(_children.begin(), _children.end());
  for (AProceduralComponent* child : children) {
    // A child made while this one was set up was started as it was made: once is enough.
    if (child->_initDone) continue;
    try {
      child->HandleStart();
    } catch (const std::exception& e) {
      Logg::LogError(std::string("Exception during child's start: ") + e.what());
    }
  }
}

void AProceduralComponent::HandleLoaderHide() {
  const std::vector<AProceduralComponent*> children(_children.begin(), _children.end());
  for (AProceduralComponent* child : children) {
    try {
      child->HandleLoaderHide();
    } catch (const std::exception& e) {
      Logg::LogError(std::string("Exception during child's loaderHide: ") + e.what());
    }
  }
}

void AProceduralComponent::FillInitTasks(std::vector<std::function<bool()>>& list) {
  const std::vector<AProceduralComponent*> children(_children.begin(), _children.end());
  for (AProceduralComponent* child : children) {
    try {
      child->FillInitTasks(list);
    } catch (const std::exception& e) {
      Logg::LogError(std::string("Exception during child's FillInitTasks: ") + e.what());
    }
  }
  // Tasks are moved out, so they belong to whoever collects first: once a root has gathered its
  // subtree, a second call finds none of them.
  for (auto& task : _initTasks) list.push_back(std::move(task));
  _initTasks.clear();
}

void AProceduralComponent::InitImage(const std::string& imageUrl, PImageExWrapper* target, bool resetSize) {
  if (!target) return;
  if (imageUrl.empty()) {
    ReleaseImageOf(target);
    target->Reset();
    return;
  }
  LoadImage(imageUrl, target, resetSize);
}

void AProceduralComponent::LoadImage(const std::string& imageUrl, PImageExWrapper* target, bool resetSize) {
  if (!target || !sceneObject()) return;
  // The flag is shared by the coroutine, the running list and the init task, so it stays valid
  // whichever of them goes first.
  auto done = std::make_shared<bool>(false);
  auto store = [self = weak<AProceduralComponent>()](PImageExWrapper::Reference reference, PImageExWrapper* wrapper) {
    // A wrapper shows one picture: the texture it showed before goes back.
    if (AProceduralComponent* owner = self.get()) {
      owner->ReleaseImageOf(wrapper);
      owner->_heldReferences.push_back({std::move(reference), wrapper->weak<PImageExWrapper>()});
    }
  };
  engine::RoutineHandle routine = StartRoutine(ImageLoadTask(target->LoadImageCoroutine(imageUrl, resetSize, store), done));
  // A load can finish inside StartRoutine. ImageLoadTask has then already tried to remove its
  // entry, so adding one now would leave it in the list until the next reset.
  if (*done) return;
  _runningTasks.push_back({routine, done});
  // Before the start step the root waits for the picture.
  if (!_initDone) _initTasks.push_back([done] { return *done; });
}

engine::Routine AProceduralComponent::ImageLoadTask(engine::Routine load, std::shared_ptr<bool> done) {
  co_await load;
  *done = true;
  // Compares the pointers, not the flags' values: that finds this very load even when others have
  // ended too.
  _runningTasks.erase(std::remove_if(_runningTasks.begin(), _runningTasks.end(),
                                     [&](const RunningImageLoad& task) { return task.done == done; }),
                      _runningTasks.end());
}

size_t AProceduralComponent::runningImageLoads() const { return _runningTasks.size(); }

void AProceduralComponent::TryClearRunningTasks() {
  // The list is taken out first, so nothing that runs while a routine stops can change what is
  // being walked. Newest loads stop first, and each flag is set so that an init routine waiting on
  // it is not held by a load that will not finish.
  const std::vector<RunningImageLoad> running = std::move(_runningTasks);
  _runningTasks.clear();
  for (auto it = running.rbegin(); it != running.rend(); ++it) {
    if (!it->routine.empty()) StopRoutine(it->routine);
    *it->done = true;
  }
}

void AProceduralComponent::ReleaseImageOf(PImageExWrapper* wrapper) {
  // Dropping the entry gives up this component's share of the texture; it does not clear the
  // wrapper, which is left to the caller.
  _heldReferences.erase(std::remove_if(_heldReferences.begin(), _heldReferences.end(),
                                       [&](const HeldImage& held) { return held.wrapper.get() == wrapper; }),
                        _heldReferences.end());
}

void AProceduralComponent::ReleaseImages() {
  // Keeping the references in a local lets each wrapper be cleared while its texture is still
  // held; they are dropped when the method ends.
  std::vector<HeldImage> held = std::move(_heldReferences);
  _heldReferences.clear();
  for (HeldImage& image : held)
    if (PImageExWrapper* wrapper = image.wrapper.get()) wrapper->Reset();
  // The texture references go with `held`.
}

void AProceduralComponent::StartInitCoroutines() {
  // Reset clears this flag, so a reused instance can run its init routine again.
  if (_initStarted) return;
  _initStarted = true;
  _initRoutine = StartRoutine(InitRoutine());
}

engine::Routine AProceduralComponent::InitRoutine() {
  std::vector<std::function<bool()>> tasks;
  // Collected once: tasks added later are not waited for.
  FillInitTasks(tasks);
  // Waiting in turn costs no more than the slowest task: if the first ends at frame 5 and the
  // second at frame 2, the second is passed at once and the subject fires at frame 5. With no
  // tasks there is no wait, so listeners should subscribe before StartInitCoroutines.
  for (auto& done : tasks)
    while (done && !done()) co_await engine::NextFrame();
  InitDoneSubject.OnNext();
}

void AProceduralComponent::AddDisposable(std::shared_ptr<RX::IDisposable> disposable) {
  if (!disposable) return;
  _disposable->Add(std::move(disposable));
  ++_bindings;
}

void AProceduralComponent::BindPress(engine::Button* button, std::function<void()> onPress) {
  if (!button || !onPress) return;
  const int token = button->onClick.AddListener(std::move(onPress));
  // The token removes just this listener and leaves others on the button. The weak reference
  // covers a button destroyed before the component is reset.
  AddDisposable(std::make_shared<RX::Subscription>([weak = button->weak<engine::Button>(), token] {
    if (engine::Button* alive = weak.get()) alive->onClick.RemoveListener(token);
  }));
}

size_t AProceduralComponent::bindingCount() const { return _disposable->size(); }

void AProceduralComponent::SubscribeToEvent(const std::string& eventName, std::function<void(const std::string&)> handler) {
  if (!_router) {
    Logg::LogError("[ProceduralUI] Component '" + (sceneObject() ? sceneObject()->name() : std::string()) +
                   "' is trying to subscribe to event '" + eventName + "' before the router was set!");
    return;
  }
  AddDisposable(_router->Subscribe(eventName, ProceduralEventRouter::SimpleHandler(std::move(handler))));
}

void AProceduralComponent::Raise(const std::string& callLine) { Raise(callLine, this); }

void AProceduralComponent::Raise(const std::string& callLine, const void* source) {
  if (callLine.empty() || !_router) return;
  const double now = engine::Time::realtimeSinceStartup();
  // The limit is kept per line, whatever the source. A line raised at 10.0 is dropped at 10.3 and
  // goes through at 10.5; a dropped call does not extend the wait.
  auto it = _callLineCooldowns.find(callLine);
  if (it != _callLineCooldowns.end() && now < it->second) return;
  // Recorded before the raise, so a handler that raises the same line again is stopped here
  // instead of recursing.
  _callLineCooldowns[callLine] = now + kCallLineCooldown;
  _router->RaiseCallLine(callLine, source);
}

void AProceduralComponent::ApplyLayout(const AProceduralComponentData& data) {
  if (!sceneObject()) return;
  auto* element = sceneObject()->FindComponent<engine::LayoutElement>();
  // A layout element is added only when the record needs one, but one that exists is updated
  // anyway, so a reused instance loses an earlier ignoreLayout.
  if (!element && (data.HasLayoutSizes() || data.ignoreLayout)) element = sceneObject()->MakeComponent<engine::LayoutElement>();
  if (!element) return;
  element->SetIgnoreLayout(data.ignoreLayout);
  // Out of its parent's layout the element stands where its template puts it.
  if (data.ignoreLayout) ResetTransformData();
  // A negative size means none was given and leaves the element's value alone; 0 is a real size
  // and is written.
  if (data.preferredWidth >= 0) element->SetPreferredWidth(static_cast<float>(data.preferredWidth));
  if (data.preferredHeight >= 0) element->SetPreferredHeight(static_cast<float>(data.preferredHeight));
  if (data.minHeight >= 0) element->SetMinHeight(static_cast<float>(data.minHeight));
  element->SetFillWidth(data.flexibleWidth > 0);
  element->SetFillHeight(data.flexibleHeight > 0);
}

// Takes a child through its steps up to start and returns null when there is no record, no pool or
// no instance for the type. A missing runtime record is replaced by one the child makes.
AProceduralComponent* AProceduralComponent::CreateComponent(const AProceduralComponentData* staticData,
                                                            std::shared_ptr<AProceduralRuntimeData> runtimeData,
                                                            engine::RectTransform* parentRect) {
  if (!staticData || !_uiPool) return nullptr;
  AProceduralComponent* child = _uiPool->Get(staticData->componentType);
  if (!child) return nullptr;
  if (!runtimeData) runtimeData = child->MakeRuntimeData();
  child->SetDependencies(_router, _storage, _uiPool, _game, std::move(runtimeData));
  engine::RectTransform* under = parentRect ? parentRect : ChildrenParent();
  if (auto* rt = child->RectT()) {
    rt->SetParent(under ? under->sceneObject() : sceneObject(), false);
    rt->SetLocalScale({1, 1, 1});
  }
  // Noted as owned before the steps that may throw, so Reset still finds the child and returns it
  // to the pool.
  _createdInstances.push_back(child);
  child->HandleCreate(staticData, this, _styles);
  child->HandleSetup();
  child->HandleStart();
  return child;
}

AProceduralComponent* AProceduralComponent::Clone(AProceduralComponent* parent) const {
  if (!_untypedStaticData || !parent) return nullptr;
  // The copy gets its own static record through HandleCreate but shares the runtime record, so a
  // change to that record reaches both instances.
  AProceduralComponent* copy = parent->CreateComponent(_untypedStaticData.get(), _untypedRuntimeData, parent->ChildrenParent());
  // Named after its original, so a journey or a test tells the two apart.
  if (copy && sceneObject()) copy->sceneObject()->SetName(sceneObject()->name() + "Copy");
  return copy;
}

void AProceduralComponent::InitializeOrResetChild(AProceduralComponent* child, const AProceduralComponentData* staticData) {
  if (!child) return;
  if (staticData) InitializeChild(child, staticData);
  else child->Reset();
}

// The child joins _children but not _createdInstances, so it is never returned to the pool from
// here. HandleSetup is not called, and the start comes with this component's HandleStart; a child
// bound after that has to be started by the caller.
void AProceduralComponent::InitializeChild(AProceduralComponent* child, const AProceduralComponentData* staticData,
                                           std::shared_ptr<AProceduralRuntimeData> runtimeData) {
  if (!child || !staticData) return;
  if (!runtimeData) runtimeData = child->MakeRuntimeData();
  child->SetDependencies(_router, _storage, _uiPool, _game, std::move(runtimeData));
  child->HandleCreate(staticData, this, _styles);
}

void AProceduralComponent::DestroyComponent(AProceduralComponent* instance) {
  if (!instance) return;
  instance->Reset();
  _createdInstances.erase(std::remove(_createdInstances.begin(), _createdInstances.end(), instance), _createdInstances.end());
  _children.erase(instance);
  // Returned last, once it is reset and off both lists, because the pool may hand the instance out
  // again.
  if (_uiPool) _uiPool->Return(instance);
}

void AProceduralComponent::EndBindings() {
  // The fresh composite is in place before the old one is disposed, so a binding added during
  // disposal lands in the new one and _disposable is not left null.
  std::shared_ptr<RX::CompositeDisposable> spent = std::move(_disposable);
  _disposable = std::make_shared<RX::CompositeDisposable>();
  spent->Dispose();
  _bindings = 0;
}

// Leaves the dependencies and the runtime record alone. The typed HandleCreate relies on this,
// since it resets after SetDependencies has run.
void AProceduralComponent::Reset() {
  // Only a started component can have been moved by its use.
  if (_initDone) ResetTransformData();
  EndBindings();
  // What this component started ends with it: a reused instance never shows an earlier load.
  TryClearRunningTasks();
  StopAllRoutines();
  ReleaseImages();
  _initTasks.clear();
  _initRoutine = {};
  _initStarted = false;
  _initDone = false;
  // Taken into a local because resetting a child can change this component's lists during the
  // loop.
  const std::vector<AProceduralComponent*> created = std::move(_createdInstances);
  _createdInstances.clear();
  for (AProceduralComponent* child : created) {
    _children.erase(child);
    child->Reset();
    if (_uiPool) _uiPool->Return(child);
  }
  if (_parent) _parent->_children.erase(this);
  _parent = nullptr;
  // What remains are children that did not come from CreateComponent, such as those bound by
  // InitializeChild. They are unlinked but not reset, so their own later reset does not reach back
  // into this component.
  for (AProceduralComponent* child : _children) child->_parent = nullptr;
  _children.clear();
  _untypedStaticData.reset();
}

}  // namespace Vorl::Procedural
