// The public card: names and their markup, worn goods, copies, refreshes and photos.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/player/PlayerTestConfig.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/UiElements.h"

using namespace Vorl;
using namespace playertest;

namespace {

// The artifact carries nothing but its id and type, so a good made here keeps default values
// everywhere else. A test that depends on the finish time or the level has to set it itself.
ExpiredGood PlainGood(const std::string& id, Artifact::Type type) {
  Artifact a;
  a.id = id;
  a.type = type;
  return ExpiredGood(a);
}

TEST(ShortProfileNames, AgeIconsAndClanEmblem) {
  // The profile is never handed this config, yet its results change with it, so the lookups go
  // through shared state. Declare it before the calls that read settings.
  ScopedConfig config;
  ShortProfile p;
  p.firstName = "Mira";
  EXPECT_EQ(p.GetNameWithAge(0), "Mira");
  // An age still at its default adds nothing to the name; once set, it follows after a comma.
  p.age = 27;
  EXPECT_EQ(p.GetNameWithAge(0), "Mira, 27");
  // A cut keeps one character fewer than the limit and adds two dots: limit 3 gives "Mi" plus
  // "..". The age is appended afterwards and does not count against the limit.
  EXPECT_EQ(p.GetNameWithAge(3), "Mi.., 27");

  p.activeGoods.push_back(PlainGood("12", Artifact::Type::Icons));
  // The space between tag and name is written even when there is no tag, hence the leading blank.
  // This form leaves out the age, although it is set.
  EXPECT_EQ(p.GetNameWithIcons(IconSize::Small, 0).str(), " Mira");  // no icons group configured
  config->hasIcons = true;
  config->icons.template_ = "http://c/{size}/{id}.png";
  // The icons group lacks the worn id: one tag before the name, none after it.
  EXPECT_EQ(p.GetNameWithIcons(IconSize::Header, 0).str(), "<url=\"http://c/header/12.png\" y=-10> Mira");
  // With the worn id in the catalogue and its last flag set, the tag is repeated after the name
  // with xInv=true. The data form reports the same thing through its inverse field.
  config->icons.items = {TestConfig::Item("12", Artifact::Type::Icons, false, true)};
  EXPECT_EQ(p.GetNameWithIcons(IconSize::Large, 0).str(),
            "<url=\"http://c/large/12.png\" y=-15> Mira<url=\"http://c/large/12.png\" y=-15 xInv=true>");
  auto data = p.GetNameWithIconsData(IconSize::Small, 0);
  EXPECT_EQ(data.urlIcons, "http://c/small/12.png");
  EXPECT_TRUE(data.inverse);

  // A clan with an icon is not enough for an emblem: the address stays empty until the options
  // give a template.
  p.clanId = 4;
  p.clanIconId = 9;
  EXPECT_EQ(p.GetNameWithIconsAndClanEmblemData(IconSize::Small, 0).urlClan, "");
  config->emblemTemplate = "http://e/";
  EXPECT_EQ(p.GetNameWithIconsAndClanEmblemData(IconSize::Small, 0).urlClan, "http://e/9");
  EXPECT_EQ(p.GetNameWithClanEmblem(IconSize::Small, 0).str(), "<url=\"http://e/9\" y=-5> Mira, 27");
}

TEST(ShortProfileNames, APlayersNameCannotAddMarkup) {
  ScopedConfig config;
  ShortProfile p;
  // The allowed hosts are static and outlive the test, so they are emptied again at its end. Host
  // x is the one in the second name, so that tag cannot be missing merely because its host was
  // refused.
  engine::Markup::SetImageHosts({"x"});
  for (const char* name : {"<b>Boss</b>", "<url=\"https://x/p.png\" y=-5>", ":coins: rich", "<color=red>x"}) {
    SCOPED_TRACE(name);
    p.firstName = name;
    EXPECT_EQ(p.ShortName(0), name) << "the name itself is plain text";
    EXPECT_EQ(p.GetNameWithIconsData(IconSize::Small, 0).name, name);
    // Inside the markup the name is a value: no tag of it reaches the renderer.
    const std::string shown = p.GetNameWithIcons(IconSize::Small, 0).ToRendererText();
    // These are the forms the tags would take in the renderer's text if they were applied, which
    // is why "color:" is looked for and not the tag as typed.
    for (const char* applied : {"<b>", "<img", "color:"}) EXPECT_EQ(shown.find(applied), std::string::npos) << shown;
  }
  engine::Markup::SetImageHosts({});
}

// The options' longest name holds for every name line, whatever limit the line asks for; a
// shorter limit of the line's own still wins.
TEST(ShortProfileNames, NamesNeverRunPastTheOptionsLimit) {
  ScopedConfig config;
  ShortProfile p;
  p.firstName = std::string(1 << 20, 'x');
  p.age = 27;
  // The four extra characters are ", 27".
  EXPECT_EQ(p.GetNameWithAge(0).size(), (size_t{1} << 20) + 4) << "no limit in the options: the name as it is";
  config->nameLimit = 6;
  struct Case {
    int32_t lineLimit;
    std::string name;
  } cases[] = {{0, "xxxxx.."}, {40, "xxxxx.."}, {3, "xx.."}};
  // The smaller of the two limits applies, and a line limit of 0 counts as none. With 6 in the
  // options, 0 and 40 both keep five characters and the dots, while 3 keeps two.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineLimit);
    EXPECT_EQ(p.PlainShortName(c.lineLimit), c.name);
    EXPECT_EQ(p.GetNameWithAge(c.lineLimit), c.name + ", 27");
    EXPECT_EQ(p.GetNameWithIconsData(IconSize::Small, c.lineLimit).name, c.name);
  }
  p.firstName = "Mira";
  EXPECT_EQ(p.PlainShortName(0), "Mira") << "a name within the limit is not cut";
}

