#pragma once
// The procedural UI's entry point for the rest of the app: decides once whether this edition
// shows procedural home screens, hands the builder its dependencies, publishes the names of the
// screens shown, opens and closes popups on router events, and builds screens and blocks for the
// app screens that host them. In other editions it keeps no builder and every build only logs.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"
#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class Game;
namespace UI {
class AppLinks;
class UIManager;
}  // namespace UI
namespace Procedural {
class ProceduralDataSourceStorage;
class ProceduralEventRouter;
class ProceduralUIBuilder;
}  // namespace Procedural

class ProceduralUIController {
 public:
  // `builder` is the builder component of the start scene (none where it holds none). Outside
  // the edition with procedural home screens the builder's object is destroyed and none is kept.
  explicit ProceduralUIController(Procedural::ProceduralUIBuilder* builder = nullptr, bool proceduralEdition = false,
                                  UI::UIManager* uiManager = nullptr);
  ~ProceduralUIController();
  ProceduralUIController(const ProceduralUIController&) = delete;
  ProceduralUIController& operator=(const ProceduralUIController&) = delete;

  void SetupDependencies(Game* game, Procedural::ProceduralEventRouter* router,
                         Procedural::ProceduralDataSourceStorage* storage, UI::AppLinks* links = nullptr);

  void BuildScreen(const std::string& screenName, engine::RectTransform* parent);
  void ShowPopup(const std::string& popupName);
  void HidePopup();
  // A popup is up over the screen.
  bool isShowingPopup() const;
  // Closes the popup as a tap on its shade does (the "hidePopup" event, which its listeners hear).
  void ClosePopup();
  void BuildBlock(const std::string& blockName, engine::RectTransform* parent);
  void Reset();
  void Dispose();

  const std::string& activeProcScreenName() const { return _activeProcScreenName.value(); }
  const std::string& activeScreenName() const { return _activeScreenName.value(); }
  bool isShowingRootScreen() const;
  Procedural::ProceduralUIBuilder* builder() const { return _builder.get(); }

  Game* game() const { return _game; }
  Procedural::ProceduralEventRouter* router() const { return _router; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }

  // The builder's scene object, made by the composition root in the start scene.
  static Procedural::ProceduralUIBuilder* MakeBuilderObject();

 private:
  void OnScreenChanged(const std::string& screenTypeName);

  engine::Weak<Procedural::ProceduralUIBuilder> _builder;
  RX::ReactiveProperty<std::string> _activeProcScreenName{std::string()};
  RX::ReactiveProperty<std::string> _activeScreenName{std::string()};
  std::vector<RX::SubscriptionPtr> _disposable;
  engine::Weak<UI::UIManager> _uiManager;
  uint64_t _screenChangedRegistration = 0;
  Game* _game = nullptr;
  Procedural::ProceduralEventRouter* _router = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  UI::AppLinks* _links = nullptr;
};

}  // namespace Vorl
