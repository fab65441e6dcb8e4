// The app as main builds it, started against the sandbox until the lobby: nothing the composition
// root should have filled is empty, except what the list below names with the part of the app
// that will fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "analytics/MerovintEventLogger.h"
#include "app/Game.h"
#include "app/AppBoot.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/StartupTestSupport.h"
#include "app/startup/WiringReport.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DialogKeys.h"
#include "ui/framework/UiTypes.h"
#include "sandbox/Statistics.h"

namespace startup_test {
namespace {

// What stays empty in the running app, each with what fills it.
const std::map<std::string, std::string> kLeftEmpty = {
    {"relationPointsAnimation", "never filled: the relations screens make their own"},
    // The facade's and the dialogs' slots of subsystems still to come; each goes when its
    // controller answers the facade itself.
    {"AccountLinks.resetAutofill", "the platform's credential autofill (none on a desktop yet)"},
    {"AccountLinks.saveCredentials", "the platform's credential autofill (none on a desktop yet)"},
    {"VorlUILinks.quitApp", "unset on purpose: the facade then quits through the engine; tests catch the quit"},
};

// The sources of the tree this test program was built from: found above the program's folder.
std::filesystem::path SourceRoot() {
  std::error_code ec;
  std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (; !at.empty() && at != at.root_path(); at = at.parent_path())
    if (std::filesystem::exists(at / "src/app/Game.h")) return at;
  return {};
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The class or struct around each offset of a header: a name per open brace.
struct Scopes {
  explicit Scopes(const std::string& text) {
    std::vector<std::string> open;
    std::string pending;
    static const std::regex head(R"((?:class|struct)\s+(\w+)[^;{()]*$)");
    size_t statement = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '{') {
        std::smatch m;
        const std::string before = text.substr(statement, i - statement);
        open.push_back(std::regex_search(before, m, head) ? m[1].str() : "");
        statement = i + 1;
      } else if (c == '}') {
        if (!open.empty()) open.pop_back();
        statement = i + 1;
      } else if (c == ';') {
        statement = i + 1;
      }
      owner.push_back(open.empty() ? "" : open.back());
    }
  }
  // The nearest named class around the offset.
  std::vector<std::string> owner;
};

class ProductWiringSourcesTest : public vorltest::EngineTest {};

}  // namespace