TEST(ShortProfileGoods, SwitchingKeepsOneGoodPerKind) {
  ShortProfile p;
  int background = 0, hat = 0, effect = 0;
  p.onActiveBackgroundChanged.Add([&] { ++background; });
  p.onActiveHatChanged.Add([&] { ++hat; });
  p.onActiveEffectChanged.Add([&] { ++effect; });
  // Static and animated backgrounds count as one kind, so the second pushes out the first. Each of
  // the two switches fires the event.
  p.SwitchActiveGood(PlainGood("1", Artifact::Type::Backgrounds));
  p.SwitchActiveGood(PlainGood("2", Artifact::Type::AnimatedBackground));
  EXPECT_EQ(p.activeGoods.size(), 1u);
  EXPECT_EQ(p.GetActiveBackground()->id, "2");
  EXPECT_EQ(background, 2);

  // While the profile has an UglyItem activity, a hat switched on is not reported as worn and its
  // event stays silent. Other kinds are not held back, as the bottle shows.
  ToDActivityInfo ugly;
  ugly.type = ActivityTypeEnum::UglyItem;
  p.todActivities.push_back(ugly);
  p.SwitchActiveGood(PlainGood("3", Artifact::Type::Hats));
  EXPECT_EQ(p.GetActiveHat(), nullptr);
  EXPECT_EQ(hat, 0);
  p.SwitchActiveGood(PlainGood("4", Artifact::Type::Bottles));
  EXPECT_NE(p.GetActiveBottle(), nullptr);

  EffectItem a;
  a.effectId = 1;
  a.type = EffectType::RoomEnter;
  EffectItem b = a;
  b.effectId = 2;
  EffectItem c = a;
  c.effectId = 3;
  c.type = EffectType::RoomExit;
  // Effects are kept one per type. The second RoomEnter effect replaces the first and leaves the
  // RoomExit one between them alone, so three switches give three events but two effects.
  p.SwitchActiveEffect(a);
  p.SwitchActiveEffect(c);
  p.SwitchActiveEffect(b);
  EXPECT_EQ(p.activeEffects.size(), 2u);
  EXPECT_EQ(p.GetActiveEffect(EffectType::RoomEnter)->effectId, 2);
  EXPECT_EQ(effect, 3);
  p.DeactivateEffect(EffectType::RoomExit);
  EXPECT_EQ(p.GetActiveEffect(EffectType::RoomExit), nullptr);
}

// A worn hat is animated only by its own catalogue entry: ids that merely contain its id
// ("15" holds "5") say nothing of it.
TEST(ShortProfileGoods, TheWornHatIsAnimatedByItsOwnEntryOnly) {
  ScopedConfig config;
  config->hasHats = true;
  config->hats.items = {TestConfig::Item("15", Artifact::Type::Hats, true),
                        TestConfig::Item("5", Artifact::Type::Hats, false), TestConfig::Item("7", Artifact::Type::Hats, true)};
  struct Case {
    const char* worn;
    bool animated;
  } cases[] = {{"5", false}, {"7", true}, {"1", false}, {"157", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worn);
    ShortProfile p;
    p.SwitchActiveGood(PlainGood(c.worn, Artifact::Type::Hats));
    EXPECT_EQ(p.isAnimatedActiveHat(), c.animated);
  }
}

