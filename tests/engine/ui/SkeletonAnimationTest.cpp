// The skeleton runtime: documents read or refused whole, poses of every timeline and key shape at
// set times (worked out by hand on the sample arm), skins, setup pose, data replaced, a bone
// follower, and completions on the frame update.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonPose.h"
#include "engine/ui/Ui.h"
#include "sandbox/SkeletonSamples.h"
#include "support/TestSupport.h"

namespace {

using engine::SkeletonAnimation;
namespace samples = sandbox::skeleton_samples;

// Reads the sample's document, then its pages, and reports any failure as a test failure with the
// reader's error text. The expectations do not stop the test, so a refused document comes back as
// null and a caller that dereferences the result has to assert on it first. Pages that fail to
// load still leave the data returned.
std::shared_ptr<engine::SkeletonDataAsset> Read(const sandbox::SkeletonSample& sample) {
  std::string error;
  auto data = engine::ReadSkeletonData(sample.json, error);
  EXPECT_TRUE(data) << error;
  if (data) {
    // Pages are asked for by name through this callback. It serves the bytes held in the sample,
    // so no file is read here; a name the sample does not hold gives nullopt.
    EXPECT_TRUE(engine::LoadSkeletonPages(*data, [&](const std::string& name) -> std::optional<std::string> {
      for (const auto& [n, bytes] : sample.pages)
        if (n == name) return bytes;
      return std::nullopt;
    }, error)) << error;
  }
  return data;
}

// Changes the first occurrence only and works on its own copy of the text. A `from` that is not
// found fails the test: otherwise a change in the sample's wording would leave a case running on
// the unaltered document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Joins the copies with commas and leaves none at the end, so the result can stand between JSON
// brackets: Repeat("0", 3) gives 0,0,0 and a count of 0 gives nothing.
std::string Repeat(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
  return out;
}

// Every bone after b0 hangs directly from b0, which stands first. Names are distinct and the
// parent precedes its children, so a list made here can only be refused for its length. There is
// always at least b0, whatever the count.
std::string Bones(int count) {
  std::string out = "{\"name\":\"b0\"}";
  for (int i = 1; i < count; ++i) out += ",{\"name\":\"b" + std::to_string(i) + "\",\"parent\":\"b0\"}";
  return out;
}

TEST(SkeletonDocumentTest, ReadsTheSamplesAndTheLengthsOnlyDocument) {
  for (const auto& sample : samples::Shipped()) {
    auto data = Read(sample);
    ASSERT_TRUE(data) << sample.name;
    EXPECT_EQ(data->textures.size(), data->pages.size()) << sample.name;
  }
  std::string error;
  // Only names and lengths, with no bones, slots or pages: such a document is still accepted. The
  // second animation gives no duration, which reads as 0, while a name that is not there is told
  // apart by a null result.
  auto legacy = engine::ReadSkeletonData(R"({"name":"wink","animations":[{"name":"wink","duration":1.5},{"name":"b"}]})", error);
  ASSERT_TRUE(legacy) << error;
  ASSERT_EQ(legacy->animations.size(), 2u);
  EXPECT_EQ(legacy->animations[0].name, "wink");
  EXPECT_FLOAT_EQ(legacy->animations[0].duration, 1.5f);
  EXPECT_FLOAT_EQ(legacy->FindAnimation("b")->duration, 0.0f);
  EXPECT_EQ(legacy->FindAnimation("c"), nullptr);

  const auto heart = Read(samples::Heart());
  std::vector<std::string> order;
  for (const auto& a : heart->animations) order.push_back(a.name);
  EXPECT_EQ(order, (std::vector<std::string>{"appear", "fill_1", "fill_2", "fill_3", "fill_4", "level_up"})) << "the document's order";
}

TEST(SkeletonDocumentTest, AHostileDocumentIsRefusedWholeWithOneError) {
  const std::string arm = samples::Arm().json;
  // One vertex over the limit of 65536. Each vertex takes two numbers, so both lists hold 2 *
  // 65537 = 131074 of them; keeping them equally long means the count is what is wrong, not a
  // mismatch between texture coordinates and positions.
  const std::string bigMesh = R"({"pages":[{"name":"p.png","width":4,"height":4}],"bones":[{"name":"b"}],"slots":[{"name":"s","bone":"b"}],)"
                              R"("skins":[{"name":"default","attachments":[{"slot":"s","name":"m","type":"mesh","page":0,"triangles":[],"uvs":[)" +
                              Repeat("0", 2 * 65537) + R"(],"vertices":[)" + Repeat("0", 2 * 65537) + "]}]}]}";
  // `error` is a part of the message that must appear, not the whole of it, so the reader may add
  // names and positions. The count cases lie just past their limits (257 of 256, 513 of 512, 9 of
  // 8), and the cases built from the arm differ from a document that reads well in one place only.
  struct Case {
    const char* what;
    std::string json;
    const char* error;
  } cases[] = {
      {"a cut document", arm.substr(0, arm.size() / 2), "not a skeleton document"},
      {"garbage", "\x01\xff{]]", "not a skeleton document"},
      {"not an object", "[1,2]", "not an object"},
      {"257 bones", "{\"bones\":[" + Bones(257) + "]}", "more than 256 bones"},
      {"513 slots", "{\"bones\":[{\"name\":\"b\"}],\"slots\":[" + Repeat("{\"name\":\"s\",\"bone\":\"b\"}", 513) + "]}", "more than 512 slots"},
      {"65,537 vertices", bigMesh, "more than 65536 vertices"},
      {"nine pages", "{\"pages\":[" + Repeat("{\"name\":\"p.png\",\"width\":4,\"height\":4}", 9) + "]}", "more than 8 pages"},
      {"a page past 2048", R"({"pages":[{"name":"p.png","width":4096,"height":4}]})", "pixels a side"},
      {"a page up the folders", Replace(arm, "\"arm.png\"", "\"../x\""), "not a plain file name"},
      {"a page in a folder", Replace(arm, "\"arm.png\"", "\"a/b.png\""), "not a plain file name"},
      {"a parent after its child", R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})", "comes before its parent"},
      {"a parent cycle", R"({"bones":[{"name":"a","parent":"b"},{"name":"b","parent":"a"}]})", "comes before its parent"},
      {"a weight on an absent bone", Replace(arm, "\"weights\":[2,1,", "\"weights\":[2,7,"), "on no bone"},
      {"cut weights", Replace(arm, ",0.5,2,-10,10,0.5]", ",0.5,2,-10]"), "weights"},
      {"a number past float", Replace(arm, "\"length\":60", "\"length\":1e999"), "not a"},
      {"a NaN", Replace(arm, "\"length\":60", "\"length\":NaN"), "not a skeleton document"},
      {"an unknown attachment", Replace(arm, "\"type\":\"mesh\"", "\"type\":\"clip\""), "unknown attachment type"},
      {"an unknown timeline", Replace(arm, "\"type\":\"alpha\"", "\"type\":\"shear\""), "unknown timeline"},
      {"an unknown blend", Replace(arm, "\"additive\"", "\"screen\""), "unknown blend"},
      {"an unknown curve", Replace(arm, "\"stepped\"", "\"bouncy\""), "unknown curve"},
      {"keys out of time order", Replace(arm, "{\"time\":2.0,\"value\":0.0}", "{\"time\":0.5,\"value\":0.0}"), "time order"},
      {"a draw order missing a slot", Replace(arm, "[\"shade\",\"glow\",\"hand\",\"lower\",\"upper\"]", "[\"shade\",\"shade\",\"hand\",\"lower\",\"upper\"]"),
       "every slot once"},
      {"a triangle past its vertices", Replace(arm, "\"triangles\":[0,1,2,2,3,0]", "\"triangles\":[0,1,2,2,3,9]"), "names no vertex"},
      {"a slot on no bone", Replace(arm, "\"bone\":\"upper\",\"name\":\"upper\"", "\"bone\":\"elbow\",\"name\":\"upper\""), "no bone"},
  };
  for (const Case& c : cases) {
    // Declared afresh for each case, so a message left by the case before cannot satisfy the
    // search below.
    std::string error;
    EXPECT_EQ(engine::ReadSkeletonData(c.json, error), nullptr) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST(SkeletonDocumentTest, APageThatIsNoPictureRefusesThePages) {
  auto sample = samples::Arm();
  // Only the page's bytes are spoilt. The document itself stays valid, so reading it succeeds and
  // the refusal has to come from loading the pages.
  sample.pages[0].second = "not a png";
  std::string error;
  auto data = engine::ReadSkeletonData(sample.json, error);
  ASSERT_TRUE(data);
  EXPECT_FALSE(engine::LoadSkeletonPages(*data, [&](const std::string&) { return std::optional<std::string>(sample.pages[0].second); }, error));
  // A failed load leaves no textures behind, not even a partial list.
  EXPECT_TRUE(data->textures.empty());
  EXPECT_NE(error.find("does not load"), std::string::npos) << error;
}

// Puts the arm sample on a 300 x 300 element in the middle of the canvas and records the names of
// completed and ended animations in the order they arrive. The tests move time forward with Step
// or force a pose with UpdatePose, then read the live pose through the accessors.
class SkeletonAnimationTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    object = engine::SceneObject::Create("Arm", engine::Ui::canvas());
    rect = object->MakeComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSize({300, 300});
    skeleton = object->MakeComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(Read(samples::Arm()));
    // The data has to be set before this call. The listeners are added after it, so both lists
    // start empty whatever initialising raises.
    skeleton->Initialize(true);
    skeleton->onComplete.AddListener([this](const std::string& n) { completes.push_back(n); });
    skeleton->onEnd.AddListener([this](const std::string& n) { ends.push_back(n); });
  }