// The report is derived from the code: every slot a header declares, every collaborator handed
// to a controller's SetupDependencies and every member the root assigns is checked by the report,
// so a new one cannot be left out of it.
TEST_F(ProductWiringSourcesTest, TheReportCoversEverySlotAndCollaboratorTheCodeDeclares) {
  namespace fs = std::filesystem;
  const fs::path root = SourceRoot();
  ASSERT_FALSE(root.empty()) << "no source tree above the test program";
  Vorl::Game game;
  const std::vector<std::string> checkedList = Vorl::Composition::CheckedWiring(game);
  const std::set<std::string> checked(checkedList.begin(), checkedList.end());
  auto covered = [&](const std::string& name) { return checked.count(name) || checked.count(name + "()"); };

  // Process-wide function slots.
  static const std::regex slot(R"(static\s+inline\s+std::function<[^;]*>\s+(\w+)\s*;)");
  std::vector<std::string> slotsFound;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = ReadText(entry.path());
    if (text.find("static inline std::function") == std::string::npos) continue;
    const Scopes scopes(text);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it) {
      const std::string name = scopes.owner[static_cast<size_t>(it->position())] + "." + (*it)[1].str();
      slotsFound.push_back(name);
      EXPECT_TRUE(covered(name)) << name << " (" << entry.path().filename().string() << ") is a slot the report does not check";
    }
  }
  EXPECT_FALSE(slotsFound.empty()) << "the slot pattern found nothing: it no longer matches the code";

  // The composition root hands collaborators only through the recording form.
  const std::string rootText = ReadText(root / "src/app/startup/GameInitializerDependencies.cpp") +
                               ReadText(root / "src/app/startup/LaterFeaturesWiring.cpp") + ReadText(root / "src/app/Game.cpp");
  static const std::regex plainSetup(R"(\bgame\.(\w+)->SetupDependencies\()");
  for (auto it = std::sregex_iterator(rootText.begin(), rootText.end(), plainSetup); it != std::sregex_iterator(); ++it)
    ADD_FAILURE() << (*it)[1].str() << " is set up without VORL_SETUP_DEPENDENCIES: the report would not see what it was handed";

  // Every field of the record whose class declares collaborators is handed them.
  const std::string gameText = ReadText(root / "src/app/Game.h");
  static const std::regex field(R"(\n\s*(?:Utils::Owned<([\w:]+)>|std::shared_ptr<([\w:]+)>|([\w:]+)\*)\s+(\w+)(?:\s*=\s*nullptr)?;)");
  std::map<std::string, std::vector<std::string>> fieldsByClass;
  for (auto it = std::sregex_iterator(gameText.begin(), gameText.end(), field); it != std::sregex_iterator(); ++it) {
    std::string type = (*it)[1].matched ? (*it)[1].str() : (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    if (auto colon = type.rfind("::"); colon != std::string::npos) type = type.substr(colon + 2);
    fieldsByClass[type].push_back((*it)[4].str());
  }
  static const std::regex setup(R"(\bvoid\s+SetupDependencies\()");
  int declaring = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = ReadText(entry.path());
    if (text.find("SetupDependencies(") == std::string::npos) continue;
    const Scopes scopes(text);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), setup); it != std::sregex_iterator(); ++it) {
      const std::string owner = scopes.owner[static_cast<size_t>(it->position())];
      auto fields = fieldsByClass.find(owner);
      if (fields == fieldsByClass.end()) continue;
      ++declaring;
      for (const std::string& name : fields->second)
        EXPECT_TRUE(rootText.find("VORL_SETUP_DEPENDENCIES(game, game." + name + ",") != std::string::npos ||
                    rootText.find("VORL_SETUP_DEPENDENCIES(*this, " + name + ",") != std::string::npos)
            << name << " declares SetupDependencies and the root never calls it";
    }
  }
  EXPECT_GT(declaring, 50) << "the controller pattern found too few: it no longer matches the code";

  // Every field of the record is checked, so a new one cannot be left out of the report.
  size_t fields = 0;
  for (const auto& [type, names] : fieldsByClass)
    for (const std::string& name : names) {
      ++fields;
      EXPECT_TRUE(covered(name)) << name << " is a field of the record the report does not check";
    }
  EXPECT_GT(fields, 100u) << "the field pattern found too few: it no longer matches the record";

  // Every hook of each bundle the root builds ("RoomUiHooks RoomHooks(Game& game);") is checked as
  // "RoomHooks.member": the bundle's functions are read from the header that declares it.
  const std::string hooksText = ReadText(root / "src/app/startup/GameInitializerHooks.h");
  static const std::regex builder(R"(\n([\w:]+)\s+(\w+)\(Game& game\);)");
  static const std::regex include(R"re(#include\s+"([^"]+)")re");
  std::vector<std::string> headers;
  for (auto it = std::sregex_iterator(hooksText.begin(), hooksText.end(), include); it != std::sregex_iterator(); ++it)
    headers.push_back(ReadText(root / "src" / (*it)[1].str()));
  static const std::regex hook(R"(\n\s*std::function<[^;]*>\s+(\w+)\s*;)");
  size_t bundles = 0;
  for (auto it = std::sregex_iterator(hooksText.begin(), hooksText.end(), builder); it != std::sregex_iterator(); ++it) {
    std::string type = (*it)[1].str();
    if (type == "void") continue;
    if (auto colon = type.rfind("::"); colon != std::string::npos) type = type.substr(colon + 2);
    const std::string name = (*it)[2].str();
    size_t members = 0;
    for (const std::string& text : headers) {
      const Scopes scopes(text);
      for (auto m = std::sregex_iterator(text.begin(), text.end(), hook); m != std::sregex_iterator(); ++m) {
        if (scopes.owner[static_cast<size_t>(m->position())] != type) continue;
        ++members;
        const std::string checkedName = name + "." + (*m)[1].str();
        EXPECT_TRUE(covered(checkedName)) << checkedName << " is a hook the root builds and the report does not check";
      }
    }
    EXPECT_GT(members, 0u) << type << ": no hooks found for " << name;
    ++bundles;
  }
  EXPECT_GE(bundles, 3u) << "the hook builders' pattern found too few: it no longer matches the code";

  // What the root assigns to a controller's members by hand.
  static const std::regex assigned(R"(\bgame\.(\w+)->(\w+)\s*=[^=])");
  for (auto it = std::sregex_iterator(rootText.begin(), rootText.end(), assigned); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str() + "." + (*it)[2].str();
    EXPECT_TRUE(covered(name)) << name << " is assigned by the root and the report does not check it";
  }
}

namespace {

class ProductWiringTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    setenv("VORL_SERVER_URL", server.baseUrl().c_str(), 1);
    setenv("VORL_SOCKET_URL", socket.url().c_str(), 1);
    setenv("VORL_EVENT_LOG_URL", (server.baseUrl() + sandbox::kEventLogPath).c_str(), 1);
  }
  void TearDown() override {
    engine::Routines::StopAll();
    engine::Scene::Clear();
    unsetenv("VORL_SERVER_URL");
    unsetenv("VORL_SOCKET_URL");
    unsetenv("VORL_EVENT_LOG_URL");
    StartupTest::TearDown();
  }
};