TEST(ShortProfileCopies, ACopyHasWornGoodsAndHandlersOfItsOwn) {
  ShortProfile original;
  original.userId = 3;
  original.age = 30;
  original.nameColorGradient = std::make_shared<ColorGradient>(ColorGradient{"#1", "#2", "", ""});
  original.SwitchActiveGood(PlainGood("1", Artifact::Type::Frames));
  // The handler is added after the first frame is put on, so the count starts at zero and any
  // event seen later must have come from a copy.
  int originalEvents = 0;
  original.onActiveFrameChanged.Add([&] { ++originalEvents; });

  // The card leaves out the age but carries the name gradient as an object of its own: the
  // pointers differ while the colours agree. Sharing the pointer would let a change to one profile
  // recolour the other.
  ShortProfile card = ShortProfile::CopyCard(original);
  ShortProfile full = original;
  EXPECT_EQ(card.age, 0);
  EXPECT_NE(card.nameColorGradient, original.nameColorGradient);
  EXPECT_EQ(card.nameColorGradient->topColorCode, "#1");
  card.SwitchActiveGood(PlainGood("2", Artifact::Type::Frames));
  full.SwitchActiveGood(PlainGood("3", Artifact::Type::Frames));
  EXPECT_EQ(original.GetActiveFrame()->id, "1");
  EXPECT_EQ(originalEvents, 0);

  // Building from the read-only view gives the same reduced set as the card: the id and the worn
  // goods come along, the age does not.
  ShortProfile fromView(*original.readOnly());
  EXPECT_EQ(fromView.userId, 3u);
  EXPECT_EQ(fromView.age, 0);
  EXPECT_EQ(fromView.GetActiveFrame()->id, "1");
}

TEST(ShortProfileCopies, RefreshFromANewerCardKeepsItsOwnGradientsWhenTheNewOneHasNone) {
  ShortProfile held;
  held.nameColorGradient = std::make_shared<ColorGradient>(ColorGradient{"#1", "#2", "", ""});
  // A second pointer to the same gradient lets the check below tell the kept object from an equal
  // copy of it.
  auto gradient = held.nameColorGradient;
  ShortProfile newer;
  newer.userId = 8;
  newer.firstName = "New";
  newer.activeGoods.push_back(PlainGood("5", Artifact::Type::Hats));
  held.SetProfileData(newer);
  EXPECT_EQ(held.firstName, "New");
  EXPECT_EQ(held.nameColorGradient, gradient);
  EXPECT_EQ(gradient->topColorCode, "#1");
  EXPECT_EQ(held.GetActiveHat()->id, "5");
  // A gradient the newer card does have is taken over, but as a new object, so the two profiles
  // never share it. Only the last two colours are set here, which makes it horizontal.
  newer.messageColorGradient = std::make_shared<ColorGradient>(ColorGradient{"", "", "#l", "#r"});
  held.SetProfileData(newer);
  ASSERT_TRUE(held.messageColorGradient);
  EXPECT_NE(held.messageColorGradient, newer.messageColorGradient);
  EXPECT_TRUE(held.messageColorGradient->IsHorizontal());
}

TEST(ShortProfileView, EventsCanBeAddedAndRemovedButNotAssigned) {
  ShortProfile p;
  int mine = 0, theirs = 0;
  p.onActiveHatChanged.Add([&] { ++theirs; });
  auto slot = p.readOnly()->onActiveHatChanged();
  // The handler needs a name because the same one must be given to -= later. The first firing
  // reaches both handlers and the second only the one added directly, giving 1 and 2.
  Utils::Action handler([&] { ++mine; });
  slot += handler;
  p.FireActiveGoodChangedEvent(Artifact::Type::Hats);
  slot -= handler;
  p.FireActiveGoodChangedEvent(Artifact::Type::Hats);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 2);
  // Checked while compiling: making the slot assignable breaks the build instead of failing a
  // test.
  static_assert(!std::is_assignable_v<EventSlot<>&, Utils::Action>, "a slot cannot replace the handlers");
}

struct PhotoCase {
  int32_t size;
  bool gif;
  const char* expected;
};

class UserPhotoGetPhoto : public ::testing::TestWithParam<PhotoCase> {};

