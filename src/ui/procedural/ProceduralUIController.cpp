/*
 * Forwards screen, popup and block requests to a weakly held builder, which is looked up again on
 * each call because its scene object can go away first. SetupDependencies links the event router,
 * so that show and hide events end in the same ShowPopup and HidePopup that callers use directly.
 * Two reactive names are kept: BuildScreen writes the procedural one, and OnScreenChanged derives
 * the active one when the UI manager reports a change. What a build returns is stretched over its
 * host, and a failed build passes through as null.
 */
#include "ui/procedural/ProceduralUIController.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIMethods.h"

namespace Vorl {

namespace {
void ProceduralControllerFit(engine::RectTransform* rt) {
  // The build methods pass the builder's result here unchecked, so null means that nothing was
  // built.
  if (!rt) return;
  // Over the whole of the host's area: a template's own anchors may hold it to a point, where
  // zero offsets would leave it no size at all.
  rt->FillParent();
  // Filling the parent sets the size in the parent's units; any other scale would still draw the
  // root larger or smaller than its host.
  rt->SetLocalScale({1, 1, 1});
}
}  // namespace

ProceduralUIController::ProceduralUIController(Procedural::ProceduralUIBuilder* builder, bool proceduralEdition,
                                               UI::UIManager* uiManager) {
  // Returning here also skips the screen-changed registration, so in that case OnScreenChanged is
  // not called and the destructor has nothing to remove.
  if (!proceduralEdition) {
    if (builder && builder->sceneObject()) engine::SceneObject::Destroy(builder->sceneObject());
    return;
  }
  if (builder) _builder = builder->weak<Procedural::ProceduralUIBuilder>();
  if (uiManager) {
    _uiManager = uiManager->weak<UI::UIManager>();
    // The handler captures `this`, so the registration is kept for the destructor to remove. A
    // null type is passed on as an empty name, which OnScreenChanged treats like any other class
    // name.
    _screenChangedRegistration = uiManager->onScreenChanged.Add([this](UI::UiTypePtr type) {
      OnScreenChanged(type ? type->name() : std::string());
    });
  }
}

ProceduralUIController::~ProceduralUIController() {
  // The manager may be gone before the controller, hence the weak lookup; a registration of 0
  // means none was made.
  if (UI::UIManager* manager = _uiManager.get(); manager && _screenChangedRegistration)
    manager->onScreenChanged.RemoveRegistration(_screenChangedRegistration);
  Dispose();
}

Procedural::ProceduralUIBuilder* ProceduralUIController::MakeBuilderObject() {
  engine::SceneObject* object = engine::SceneObject::Create(Procedural::ProceduralUIBuilder::kObjectName);
  object->keepAcrossLoads = true;
  object->MakeComponent<engine::RectTransform>();
  return object->MakeComponent<Procedural::ProceduralUIBuilder>();
}

void ProceduralUIController::SetupDependencies(Game* game, Procedural::ProceduralEventRouter* router,
                                               Procedural::ProceduralDataSourceStorage* storage, UI::AppLinks* links) {
  _game = game;
  _router = router;
  _storage = storage;
  _links = links;
  if (Procedural::ProceduralUIBuilder* builder = _builder.get()) builder->SetupDependencies(game, router, storage, links);
  if (storage) {
    // The addresses are handed over, not the current strings, so later SetValue calls act on the
    // very properties the storage was given.
    storage->ProvideData(Procedural::ProceduralDataSources::ACTIVE_SCREEN, &_activeScreenName);
    storage->ProvideData(Procedural::ProceduralDataSources::ACTIVE_PROC_SCREEN, &_activeProcScreenName);
  }
  // Clearing first keeps a second call from adding handlers on top of the earlier ones, which
  // would build a popup twice for one event. With a null router the list stays empty.
  _disposable.clear();
  if (router) {
    _disposable.push_back(router->Subscribe(Procedural::ProceduralEvents::E_SHOW_POPUP,
                                            Procedural::ProceduralEventRouter::SimpleHandler(
                                                [this](const std::string& parameter) { ShowPopup(parameter); })));
    _disposable.push_back(router->Subscribe(Procedural::ProceduralEvents::E_HIDE_POPUP,
                                            Procedural::ProceduralEventRouter::SimpleHandler(
                                                [this](const std::string&) { HidePopup(); })));
  }
}

void ProceduralUIController::BuildScreen(const std::string& screenName, engine::RectTransform* parent) {
  Procedural::ProceduralUIBuilder* builder = _builder.get();
  if (!builder) {
    Logg::LogError("[ProceduralUIController] Trying to build screen " + screenName + " but builder is disabled");
    return;
  }
  // Set before the build, so anything that asks for the active procedural screen while the builder
  // works gets the new name. It stays set even when the build returns null.
  _activeProcScreenName.SetValue(screenName);
  builder->SetScreenParent(parent);
  engine::RectTransform* root = builder->BuildScreen(screenName);
  if (root && parent) {
    // Reparenting comes before the order change and the fit, since both are relative to the
    // parent.
    root->SetParent(parent, false);
    root->sceneObject()->MoveToBack();
  }
  ProceduralControllerFit(root);
}

void ProceduralUIController::ShowPopup(const std::string& popupName) {
  Procedural::ProceduralUIBuilder* builder = _builder.get();
  if (!builder) {
    Logg::LogError("[ProceduralUIController] Trying to build popup " + popupName + " but builder is disabled");
    return;
  }
  ProceduralControllerFit(builder->BuildPopup(popupName));
}

void ProceduralUIController::HidePopup() {
  if (Procedural::ProceduralUIBuilder* builder = _builder.get()) builder->HidePopup();
}

bool ProceduralUIController::isShowingPopup() const {
  Procedural::ProceduralUIBuilder* builder = _builder.get();
  return builder && builder->activePopupBuilder();
}

// With a router the event comes back to HidePopup through the subscription made in
// SetupDependencies, so calling HidePopup here as well would hide twice. The direct call serves a
// controller that has no router.
void ProceduralUIController::ClosePopup() {
  if (_router) _router->RaiseEvent(Procedural::ProceduralEvents::E_HIDE_POPUP, std::string());
  else HidePopup();
}

void ProceduralUIController::BuildBlock(const std::string& blockName, engine::RectTransform* parent) {
  Procedural::ProceduralUIBuilder* builder = _builder.get();
  if (!builder) {
    Logg::LogError("[ProceduralUIController] Trying to build block " + blockName + " but builder is disabled");
    return;
  }
  // Resets the builder alone, not this controller, so activeProcScreenName still holds the last
  // screen's name while a block is shown.
  builder->Reset();
  ProceduralControllerFit(builder->BuildBlock(blockName, parent));
}

void ProceduralUIController::Reset() {
  if (Procedural::ProceduralUIBuilder* builder = _builder.get()) builder->Reset();
  _activeProcScreenName.SetValue(std::string());
}

// Drops the router subscriptions only; the screen-changed registration lives until the destructor.
// Calling it again finds an empty list.
void ProceduralUIController::Dispose() { _disposable.clear(); }

bool ProceduralUIController::isShowingRootScreen() const {
  Procedural::ProceduralUIBuilder* builder = _builder.get();
  return builder && builder->IsRootScreen(activeProcScreenName());
}

void ProceduralUIController::OnScreenChanged(const std::string& screenTypeName) {
  // All procedural screens share one hosting class, so the class name can't tell them apart and
  // the name stored by BuildScreen is used. Other classes go through the table: "LeaguesScreen"
  // becomes "League".
  if (screenTypeName == "ProceduralScreen") _activeScreenName.SetValue(_activeProcScreenName.value());
  else _activeScreenName.SetValue(Procedural::ProceduralUIMethods::GetScreenNameByType(screenTypeName));
}

}  // namespace Vorl
