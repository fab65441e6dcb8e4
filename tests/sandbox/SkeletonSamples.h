#pragma once
// Skeletons of our own making, for tests, the sandbox's content groups and the app's shipped
// prefabs: each a skeleton document and its pages (PNG pictures drawn here in code).
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct SkeletonSample {
  std::string name;
  std::string json;
  std::vector<std::pair<std::string, std::string>> pages;  // file name, PNG bytes
};

namespace skeleton_samples {

// Three bones (upper, lower, hand) with a region, a weighted mesh, an additive and a multiply
// slot and two skins ("default", "gold"); "wave" (2 s) holds a timeline of every kind and key
// shape, "still" has no length. The tests' hand-worked poses are of this one.
SkeletonSample Arm();
// A wedding ring: "tier_1" and "tier_2".
SkeletonSample Ring();
// The relation heart: "appear", four fills, "level_up"; its level text follows "text_anchor".
SkeletonSample Heart();
// A character with ten emotions ("Idle", "Angry", "Blink", "Blush", "Happiness", "Happy",
// "Mocking", "Sad", "Smile", "Wink").
SkeletonSample Character();
// The roulette's jackpot shine: "animation", skins "minor" and "grand".
SkeletonSample Jackpot();
// The room's pointing hand: "tap".
SkeletonSample Hand();
// The procedural top bar's notices bell: "animation" (1.2 s), one swing hung from its top.
SkeletonSample Bell();
// A small looping effect: "animation" of `seconds`, skins "default" and "gold" (hints, table
// effects); `hue` (0 to 359) colours it.
SkeletonSample Effect(const std::string& name, float seconds = 1.2f, int hue = 45);
// A wedding ring of the content groups: the effect's loop as "tier_1" and as "tier_2" (the rich
// ring's).
SkeletonSample Ring(const std::string& name, int hue = 45);
// An emoticon of the content groups: "play" (1.5 s), its page "<name>_page.png".
SkeletonSample Emoticon(const std::string& name);
// A story scene: a figure whose animations are named like the sandbox story's steps ("idle",
// "intro", "choice_free", "choice_paid", "stage_1", "win", "lose", "idle_win"), each as long as
// StorySceneAnimations says; `hue` colours its background.
SkeletonSample StoryScene(const std::string& name, int hue = 200);
std::vector<std::pair<std::string, float>> StorySceneAnimations();
// A story scene of a shipped scene's size, for measuring: `Crowd(60, 40, 64)`'s figure on one
// page of `pageSide`² (a picture with detail in every tile, so that it decodes as a painted one
// does), with the story's animations.
SkeletonSample LargeStoryScene(const std::string& name, int pageSide = 2048, int hue = 200);
// A busy skeleton for measuring: `bones` bones in a chain of branches, `slotCount` slots, every
// second one a weighted mesh of `meshVertices` vertices; "move" turns every bone.
SkeletonSample Crowd(int bones, int slotCount, int meshVertices);

std::vector<SkeletonSample> Shipped();
// Writes "<name>.json" and the pages into the folder; false on a write failure.
bool Write(const SkeletonSample& sample, const std::string& folder);

}  // namespace skeleton_samples
}  // namespace sandbox
