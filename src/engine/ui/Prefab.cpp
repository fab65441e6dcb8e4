/*
 * Turns QML files into trees of scene objects and copies such trees. A resource path is resolved
 * to a file, compiled once into a cached QQmlComponent and wrapped in a Source. CreateItems makes
 * the raw items from that Source, and BuildObjects lays scene objects and components over them
 * through the component registry. The root keeps the Source in its PrefabInstance, which lets
 * Instantiate make the prefab again and PathOf name it. Templates take the same path, with a
 * Component found inside a living instance in place of a file. Registry, component cache and extra
 * search roots are process-wide statics created on first use.
 */
#include "engine/ui/Prefab.h"

#include <cxxabi.h>

#include <QFileInfo>
#include <QHash>
#include <QJSValue>
#include <QQmlContext>
#include <QUrl>
#include <QSet>
#include <map>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/ui/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/ui/PrefabInternal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/OutlineGlow.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
// __cxa_demangle allocates its result with malloc, hence the free; when it fails the mangled name
// is used. The search for the last "::" starts at the first '<' and goes backwards, so qualifiers
// inside template arguments are not mistaken for the type's own. "engine::Pool<engine::Text>" has
// '<' at 12 and "::" at 6, which gives "Pool<engine::Text>"; an unbounded search would give
// "Text>".
std::string DemangledShortName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  const auto template_at = name.find('<');
  const auto cut = name.rfind("::", template_at == std::string::npos ? std::string::npos : template_at);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}
}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  // Rows of a list compare their components by name at every reuse: demangle each type once
  // (per thread, so workers need no lock).
  thread_local std::unordered_map<std::type_index, std::string> names;
  // One lookup serves both cases: a new type gets an empty entry that the next line fills, a known
  // one is returned as it stands.
  auto [at, added] = names.try_emplace(std::type_index(type));
  if (added) at->second = DemangledShortName(type);
  return at->second;
}

// ---- registry

namespace {

struct Registered {
  std::string name;
  ComponentRegistry::Factory factory;
};

// Two views of the same registrations: prefabs look types up by name, CreateLike goes from a
// component's type to its name and from there to the factory.
struct RegistryState {
  std::map<std::string, Registered> byName;
  std::unordered_map<std::type_index, std::string> nameByType;
};

RegistryState& PrefabRegistry() {
  static RegistryState s;
  return s;
}

// The initialiser of the static runs once, at the first lookup or build. Register ends in Add,
// which must not call this function in turn: entering the initialiser of a static again while it
// is still running is undefined behaviour.
void EnsureEngineTypes() {
  static bool done = [] {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawPicture>("RawPicture");
    ComponentRegistry::Register<OpacityGroup>("OpacityGroup");
    ComponentRegistry::Register<OutlineGlow>("OutlineGlow");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<ScrollPane>("ScrollPane");
    ComponentRegistry::Register<VirtualList>("VirtualList");
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<ParticleBurst>("ParticleBurst");
    ComponentRegistry::Register<UiGradient>("UiGradient");
    ComponentRegistry::Register<DragHandle>("DragHandle");
    ComponentRegistry::Register<AspectRatioFitter>("AspectRatioFitter");
    return true;
  }();
  (void)done;
}

}  // namespace

// A later registration under the same name replaces the earlier one. Since the engine's own types
// go in at the first lookup, they also replace a feature type registered before that under one of
// their names. A type registered under two names can be created by either, but nameByType keeps
// the last.
void ComponentRegistry::Add(const std::string& name, const std::type_info& type, Factory factory) {
  PrefabRegistry().byName[name] = Registered{name, std::move(factory)};
  PrefabRegistry().nameByType[std::type_index(type)] = name;
}

bool ComponentRegistry::Has(const std::string& name) {
  EnsureEngineTypes();
  return PrefabRegistry().byName.count(name) > 0;
}

