/*
 * Prepares a controller wired to its router and storage, and a host with a sized rectangle, for
 * tests that build into that host and then look up parts by name and component type. SetUp builds
 * no screen itself; that is left to the test.
 */
#pragma once
// The shipped definition's builder over a 720 by 1280 host, with a router and a storage of its
// own, on the stepped clock.
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"

namespace vorltest {

class ProceduralBuilderFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller = std::make_unique<Vorl::ProceduralUIController>(Vorl::ProceduralUIController::MakeBuilderObject(), true);
    controller->SetupDependencies(nullptr, &router, &storage);
    host = engine::SceneObject::Create("Host");
    hostRect = host->MakeComponent<engine::RectTransform>();
    hostRect->SetSize({720, 1280});
  }
  void TearDown() override {
    // The controller goes first, while the engine and the router and storage it points to are
    // still there.
    controller.reset();
    EngineTest::TearDown();
  }
  // Goes through the controller, so it may be called only between SetUp and TearDown.
  Vorl::Procedural::ProceduralUIBuilder* builder() const { return controller->builder(); }

  // Null means either that no such object exists or that it lacks the component.
  template <class T>
  T* Find(const std::string& name) const {
    engine::SceneObject* object = host->FindChild(name, true);
    return object ? object->FindComponent<T>() : nullptr;
  }

  Vorl::Procedural::ProceduralEventRouter router;
  Vorl::Procedural::ProceduralDataSourceStorage storage;
  std::unique_ptr<Vorl::ProceduralUIController> controller;
  engine::SceneObject* host = nullptr;
  engine::RectTransform* hostRect = nullptr;
};

}  // namespace vorltest
