#pragma once
// Turns the definition into live component trees. `ProceduralUIBuilder` reads the shipped
// definition once, keeps one builder per screen and per block, and shows at most one screen,
// one popup and one block at a time. A new screen is assembled behind its loader in the second
// of two roots while the old one stays visible, then the old one is torn down (a cross-fade).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/reactive/IDisposable.h"
#include "engine/loop/Scene.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace engine {
class RectTransform;
}

namespace Vorl {
class Game;
namespace UI {
class AppLinks;
}
}  // namespace Vorl

namespace Vorl::Procedural {

class AProceduralComponent;
class AProceduralDataProvider;
class ProceduralDataSourceStorage;
class ProceduralEventRouter;

// What every builder is handed.
struct ProceduralBuildContext {
  const ProceduralStylesDictionary* styles = nullptr;
  ProceduralUIPool* pool = nullptr;
  ProceduralEventRouter* router = nullptr;
  ProceduralDataSourceStorage* storage = nullptr;
  Game* game = nullptr;
};

class BaseProceduralBuilder {
 public:
  struct ComponentNode {
    std::shared_ptr<AProceduralRuntimeData> RuntimeData;
    AProceduralComponent* Component = nullptr;
    const AProceduralComponentData* StaticData = nullptr;
    ComponentNode* Parent = nullptr;
    ComponentNode* Modifier = nullptr;
    std::vector<ComponentNode*> Children;
  };

  explicit BaseProceduralBuilder(ProceduralBuildContext context) : _context(context) {}
  virtual ~BaseProceduralBuilder();
  BaseProceduralBuilder(const BaseProceduralBuilder&) = delete;
  BaseProceduralBuilder& operator=(const BaseProceduralBuilder&) = delete;

  const std::vector<std::unique_ptr<ComponentNode>>& allNodes() const { return _allNodes; }
  // Components held by the nodes now.
  int builtCount() const;

 protected:
  ComponentNode* InstantiateComponentTree(const AProceduralComponentData* record, ComponentNode* parent);
  AProceduralComponent* BuildComponentTree(ComponentNode* node);
  void BaseReset();
  // The next-frame steps common to screens and blocks: name, create and set up every node.
  void CreateAndSetUpAll(const std::string& ownerName);
  static void PlaceUnder(AProceduralComponent* component, engine::RectTransform* parent);

  ProceduralBuildContext _context;
  std::vector<std::unique_ptr<ComponentNode>> _allNodes;
  // Counts builds: a next-frame step runs only for the build that asked for it.
  int _buildGeneration = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);

 private:
  void CreateComponent(ComponentNode* node);
};

class ProceduralScreenBuilder : public BaseProceduralBuilder {
 public:
  ProceduralScreenBuilder(const PScreenData& screenData, ProceduralBuildContext context);
  // Builds into `root` (a PRoot instance); `onScreenInitialized` runs once every root's init has
  // ended and the loader is hidden.
  void Build(engine::SceneObject* root, bool showLoaderInstantly, std::function<void()> onScreenInitialized);
  void SetLoaderActive(bool active, bool instantly);
  void Reset();
  bool isRootScreen() const { return _staticData.isRoot; }
  const std::string& name() const { return _staticData.screenName; }
  bool initialized() const { return _initialized; }

 private:
  void InitializeScreen(int generation);
  void OnRootInitDone(int generation);

  PScreenData _staticData;
  std::vector<ComponentNode*> _screenRoots;
  ComponentNode* _loaderRoot = nullptr;
  std::function<void()> _onScreenInitialized;
  std::vector<std::shared_ptr<RX::IDisposable>> _initSubscriptions;
  int _pendingInits = 0;
  bool _initialized = false;
};

class ProceduralBlockBuilder : public BaseProceduralBuilder {
 public:
  ProceduralBlockBuilder(const PBlockData& blockData, ProceduralBuildContext context);
  AProceduralComponent* Build(engine::RectTransform* parent);
  void Reset();