Component* ComponentRegistry::Create(SceneObject* object, const std::string& name) {
  EnsureEngineTypes();
  auto it = PrefabRegistry().byName.find(name);
  if (it == PrefabRegistry().byName.end()) {
    Log::Write(LogLevel::Error, "[Prefab] Unknown component \"" + name + "\" on " + (object ? object->name() : ""));
    return nullptr;
  }
  return it->second.factory(object);
}

// typeid on the reference gives the dynamic type, so a subclass must be registered itself; a
// registered base class does not stand in for it. The new component comes straight from the
// factory and takes no values from `like`.
Component* ComponentRegistry::CreateLike(SceneObject* object, const Component& like) {
  EnsureEngineTypes();
  auto it = PrefabRegistry().nameByType.find(std::type_index(typeid(like)));
  if (it == PrefabRegistry().nameByType.end()) return nullptr;
  return PrefabRegistry().byName[it->second].factory(object);
}

const std::string& PrefabInstance::path() const {
  static const std::string empty;
  return _source ? _source->path : empty;
}

// ---- building

namespace {

// Keyed by the resolved file, so "BankDlg" and "BankDlg.qml" share one component. Compile removes
// the entry again whenever it fails, so a file that was missing or broken is tried afresh at the
// next call.
struct PrefabCache {
  QHash<QString, QQmlComponent*> byPath;
};

PrefabCache& Cache() {
  static PrefabCache c;
  return c;
}

QStringList& ExtraRoots() {
  static QStringList roots;
  return roots;
}

// The assets folder wins over the extra roots, which are tried in the order they were added. When
// no folder has the file the assets path is returned all the same, so the error message names the
// place where the file is expected.
QString FileFor(const std::string& resourcePath) {
  QString p = QString::fromStdString(resourcePath);
  if (!p.endsWith(".qml")) p += ".qml";
  const QString inAssets = QString::fromStdString(Ui::assetsRoot()) + "/" + p;
  if (QFileInfo::exists(inAssets)) return inAssets;
  for (const QString& root : ExtraRoots())
    if (const QString file = root + "/" + p; QFileInfo::exists(file)) return file;
  return inAssets;
}

std::shared_ptr<PrefabInstance::Source> Compile(const std::string& resourcePath, std::string* error) {
  QQmlEngine* engine = ui::qml();
  if (!engine) {
    *error = "the UI is not available";
    return nullptr;
  }
  const QString file = FileFor(resourcePath);
  // Looking the key up inserts a null entry for a new file, and `c` refers to that slot: assigning
  // to it below fills the cache. Both failure paths therefore have to remove the key.
  QQmlComponent*& c = Cache().byPath[file];
  if (!c) {
    if (!QFileInfo::exists(file)) {
      Cache().byPath.remove(file);
      *error = "no such file " + file.toStdString();
      return nullptr;
    }
    // The engine is the component's parent and deletes it at the latest with itself.
    c = new QQmlComponent(engine, QUrl::fromLocalFile(file), QQmlComponent::PreferSynchronous, engine);
  }
  if (c->isError()) {
    *error = c->errorString().trimmed().toStdString();
    ui::ReportQmlError(resourcePath + ": " + *error);
    delete c;
    Cache().byPath.remove(file);
    return nullptr;
  }
  auto source = std::make_shared<PrefabInstance::Source>();
  source->path = resourcePath;
  source->component = c;
  return source;
}

// Accepts a comma-separated string, a string list or a JavaScript array, the last unwrapped from
// its QJSValue first. Splitting "Animator, DragHandle" leaves " DragHandle" with its leading
// space, so callers trim each name before they compare or look it up.
QStringList DeclaredComponents(const QQuickItem* item) {
  if (!ui::Has(item, "components")) return {};
  QVariant v = item->property("components");
  if (v.canConvert<QJSValue>()) v = v.value<QJSValue>().toVariant();
  if (v.typeId() == QMetaType::QString) return v.toString().split(',', Qt::SkipEmptyParts);
  return v.toStringList();
}

// The handles an item's kind implies.
QStringList InferredHandles(const QQuickItem* item) {
  // The order of the tests counts: QQuickItemView derives from QQuickFlickable, so a ListView
  // tested for Flickable first would become a ScrollPane. Class names are compared through the
  // meta-object, which also matches types derived from them in QML.
  if (item->inherits("QQuickItemView")) return {"VirtualList"};
  if (item->inherits("QQuickFlickable")) return {"ScrollPane"};
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return {"InputField"};
  if (item->inherits("QQuickText")) return {"Text"};
  if (item->inherits("QQuickImage") || item->inherits("QQuickRectangle")) return {"Image"};
  if (item->inherits("QQuickSlider") || item->inherits("QQuickProgressBar")) return {"Slider"};
  if (item->inherits("QQuickComboBox")) return {"Dropdown"};
  // `checkable` is read once, while the handles are being made; a button that becomes checkable
  // later keeps its Button handle.
  if (item->inherits("QQuickAbstractButton")) return {item->property("checkable").toBool() ? "Toggle" : "Button"};
  if (item->inherits("QQuickMouseArea")) return {"Button"};
  if (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout")) return {"LayoutGroup"};
  if (item->inherits("QQuickParticleSystem")) return {"ParticleBurst"};
  return {};
}

// isVisible() reports the effective state, so a hidden item proves its own `visible: false` only
// while its parent shows. Under a hidden parent this answers false, because the two causes cannot
// be told apart.
bool ExplicitlyHidden(const QQuickItem* item) {
  return !item->isVisible() && (!item->parentItem() || item->parentItem()->isVisible());
}

// Items hidden by their own `visible: false`. Below a hidden item Qt reports every child hidden, so
// each hidden item is shown for the moment its children are read: an item hidden inside a hidden
// panel is still told from one that only inherits the panel's state.
using HiddenItems = QSet<const QQuickItem*>;

// Such an item still gets its own object and its own hidden state; only what lies below it is left
// alone.
bool StopsWalk(QQuickItem* item) { return item->inherits("QQuickItemView") || ui::KeepsItsChildrenToItself(item); }

// Expects `item` to be effectively visible, since only then does a hidden child mean the child's
// own flag. Take a hidden panel with a hidden label and a plain icon: the panel is recorded and
// shown, the label still reads hidden and is recorded, the icon reads visible and is not. Each
// flag is put back after the recursion, so the tree leaves as it came.
void CollectHidden(QQuickItem* item, HiddenItems& hidden) {
  for (QQuickItem* child : item->childItems()) {
    const bool ownHidden = !child->isVisible();
    if (ownHidden) {
      hidden.insert(child);
      child->setVisible(true);
    }
    if (!StopsWalk(child)) CollectHidden(child, hidden);
    if (ownHidden) child->setVisible(false);
  }
}

// Null when the root's own parent is hidden (a list row being made): then only the old rule
// (hidden while the parent shows) can be read.
std::optional<HiddenItems> AuthoredHidden(QQuickItem* root) {
  HiddenItems hidden;
  const bool rootHidden = !root->isVisible();
  if (rootHidden) root->setVisible(true);
  // Still hidden after its own flag was raised means that an ancestor hides the root, and then no
  // reading below it would tell anything.
  const bool readable = root->isVisible();
  if (readable && !root->inherits("QQuickItemView")) CollectHidden(root, hidden);
  if (rootHidden) root->setVisible(false);
  if (!readable) return std::nullopt;
  return hidden;
}

// `hidden`: the authored-hidden items below the root, or null for the root itself and where they
// could not be read.
bool StartsHidden(const QQuickItem* item, const HiddenItems* hidden) {
  return hidden ? hidden->contains(item) : ExplicitlyHidden(item);
}

// The items the engine itself makes or names inside a template (a handle's own item, the click
// catcher, the window's layers, the input field's text) are not scene objects. Only these names:
// a prefix rule also dropped authored items whose name merely began the same way (the room's
// season-pass tile, "vorlPassButton", was never found by its view).
bool IsEngineName(const QString& name) {
  static const QStringList names{"vorlHandleItem", "vorlClickCatcher", "vorlMainLayer", "vorlTopLayer", "vorlInput"};
  return names.contains(name);
}

struct Made {
  SceneObject* object;
  QQuickItem* item;
};

SceneObject* MakeObject(QQuickItem* item, const std::string& name, SceneObject* parent, bool inactive,
                       const HiddenItems* hidden, bool keepItem = false) {
  SceneObject* go = SceneObject::Create(name, parent);
  // Inactive before any component, so no handle wakes on an object that starts hidden.
  if (inactive || StartsHidden(item, hidden)) go->SetActive(false);
  ui::AdoptNext(item, keepItem);
  go->MakeComponent<RectTransform>();
  // An object inactive from the start never runs its rectangle's disable, so its item is hidden
  // here (a template made inactive would otherwise draw where it was made).
  if (!go->isActiveInTree()) item->setVisible(false);
  return go;
}

// Items without a name get no object but are looked through: in "A" > unnamed column > "B", B
// becomes a child of A. `made` is filled parents first, and BuildObjects creates components in
// that order. The child list is a copy taken before any object is made.
void Walk(QQuickItem* item, SceneObject* current, std::vector<Made>& made, const HiddenItems* hidden) {
  const auto children = item->childItems();
  for (QQuickItem* child : children) {
    SceneObject* next = current;
    const QString name = child->objectName();
    if (!name.isEmpty() && !IsEngineName(name)) {
      next = MakeObject(child, name.toStdString(), current, false, hidden);
      made.push_back({next, child});
    }
    // A list view makes and reuses its own delegates; the list handle wraps them itself.
    if (StopsWalk(child)) continue;
    Walk(child, next, made, hidden);
  }
}

}  // namespace

namespace prefab {

// Can be called repeatedly on the same object, since a component already there is not added again.
// Presence is judged by the short C++ type name, so this relies on a type being registered under
// that name. Asking Has first skips unknown names quietly, where Create would log an error.
void AddMissingDeclared(SceneObject* object, QQuickItem* item) {
  if (!object || !item) return;
  for (QString declared : DeclaredComponents(item)) {
    declared = declared.trimmed();
    const std::string name = declared.toStdString();
    if (!ComponentRegistry::Has(name)) continue;
    bool present = false;
    for (Component* c : object->components())
      if (ShortTypeName(typeid(*c)) == name) present = true;
    if (!present) ComponentRegistry::Create(object, name);
  }
}

QQuickItem* CreateItems(const PrefabInstance::Source& source, std::string* error) {
  if (!source.component) {
    *error = "its prefab is gone";
    return nullptr;
  }
  // A component declared inside a QML document has a creation context, and a template must be made
  // in it to see the ids and properties of the prefab around it. A component compiled from a file
  // here has none and falls back to the root context.
  QQmlContext* context = source.component->creationContext();
  QObject* object = source.component->beginCreate(context ? context : ui::qml()->rootContext());
  // A file may compile and still have a root that is no visual item, such as a QtObject. That
  // object was created, so it is deleted before the failure is returned; when creation itself
  // failed, `object` is null and the delete does nothing.
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    *error = object ? "its root is not a visual item" : source.component->errorString().trimmed().toStdString();
    ui::ReportQmlError(source.path + ": " + *error);
    delete object;
    return nullptr;
  }
  // Under the (always visible) canvas while it completes, so bindings to the parent resolve and
  // authored visibility can be told from inherited visibility.
  item->setParentItem(ui::mainLayer());
  source.component->completeCreate();
  return item;
}

// Takes finished items, as CreateItems returns them, and works in four steps: read the authored
// visibility, make the objects, add the engine handles, add the feature components. The steps
// cannot be swapped, since each reads or relies on what the one before it left.
SceneObject* BuildObjects(QQuickItem* root, const std::string& rootName, SceneObject* parent,
                         std::shared_ptr<PrefabInstance::Source> source, bool inactive, bool keepRootItem) {
  EnsureEngineTypes();
  std::vector<Made> made;
  // Read before any object is made: making one hides the items of an inactive tree.
  const std::optional<HiddenItems> hidden = AuthoredHidden(root);
  SceneObject* rootObject = MakeObject(root, rootName, parent, inactive, /*hidden=*/nullptr, keepRootItem);
  made.push_back({rootObject, root});
  if (!root->inherits("QQuickItemView")) Walk(root, rootObject, made, hidden ? &*hidden : nullptr);

  auto* instance = rootObject->MakeComponent<PrefabInstance>(std::move(source));
  // Decides in which of the two passes a declared name is created. An engine handle that is
  // registered but not listed here would be made with the features, after components that may look
  // for it.
  static const QStringList engineNames = {"Text", "Image", "RawPicture", "OpacityGroup", "OutlineGlow", "Button", "Toggle",
                                          "InputField", "Slider", "Dropdown", "ScrollPane", "VirtualList",
                                          "LayoutGroup", "LayoutElement", "Animator", "SkeletonAnimation",
                                          "AudioSource", "ParticleBurst", "UiGradient", "DragHandle",
                                          "AspectRatioFitter"};
  // Engine handles first, for every object, then the feature components the prefab names; none
  // wakes before all are there, so a component finds its children's parts ready.
  WakeTogether wakeTogether;
  // Same index as `made`: the feature names put aside for each object until every engine handle
  // exists.
  std::vector<QStringList> features(made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    QStringList handles = InferredHandles(made[i].item);
    for (QString declared : DeclaredComponents(made[i].item)) {
      declared = declared.trimmed();
      if (!engineNames.contains(declared)) features[i] << declared;
      else if (!handles.contains(declared)) handles << declared;
    }
    // A raw image replaces the plain image a picture item implies.
    if (handles.contains("RawPicture")) handles.removeAll("Image");
    // `declared` collects the components the prefab itself brings, across all its objects.
    // Instantiate skips them later, because building the copy has already made them anew. A name
    // that cannot be created yields null and is left out, and the rest of the prefab is still
    // built.
    for (const QString& h : handles)
      if (Component* c = ComponentRegistry::Create(made[i].object, h.toStdString())) instance->declared.push_back(c);
  }
  for (size_t i = 0; i < made.size(); ++i)
    for (const QString& f : features[i])
      if (Component* c = ComponentRegistry::Create(made[i].object, f.toStdString())) instance->declared.push_back(c);
  return rootObject;
}

}  // namespace prefab

