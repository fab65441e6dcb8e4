#pragma once
// The base of every element of a procedural screen, popup or block: a view component on a pooled
// template, bound to one definition record. The builders drive its steps in this order: set the
// dependencies, create (with the record), set up, start, then the init routine; a reset ends
// every binding and subscription it made and gives its run-time children back to the pool.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/Subject.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/procedural/ProceduralComponentData.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"

namespace engine {
class Button;
class RectTransform;
class LayoutElement;
}  // namespace engine

namespace Vorl {
class Game;
}

namespace Vorl::Procedural {

class PImageExWrapper;
class ProceduralEventRouter;
class ProceduralStylesDictionary;
class ProceduralUIPool;

class AProceduralComponent : public engine::Component {
 public:
  // Fires when the component's init tasks, and those of its registered subtree, have ended.
  RX::Subject<> InitDoneSubject;

  // The component class's name (the definition's "componentType").
  virtual const char* ComponentClassName() const = 0;
  // A runtime record of the class this component keeps across rebuilds.
  virtual std::shared_ptr<AProceduralRuntimeData> MakeRuntimeData() const = 0;
  // Where children are placed: the component's own rectangle unless a template says otherwise.
  virtual engine::RectTransform* ChildrenParent();

  void SetDependencies(ProceduralEventRouter* router, ProceduralDataSourceStorage* storage, ProceduralUIPool* pool,
                       Game* game, std::shared_ptr<AProceduralRuntimeData> runtimeData);
  virtual void SetRuntimeData(std::shared_ptr<AProceduralRuntimeData> data);
  // Keeps its own copy of `data`; registers with `parent`.
  virtual void HandleCreate(const AProceduralComponentData* data, AProceduralComponent* parent,
                            const ProceduralStylesDictionary* styles);
  virtual void HandleSetup() {}
  virtual void HandleStart();
  virtual void HandleLoaderHide();
  // Back to the pooled state: bindings, subscriptions, routines and run-time children end.
  virtual void Reset();
  // Starts the init routine once: it waits for the init tasks of the registered subtree, then
  // fires InitDoneSubject.
  void StartInitCoroutines();
  virtual void FillInitTasks(std::vector<std::function<bool()>>& list);

  // Raises a call line through the router with this component as its source; the same line is
  // not raised again within 0.4 s of real time.
  void Raise(const std::string& callLine);
  // The same with another face of this component as the source (the one its handlers read).
  void Raise(const std::string& callLine, const void* source);

  // Creates, owns and starts a child from the pool (under ChildrenParent unless told).
  AProceduralComponent* CreateComponent(const AProceduralComponentData* staticData,
                                        std::shared_ptr<AProceduralRuntimeData> runtimeData,
                                        engine::RectTransform* parentRect = nullptr);
  void DestroyComponent(AProceduralComponent* instance);
  // A second instance of this component, made from its record and runtime record, placed where
  // `parent` places its children and owned by `parent`; none without a record.
  using engine::Component::Clone;
  AProceduralComponent* Clone(AProceduralComponent* parent) const;
  // Binds a sub-component of this component's template to `staticData`: it shares this
  // component's router, storage and pool and is started with it; its owner resets it.
  void InitializeChild(AProceduralComponent* child, const AProceduralComponentData* staticData,
                       std::shared_ptr<AProceduralRuntimeData> runtimeData = nullptr);

  // InitializeChild where `staticData` is given; else `child` is reset (none: nothing).
  void InitializeOrResetChild(AProceduralComponent* child, const AProceduralComponentData* staticData);

  engine::RectTransform* RectT() const;
  const AProceduralComponentData* untypedStaticData() const { return _untypedStaticData.get(); }
  const std::shared_ptr<AProceduralRuntimeData>& untypedRuntimeData() const { return _untypedRuntimeData; }
  bool initDone() const { return _initDone; }
  size_t childCount() const { return _children.size(); }
  // Subscriptions held now (a reset brings them back to none).
  size_t bindingCount() const;
  // Pictures held and loads running now (a reset brings both back to none).
  size_t heldImageCount() const { return _heldReferences.size(); }
  size_t runningImageLoads() const;

  static constexpr float kCallLineCooldown = 0.4f;

 protected:
  // The template's rectangle is recorded once, when the instance is made.
  void OnCreated() override { CacheDefaultTransformData(); }
  // Records the rectangle's pivot, scale, anchors, size and position as the template has them.
  void CacheDefaultTransformData();
  // Puts the recorded rectangle back, so a reused instance never keeps the layout of its last use.
  // A template that its QML lays out keeps that layout: its anchors, size and position are written
  // back only once code has placed it.
  void ResetTransformData();

  template <class T>
  void SubscribeToData(const std::string& dataSourceName, std::function<void(const T&)> consumer) {
    if (dataSourceName.empty() || !_storage) return;
    AddDisposable(_storage->SubscribeTo<T>(dataSourceName, std::move(consumer)));
  }
  // The element at `index` of the named list now and at every change of that index.
  template <class T>
  void SubscribeToDataElement(const std::string& dataSourceName, int index, std::function<void(const T&)> onNext) {
    if (dataSourceName.empty() || !_storage) return;
    RX::ReadOnlyReactiveCollection<T>* list = _storage->GetCollection<T>(dataSourceName);
    T initial{};
    if (list && index >= 0 && index < list->Count()) initial = (*list)[index];
    auto consumer = std::make_shared<CollectionElementDataSourceConsumer<T>>(index, std::move(initial), list);
    AddDisposable(consumer->Subscribe(std::move(onNext)));
    std::shared_ptr<RX::CompositeDisposable> listening = _storage->SubscribeTo<T>(dataSourceName, consumer.get());
    AddDisposable(std::make_shared<RX::Subscription>([listening, consumer] {
      if (listening) listening->Dispose();
    }));
  }
  void SubscribeToCollectionSize(const std::string& dataSourceName, std::function<void(const int&)> onChange) {
    if (dataSourceName.empty() || !_storage) return;
    AddDisposable(_storage->SubscribeToCollectionSize(dataSourceName, std::move(onChange)));
  }
  void AddDisposable(std::shared_ptr<RX::IDisposable> disposable);
  // Runs `onPress` at every press of `button` until the component is reset.
  void BindPress(engine::Button* button, std::function<void()> onPress);
  void SubscribeToEvent(const std::string& eventName, std::function<void(const std::string&)> handler);
  void ApplyLayout(const AProceduralComponentData& data);

