// The gallery: shows every registered screen and dialog offscreen with its sample parameter and
// writes each to PNG. Fails when a show fails, such as a prefab missing a template part its view
// asks for. The pictures are drawn through the hardware scene graph (OpenGL on the test display)
// as players see them; the reference cases (GalleryPaths.h) are drawn once more through the
// software scene graph, by the gallery run again with --software into DIR/software, and the two
// pictures of each are compared.
//   vorl_gallery --out DIR [--only TEXT] [--software] [--reference]
//   (--software: the software scene graph only, no comparison; --reference: the reference cases only)
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/device/Log.h"
#include "app/AppServices.h"
#include "app/Game.h"
#include "app/shell/LocalizationData.h"
#include "gallery/GalleryLeastForms.h"
#include "gallery/GalleryPaths.h"
#include "gallery/GalleryRecords.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "sandbox/VipBenefitTexts.h"
#include "support/TestDisplay.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "data/config/ModulesConfig.h"

namespace {

using Vorl::UI::AsyncTask;
using Vorl::UI::Gallery;
using Vorl::UI::GallerySample;
using Vorl::UI::UIManager;
using Vorl::UI::UiKind;
using Vorl::UI::UiTypePtr;

bool Ended(const Vorl::UI::AsyncTaskPtr& task) {
  return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed;
}

// The record the current picture's models were handed; it outlives their scene, which goes first.
std::shared_ptr<Vorl::Game> shownRecord;

// A dialog's card leaves the window's margins at its sides, as the look's cards do; a panel as
// tall as the window is a page of its own. Returns the fault, empty when the card keeps them.
std::string CardMarginFault(const UIManager& manager) {
  constexpr float kLeastMargin = 23.5f;  // the cards' side margin, less a rounding
  for (Vorl::UI::IDialogViewModel* dialog : manager.visibleDialogs()) {
    Vorl::UI::IDialogView* view = dialog ? dialog->view() : nullptr;
    if (!view) continue;
    const engine::TemplateParts parts(view->sceneObject());
    engine::SceneObject* panel = parts.FindObject("_dialogBack");
    if (!panel) panel = parts.FindObject("_panel");
    engine::RectTransform* rect = panel ? engine::RectTransform::Of(panel) : nullptr;
    if (!rect) continue;
    const auto corners = rect->worldCorners();
    const float left = std::min(corners[0].x, corners[1].x), right = std::max(corners[2].x, corners[3].x);
    const float height = corners[1].y - corners[0].y;
    if (height >= engine::Ui::canvasHeight() - 1) continue;
    if (left < kLeastMargin || right > engine::Ui::canvasWidth() - kLeastMargin)
      return "its card spans " + std::to_string(static_cast<int>(left)) + " to " + std::to_string(static_cast<int>(right)) +
             " of the window's " + std::to_string(static_cast<int>(engine::Ui::canvasWidth())) + ": no side margin";
  }
  return {};
}

// Returns the failure text, empty on success.
std::string Render(const GallerySample& sample, const std::filesystem::path& file) {
  engine::Engine::ResetForTests();
  shownRecord.reset();
  // The module registry outlives the scene: a sample that opens features leaves none to the next.
  Vorl::Config::ModulesConfig::instance().Reset();
  // The VIP benefits' names come with the server's translations, as the sandbox gives them. A load
  // of translations replaces the last one's, so an earlier sample's own strings took them away.
  const auto& benefits = sandbox::VipBenefitTexts();
  Vorl::Shell::LocalizationData::instance().LoadStrings({benefits.begin(), benefits.end()});
  // Dialogs are pictured over a screen, as players see them.
  if (sample.type->kind() == UiKind::Dialog) {
    try {
      engine::Prefabs::Instantiate("Scenes/hdpi/SampleLobby", engine::Ui::canvas());
    } catch (const engine::PrefabError&) {
    }
  }
  auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
  if (const vorlgallery::SampleRecord* record = vorlgallery::FindSampleRecord(sample.type->name(), sample.caseName)) {
    shownRecord = record->make();
    manager->SetupDependencies(shownRecord.get());
  }
  engine::Engine::Step(1);
  const std::any parameter = sample.parameter ? sample.parameter() : std::any();
  auto task = sample.type->kind() == UiKind::Screen ? manager->ShowScreen(sample.type, parameter)
                                                    : manager->ShowDialog(sample.type, parameter);
  engine::Engine::StepUntil([&] { return Ended(task); }, 600);
  if (!Ended(task)) return "the show did not end within 600 frames";
  if (task->state() == AsyncTask::State::Failed) return task->error().empty() ? "the show failed" : task->error();
  if (const vorlgallery::SampleStep* step = vorlgallery::FindSampleStep(sample.type->name(), sample.caseName)) step->then();
  engine::Engine::Step(sample.settleFrames);
  if (!engine::Ui::SaveScreenshot(file.string())) return "the picture could not be written";
  return CardMarginFault(*manager);
}

// Every registered screen and dialog has a sample or is a listed least form; a listed one has
// none and is registered. Returns the number of faults, each printed.
int CheckCoverage() {
  int faults = 0;
  const auto listed = [](const std::string& name) {
    for (const auto& entry : vorlgallery::kLeastForms)
      if (entry[0] == name) return true;
    return false;
  };
  const auto sampled = [](UiTypePtr type) {
    for (const GallerySample& sample : Gallery::samples())
      if (sample.type == type) return true;
    return false;
  };
  for (UiKind kind : {UiKind::Screen, UiKind::Dialog})
    for (UiTypePtr type : Vorl::UI::UiTypes::All(kind)) {
      if (sampled(type) && listed(type->name())) {
        std::cout << "FAIL  " << type->name() << " has a sample: take it off the least forms' list\n";
        ++faults;
      } else if (!sampled(type) && !listed(type->name())) {
        std::cout << "FAIL  " << type->name() << " has no sample: register one beside its model\n";
        ++faults;
      }
    }
  for (const auto& entry : vorlgallery::kLeastForms)
    if (!Vorl::UI::UiTypes::FindByName(std::string(entry[0]))) {
      std::cout << "FAIL  " << entry[0] << " is on the least forms' list but not registered\n";
      ++faults;
    }
  return faults;
}

// Draws the reference cases again through the software scene graph, in a process of its own (a
// process keeps the scene graph it started with), and compares each pair. Returns the faults.
int CompareWithSoftwarePath(const std::filesystem::path& out, const std::string& only,
                            const std::vector<std::string>& references) {
  const std::filesystem::path softwareOut = out / "software";
  // This very program, even where a build has replaced its file meanwhile.
  std::string command = "/proc/" + std::to_string(getpid()) + "/exe --software --reference --out '" + softwareOut.string() + "'";
  if (!only.empty()) command += " --only '" + only + "'";
  std::cout << "The reference cases through the software scene graph:\n" << std::flush;
  if (std::system(command.c_str()) != 0) {
    std::cout << "FAIL  the software path's gallery failed\n";
    return 1;
  }
  int faults = 0;
  for (const std::string& name : references) {
    const auto comparison = vorlgallery::ComparePaths(out / (name + ".png"), softwareOut / (name + ".png"));
    std::cout << (comparison.same ? "same  " : "FAIL  ") << name << ": " << comparison.text << "\n";
    if (!comparison.same) ++faults;
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = "gallery";
  std::string only;
  bool software = false;
  bool referenceOnly = false;
  // Anything but the options (a "--help", a misspelt option) prints the usage and renders
  // nothing, so no picture lands where it was not asked for.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--software") == 0) {
      software = true;
      continue;
    }
    if (std::strcmp(argv[i], "--reference") == 0) {
      referenceOnly = true;
      continue;
    }
    const bool known = std::strcmp(argv[i], "--out") == 0 || std::strcmp(argv[i], "--only") == 0;
    if (!known || i + 1 >= argc) {
      std::cout << "usage: " << argv[0] << " [--out DIR] [--only NAME-PART] [--software] [--reference]\n";
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
    if (std::strcmp(argv[i], "--out") == 0) out = argv[++i];
    else only = argv[++i];
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorlgallery-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return 2;
  setenv("VORL_DATA_DIR", tmpl.c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (software) setenv("VORL_SOFTWARE_SCENE_GRAPH", "1", 1);
  else vorltest::UseTestDisplay();
  std::filesystem::create_directories(out);

  int failures = 0;
  int written = 0;
  std::vector<std::string> references;
  failures += CheckCoverage();
  {
    engine::Application app(argc, argv);
    engine::Time::UseManualClock(true);

    // The lobby backdrop of dialog pictures is a test fixture, kept with the tests.
    engine::Prefabs::AddSearchRoot(VORL_TEST_ASSETS_DIR);
    // The services the lower layers reach through interfaces, as the app installs them.
    Vorl::AppServices::Install();
    for (const GallerySample& sample : Gallery::samples()) {
      const std::string name = sample.type->name() + "_" + sample.caseName;
      if (!only.empty() && name.find(only) == std::string::npos) continue;
      if (referenceOnly && !vorlgallery::IsReferenceCase(name)) continue;
      const int warningsBefore = engine::Ui::qmlWarningCount();
      std::string failure = Render(sample, out / (name + ".png"));
      if (failure.empty() && engine::Ui::qmlWarningCount() != warningsBefore)
        failure = std::to_string(engine::Ui::qmlWarningCount() - warningsBefore) + " QML warnings (logged above)";
      if (failure.empty()) {
        ++written;
        std::cout << "ok    " << name << "\n";
        if (vorlgallery::IsReferenceCase(name)) references.push_back(name);
      } else {
        ++failures;
        std::cout << "FAIL  " << name << ": " << failure << "\n";
      }
    }
    if (!software && written > 0 && engine::Ui::renderPath() != "opengl") {
      std::cout << "FAIL  the pictures were drawn through " << engine::Ui::renderPath()
                << ", not OpenGL: they are not the players' (no test display?)\n";
      ++failures;
    }
    const int warningsBefore = engine::Ui::qmlWarningCount();
    engine::Engine::ResetForTests();
    shownRecord.reset();
    if (engine::Ui::qmlWarningCount() != warningsBefore) {
      ++failures;
      std::cout << "FAIL  the last picture's teardown: QML warnings (logged above)\n";
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(tmpl, ec);
  if (!software && !references.empty()) failures += CompareWithSoftwarePath(out, only, references);
  std::cout << written << " pictures in " << std::filesystem::absolute(out).string() << ", " << failures << " failed\n";
  if (written == 0 && failures == 0) {
    std::cout << "no samples are registered\n";
    return 1;
  }
  return failures ? 1 : 0;
}