// ---- Prefabs

void Prefabs::AddSearchRoot(const std::string& folder) {
  // An empty folder is refused because FileFor would join it to "/" + path and search from the
  // root of the file system.
  const QString root = QString::fromStdString(folder);
  if (!root.isEmpty() && !ExtraRoots().contains(root)) ExtraRoots().append(root);
}

bool Prefabs::Exists(const std::string& resourcePath) { return QFileInfo::exists(FileFor(resourcePath)); }

// The returned Source is dropped at once; what stays is the compiled component in the cache, which
// the first Instantiate then finds.
bool Prefabs::Preload(const std::string& resourcePath) {
  std::string error;
  return Compile(resourcePath, &error) != nullptr;
}

SceneObject* Prefabs::Instantiate(const std::string& resourcePath, SceneObject* parent) {
  std::string error;
  auto source = Compile(resourcePath, &error);
  QQuickItem* root = source ? prefab::CreateItems(*source, &error) : nullptr;
  if (!root) {
    const std::string text = "Prefab \"" + resourcePath + "\" cannot be loaded: " + error;
    Log::Write(LogLevel::Error, "[Prefab] " + text);
    throw PrefabError(text);
  }
  // "Dialogs/hdpi/BankDlg" and "Dialogs/hdpi/BankDlg.qml" both give "BankDlg".
  const std::string name = QFileInfo(QString::fromStdString(resourcePath)).completeBaseName().toStdString();
  SceneObject* object = prefab::BuildObjects(root, name, parent, std::move(source));
  ui::ProcessPendingUiWorkAround(root);
  return object;
}