TEST_F(ProductWiringTest, TheRunningAppLeavesNothingEmptyButTheNamedFew) {
  vorltest::LogCapture log;
  const Vorl::AppBoot app = Vorl::AppBoot::Create();
  uiManager = engine::Scene::FindFirstOfType<Vorl::UI::UIManager>(true);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900))
      << "current " << CurrentScreen();
  ASSERT_TRUE(log.Contains("Game initialized!"));
  // The event log posts to the address of the connection settings.
  auto* events = engine::Scene::FindFirstOfType<Vorl::MerovintEventLogger>(true);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->settings().Uri, server.baseUrl() + sandbox::kEventLogPath);

  const std::vector<std::string> empty = Vorl::Composition::EmptyWiring(app.initializer->game());
  std::set<std::string> unexpected(empty.begin(), empty.end());
  for (const auto& [name, why] : kLeftEmpty) {
    EXPECT_TRUE(unexpected.count(name)) << name << " is filled now: take it off the list (" << why << ")";
    unexpected.erase(name);
  }
  std::string names;
  for (const auto& name : unexpected) names += "\n  " + name;
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " left empty:" << names;
}

// Screens and dialogs register themselves from their own sources, and many are opened by name
// only. A program linked from the feature archive the usual way would leave out every such source
// no other code refers to, so its screen would be "not available in this build": every one
// declared in the sources is registered in a program linked as the app is.
TEST_F(ProductWiringSourcesTest, EveryScreenAndDialogDeclaredInTheSourcesIsInTheLinkedProgram) {
  namespace fs = std::filesystem;
  const fs::path root = SourceRoot();
  ASSERT_FALSE(root.empty()) << "no source tree above the test program";
  static const std::regex declared(R"(\bVORL_(SCREEN|DIALOG|INHERITED)_RESOURCE\(\s*([\w:]+)\s*,)");
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = ReadText(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it) {
      std::string name = (*it)[2].str();
      if (const size_t colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
      ++found;
      EXPECT_NE(Vorl::UI::UiTypes::FindByName(name), nullptr)
          << name << " (" << entry.path().filename().string() << ") is declared but missing from the linked program";
    }
  }
  EXPECT_GT(found, 100) << "the declaration pattern found too little: it no longer matches the code";
}

// A feature opens another feature's dialog by a key declared in the framework, and the dialog's
// source states that it answers the key. Every declared key is answered by one dialog in the
// linked program, the one its source names; a key nobody answers would open nothing.
TEST_F(ProductWiringSourcesTest, EveryDialogKeyIsAnsweredByTheDialogItsSourceNames) {
  namespace fs = std::filesystem;
  const fs::path root = SourceRoot();
  ASSERT_FALSE(root.empty()) << "no source tree above the test program";
  static const std::regex declaredKey(R"(^VORL_DIALOG_KEY\(\s*(\w+)\s*\))");
  static const std::regex answer(R"(^VORL_DIALOG_ANSWERS\(\s*(?:[\w]+::)*(\w+)\s*,\s*(\w+)\s*\))");
  std::set<std::string> keys;
  std::multimap<std::string, std::string> answers;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string text = ReadText(entry.path());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, declaredKey)) keys.insert(m[1].str());
      else if (std::regex_search(line, m, answer)) answers.emplace(m[1].str(), m[2].str());
    }
  }
  EXPECT_GT(keys.size(), 20u) << "the key pattern found too little: it no longer matches the code";
  for (const auto& key : keys) {
    EXPECT_EQ(answers.count(key), 1u) << key << " must be answered by exactly one dialog's source";
    auto named = answers.find(key);
    const Vorl::UI::UiTypePtr linked = Vorl::UI::DialogKeys::FindByKeyName(key);
    ASSERT_NE(linked, nullptr) << key << " is answered by no dialog in the linked program";
    if (named != answers.end()) { EXPECT_EQ(linked->name(), named->second) << key; }
    EXPECT_EQ(linked->kind(), Vorl::UI::UiKind::Dialog) << key;
  }
  for (const auto& [key, dialog] : answers) EXPECT_TRUE(keys.count(key)) << dialog << " answers " << key << ", which is not declared";
}

}  // namespace
}  // namespace startup_test