 public:
  // Public because the checks in the case table reach the fixture through a reference to this base
  // class, which does not give a test body access to protected members. The pose is fetched again
  // on each call, so it is the current one even after the data was replaced.
  const engine::SkeletonPose& Pose() const { return *skeleton->pose(); }
  // The name must be a bone of the current document: the index found is used without a check. The
  // same holds for slots below.
  const engine::SkeletonPose::Bone& Bone(const char* name) const { return Pose().bones[static_cast<size_t>(Pose().data().FindBone(name))]; }
  const engine::SkeletonPose::Slot& Slot(const char* name) const {
    return Pose().slotList[static_cast<size_t>(Pose().data().FindSlot(name))];
  }

 protected:
  engine::SceneObject* object = nullptr;
  engine::RectTransform* rect = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> completes, ends;
};

TEST_F(SkeletonAnimationTest, EachTimelineAndKeyShapePosesByHandWorkedValues) {
  ASSERT_TRUE(skeleton->SetAnimation(0, "wave", false));
  struct Case {
    float time;
    const char* what;
    // The fixture is passed in as an argument, so the table's lambdas capture nothing and each
    // reads the pose as it stands when its case runs.
    std::function<void(const SkeletonAnimationTest&)> check;
  } cases[] = {
      {0.5f, "rotate, linear: halfway from 0 to 90", [](auto& t) { EXPECT_NEAR(t.Bone("upper").rotation, 45, 1e-3); }},
      {0.5f, "translate, stepped: held at the first key", [](auto& t) { EXPECT_FLOAT_EQ(t.Bone("upper").x, 0); }},
      {1.0f, "translate, stepped: the next key at its time", [](auto& t) { EXPECT_NEAR(t.Bone("upper").y, 20, 1e-4); }},
      {0.125f, "scale, bezier (0,1,0,1): x = s^3 at s 0.5, y = 1 - (1-s)^3 = 0.875", [](auto& t) { EXPECT_NEAR(t.Bone("lower").scaleX, 1.875, 1e-3); }},
      {0.5f, "colour, linear", [](auto& t) { EXPECT_NEAR(t.Slot("glow").color.r, 0.5, 1e-3); EXPECT_NEAR(t.Slot("glow").color.b, 0.5, 1e-3); }},
      {1.0f, "alpha, halfway from 1 to 0", [](auto& t) { EXPECT_NEAR(t.Slot("shade").color.a, 0.5, 1e-3); }},
      {1.375f, "attachment before its key", [](auto& t) { EXPECT_NE(t.Slot("hand").attachment, nullptr); }},
      {1.5f, "attachment off at its key", [](auto& t) { EXPECT_EQ(t.Slot("hand").attachment, nullptr); }},
      {0.875f, "draw order before its key: the setup order", [](auto& t) { EXPECT_EQ(t.Pose().drawOrder.front(), 0); }},
      {1.0f, "draw order at its key: shade first", [](auto& t) { EXPECT_EQ(t.Pose().drawOrder.front(), t.Pose().data().FindSlot("shade")); }},
      {0.5f, "deform, halfway to 4", [](auto& t) { ASSERT_EQ(t.Slot("hand").deform.size(), 8u); EXPECT_NEAR(t.Slot("hand").deform[0], 2, 1e-4); }},
      {0.5f, "the forearm's origin turned 45 degrees about the shoulder",
       [](auto& t) { EXPECT_NEAR(t.Bone("lower").worldX, 42.4264, 1e-3); EXPECT_NEAR(t.Bone("lower").worldY, 42.4264, 1e-3); }},
      // At 1 s: shoulder at (10, 20) turned 90, forearm scaled 2: the hand's origin is at (10, 180) and
      // its axes (0, 2) and (-2, 0); the deform moves every corner 4 along x in its bones.
      {1.0f, "a corner on the hand alone", [](auto& t) {
         std::vector<float> v;
         // A failed ASSERT returns from this lambda only. The corner values are then not read, and
         // the loop goes on to the next case.
         ASSERT_TRUE(t.Pose().ComputeVertices(t.Pose().data().FindSlot("hand"), v));
         // Vertices come as x, y pairs, so this is the second corner. In the hand's axes it lies
         // at (14, -10), of which 4 is the deform: x = 10 + (-2)(-10) = 30 and y = 180 + 2 * 14 =
         // 208.
         EXPECT_NEAR(v[2], 30, 1e-3);
         EXPECT_NEAR(v[3], 208, 1e-3);
       }},
      {1.0f, "a corner weighted half on the forearm, half on the hand", [](auto& t) {
         std::vector<float> v;
         ASSERT_TRUE(t.Pose().ComputeVertices(t.Pose().data().FindSlot("hand"), v));
         // In the hand's axes this corner is at (-6, -10): x = 10 + 20 = 30 and y = 180 - 12 =
         // 168. The deform must be added for both bones; added for one alone, it would count only
         // half and y would come out at 164.
         EXPECT_NEAR(v[0], 30, 1e-3);
         EXPECT_NEAR(v[1], 168, 1e-3);
       }},
  };
  for (const Case& c : cases) {
    // Starts the animation anew, so each case's time counts from zero and the cases do not depend
    // on their order.
    skeleton->SetAnimation(0, "wave", false);
    // The times are all multiples of 0.125, which a float holds exactly, so the frames add up
    // without drift: 1.375 s is 11 frames and stops one frame short of the key at 1.5 s. Rounding
    // keeps the cast from cutting a quotient down by one.
    Step(static_cast<int>(std::lround(c.time / 0.125f)), 0.125f);
    SCOPED_TRACE(c.what);
    c.check(*this);
  }
}