// The first loop is what makes a template once only: an earlier call left it as a direct child of
// `root`, and the '#' in its path tells it from an ordinary part of the same name. Otherwise the
// items are searched depth first, starting with the root's own, for a property of that name
// holding a Component.
SceneObject* Prefabs::FindTemplate(SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (SceneObject* child : root->children())
    if (child->name() == name)
      if (auto* pi = child->FindComponent<PrefabInstance>(); pi && pi->path().find('#') != std::string::npos) return child;
  // A template is a Component property of an item of the prefab: `property Component _cellPrefab: ...`.
  QQmlComponent* component = nullptr;
  std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
    // The first hit ends the search everywhere. A property of the right name that holds no
    // Component leaves `component` null, and the search goes on.
    if (component || !item) return;
    if (ui::Has(item, name.c_str())) component = qvariant_cast<QQmlComponent*>(item->property(name.c_str()));
    if (!ui::KeepsItsChildrenToItself(item))
      for (QQuickItem* c : item->childItems()) search(c);
  };
  search(ui::ItemOf(root));
  if (!component) return nullptr;
  // A list row the view has let go keeps its items until they are deleted, but not its context:
  // its templates can no longer be made, and the row goes with its items.
  if (QQmlContext* context = component->creationContext(); context && !context->isValid()) return nullptr;
  auto source = std::make_shared<PrefabInstance::Source>();
  // Paths grow with nesting: template "_b" found in an object made from "P#_a" gets "P#_a#_b".
  source->path = PathOf(root) + "#" + name;
  source->component = component;
  std::string error;
  QQuickItem* made = prefab::CreateItems(*source, &error);
  if (!made) {
    Log::Write(LogLevel::Error, "[Prefab] Template \"" + source->path + "\" cannot be made: " + error);
    return nullptr;
  }
  // Made under `root`, where the loop above finds it next time, and inactive, so that the template
  // itself neither shows nor runs.
  return prefab::BuildObjects(made, name, root, std::move(source), /*inactive=*/true);
}

