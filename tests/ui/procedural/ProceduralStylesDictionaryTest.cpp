/*
 * Checks the styles dictionary on a small inline JSON sample, on the shipped styles and definition
 * files, and on input it must refuse. Each test parses into a fresh dictionary and then queries
 * it. A failed lookup does not throw but answers with a fallback, so the tests read both the
 * returned value and the captured log. Gradients have no return value and are watched through a
 * target that records the calls made on it. The shipped-files test takes the names out of the
 * definition's raw text and looks each of them up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/ui/Ui.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralStylesDictionary.h"

namespace {

using namespace Vorl::Procedural;

// A path that cannot be opened gives an empty string rather than an error, so callers have to
// check the text or its parse.
std::string ProcStyleFile(const char* path) {
  std::ifstream in(engine::Ui::assetsRoot() + "/" + path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records every setting a gradient sets, in order.
class ProcStyleTarget : public IProceduralGradientTarget {
 public:
  std::vector<std::string> calls;
  engine::Gradient gradient;
  // Both start at 9, unlike the expected 1 and 0.1, so a setter that is never called fails the
  // checks.
  float offset = 9, zoom = 9;
  void SetGradientType(ProceduralGradientType t) override { calls.push_back("type" + std::to_string(int(t))); }
  void SetBlendMode(ProceduralGradientBlendMode m) override { calls.push_back("blend" + std::to_string(int(m))); }
  void SetModifyVertices(bool v) override { calls.push_back(v ? "vertices" : "no vertices"); }
  void SetOffset(float o) override {
    offset = o;
    calls.push_back("offset");
  }
  void SetZoom(float z) override {
    zoom = z;
    calls.push_back("zoom");
  }
  void SetEffectGradient(const engine::Gradient& g) override {
    gradient = g;
    calls.push_back("colours");
  }
  // This name ends up in the log line about an unknown gradient, "for target Frame".
  std::string GradientTargetName() const override { return "Frame"; }
};

TEST(ProceduralStylesDictionaryTest, LooksUpNamesAndFallsBackAsAsked) {
  ProceduralStylesDictionary styles;
  // Colours come as hex text or as an array of components. Hex without alpha is read as opaque:
  // "#ff0000" becomes {1, 0, 0, 1}.
  ASSERT_TRUE(ProceduralStylesDictionary::Parse(R"({"defaultFont":"Sans",
      "colors":[{"name":"red","color":"#ff0000"},{"name":"half","color":[0,0,1,0.5]}],
      "gradients":[{"name":"frame","gradientType":2,"blendMode":1,"offset":4,"zoom":0.01,
                    "colorKeys":[{"color":"#000000","time":0},{"color":"#ffffff","time":1}]}],
      "fonts":[{"name":"Bold","font":"Sans Bold"}]})",
                                                styles));
  const engine::Color red{1, 0, 0, 1};
  struct Case {
    const char* name;
    std::string colorName;
    bool withDefault;
    engine::Color expected;
    bool logged;
  };
  // Names are matched by case, so "Red" misses although "red" exists. A miss is logged only when
  // the caller gave no default of its own.
  const Case cases[] = {
      {"known", "red", false, red, false},
      {"array colour", "half", false, {0, 0, 1, 0.5f}, false},
      {"blank", "", false, engine::Color::white(), true},
      {"unknown", "Red", false, engine::Color::white(), true},
      {"blank with default", "", true, red, false},
      {"unknown with default", "teal", true, red, false},
  };
  for (const Case& c : cases) {
    // A capture for each case keeps one case's log line from answering for the next.
    vorltest::LogCapture log;
    const engine::Color got = c.withDefault ? styles.GetColor(c.colorName, red) : styles.GetColor(c.colorName);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(log.Contains("[ProceduralStyle] Requested unknown color '" + c.colorName + "'", engine::LogLevel::Error),
              c.logged)
        << c.name;
  }
  vorltest::LogCapture log;
  EXPECT_EQ(styles.GetFont("Bold"), "Sans Bold");
  // An unknown font falls back to the sample's defaultFont.
  EXPECT_EQ(styles.GetFont("Italic"), "Sans");
  EXPECT_TRUE(log.Contains("[ProceduralStyle] Requested unknown font Italic"));

  ProcStyleTarget target;
  styles.ApplyGradient("frame", &target);
  // The whole list is compared, so the order of the setters counts too. The sample has no key for
  // the vertices, yet they are switched on.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"type2", "blend1", "vertices", "offset", "zoom", "colours"}));
  EXPECT_FLOAT_EQ(target.offset, 1);  // kept within -1 to 1
  EXPECT_FLOAT_EQ(target.zoom, 0.1f);  // and 0.1 to 10
  EXPECT_EQ(target.gradient.colorKeys.size(), 2u);
  ProcStyleTarget untouched;
  styles.ApplyGradient("sunset", &untouched);
  // An unknown gradient leaves the target as it was, without a partial reset.
  EXPECT_TRUE(untouched.calls.empty());
  EXPECT_TRUE(log.Contains("[ProceduralStyle] Requested unknown gradient sunset for target Frame"));
  // Nothing to assert: a null target has to be survived.
  styles.ApplyGradient("frame", nullptr);

  // A copy looks up its own entries.
  ProceduralStylesDictionary copy = styles;
  // Emptying the source shows that the copy shares no colour storage with it.
  styles._colors.clear();
  EXPECT_EQ(copy.GetColor("red"), red);
}

TEST(ProceduralStylesDictionaryTest, ShippedStylesNameEveryStyleTheDefinitionUses) {
  ProceduralStylesDictionary styles;
  ASSERT_TRUE(ProceduralStylesDictionary::Parse(ProcStyleFile(ProceduralStylesDictionary::kResourcePath), styles));
  const std::string definition = ProcStyleFile(kProceduralDefinitionPath);
  ASSERT_FALSE(definition.empty());
  // Every value of those keys in the (indented, one key a line) shipped definition.
  auto valuesOf = [&definition](std::initializer_list<const char*> keys) {
    std::set<std::string> values;
    for (const char* key : keys) {
      // The quotes around the key keep "nameColor" from matching "nameColorActive". The opening
      // also takes in the value's first quote, so values that are not strings are passed over.
      const std::string opening = std::string("\"") + key + "\": \"";
      for (size_t at = definition.find(opening); at != std::string::npos; at = definition.find(opening, at + 1)) {
        const size_t from = at + opening.size();
        // For "colorName": "red" the opening is 14 characters long and the next quote stands at
        // 17, which leaves the 3 characters of red.
        values.insert(definition.substr(from, definition.find('"', from) - from));
      }
    }
    return values;
  };
  vorltest::LogCapture log;
  std::set<std::string> seen;
  // The lookup without a default is used because it is the one that logs a missing name.
  for (const std::string& name :
       valuesOf({"colorName", "nameColor", "imageColor", "valueColorName", "activeTextColor", "inactiveTextColor",
                 "activeImageColor", "inactiveImageColor", "nameColorActive", "nameColorInactive", "iconBgColorActive",
                 "iconBgColorInactive", "iconBgColorStop"}))
    if (!name.empty() && seen.insert(name).second) styles.GetColor(name);
  ProcStyleTarget target;
  for (const std::string& name : valuesOf({"gradientName", "backgroundGradient"}))
    if (!name.empty() && seen.insert(name).second) styles.ApplyGradient(name, &target);
  // A scan that matched nothing would log nothing either, so this keeps the next check from
  // passing on an empty set.
  EXPECT_GT(seen.size(), 5u);
  // front() is reached only when the check fails, and then the list has a line in it.
  EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty()) << log.Lines(engine::LogLevel::Warning).front();
  EXPECT_EQ(styles.GetColor("whiteOpaque"), engine::Color::white());
}

TEST(ProceduralStylesDictionaryTest, RefusesWhatIsNoStylesFile) {
  vorltest::LogCapture log;
  ProceduralStylesDictionary styles;
  EXPECT_FALSE(ProceduralStylesDictionary::Parse("[1,2]", styles));
  EXPECT_FALSE(ProceduralStylesDictionary::Parse(R"({"colors":[{"name":"x","color":"teal-ish"},{"name":"y","color":"#00ff00"}]})",
                                                 styles));
  // One unreadable entry makes Parse return false, but the entries after it are still loaded: 'x'
  // is bad and 'y' can be looked up.
  EXPECT_EQ(styles.GetColor("y"), (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(log.Contains("[ProceduralStyle] The colour 'x' has no colour it can read"));
}

}  // namespace