TEST_F(SkeletonAnimationTest, SkinsSwapAttachmentsByNameAndTheDefaultFillsIn) {
  // No frame is stepped in this test, so the pose is brought up to date by hand after each change
  // of skin. The second region value tells the two upper arms apart: 0 in the default skin, 64 in
  // the gold one.
  skeleton->UpdatePose();
  EXPECT_FLOAT_EQ(Slot("upper").attachment->region[1], 0);
  skeleton->SetSkin("gold");
  skeleton->UpdatePose();
  EXPECT_FLOAT_EQ(Slot("upper").attachment->region[1], 64) << "the gold skin's upper arm";
  EXPECT_EQ(Slot("lower").attachment->name, "lower") << "not in the gold skin: the default's";
  // Asked for while gold is on, so that keeping the skin (64) can be told from falling back to the
  // default (0).
  skeleton->SetSkin("missing");
  skeleton->UpdatePose();
  EXPECT_FLOAT_EQ(Slot("upper").attachment->region[1], 64) << "an unknown skin changes nothing";
  skeleton->SetSkin("");
  skeleton->UpdatePose();
  EXPECT_FLOAT_EQ(Slot("upper").attachment->region[1], 0);
}

TEST_F(SkeletonAnimationTest, SetupPoseWithOneForcedUpdateShowsTheFirstFrame) {
  skeleton->SetAnimation(0, "wave", true);
  Step(4, 0.125f);
  // Makes sure the arm had really moved after 4 * 0.125 = 0.5 s; without it the zero expected
  // below would also hold for an animation that never played.
  ASSERT_NEAR(Bone("upper").rotation, 45, 1e-3);
  // As a hint starts: the animation anew, slots to their setup pose, one update without time.
  skeleton->SetAnimation(0, "wave", true);
  skeleton->SetSlotsToSetupPose();
  // Applies the animation at time 0 over the setup pose. No frame is stepped after the restart, so
  // the rotation and colour read below come from this call.
  skeleton->UpdatePose();
  EXPECT_NEAR(Bone("upper").rotation, 0, 1e-4);
  EXPECT_NEAR(Slot("glow").color.g, 0, 1e-4) << "the colour's first key";
  EXPECT_GT(skeleton->drawnRuns(), 0);
}