// Larger is meant strictly. A request for 99 gets x100, but 100 already moves on to x300, and 1000
// has nothing above it and gets the original. A gif request skips the sizes altogether.
TEST_P(UserPhotoGetPhoto, PicksTheFirstLargerSizeThenTheOriginal) {
  UserPhoto photo;
  photo.x100 = "100";
  photo.x300 = "300";
  photo.x1000 = "1000";
  photo.original = "orig";
  photo.originalGif = "gif";
  EXPECT_EQ(photo.GetPhoto(GetParam().size, GetParam().gif), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UserPhotoGetPhoto,
                         ::testing::Values(PhotoCase{99, false, "100"}, PhotoCase{100, false, "300"},
                                           PhotoCase{150, false, "300"}, PhotoCase{300, false, "1000"},
                                           PhotoCase{999, false, "1000"}, PhotoCase{1000, false, "orig"},
                                           PhotoCase{5000, false, "orig"}, PhotoCase{-5, false, "100"},
                                           PhotoCase{150, true, "gif"}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique. So -5 becomes "SizeMinus5", and the
                           // suffix keeps "Size150Gif" apart from "Size150".
                           const auto& c = info.param;
                           return "Size" + std::string(c.size < 0 ? "Minus" : "") + std::to_string(std::abs(c.size)) +
                                  (c.gif ? "Gif" : "");
                         });

TEST(UserPhotoGetPhoto, WithoutLargerSizesGivesTheOriginalEvenWhenEmpty) {
  UserPhoto photo;
  photo.x100 = "100";
  // x100 is not larger than 100 and the other sizes are unset, so the answer is the original,
  // empty as it is. An empty result is therefore possible even when a smaller picture exists.
  EXPECT_EQ(photo.GetPhoto(100, false), "");
  EXPECT_EQ(UserPhoto("u").GetPhoto(450, true), "u");
}

TEST(EffectImages, RichPreviewOnTheContentHostAndTemplatesForOthers) {
  // The host is static and is shared by every list, so the test clears it at the end.
  EffectsList::SetContentHost("https://content.example/");
  EffectsList list;
  list.template_ = "t/{size}/{type}/{id}";
  EffectItem rich;
  rich.effectId = 12;
  rich.version = EffectVersion::Rich;
  rich.type = EffectType::PlayerChoose;
  const std::string url = list.GetEffectImgUrl(rich);
  // A search that may only match at position 0 is a prefix check. What stands between this prefix
  // and the file name is left open.
  EXPECT_EQ(url.rfind("https://content.example/ostrel/rich_effects/preview/", 0), 0u);
  EXPECT_EQ(url.substr(url.size() - 7), "/12.png");
  EffectItem classic = rich;
  classic.version = EffectVersion::Classic;
  // A classic effect ignores the content host and fills the list's own template, with the type
  // written as a word and the id last.
  EXPECT_NE(list.GetEffectImgUrl(classic).find("/player_choose_effect/12"), std::string::npos);
  EXPECT_EQ(list.GetEffectName(classic), "Effect");
  EffectsList::SetContentHost("");
}

}  // namespace

namespace {

TEST(ShortProfileNames, TheEngineTextDrawsTheIconAndShowsTheNameAsTyped) {
  ScopedConfig config;
  config->hasIcons = true;
  config->icons.template_ = "https://c/{size}/{id}.png";
  engine::Markup::SetImageHosts({"c"});
  // The sprite has to be registered for the last check to mean anything: otherwise ":coins:" would
  // stay plain text whether or not the name was read as markup.
  engine::Markup::RegisterInlineSprite("coins", "🪙");
  ShortProfile p;
  p.firstName = "<b>Bo</b> :coins:";
  p.activeGoods.push_back(PlainGood("12", Artifact::Type::Icons));
  bool rich = false;
  const std::string markup = p.GetNameWithIcons(IconSize::Small, 0).ToRendererText(&rich);
  engine::Markup::SetImageHosts({});
  EXPECT_TRUE(rich);
  EXPECT_NE(markup.find("<img src=\"https://c/small/12.png\""), std::string::npos) << markup;
  EXPECT_EQ(markup.find("<b>"), std::string::npos) << markup;
  // The name's own bracket arrives escaped, so it is drawn as a character while the icon's tag
  // beside it becomes a real image.
  EXPECT_NE(markup.find("&lt;"), std::string::npos) << markup;
  EXPECT_EQ(markup.find("🪙"), std::string::npos) << markup;
}

}  // namespace