  // Pictures: an empty address clears `target`; else the picture loads into it. A load asked for
  // before the start step holds the root's readiness until it ends (loaded or failed). The
  // component keeps each texture while its picture shows; a reset stops its loads and gives the
  // pictures back, so a reused component never shows an earlier picture.
  void InitImage(const std::string& imageUrl, PImageExWrapper* target, bool resetSize);
  // Loads at once, without the empty-address check.
  void LoadImage(const std::string& imageUrl, PImageExWrapper* target, bool resetSize);
  // Stops every load this component started.
  void TryClearRunningTasks();

  Game* _game = nullptr;
  const ProceduralStylesDictionary* _styles = nullptr;
  ProceduralEventRouter* _router = nullptr;
  ProceduralDataSourceStorage* _storage = nullptr;
  ProceduralUIPool* _uiPool = nullptr;
  bool _initDone = false;

 private:
  void EndBindings();
  void ReleaseImages();
  void ReleaseImageOf(PImageExWrapper* wrapper);
  engine::Routine InitRoutine();
  engine::Routine ImageLoadTask(engine::Routine load, std::shared_ptr<bool> done);

  struct DefaultTransform {
    bool cached = false;
    engine::Vector2 pivot;
    engine::Vector3 localScale{1, 1, 1};
    engine::Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition;
  };
  DefaultTransform _defaultTransform;

  struct HeldImage {
    std::shared_ptr<void> reference;
    engine::Weak<PImageExWrapper> wrapper;
  };
  struct RunningImageLoad {
    engine::RoutineHandle routine;
    std::shared_ptr<bool> done;
  };
  std::vector<HeldImage> _heldReferences;
  std::vector<RunningImageLoad> _runningTasks;
  std::vector<std::function<bool()>> _initTasks;

  std::shared_ptr<RX::CompositeDisposable> _disposable = std::make_shared<RX::CompositeDisposable>();
  size_t _bindings = 0;
  std::unique_ptr<AProceduralComponentData> _untypedStaticData;
  std::shared_ptr<AProceduralRuntimeData> _untypedRuntimeData;
  AProceduralComponent* _parent = nullptr;
  std::unordered_set<AProceduralComponent*> _children;
  std::vector<AProceduralComponent*> _createdInstances;
  std::map<std::string, double> _callLineCooldowns;
  engine::RoutineHandle _initRoutine;
  bool _initStarted = false;
};

// The typed form: `TS` is the record class, `TR` the runtime record class.
template <class TS, class TR = ProceduralRuntimeVoid>
class ATypedProceduralComponent : public AProceduralComponent {
 public:
  std::shared_ptr<AProceduralRuntimeData> MakeRuntimeData() const override { return AProceduralRuntimeData::Create<TR>(); }
  void SetRuntimeData(std::shared_ptr<AProceduralRuntimeData> data) override {
    AProceduralComponent::SetRuntimeData(data);
    if (auto typed = std::dynamic_pointer_cast<TR>(data)) _runtimeData = typed;
    else if (const AProceduralRuntimeData* given = data.get()) LogWrongType("runtime", typeid(*given).name());
  }
  void HandleCreate(const AProceduralComponentData* data, AProceduralComponent* parent,
                    const ProceduralStylesDictionary* styles) override {
    Reset();
    AProceduralComponent::HandleCreate(data, parent, styles);
    _staticData = dynamic_cast<const TS*>(untypedStaticData());
    if (!_staticData) {
      LogWrongType("static", data ? data->RecordClassName() : "none");
      return;
    }
    ApplyLayout(*_staticData);
    CreateWith(*_staticData, parent, styles);
  }
  void HandleSetup() override { SetupWith(_runtimeData.get()); }
  void HandleStart() override {
    AProceduralComponent::HandleStart();
    if (_staticData && !_staticData->enabledDataSource.empty())
      SubscribeToData<bool>(_staticData->enabledDataSource, [this](const bool& on) { sceneObject()->SetActive(on); });
  }
  void Reset() override {
    AProceduralComponent::Reset();
    _staticData = nullptr;
  }
  const TS* staticData() const { return _staticData; }

 protected:
  virtual void CreateWith(const TS& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) {
    (void)data, (void)parent, (void)styles;
  }
  virtual void SetupWith(TR* data) { (void)data; }

  const TS* _staticData = nullptr;
  std::shared_ptr<TR> _runtimeData;

 private:
  void LogWrongType(const char* what, const char* name) const;
};

void LogProceduralWrongType(const char* what, const char* name);

template <class TS, class TR>
void ATypedProceduralComponent<TS, TR>::LogWrongType(const char* what, const char* name) const {
  LogProceduralWrongType(what, name);
}

}  // namespace Vorl::Procedural