TEST_F(SkeletonAnimationTest, NewDataReinitialisesTracksAndPose) {
  skeleton->SetAnimation(0, "wave", true);
  Step(4, 0.125f);
  skeleton->SetSkeletonData(Read(samples::Ring()));
  // Has to be set before Initialize, which starts it in place of the track it clears.
  skeleton->startingAnimation = "tier_2";
  skeleton->Initialize(true);
  // The replaced animation was looping and would not have ended by itself; dropping its track
  // still reports one end.
  EXPECT_EQ(ends, std::vector<std::string>{"wave"});
  EXPECT_EQ(skeleton->currentAnimation(), "tier_2") << "the starting animation";
  // A name the new document does not have gives a length of 0 rather than an error.
  EXPECT_EQ(skeleton->GetAnimationDuration("wave"), 0.0f);
  EXPECT_EQ(Pose().data().name, "ring");
  EXPECT_NEAR(Bone("root").rotation, 0, 1e-4) << "setup pose";
  skeleton->startingAnimation.clear();
  skeleton->Initialize(true);
  EXPECT_EQ(skeleton->currentAnimation(), "") << "tracks cleared";
}

TEST_F(SkeletonAnimationTest, CompletionsComeOncePerLoopFromTheFrameUpdate) {
  struct Case {
    const char* animation;
    bool loop;
    int frames;
    float dt;
    int completes;
    int ends;
    // Where the track's time must stand afterwards; a negative value leaves it unchecked. "wave"
    // lasts 2 s, so 5 s looping completes at 2 s and 4 s and stands at 5 - 4 = 1 s, whether it
    // came in one frame or forty. A loop never reports an end.
    float time;
  } cases[] = {
      {"wave", true, 1, 5.0f, 2, 0, 1.0f},     // one frame spanning two and a half loops
      {"wave", true, 40, 0.125f, 2, 0, 1.0f},  // five seconds in small frames
      {"wave", false, 40, 0.125f, 1, 1, 2.0f},  // once, held at its end
      {"still", true, 10, 0.125f, 1, 0, -1},   // a loop of no length: once
      {"still", false, 10, 0.125f, 1, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + (c.loop ? " looping" : " once"));
    // Cleared before the two lists are emptied, so that anything dropping the old track raises is
    // not counted in this case.
    skeleton->ClearTracks();
    completes.clear();
    ends.clear();
    ASSERT_TRUE(skeleton->SetAnimation(0, c.animation, c.loop));
    // Starting an animation completes nothing by itself, even one of no length, so a caller can
    // finish its own work before a listener runs.
    EXPECT_TRUE(completes.empty()) << "nothing before the frame update";
    Step(c.frames, c.dt);
    EXPECT_EQ(static_cast<int>(completes.size()), c.completes);
    EXPECT_EQ(static_cast<int>(ends.size()), c.ends);
    // The entry stays on the track after a single play has ended, so its time can still be read: 2
    // s for "wave".
    if (c.time >= 0) { EXPECT_NEAR(skeleton->GetCurrent(0)->time, c.time, 1e-3); }
  }
}