// The nearest instance wins, starting with the object itself, so a part of a template reports the
// path with '#' and not that of the surrounding prefab.
std::string Prefabs::PathOf(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->parent())
    if (auto* pi = o->FindComponent<PrefabInstance>()) return pi->path();
  return {};
}

// No value means that there is no item or no such property. A property that exists but has no text
// form gives an empty string instead, so the two can be told apart. A bool reads "true" or
// "false".
std::optional<std::string> TemplateValue(const SceneObject* object, const std::string& property) {
  const QQuickItem* item = object ? ui::ItemOf(object) : nullptr;
  if (!item || !ui::Has(item, property.c_str())) return std::nullopt;
  QVariant v = item->property(property.c_str());
  if (v.canConvert<QJSValue>()) v = v.value<QJSValue>().toVariant();
  return v.toString().toStdString();
}

void Prefabs::ClearCache() {
  for (auto* c : Cache().byPath) delete c;
  Cache().byPath.clear();
  // The engine keeps its own cache of loaded types by URL; without this a rewritten file would
  // compile to its old content.
  if (QQmlEngine* e = ui::qml()) e->clearComponentCache();
}

// Counts the root and every item below it, named or not. Compilation is cached, so a benchmark
// that wants creation alone should call Preload first. Returns 0, without throwing, when the
// prefab cannot be made.
int Prefabs::CreateAndDestroyRawQml(const std::string& resourcePath) {
  std::string error;
  auto source = Compile(resourcePath, &error);
  QQuickItem* root = source ? prefab::CreateItems(*source, &error) : nullptr;
  if (!root) return 0;
  int count = 0;
  std::function<void(QQuickItem*)> countItems = [&](QQuickItem* i) {
    ++count;
    for (QQuickItem* c : i->childItems()) countItems(c);
  };
  countItems(root);
  Ui::ProcessPendingUiWork();
  root->setParentItem(nullptr);
  delete root;
  return count;
}

