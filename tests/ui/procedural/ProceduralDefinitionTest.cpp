/*
 * Checks the reader that turns the JSON description of screens into typed records, first on the
 * shipped file and then on small definitions assembled in the tests. A record's componentType
 * picks its class, absent keys keep the class defaults, and a definition that cannot be built is
 * refused as a whole with the place of the fault. Some text keys stay strings and are parsed when
 * asked for, with a fallback instead of a refusal. The last tests cover the deep copying of
 * records and the creation of the runtime data that components work with.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/ui/Ui.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralDefinition.h"

namespace {

using namespace Vorl::Procedural;

// Reads in binary mode, so the bytes reach the reader unaltered. A file that cannot be opened
// gives an empty string, not an error, which is why the caller asserts on emptiness first.
std::string ProcDefText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A definition with one screen whose main layer holds `children` (a JSON array's inside).
std::string ProcDefScreenWith(const std::string& children, const std::string& screenKeys = "") {
  // `screenKeys` is spliced in as it stands right before the loader, so a non-empty value has to
  // end with its own comma.
  return R"({"screens":[{"screenName":"Home",)" + screenKeys +
         R"("loader":{"componentType":"PScreenLoaderContainer"},
             "layers":[{"componentType":"PScreenContainer","children":[)" + children + "]}]}]}";
}

// The first child of the definition's first screen's first layer.
const AProceduralComponentData* ProcDefFirstChild(const ProceduralUIDefinition& d) {
  // The record stays owned by the definition, so the pointer is good until `d` is read again or
  // destroyed. An empty level makes at() throw, which fails the test instead of reading out of
  // bounds.
  return d.screens.at(0).layers.at(0)->children.at(0).get();
}

// Guards the shipped file against edits that would still parse: a screen renamed, left without
// layers or named twice.
TEST(ProceduralDefinitionTest, ShippedDefinitionHoldsTheProceduralScreensAndTheBottomBar) {
  const std::string text = ProcDefText(engine::Ui::assetsRoot() + "/" + kProceduralDefinitionPath);
  ASSERT_FALSE(text.empty());
  ProceduralUIDefinition d;
  std::string error;
  ASSERT_TRUE(ReadProceduralDefinition(text, d, error)) << error;
  for (const char* name : {"ProfileInfo", "BottleWithFriend", "CarromLobby", "Competition", "BottleLobby", "ChatLobby",
                           "CarromBetsLobby", "LazyNotifications"}) {
    const PScreenData* screen = d.FindScreen(name);
    ASSERT_NE(screen, nullptr) << name;
    EXPECT_TRUE(screen->loader) << name;
    EXPECT_FALSE(screen->layers.empty()) << name;
  }
  // CarromLobby has to be marked as a root screen in the file, since isRoot is false when the key
  // is absent.
  EXPECT_TRUE(d.FindScreen("CarromLobby")->isRoot);
  // The notices list says they were seen, once, when the popup shows: the popup itself does not.
  EXPECT_EQ(d.FindScreen("LazyNotifications")->onShowCallLine, "");
  const PBlockData* nav = d.FindBlock(ProceduralBlockName::BOTTOM_NAV_PANEL);
  ASSERT_NE(nav, nullptr);
  // The block holds its component by base type; the cast proves that the bar's entry really is a
  // navigation panel before its samples are read.
  const auto* panel = dynamic_cast<const PBottomNavigationPanelData*>(nav->blockComponent.get());
  ASSERT_NE(panel, nullptr);
  std::set<std::string> targets;
  for (const auto& sample : panel->buttonSamples) targets.insert(sample.screenName);
  // Both lobbies must stay reachable from the bar. Further buttons may be added without touching
  // this test.
  EXPECT_TRUE(targets.count("CarromLobby") && targets.count("ChatLobby")) << targets.size();
  std::set<std::string> names;
  // insert() reports false for a name already in the set, so a duplicate is caught and printed.
  for (const PScreenData& s : d.screens) EXPECT_TRUE(names.insert(s.screenName).second) << "twice: " << s.screenName;
}

// Each child carries nothing but its componentType, so whatever is read back below is a default of
// the record class. Changing one of these values changes how existing definitions look.
TEST(ProceduralDefinitionTest, AbsentKeysKeepTheirDefaults) {
  ProceduralUIDefinition d;
  std::string error;
  ASSERT_TRUE(ReadProceduralDefinition(
      ProcDefScreenWith(R"({"componentType":"PToggleButton"},{"componentType":"POnScreenMessage"},
                           {"componentType":"PLazyNotificationBell"},{"componentType":"PHorizontalPagerDynamicContainer"},
                           {"componentType":"PCoinsPanel"},{"componentType":"PText"})"),
      d, error))
      << error;
  const auto& children = d.screens[0].layers[0]->children;
  // The checks below go by position, so the children must keep the order of the JSON above.
  ASSERT_EQ(children.size(), 6u);
  const auto* toggle = dynamic_cast<const PToggleButtonData*>(children[0].get());
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->fontSize, 18);
  // Sizes that are not given read -1, and a component with none of them given reports that it has
  // no layout sizes.
  EXPECT_FALSE(toggle->HasLayoutSizes());
  EXPECT_EQ(toggle->minWidth, -1);
  EXPECT_EQ(toggle->flexibleHeight, -1);
  EXPECT_FALSE(toggle->ignoreLayout);
  const auto* message = dynamic_cast<const POnScreenMessageData*>(children[1].get());
  ASSERT_NE(message, nullptr);
  EXPECT_DOUBLE_EQ(message->showDuration, 2.5);
  EXPECT_DOUBLE_EQ(message->appearDuration, 0.25);
  // A cast to a reference throws when the class is wrong, so a mismatch ends the test here and no
  // null pointer is followed.
  EXPECT_DOUBLE_EQ(dynamic_cast<const PLazyNotificationBellData&>(*children[2]).noticeDuration, 1.4);
  const auto& pager = dynamic_cast<const PHorizontalPagerDynamicContainerData&>(*children[3]);
  EXPECT_DOUBLE_EQ(pager.pagerSettings.lerpCoeff, 7.5);
  EXPECT_DOUBLE_EQ(pager.pagerSettings.swipeDistance, 50);
  EXPECT_DOUBLE_EQ(pager.pagerSettings.velocityThreshold, 1);
  EXPECT_EQ(pager.elementsCountLimit, 0);
  const auto& coins = dynamic_cast<const PCoinsPanelData&>(*children[4]);
  // The coins panel's parts exist although the JSON does not mention them; builders can rely on
  // them without a null check when the keys are merely absent.
  ASSERT_TRUE(coins.background && coins.countText && coins.coinIcon);
  EXPECT_EQ(coins.countText->RecordClassName(), std::string("PTextData"));
  const auto& textData = dynamic_cast<const PTextData&>(*children[5]);
  EXPECT_EQ(textData.horizontalAlignment, HorizontalAlignment::Left);
  EXPECT_EQ(textData.verticalAlignment, VerticalAlignment::Top);
  EXPECT_TRUE(d.screens[0].layers[0]->insideSafeArea);
  EXPECT_FALSE(d.screens[0].isRoot);
  EXPECT_TRUE(d.screens[0].preloadedImages.empty());
  EXPECT_EQ(PImageData::defaultImageData().imageColor, "whiteOpaque");
}

TEST(ProceduralDefinitionTest, DiscriminatorMakesTheRegisteredRecordClass) {
  struct Case {
    const char* name;
    std::string child;
    const char* recordClass;
  };
  // The checks after the loop pick cases[3] and cases[4] by index, so new rows belong at the end.
  const Case cases[] = {
      {"rich button", R"({"componentType":"PButtonWithTextAndCounter","text":{"defaultText":"Hi"}})", "PRichButtonData"},
      {"nav button", R"({"componentType":"PBottomNavigationPanelButton"})", "PRichButtonData"},
      {"dynamic list", R"({"componentType":"PVerticalDynamicContainer","elementData":{"componentType":"PGameBanner"}})",
       "PSimpleDynamicContainerData"},
      {"enum by name", R"({"componentType":"PText","horizontalAlignment":"center","fontWeight":"Bold"})", "PTextData"},
      {"nested subclass", R"({"componentType":"PTextWithBack","text":{"componentType":"PTextWithLinesAndValue"}})",
       "PTextWithBackData"},
  };
  for (const Case& c : cases) {
    ProceduralUIDefinition d;
    std::string error;
    ASSERT_TRUE(ReadProceduralDefinition(ProcDefScreenWith(c.child), d, error)) << c.name << ": " << error;
    // The record class is not the component type: PButtonWithTextAndCounter and
    // PBottomNavigationPanelButton both read into PRichButtonData.
    EXPECT_EQ(ProcDefFirstChild(d)->RecordClassName(), std::string(c.recordClass)) << c.name;
  }
  ProceduralUIDefinition d;
  std::string error;
  ASSERT_TRUE(ReadProceduralDefinition(ProcDefScreenWith(cases[4].child), d, error));
  const auto& withBack = dynamic_cast<const PTextWithBackData&>(*ProcDefFirstChild(d));
  // A nested record is chosen by its own componentType too, so the text inside PTextWithBack is
  // the subclass and keeps that subclass's fields.
  EXPECT_NE(dynamic_cast<const PTextWithLinesAndValueData*>(withBack.text.get()), nullptr);
  // A second read into the same definition replaces what it held. `withBack` refers to the old
  // records and must not be used past this line.
  ASSERT_TRUE(ReadProceduralDefinition(ProcDefScreenWith(cases[3].child), d, error));
  const auto& text = dynamic_cast<const PTextData&>(*ProcDefFirstChild(d));
  // The JSON says "center" in lower case, so enum names in these keys match regardless of case.
  EXPECT_EQ(text.horizontalAlignment, HorizontalAlignment::Center);
  EXPECT_EQ(text.fontWeight, FontWeight::Bold);
}

TEST(ProceduralDefinitionTest, RefusesWhatCannotBeBuiltAndLogsWhere) {
  // Builds containers one inside the other: nested(2) is a container whose single child is a
  // container with an empty children list.
  auto nested = [](int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += R"({"componentType":"PVerticalFixedContainer","children":[)";
      close += "]}";
    }
    return open + close;
  };
  // Writes the records side by side with a comma before all but the first, so the count grows
  // while the depth stays the same.
  auto many = [](int count) {
    std::string items;
    for (int i = 0; i < count; ++i) items += std::string(i ? "," : "") + R"({"componentType":"PEmpty"})";
    return items;
  };
  // `logged` is a part of the expected error and is read for refused cases alone; accepted ones
  // leave it empty.
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
    const char* logged;
  };
  // The numbers sit on both sides of the limits of 64 levels and 10000 records. 62 and 9,990 leave
  // room for the loader and layer that the wrapping screen adds, while 65 and 10,001 are over by
  // themselves.
  const Case cases[] = {
      {"62 nested containers", ProcDefScreenWith(nested(62)), true, ""},
      {"65 nested containers", ProcDefScreenWith(nested(65)), false, "nested over 64 levels"},
      {"9,990 components", ProcDefScreenWith(many(9990)), true, ""},
      {"10,001 components", ProcDefScreenWith(many(10001)), false, "over 10000 component records"},
      {"unknown componentType", ProcDefScreenWith(R"({"componentType":"PRocket"})"), false,
       "unknown componentType 'PRocket'"},
      {"componentType in another case", ProcDefScreenWith(R"({"componentType":"ptext"})"), false,
       "unknown componentType 'ptext'"},
      {"child without componentType", ProcDefScreenWith(R"({"name":"x"})"), false, "without its componentType"},
      {"record of the wrong class", ProcDefScreenWith(R"({"componentType":"PCoinsPanel","countText":{"componentType":"PImage"}})"),
       false, "does not fit here"},
      {"null child builds nothing", ProcDefScreenWith("null"), true, ""},
      {"null layer", R"({"screens":[{"screenName":"Home","loader":{"componentType":"PScreenLoaderContainer"},"layers":[null]}]})",
       false, "Home'.layers[0]': a null layer"},
      {"screen without loader", R"({"screens":[{"screenName":"Home","layers":[]}]})", false, "without its loader"},
      {"not JSON", "{\"screens\":[", false, "Cannot read the definition"},
      {"wrong value type", ProcDefScreenWith(R"({"componentType":"PText","fontSize":"big"})"), false,
       "Cannot read the definition"},
      {"unknown keys are ignored", ProcDefScreenWith(R"({"componentType":"PText","sparkle":[[[[1]]]]})"), true, ""},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so an error logged by an earlier one cannot satisfy a later
    // check.
    vorltest::LogCapture log;
    ProceduralUIDefinition d;
    std::string error;
    EXPECT_EQ(ReadProceduralDefinition(c.text, d, error), c.accepted) << c.name << ": " << error;
    if (c.accepted) continue;
    // A refusal leaves no half-read screens behind, so a caller that misses the false result finds
    // an empty definition.
    EXPECT_TRUE(d.screens.empty()) << c.name;
    EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.name << ": " << error;
  }
  // The path of the fault is told.
  vorltest::LogCapture log;
  ProceduralUIDefinition d;
  std::string error;
  ReadProceduralDefinition(ProcDefScreenWith(R"({"componentType":"PEmpty"},{"componentType":"PRocket"})"), d, error);
  // The unknown type is the second child, and the reported path counts from zero, hence
  // children[1].
  EXPECT_NE(error.find("screens[0].layers[0].children[1]"), std::string::npos) << error;
}

// These keys are kept as text and parsed by the *Parsed() calls, so a misspelt value costs one
// setting and not the whole definition.
TEST(ProceduralDefinitionTest, TextKeysParseOnUse) {
  struct Case {
    const char* bgType;
    ProceduralBackgroundType parsed;
  };
  // The background type ignores case and also takes the number of a value. An unknown or empty
  // text falls back to SolidColor.
  const Case backgrounds[] = {{"imagetogradient", ProceduralBackgroundType::ImageToGradient},
                              {"Gradient", ProceduralBackgroundType::Gradient},
                              {"2", ProceduralBackgroundType::Image},
                              {"Sunset", ProceduralBackgroundType::SolidColor},
                              {"", ProceduralBackgroundType::SolidColor}};
  for (const Case& c : backgrounds) {
    PBackgroundData data;
    data.bgType = c.bgType;
    EXPECT_EQ(data.bgTypeParsed(), c.parsed) << c.bgType;
  }
  struct Styles {
    const char* text;
    int flags;
  };
  // Listed styles are combined as bits: Bold alone is 1, and with Italic the sum is 3. An unknown
  // entry such as "Wavy" is dropped and the rest is kept. Case matters here, so "bold" yields 0.
  const Styles styles[] = {{"Bold,Italic", 3}, {"Bold, Wavy", 1}, {"", 0}, {"bold", 0}, {"UpperCase,Strikethrough", 80}};
  for (const Styles& s : styles) {
    PTextData data;
    data.fontStyles = s.text;
    EXPECT_EQ(data.fontStylesParsed(), s.flags) << s.text;
  }
  PagerSettings pager;
  EXPECT_EQ(pager.borderBindingParsed(), BorderBindType::Child);
  pager.borderBinding = "Border";
  EXPECT_EQ(pager.borderBindingParsed(), BorderBindType::Border);
  // Case matters for this key as well: "border" is not recognised and gives the default, Child.
  pager.borderBinding = "border";
  EXPECT_EQ(pager.borderBindingParsed(), BorderBindType::Child);
}

TEST(ProceduralDefinitionTest, CopyIsDeepAndLeavesTheDefinitionAlone) {
  ProceduralUIDefinition d;
  std::string error;
  ASSERT_TRUE(ReadProceduralDefinition(
      ProcDefScreenWith(R"({"componentType":"PHorizontalFixedContainer","name":"Row","children":[
                             {"componentType":"PButtonWithText","text":{"defaultText":"Play"},"image":{"imageUrl":"local://a"}}]})"),
      d, error))
      << error;
  const auto& row = dynamic_cast<const PHorizontalFixedContainerData&>(*ProcDefFirstChild(d));
  // Copying the container copies the records under it, not just the pointers. Without that, the
  // edits below would change the definition for later builds.
  PHorizontalFixedContainerData copy = row;
  auto& button = dynamic_cast<PRichButtonData&>(*copy.children.at(0));
  button.text->defaultText = "Changed";
  button.image->imageUrl = "local://b";
  // Adds an empty child slot to the copy; the original must still count one child.
  copy.children.emplace_back();
  const auto& original = dynamic_cast<const PRichButtonData&>(*row.children.at(0));
  EXPECT_EQ(original.text->defaultText, "Play");
  EXPECT_EQ(original.image->imageUrl, "local://a");
  EXPECT_EQ(row.children.size(), 1u);
  // The two buttons are separate objects, so destroying the copy cannot take the definition's
  // record along.
  EXPECT_NE(copy.children[0].get(), row.children[0].get());
}

TEST(ProceduralDefinitionTest, RuntimeRecordsForComponents) {
  // The void record carries nothing, so Create() hands out the one shared instance.
  EXPECT_EQ(AProceduralRuntimeData::Create<ProceduralRuntimeVoid>(), ProceduralRuntimeVoid::Empty());
  auto first = AProceduralRuntimeData::Create<ProceduralRuntimeBool>();
  auto second = AProceduralRuntimeData::Create<ProceduralRuntimeBool>();
  ASSERT_TRUE(first && second);
  // Records with a value must be separate, or two components would write into the same flag.
  EXPECT_NE(first, second);
  EXPECT_FALSE(static_cast<ProceduralRuntimeBool&>(*first).Value);
  vorltest::LogCapture log;
  // A class that is not runtime data gives a null pointer and a log line, so a caller has to check
  // the result.
  EXPECT_EQ(AProceduralRuntimeData::Create<PTextData>(), nullptr);
  EXPECT_TRUE(log.Contains("Trying to Create type that is not inherited from AProceduralRuntimeData"));
}

}  // namespace