// A listener that starts the animation that just completed again (a step that leads to itself)
// gets a new entry: it plays through and completes again, rather than being held as ended.
TEST_F(SkeletonAnimationTest, AnAnimationStartedAgainFromItsCompletionPlaysAgain) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    skeleton->ClearTracks();
    completes.clear();
    ends.clear();
    // Limits the listener to two restarts, without which the chain would go on for as long as
    // frames are stepped.
    int restarts = 0;
    const int token = skeleton->onComplete.AddListener([&](const std::string& name) {
      if (restarts < 2) {
        ++restarts;
        // Restarted without looping in both rounds, so only the first pass differs between them.
        skeleton->SetAnimation(0, name, false);
      }
    });
    ASSERT_TRUE(skeleton->SetAnimation(0, "wave", loop));
    // 16 * 0.125 is exactly 2 s, so the completion falls on the last frame stepped, and the entry
    // begun by the listener must still stand at 0.
    Step(16, 0.125f);  // the first pass of 2 s
    EXPECT_EQ(completes.size(), 1u);
    ASSERT_TRUE(skeleton->GetCurrent(0));
    EXPECT_FALSE(skeleton->GetCurrent(0)->done) << "the new entry was taken for the old one";
    EXPECT_NEAR(skeleton->GetCurrent(0)->time, 0, 1e-3);
    // 32 * 0.125 = 4 s, room for exactly the two restarted passes. With the first that makes three
    // completions, and the third finds the restarts used up.
    Step(32, 0.125f);
    EXPECT_EQ(completes.size(), 3u) << "each start completes once";
    EXPECT_EQ(restarts, 2);
    EXPECT_TRUE(skeleton->GetCurrent(0)->done) << "the last start played once and ended";
    // The listener refers to this round's `restarts`, which is gone once the round ends, and would
    // also be called in the next round beside the new one.
    skeleton->onComplete.RemoveListener(token);
  }
}