// ---- Instantiate

namespace {

// RectTransform and PrefabInstance are left out because the callers see to them: the copy already
// has its own where it needs one. Clone comes first; the fallback, a fresh component of the same
// type, starts with default values. When neither works a warning is logged and the copy goes on
// without that component.
void CopyComponents(const SceneObject* from, SceneObject* to, const std::vector<const Component*>& skip) {
  for (Component* c : from->components()) {
    if (c->isDestroyed() || dynamic_cast<RectTransform*>(c) || dynamic_cast<PrefabInstance*>(c)) continue;
    if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
    if (auto copy = c->Clone()) to->AddExistingComponent(std::move(copy));
    else if (!ComponentRegistry::CreateLike(to, *c))
      Log::Write(LogLevel::Warning, "[Instantiate] " + ShortTypeName(typeid(*c)) + " on " + from->name() +
                                        " cannot be copied: give it Clone() or register it");
  }
}

SceneObject* CopyPlain(const SceneObject* original, SceneObject* parent) {
  SceneObject* copy = SceneObject::Create(original->name(), parent);
  // Before any component is added, so that nothing wakes on a copy that is to be inactive.
  if (!original->isActive()) copy->SetActive(false);
  if (auto* from = RectTransform::Of(original)) {
    auto* to = copy->MakeComponent<RectTransform>();
    to->SetAnchorMin(from->anchorMin());
    to->SetAnchorMax(from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetSizeDelta(from->sizeDelta());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetLocalScale(from->localScale());
    to->SetLocalRotation(from->localRotation());
  }
  CopyComponents(original, copy, {});
  for (SceneObject* child : original->children())
    if (!child->isDestroyed()) CopyPlain(child, copy);
  return copy;
}

}  // namespace

// For a prefab instance the children come from the prefab again, so what code changed on them, on
// the root's rectangle or on declared components is not carried over. The plain copy is used when
// there is no source to build from.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
  if (!original || original->isDestroyed()) return nullptr;
  auto* pi = original->FindComponent<PrefabInstance>();
  if (!pi || !pi->source() || !pi->source()->component) return CopyPlain(original, parent);
  std::string error;
  QQuickItem* root = prefab::CreateItems(*pi->source(), &error);
  if (!root) {
    const std::string text = "Prefab \"" + pi->path() + "\" cannot be copied: " + error;
    Log::Write(LogLevel::Error, "[Prefab] " + text);
    throw PrefabError(text);
  }
  // Copying a template, which FindTemplate leaves inactive, gives an inactive copy; the caller has
  // to activate it.
  SceneObject* copy = prefab::BuildObjects(root, original->name(), parent, pi->source(), !original->isActive());
  // Runs after the build, so the prefab's own components are in place before those that code had
  // added to the original join them.
  CopyComponents(original, copy, pi->declared);
  ui::ProcessPendingUiWorkAround(root);
  return copy;
}

