/*
 * Gives dialog tests their fixture: a scene with a UI manager, a list of the statistics sent, and
 * helpers that work a dialog through the named parts of its view. Show passes the request to the
 * manager, steps two frames and returns the dialog now visible; Click, Type, TextOf and Shown then
 * look up a part by name through Part. Events reach the list through the static statistics entry,
 * and HasStatistic compares whole lines. The backend half is optional: `server`, `backend` and
 * `playerStats` stay null until a test calls StartBackend.
 */
#pragma once
// A dialog manager on a clean scene, what the dialogs report, and (for the flows that send
// requests) a backend client wired to the sandbox on 127.0.0.1.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "platform/UrlOpener.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"

namespace vorltest::dialogs {

using namespace Vorl::UI;

// Every statistics event sent through the statistics entry, as "key|value|place|reference".
struct StatisticsLines : Vorl::IStatisticsChannel {
  std::vector<std::string> lines;
  // The number is dropped, and empty fields keep their bars: key "popup_show" and value
  // "QuitDialog" alone give "popup_show|QuitDialog||".
  void Send(const std::string& keyName, int, const std::string& val, const std::string& plc,
            const std::string& reff) override {
    lines.push_back(keyName + "|" + val + "|" + plc + "|" + reff);
  }
};

class DialogTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::UrlOpener::ResetForTests();
    statistics = std::make_shared<StatisticsLines>();
    // Registered before the manager is made, so nothing sent from then on is missed.
    Vorl::Statistic::AddChannel(statistics);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
    Step();
  }
  void TearDown() override {
    // The statistics entry is static and would otherwise go on feeding this test's list during the
    // next test.
    Vorl::Statistic::ClearChannels();
    platform::UrlOpener::ResetForTests();
    if (server) server->Stop();
    EngineTest::TearDown();
  }

  // Starts the sandbox and a backend client that sends to it.
  void StartBackend() {
    server = std::make_unique<sandbox::Sandbox>();
    // A failed ASSERT leaves only this helper, not the test that called it; `backend` is then
    // still null.
    ASSERT_TRUE(server->Start());
    auto* boot = engine::SceneObject::Create("Boot");
    auto* settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
    std::string error;
    // The request address is read from the sandbox after its start and put into the settings, so
    // requests go to this very instance.
    const std::string json = R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":2,"serversSettings":[)"
                             R"({"name":"Sandbox","serverUrl":")" +
                             server->baseUrl() + R"(","socketUrl":"ws://127.0.0.1:1/"}]})";
    ASSERT_TRUE(settings->LoadSettingsJson(json, &error)) << error;
    playerStats = boot->MakeComponent<Vorl::PlayerStats>();
    backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
    // The connection is given the player's statistics object, so that component is made first.
    backend->SetupDependencies(playerStats);
    Vorl::Statistic::SetBackendConnection(backend);
    Step();
  }
  // Steps frames until `path` received `count` requests (or gives up after `maxFrames`).
  bool WaitForRequests(const std::string& path, int count, int maxFrames = 600) {
    // More requests than asked for also count as success; a test that needs an exact number has to
    // check it separately.
    return engine::Engine::StepUntil([&] { return server->RequestCount(path) >= count; }, maxFrames);
  }
  // Steps until nothing the sandbox received is still unanswered and a few frames have passed.
  void Settle(int frames = 30) {
    // Without a sandbox there is nothing to wait for. The result is ignored, so running into the
    // 600 frame limit does not fail the test.
    engine::Engine::StepUntil([&] { return !server || server->PendingCount() == 0; }, 600);
    Step(frames);
  }

  template <class T>
  T* Show(std::any parameter = {}) {
    // std::any keeps the exact type it was given, so callers spell out std::string("...") where a
    // bare literal would arrive as a const char pointer. The result is null if the dialog is not
    // visible after two frames, which is why tests assert on it first.
    manager->ShowDialog<T>(std::move(parameter));
    Step(2);
    return Visible<T>();
  }
  // Shows the dialog with the parameter of its gallery picture `caseName`.
  template <class T>
  T* ShowGallerySample(const std::string& caseName) {
    // Both the type and the case name have to match, and the first match is shown.
    for (const auto& sample : Gallery::samples())
      if (sample.type == &UiTypes::Of<T>() && sample.caseName == caseName) return Show<T>(sample.parameter());
    ADD_FAILURE() << "no gallery picture " << caseName;
    return nullptr;
  }
  template <class T>
  T* Visible() const {
    // Only the exact type counts: a dialog of a derived class is passed over, and the cast is
    // valid for the one returned.
    for (auto* m : manager->visibleDialogs())
      if (UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  // A template part of a dialog's view.
  template <class T = engine::SceneObject>
  static T* Part(IDialogViewModel* model, const std::string& name) {
    // A null model or a dialog without a view gives null, so callers can pass on what Visible
    // returned. Without a template argument the result is the object itself, otherwise the
    // component of that type.
    if (!model || !model->view()) return nullptr;
    engine::TemplateParts parts(model->view()->sceneObject());
    if constexpr (std::is_same_v<T, engine::SceneObject>) return parts.FindObject(name);
    else return parts.Find<T>(name);
  }
  static void Click(IDialogViewModel* model, const std::string& button) {
    // The button is found by name and not by screen position, so a press here does not show that a
    // player could reach it.
    auto* b = Part<engine::Button>(model, button);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }
  static std::string TextOf(IDialogViewModel* model, const std::string& name) {
    auto* t = Part<engine::Text>(model, name);
    // A missing part yields a marker text with its name, so a comparison fails with a readable
    // message.
    return t ? t->text() : "<missing " + name + ">";
  }
  static bool Shown(IDialogViewModel* model, const std::string& name) {
    auto* o = Part(model, name);
    // A missing part counts as not shown, so false alone does not tell a hidden part from a
    // misspelled name.
    return o && o->isActiveInTree();
  }
  static void Type(IDialogViewModel* model, const std::string& input, const std::string& text) {
    auto* field = Part<engine::InputField>(model, input);
    ASSERT_NE(field, nullptr) << input;
    field->SetText(text);
  }
  bool HasStatistic(const std::string& line) const { return CountStatistic(line) > 0; }
  int CountStatistic(const std::string& line) const {
    int n = 0;
    // Each comparison adds 0 or 1, so only lines equal in all four fields are counted.
    for (const auto& l : statistics->lines) n += l == line;
    return n;
  }

  // The plain pointers here belong to objects in the scene and are valid only until the base
  // teardown; the sandbox and the statistics list are held by the fixture.
  UIManager* manager = nullptr;
  std::shared_ptr<StatisticsLines> statistics;
  std::unique_ptr<sandbox::Sandbox> server;
  Vorl::Network::BackendConnection* backend = nullptr;
  Vorl::PlayerStats* playerStats = nullptr;
};

}  // namespace vorltest::dialogs