 private:
  void InitializeBlock(int generation);
  PBlockData _blockData;
  ComponentNode* _blockRoot = nullptr;
};

// The scene component that owns the builders; kept across scene loads.
class ProceduralUIBuilder : public engine::Component {
 public:
  ProceduralUIBuilder();
  ~ProceduralUIBuilder() override;

  // `links` gives the data providers the player's state; may be null in tests without one.
  void SetupDependencies(Game* game, ProceduralEventRouter* router, ProceduralDataSourceStorage* storage,
                         UI::AppLinks* links = nullptr);
  void Initialize();
  engine::RectTransform* BuildScreen(const std::string& screenName);
  engine::RectTransform* BuildPopup(const std::string& popupName);
  void HidePopup();
  engine::RectTransform* BuildBlock(const std::string& blockName, engine::RectTransform* parent);
  void Reset();
  bool IsRootScreen(const std::string& screenName) const;

  // Where the screen roots are placed (the hosting screen's rectangle); the builder's own object
  // when none is given.
  void SetScreenParent(engine::RectTransform* parent);

  ProceduralUIPool* pool() const { return _uiPool.get(); }
  const ProceduralUIDefinition& definition() const { return _definition; }
  ProceduralScreenBuilder* activeScreenBuilder() const { return _activeScreenBuilder; }
  ProceduralScreenBuilder* prevScreenBuilder() const { return _prevScreenBuilder; }
  ProceduralScreenBuilder* activePopupBuilder() const { return _activePopupBuilder; }
  engine::SceneObject* screenRoot() const { return _screenBaseInstance.get(); }
  engine::SceneObject* prevScreenRoot() const { return _prevScreenBaseInstance.get(); }
  engine::SceneObject* popupRoot() const { return _popupBaseInstance.get(); }
  bool initialized() const { return _initialized; }
  // The screens' pictures asked for at initialisation and kept loaded from then on.
  const std::set<std::string>& preloadedUrls() const { return _preloadedUrls; }
  size_t preloadedHandleCount() const { return _preloadedHandles.size(); }

  static constexpr const char* kScreenRootPrefab = "Procedural/Components/PRoot";
  static constexpr const char* kPopupRootPrefab = "Procedural/Components/PPopupRoot";
  static constexpr const char* kObjectName = "ProceduralUIBuilder";

 private:
  engine::SceneObject* MakeRoot(const char* prefab, engine::RectTransform* parent);

  Game* _game = nullptr;
  ProceduralEventRouter* _router = nullptr;
  ProceduralDataSourceStorage* _storage = nullptr;
  UI::AppLinks* _links = nullptr;
  bool _initialized = false;
  ProceduralStylesDictionary _styles;
  ProceduralUIDefinition _definition;
  std::unique_ptr<ProceduralUIPool> _uiPool;
  std::vector<std::unique_ptr<AProceduralDataProvider>> _dataProviders;
  std::map<std::string, std::unique_ptr<ProceduralScreenBuilder>> _screensByName;
  std::map<std::string, std::unique_ptr<ProceduralBlockBuilder>> _blocksByName;
  std::set<std::string> _preloadedUrls;
  std::vector<std::shared_ptr<void>> _preloadedHandles;  // texture references, never given back
  ProceduralScreenBuilder* _activeScreenBuilder = nullptr;
  ProceduralScreenBuilder* _prevScreenBuilder = nullptr;
  ProceduralScreenBuilder* _activePopupBuilder = nullptr;
  ProceduralBlockBuilder* _activeBlockBuilder = nullptr;
  engine::Weak<engine::SceneObject> _screenBaseInstance;
  engine::Weak<engine::SceneObject> _prevScreenBaseInstance;
  engine::Weak<engine::SceneObject> _popupBaseInstance;
  engine::Weak<engine::RectTransform> _screenParent;
};

}  // namespace Vorl::Procedural