// ---- TemplateParts

TemplateParts::TemplateParts(SceneObject* root) : _root(root) {}

std::string TemplateParts::prefabName() const {
  std::string path = Prefabs::PathOf(_root);
  return path.empty() ? (_root ? _root->name() : std::string("<none>")) : path;
}

SceneObject* TemplateParts::FindObject(const std::string& name) const {
  return _root ? _root->FindChild(name, true) : nullptr;
}

// Asking for a part can create it: when no object has the name, a template of that name is made
// under the root. FindObject, and with it BindOptional, never does this. Fail does not return, so
// the result is never null.
SceneObject* TemplateParts::GetObject(const std::string& name) const {
  if (SceneObject* o = FindObject(name)) return o;
  if (SceneObject* t = GetTemplate(name)) return t;
  Fail(name, "is missing");
}

SceneObject* TemplateParts::GetTemplate(const std::string& name) const { return Prefabs::FindTemplate(_root, name); }

// Logged before it is thrown, so the message with prefab and part is kept even when a caller
// catches the exception.
void TemplateParts::Fail(const std::string& part, const std::string& what) const {
  const std::string text = "Prefab \"" + prefabName() + "\": template part \"" + part + "\" " + what;
  Log::Write(LogLevel::Error, "[Prefab] " + text);
  throw PrefabError(text);
}

}  // namespace engine
