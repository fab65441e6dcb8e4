/*
 * Node trees are laid out once, when a builder is constructed, and stay for its whole life;
 * components are borrowed from the shared pool at each build and handed back at reset. Building
 * has two halves: the first takes and places the components at once, the second, a frame later,
 * creates, sets up and starts them. A build generation number and a life token tie the late half
 * to the build that asked for it. For screens, the roots' init signals are then counted down to
 * hide the loader and run the callback that tears down the screen being replaced. Initialisation
 * must have the dependencies first, since each builder copies their pointers into its own context.
 */
#include "ui/procedural/ProceduralUIBuilder.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <sstream>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/RemoteTexture.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/Copier.h"
#include "ui/procedural/PAlphaHelper.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralProfileMenu.h"
#include "ui/procedural/ProceduralScreen.h"

namespace Vorl::Procedural {

namespace {

// A file that cannot be opened gives an empty string, not an error, so it is left to the parsers
// of the callers to report it.
std::string ProceduralBuilderReadAsset(const std::string& path) {
  std::ifstream in(engine::Ui::assetsRoot() + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only the address is folded to lower case, so the match relies on the prefix constant being lower
// case itself. The cast to unsigned char matters because tolower is undefined for negative values,
// which bytes above 127 can be.
bool PImageStartsWithLocalPrefix(const std::string& url) {
  const std::string prefix = PImageConstants::LocalPrefix;
  if (url.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
  return true;
}

// Falls back to the root itself when it has no such part. The bare root that MakeRoot creates when
// its prefab fails has no parts, so there the loader and the layers both go straight under it.
engine::SceneObject* ProceduralRootPart(engine::SceneObject* root, const char* part) {
  if (!root) return nullptr;
  engine::SceneObject* found = root->FindChild(part, true);
  return found ? found : root;
}

}  // namespace

// ---- The shared steps

BaseProceduralBuilder::~BaseProceduralBuilder() = default;

// Modifiers count too, as they have nodes of their own. The screen's Reset uses this to tell a
// built screen from an idle one.
int BaseProceduralBuilder::builtCount() const {
  int n = 0;
  for (const auto& node : _allNodes)
    if (node->Component) ++n;
  return n;
}

// Makes nodes only; no component exists until BuildComponentTree runs. Nodes are stored parent
// first: a container with a modifier and two children is stored as container, modifier, child 0,
// child 1. CreateAndSetUpAll depends on this order.
BaseProceduralBuilder::ComponentNode* BaseProceduralBuilder::InstantiateComponentTree(const AProceduralComponentData* record,
                                                                                      ComponentNode* parent) {
  if (!record) return nullptr;
  // Each node has its own heap allocation, so the raw Parent, Modifier and Children pointers stay
  // valid while _allNodes grows.
  auto owned = std::make_unique<ComponentNode>();
  ComponentNode* node = owned.get();
  node->StaticData = record;
  node->Parent = parent;
  _allNodes.push_back(std::move(owned));
  // The modifier's parent is the node it modifies, so its component is placed inside that node's
  // component. A modifier or children on the modifier's own record are not followed.
  if (record->modifier) {
    auto modifier = std::make_unique<ComponentNode>();
    modifier->StaticData = record->modifier.get();
    modifier->Parent = node;
    node->Modifier = modifier.get();
    _allNodes.push_back(std::move(modifier));
  }
  if (const auto* container = dynamic_cast<const AProceduralContainerData*>(record)) {
    // Slots match the record's children by index. A null child record leaves a null slot, which
    // BuildComponentTree passes over.
    node->Children.resize(container->children.size(), nullptr);
    for (size_t i = 0; i < container->children.size(); ++i)
      node->Children[i] = InstantiateComponentTree(container->children[i].get(), node);
  }
  return node;
}

// The scale is set back to 1 after the move, so whatever scale the component had in its earlier
// place does not carry over.
void BaseProceduralBuilder::PlaceUnder(AProceduralComponent* component, engine::RectTransform* parent) {
  if (!component || !parent) return;
  if (engine::RectTransform* rt = component->RectT()) {
    rt->SetParent(parent, false);
    rt->SetLocalScale({1, 1, 1});
  }
}

// With no pool, or when the pool has nothing for the type, the node's Component stays null, and
// the later steps skip such a node.
void BaseProceduralBuilder::CreateComponent(ComponentNode* node) {
  if (!_context.pool) return;
  AProceduralComponent* component = _context.pool->Get(node->StaticData->componentType);
  if (!component) return;
  // Made on the first build only. BaseReset leaves it in the node, so a screen built again gives
  // the same runtime data to whichever component it gets from the pool.
  if (!node->RuntimeData) node->RuntimeData = component->MakeRuntimeData();
  component->SetDependencies(_context.router, _context.storage, _context.pool, _context.game, node->RuntimeData);
  node->Component = component;
  if (node->Parent && node->Parent->Component) {
    // A background that ignores the layout sits behind the layout, not in it.
    AProceduralComponent* parent = node->Parent->Component;
    PlaceUnder(component, node->StaticData->ignoreLayout ? parent->RectT() : parent->ChildrenParent());
  }
}

// Works from the top down because CreateComponent places a component under its parent's, which
// must exist by then. A top node has no parent, so the caller places the returned component.
AProceduralComponent* BaseProceduralBuilder::BuildComponentTree(ComponentNode* node) {
  if (!node) return nullptr;
  CreateComponent(node);
  if (node->Modifier) CreateComponent(node->Modifier);
  for (ComponentNode* child : node->Children) BuildComponentTree(child);
  return node->Component;
}

// Hands the components back but keeps the nodes for the next build. Raising the generation makes a
// pending next-frame step, or a late init signal, of the old build do nothing.
void BaseProceduralBuilder::BaseReset() {
  ++_buildGeneration;
  for (auto& node : _allNodes) {
    // The node lets go of the component before anything is called on it, so a second reset finds
    // the node empty and cannot return the same component to the pool twice.
    AProceduralComponent* component = std::exchange(node->Component, nullptr);
    if (!component) continue;
    component->Reset();
    if (_context.pool) _context.pool->Return(component);
  }
}

// Runs in two passes, so HandleSetup can count on HandleCreate having been called on the whole
// tree. Exceptions are caught per component: one that throws is logged and the rest still go on,
// and a component that failed in the first pass still gets the second.
void BaseProceduralBuilder::CreateAndSetUpAll(const std::string& ownerName) {
  for (size_t i = 0; i < _allNodes.size(); ++i) {
    ComponentNode* node = _allNodes[i].get();
    if (!node->Component) continue;
    try {
      const std::string& name = node->StaticData->name;
      // A nameless record at index 4 gets its class name followed by "_4". The index counts nodes
      // without a component too, so it does not shift when one is absent.
      node->Component->sceneObject()->SetName(name.empty() ? std::string(node->Component->ComponentClassName()) + "_" +
                                                                 std::to_string(i)
                                                           : name);
      AProceduralComponent* parent = node->Parent ? node->Parent->Component : nullptr;
      node->Component->HandleCreate(node->StaticData, parent, _context.styles);
    } catch (const std::exception& e) {
      Logg::LogError("Error while creating component " + std::string(node->Component->ComponentClassName()) + " in screen " +
                     ownerName + ": " + e.what());
    }
  }
  for (auto& node : _allNodes) {
    if (!node->Component) continue;
    try {
      node->Component->HandleSetup();
    } catch (const std::exception& e) {
      Logg::LogError("Error while setting up component " + std::string(node->Component->ComponentClassName()) +
                     " in screen " + ownerName + ": " + e.what());
    }
  }
}

// ---- Screens

ProceduralScreenBuilder::ProceduralScreenBuilder(const PScreenData& screenData, ProceduralBuildContext context)
    : BaseProceduralBuilder(context), _staticData(screenData) {
  // Layers are laid out before the loader, so CreateAndSetUpAll reaches the layers' nodes first
  // and the loader's last. A null layer record leaves a null entry in _screenRoots, hence the null
  // checks wherever the list is walked.
  for (const auto& layer : _staticData.layers) _screenRoots.push_back(InstantiateComponentTree(layer.get(), nullptr));
  _loaderRoot = InstantiateComponentTree(_staticData.loader.get(), nullptr);
}

void ProceduralScreenBuilder::Build(engine::SceneObject* root, bool showLoaderInstantly, std::function<void()> onScreenInitialized) {
  const int generation = ++_buildGeneration;
  _initialized = false;
  _onScreenInitialized = std::move(onScreenInitialized);
  _initSubscriptions.clear();
  _pendingInits = 0;
  // Counts each root and subscribes to its end of init. This happens here, a frame before the init
  // coroutines start, so a root that finishes immediately is still heard.
  auto watch = [this, generation](AProceduralComponent* component) {
    if (!component) return;
    ++_pendingInits;
    _initSubscriptions.push_back(component->InitDoneSubject.Subscribe([this, generation] { OnRootInitDone(generation); }));
  };
  if (AProceduralComponent* loader = BuildComponentTree(_loaderRoot)) {
    watch(loader);
    PlaceUnder(loader, engine::RectTransform::Of(ProceduralRootPart(root, "_loaderParent")));
    loader->RectT()->FillParent();
  }
  engine::RectTransform* content = engine::RectTransform::Of(ProceduralRootPart(root, "_childrenParent"));
  for (ComponentNode* layer : _screenRoots) {
    AProceduralComponent* component = BuildComponentTree(layer);
    if (!component) continue;
    watch(component);
    PlaceUnder(component, content);
    component->RectT()->FillParent();
  }
  // The loader must already be under its parent, since the fade helper is looked up there. Showing
  // it now covers the layers during the frame in which they are placed but not yet created.
  SetLoaderActive(true, showLoaderInstantly);
  // The step captures a bare this, so it checks the token first: once the builder is destroyed the
  // token has expired and nothing else is touched.
  std::weak_ptr<char> life = _life;
  Merovint::Utils::CoroutinesHost::RunNextFrame([this, life, generation] {
    if (!life.expired()) InitializeScreen(generation);
  });
}

void ProceduralScreenBuilder::InitializeScreen(int generation) {
  // A reset or a later build came first: this step belongs to a build that no longer stands.
  if (generation != _buildGeneration) return;
  CreateAndSetUpAll(_staticData.screenName);
  // HandleStart is called on the roots only, not on every node as in the two passes before.
  auto start = [this](ComponentNode* node) {
    if (!node || !node->Component) return;
    try {
      node->Component->HandleStart();
    } catch (const std::exception& e) {
      Logg::LogError("Error while starting component " + std::string(node->Component->ComponentClassName()) +
                     " in screen " + _staticData.screenName + ": " + e.what());
    }
  };
  start(_loaderRoot);
  for (ComponentNode* layer : _screenRoots) start(layer);
  // Init starts after every root has been started. As Build counted all the roots beforehand, a
  // loader that finishes at once cannot bring the count to zero before the layers have begun.
  if (_loaderRoot && _loaderRoot->Component) _loaderRoot->Component->StartInitCoroutines();
  for (ComponentNode* layer : _screenRoots)
    if (layer && layer->Component) layer->Component->StartInitCoroutines();
  if (_context.router && !_staticData.onShowCallLine.empty()) _context.router->RaiseCallLine(_staticData.onShowCallLine, nullptr);
  // With no roots built there is no signal to wait for, so the end is declared here. If the roots
  // all finished during the calls above, _initialized is already set and this call does nothing.
  if (_pendingInits == 0) OnRootInitDone(generation);
}

// With a loader and two layers the count goes 3, 2, 1, 0, and only the last signal goes past the
// checks. The direct call from InitializeScreen arrives with the count at 0, which is why the
// decrement is guarded.
void ProceduralScreenBuilder::OnRootInitDone(int generation) {
  if (generation != _buildGeneration || _initialized) return;
  if (_pendingInits > 0) --_pendingInits;
  if (_pendingInits > 0) return;
  _initialized = true;
  // The layers are told while the loader still covers them, so what they move or place in response
  // is done before the fade begins.
  for (ComponentNode* layer : _screenRoots)
    if (layer && layer->Component) layer->Component->HandleLoaderHide();
  SetLoaderActive(false, false);
  // The callback is taken out of the member before it is called, so it runs at most once and may
  // itself reset or rebuild this builder.
  std::function<void()> callback = std::move(_onScreenInitialized);
  _onScreenInitialized = nullptr;
  if (callback) callback();
}

// Does nothing unless the loader's component is built. Without a fade helper on the parent the
// loader is simply switched on or off.
void ProceduralScreenBuilder::SetLoaderActive(bool active, bool instantly) {
  if (!_loaderRoot || !_loaderRoot->Component) return;
  engine::SceneObject* loader = _loaderRoot->Component->sceneObject();
  engine::SceneObject* parent = loader->parent();
  PAlphaHelper* fade = parent ? parent->FindComponent<PAlphaHelper>() : nullptr;
  if (!fade) {
    loader->SetActive(active);
    return;
  }
  // From the opposite look at once, then to the asked one (faded unless told otherwise).
  loader->SetActive(true);
  // Showing with a fade (true, false) makes it transparent at once and then fades it in; hiding
  // with a fade (false, false) makes it opaque at once and then fades it out. In both cases the
  // loader's object stays active.
  fade->SetTransparent(active, true);
  fade->SetTransparent(!active, instantly);
}

void ProceduralScreenBuilder::Reset() {
  // Raised while the components are still in place, so handlers can reach them. Resetting a screen
  // that is not built raises nothing.
  if (_context.router && !_staticData.beforeHideCallLine.empty() && builtCount() > 0)
    _context.router->RaiseCallLine(_staticData.beforeHideCallLine, nullptr);
  BaseReset();
  _initSubscriptions.clear();
  _pendingInits = 0;
  _initialized = false;
  // The callback is dropped without being called: a build that is reset midway never reports
  // itself as initialised.
  _onScreenInitialized = nullptr;
}

// ---- Blocks

ProceduralBlockBuilder::ProceduralBlockBuilder(const PBlockData& blockData, ProceduralBuildContext context)
    : BaseProceduralBuilder(context), _blockData(blockData) {
  _blockRoot = InstantiateComponentTree(_blockData.blockComponent.get(), nullptr);
}

// The returned root is placed but not yet created or started; that comes a frame later. It is null
// when the block has no root record or the pool has no component for it.
AProceduralComponent* ProceduralBlockBuilder::Build(engine::RectTransform* parent) {
  const int generation = ++_buildGeneration;
  AProceduralComponent* root = BuildComponentTree(_blockRoot);
  if (root) PlaceUnder(root, parent);
  std::weak_ptr<char> life = _life;
  Merovint::Utils::CoroutinesHost::RunNextFrame([this, life, generation] {
    if (!life.expired()) InitializeBlock(generation);
  });
  return root;
}

// A block has no loader and no count of inits, so nothing waits for its coroutines to end. Start
// and init are guarded separately, so a failed start does not keep the init from running.
void ProceduralBlockBuilder::InitializeBlock(int generation) {
  if (generation != _buildGeneration || !_blockRoot || !_blockRoot->Component) return;
  // Every component keeps its own copy of its record, so a block never writes the definition.
  CreateAndSetUpAll(_blockData.blockName);
  try {
    _blockRoot->Component->HandleStart();
  } catch (const std::exception& e) {
    Logg::LogError("Error while starting block " + _blockData.blockName + ": " + e.what());
  }
  try {
    _blockRoot->Component->StartInitCoroutines();
  } catch (const std::exception& e) {
    Logg::LogError("Error while running init coroutines for block " + _blockData.blockName + ": " + e.what());
  }
}

void ProceduralBlockBuilder::Reset() { BaseReset(); }

// ---- The scene component

ProceduralUIBuilder::ProceduralUIBuilder() = default;

// The builders hold a bare pointer to the pool in their context, so they go before it.
ProceduralUIBuilder::~ProceduralUIBuilder() {
  _screensByName.clear();
  _blocksByName.clear();
  _dataProviders.clear();
  _uiPool.reset();
}

// Must come before the first build: the Build methods call Initialize themselves, and it does its
// work once with the pointers it finds at that moment.
void ProceduralUIBuilder::SetupDependencies(Game* game, ProceduralEventRouter* router, ProceduralDataSourceStorage* storage,
                                            UI::AppLinks* links) {
  _game = game;
  _router = router;
  _storage = storage;
  _links = links;
  Initialize();
}

// Held weakly, so if the hosting rectangle is destroyed a new screen root goes under the builder's
// own object instead.
void ProceduralUIBuilder::SetScreenParent(engine::RectTransform* parent) {
  _screenParent = parent ? parent->weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
}

void ProceduralUIBuilder::Initialize() {
  if (_initialized) return;
  // Set before the work, so a definition that cannot be read is not tried again; the maps then
  // stay empty and builds report unknown names.
  _initialized = true;
  _dataProviders.push_back(std::make_unique<ProceduralDataProvider>(_storage, _links ? _links->playerStats : nullptr));
  _dataProviders.push_back(std::make_unique<ProfileInfoScreenDataProvider>(_storage, _links ? _links->playerStats : nullptr));
  const ProceduralCollaborators* app = _links ? _links->collaborators<ProceduralCollaborators>() : nullptr;
  _dataProviders.push_back(std::make_unique<CarromDataProvider>(_storage, app ? app->miniGames : nullptr,
                                                                _links ? _links->linksLife() : std::weak_ptr<const void>()));
  // Feature flags go in before FillData, so a provider can take them into account when it fills
  // its data.
  for (auto& provider : _dataProviders) {
    if (app) provider->SetFeatureFlags(app->featureFlags);
    provider->FillData();
  }
  if (_uiPool) _uiPool->Clear();
  _uiPool = std::make_unique<ProceduralUIPool>(1, 20, ProceduralComponentTemplates(), sceneObject());
  if (engine::SceneObject* root = _screenBaseInstance.get()) engine::SceneObject::Destroy(root);
  _screenBaseInstance = {};
  // A failure here is logged and initialisation goes on, whereas an unreadable definition below
  // ends it.
  if (!ProceduralStylesDictionary::Parse(ProceduralBuilderReadAsset(ProceduralStylesDictionary::kResourcePath), _styles))
    Logg::LogError("[ProceduralUIBuilder] The styles could not be read in full");
  std::string error;
  if (!ReadProceduralDefinition(ProceduralBuilderReadAsset(kProceduralDefinitionPath), _definition, error)) {
    Logg::LogError("[ProceduralUIBuilder] The definition could not be read: " + error);
    return;
  }
  const ProceduralBuildContext context{&_styles, _uiPool.get(), _router, _storage, _game};
  _screensByName.clear();
  for (const PScreenData& screen : _definition.screens) {
    // The first screen with a name wins. A later one is skipped whole, its preloaded pictures
    // included. Blocks have a map of their own, so a block may share a screen's name.
    if (_screensByName.count(screen.screenName)) {
      Logg::LogError("[ProceduralUIBuilder] The screen name " + screen.screenName + " is used twice");
      continue;
    }
    _screensByName[screen.screenName] = std::make_unique<ProceduralScreenBuilder>(screen, context);
    _preloadedUrls.insert(screen.preloadedImages.begin(), screen.preloadedImages.end());
  }
  _blocksByName.clear();
  for (const PBlockData& block : _definition.blocks) {
    if (_blocksByName.count(block.blockName)) {
      Logg::LogError("[ProceduralUIBuilder] The block name " + block.blockName + " is used twice");
      continue;
    }
    _blocksByName[block.blockName] = std::make_unique<ProceduralBlockBuilder>(block, context);
  }
  // The screens' pictures load now and stay loaded, so their first showing has them at hand.
  for (const std::string& url : _preloadedUrls) {
    const std::string resolved = PImageExWrapper::PreprocessImageUrl(url);
    if (!PImageExWrapper::IsAddressAllowed(url, resolved)) {
      Logg::LogError("[ProceduralUIBuilder] Preloaded picture address refused: " + url);
      continue;
    }
    // The app's own pictures are in its atlases already.
    if (PImageStartsWithLocalPrefix(resolved)) continue;
    // Keeping the reference is what holds the texture. There can be fewer handles than addresses,
    // as refused and local ones, and those that give no reference, add none.
    if (auto reference = Utils::RemoteTexture::GetTexture(resolved, nullptr)) _preloadedHandles.push_back(std::move(reference));
  }
}

// A prefab that fails to load is logged and replaced by a bare rectangle, so building can go on.
engine::SceneObject* ProceduralUIBuilder::MakeRoot(const char* prefab, engine::RectTransform* parent) {
  engine::SceneObject* root = nullptr;
  try {
    root = engine::Prefabs::Instantiate(prefab, parent ? parent->sceneObject() : sceneObject());
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[ProceduralUIBuilder] ") + e.what());
    root = engine::SceneObject::Create("PRoot", parent ? parent->sceneObject() : sceneObject());
    root->MakeComponent<engine::RectTransform>();
  }
  if (auto* rt = engine::RectTransform::Of(root)) {
    rt->FillParent();
    rt->SetLocalScale({1, 1, 1});
  }
  return root;
}

engine::RectTransform* ProceduralUIBuilder::BuildScreen(const std::string& screenName) {
  Initialize();
  // A screen from an earlier change is still waiting to be torn down. With A shown and B loading,
  // a request for C resets A here and frees its root; B then becomes the previous screen.
  if (_prevScreenBuilder) {
    _prevScreenBuilder->Reset();
    if (engine::SceneObject* prev = _prevScreenBaseInstance.get()) prev->SetActive(false);
  }
  _prevScreenBuilder = _activeScreenBuilder;
  _activeScreenBuilder = nullptr;
  // The current root becomes the previous one and the idle root is taken for the new screen. On
  // the first build both are empty, so one is made below.
  std::swap(_screenBaseInstance, _prevScreenBaseInstance);
  if (_prevScreenBuilder) _prevScreenBuilder->SetLoaderActive(true, false);
  engine::RectTransform* parent = _screenParent.get();
  engine::SceneObject* root = _screenBaseInstance.get();
  if (!root) {
    root = MakeRoot(kScreenRootPrefab, parent);
    _screenBaseInstance = root->weak();
  } else {
    if (parent && root->parent() != parent->sceneObject()) engine::RectTransform::Of(root)->SetParent(parent, false);
    root->SetActive(true);
  }
  // The screen being built is drawn over the one it replaces.
  root->MoveToFront();
  auto it = _screensByName.find(screenName);
  // An unknown name returns the empty root rather than null, and no builder is active.
  if (it == _screensByName.end()) {
    Logg::LogError("[ProceduralUIBuilder] Build requested for an unknown screen '" + screenName + "'");
    return engine::RectTransform::Of(root);
  }
  _activeScreenBuilder = it->second.get();
  // True while there is no second root, as on the very first build: there is no old screen to fade
  // from, so the loader appears at once.
  const bool first = !_prevScreenBaseInstance.get();
  // Runs once the new screen's roots have ended their init, so the old screen keeps its components
  // until then. Its root is switched off, not destroyed, ready for the next swap.
  _activeScreenBuilder->Build(root, first, [this] {
    if (_prevScreenBuilder) {
      _prevScreenBuilder->Reset();
      _prevScreenBuilder = nullptr;
    }
    if (engine::SceneObject* prev = _prevScreenBaseInstance.get()) prev->SetActive(false);
  });
  return engine::RectTransform::Of(root);
}

engine::RectTransform* ProceduralUIBuilder::BuildPopup(const std::string& popupName) {
  Initialize();
  // Resets the open popup first, so asking again for the same popup returns its components before
  // they are taken anew.
  HidePopup();
  engine::SceneObject* root = _popupBaseInstance.get();
  const bool first = !root;
  if (!root) {
    root = MakeRoot(kPopupRootPrefab, nullptr);
    _popupBaseInstance = root->weak();
  } else {
    root->SetActive(true);
  }
  auto it = _screensByName.find(popupName);
  if (it == _screensByName.end()) {
    Logg::LogError("[ProceduralUIBuilder] Build requested for an unknown screen '" + popupName + "'");
    return engine::RectTransform::Of(root);
  }
  _activePopupBuilder = it->second.get();
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->BringUIToTop(root, true, true, false);
  // Popups share one root and have no cross-fade, so there is nothing to do when init ends. Their
  // names are looked up among the screens.
  _activePopupBuilder->Build(root, first, nullptr);
  return engine::RectTransform::Of(root);
}

// May be called with no popup open. The root is kept, switched off, for the next popup.
void ProceduralUIBuilder::HidePopup() {
  engine::SceneObject* root = _popupBaseInstance.get();
  if (root && UI::UIManager::hasInstance()) UI::UIManager::instance()->PullUIBack(root);
  if (_activePopupBuilder) {
    _activePopupBuilder->Reset();
    _activePopupBuilder = nullptr;
    if (root) root->SetActive(false);
  }
}

engine::RectTransform* ProceduralUIBuilder::BuildBlock(const std::string& blockName, engine::RectTransform* parent) {
  // Tears down the screens as well as the last block, so a block does not share the display with a
  // screen. On the very first call it does nothing, as Initialize has not run yet.
  Reset();
  Initialize();
  auto it = _blocksByName.find(blockName);
  if (it == _blocksByName.end()) {
    Logg::LogError("[ProceduralUIBuilder] Build requested for an unknown block '" + blockName + "'");
    return parent;
  }
  _activeBlockBuilder = it->second.get();
  AProceduralComponent* root = _activeBlockBuilder->Build(parent);
  // When there is no component the given parent comes back instead.
  return root ? root->RectT() : parent;
}

// Leaves an open popup alone; HidePopup is what closes it. The roots stay for reuse.
void ProceduralUIBuilder::Reset() {
  if (!_initialized) return;
  if (_activeScreenBuilder) _activeScreenBuilder->Reset();
  if (engine::SceneObject* root = _screenBaseInstance.get()) root->SetActive(false);
  if (_prevScreenBuilder) _prevScreenBuilder->Reset();
  if (engine::SceneObject* root = _prevScreenBaseInstance.get()) root->SetActive(false);
  if (_activeBlockBuilder) _activeBlockBuilder->Reset();
  _activeScreenBuilder = nullptr;
  _prevScreenBuilder = nullptr;
  _activeBlockBuilder = nullptr;
}

// Blank and unknown names give false. It does not initialise, so before the first Initialize the
// answer is false for every name.
bool ProceduralUIBuilder::IsRootScreen(const std::string& screenName) const {
  if (screenName.find_first_not_of(" \t\r\n") == std::string::npos) return false;
  auto it = _screensByName.find(screenName);
  return it != _screensByName.end() && it->second->isRootScreen();
}

}  // namespace Vorl::Procedural