TEST_F(SkeletonAnimationTest, TheStartingAnimationPlaysWhenShownWithNothingPlaying) {
  skeleton->startingAnimation = "wave";
  // Switching the object off and on is what starts the animation. The name was set after SetUp had
  // initialised the skeleton, so nothing is playing yet.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(skeleton->currentAnimation(), "wave");
  Step(4, 0.125f);
  object->SetActive(false);
  object->SetActive(true);
  // 4 * 0.125 = 0.5 s had been played before the object was hidden; a restart on showing would
  // read 0.
  EXPECT_NEAR(skeleton->GetCurrent(0)->time, 0.5, 1e-4) << "what plays goes on";
  skeleton->ClearTracks();
  // The starting animation is still named and the track is empty, so this flag alone keeps it from
  // playing.
  skeleton->playOnEnable = false;
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(skeleton->currentAnimation(), "");
}

TEST_F(SkeletonAnimationTest, ABoneFollowerStaysOnItsBone) {
  auto* label = engine::SceneObject::Create("Label", engine::Ui::canvas());
  auto* labelRect = label->MakeComponent<engine::RectTransform>();
  labelRect->SetSize({20, 10});
  auto* follower = label->MakeComponent<engine::BoneFollower>();
  // No frame is stepped before the first check, so the label has to be on the bone as soon as it
  // is bound.
  follower->SetBone(skeleton, "hand");
  const auto corners = rect->worldCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the element's centre, where the
  // skeleton's origin is drawn. The bone positions below are added to it.
  const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
  // Setup pose: the hand's origin 110 to the right of the shoulder, drawn at the element's centre.
  EXPECT_NEAR(labelRect->position().x, cx + 110, 0.5);
  EXPECT_NEAR(labelRect->position().y, cy, 0.5);
  skeleton->SetAnimation(0, "wave", false);
  Step(8, 0.125f);
  // At 1 s the hand's origin is at (10, 180) of the skeleton.
  EXPECT_NEAR(labelRect->position().x, cx + 10, 0.5);
  EXPECT_NEAR(labelRect->position().y, cy + 180, 0.5);
  // Mirrored, the hand goes to the left.
  skeleton->SetMirrored(true);
  // A frame of no length: the follower gets its update while the animation stays at 1 s, so only
  // the sign of the 10 changes.
  Step(1, 0);
  EXPECT_NEAR(labelRect->position().x, cx - 10, 0.5);
}

}  // namespace
