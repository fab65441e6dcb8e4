// The round's sounds on the engine's clock: the chime 3.7 s after the spin for the chosen player
// only and once however often asked, the missed choice at once, the warning five seconds before
// the answer's end (at once when the stage is shorter), called off by the answer, and nothing
// delayed left to sound after the room is left.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/ToDSoundProvider.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "support/TestSupport.h"
#include "ui/framework/SoundPlayer.h"

namespace {

using Vorl::UI::GameSound;

// Records the calls in order instead of sounding them, with plays and stops kept apart so that a
// test can check a cancelled warning separately from what was heard.
struct ToDHeardSounds : Vorl::UI::ISoundPlayer {
  std::vector<GameSound> played;
  std::vector<GameSound> stopped;
  void PlaySound(GameSound sound) override { played.push_back(sound); }
  void StopSound(GameSound sound) override { stopped.push_back(sound); }
};

class ToDSoundProviderTest : public vorltest::EngineTest {
 protected:
  static constexpr uint64_t kOwn = 7;
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    state.ownUserId = [] { return kOwn; };
    provider.SetupDependencies(&state, &heard);
  }
  // Writes a round into the state the provider reads. A target equal to kOwn makes it the player's
  // own round, and a choice of 0 means that nothing was chosen.
  void Round(uint64_t target, int choice, int stageSeconds) {
    Vorl::Network::Events::IToDRoundBase base;
    base.toUserId = target;
    base.choice = choice;
    base.nextStageDuration = stageSeconds;
    base.roundId = "r1";
    state.SetupBaseInfo(base);
  }
  // Runs the engine at 60 steps a second; the cast drops any part of a step, so 1.5 s is exactly
  // 90 steps.
  static void Seconds(float seconds) { engine::Engine::Step(static_cast<int>(seconds * 60), 1.0f / 60); }
  Vorl::ToDState state;
  ToDHeardSounds heard;
  Vorl::ToDSoundProvider provider;
};

TEST_F(ToDSoundProviderTest, TheChimeSoundsOnceForTheChosenPlayerAfterTheSpin) {
  Round(99, 0, 10);
  provider.PlayStartChoiceSound();
  Seconds(5);
  EXPECT_TRUE(heard.played.empty()) << "another player's spin is silent";

  Round(kOwn, 0, 10);
  provider.PlayStartChoiceSound();
  Seconds(2);
  // The second request comes at 2 s. The checks at 3.5 s and 4 s show that the first deadline of
  // 3.7 s still holds; a restarted wait would sound at 5.7 s, and a second one would be caught by
  // the last five seconds.
  provider.PlayStartChoiceSound();  // asked again while it waits
  Seconds(1.5f);
  EXPECT_TRUE(heard.played.empty()) << "not before 3.7 s";
  Seconds(0.5f);
  EXPECT_EQ(heard.played, (std::vector<GameSound>{GameSound::todChoose}));
  Seconds(5);
  EXPECT_EQ(heard.played.size(), 1u);
}

TEST_F(ToDSoundProviderTest, TheChoiceWarnsBeforeTheAnswersEndAndTheAnswerCallsItOff) {
  // A 30 s stage warns at 25 s, so an answer at 26 s comes after the warning and one at 10 s comes
  // before it. A 3 s stage has no room for the five seconds and warns at once.
  struct Row {
    const char* name;
    int choice;
    int stageSeconds;
    float answerAfter;  // < 0: no answer
    bool completed;
    std::vector<GameSound> played;
  } rows[] = {
      {"missed choice", 0, 30, -1, false, {GameSound::todDontChoose}},
      {"warning then a done task", 2, 30, 26, true, {GameSound::todEndTimer, GameSound::todCompleteTask}},
      {"answered before the warning", 1, 30, 10, false, {GameSound::todIncompleteTask}},
      {"stage shorter than the warning's lead", 1, 3, -1, false, {GameSound::todEndTimer}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Empties the recorder in place, so the pointer the provider holds stays valid.
    heard = {};
    Round(kOwn, r.choice, r.stageSeconds);
    provider.PlayEndChoiceSound();
    if (r.answerAfter >= 0) {
      Seconds(r.answerAfter);
      provider.PlayEndRoundSound(r.completed);
      // The stop is asked for in both answered rows, even when the answer came at 10 s and the
      // warning had not sounded yet.
      EXPECT_EQ(heard.stopped, (std::vector<GameSound>{GameSound::todEndTimer}));
    }
    // Runs well past 25 s, so a warning that was not called off would show up in the list.
    Seconds(40);
    EXPECT_EQ(heard.played, r.played);
    EXPECT_FALSE(provider.isEndTimerPending());
  }
}

TEST_F(ToDSoundProviderTest, OthersHearOnlyADoneTaskAndNothingDelayedOutlivesTheRoom) {
  Round(99, 2, 30);
  provider.PlayEndChoiceSound();
  provider.PlayEndRoundSound(false);
  provider.PlayEndRoundSound(true);
  EXPECT_EQ(heard.played, (std::vector<GameSound>{GameSound::todCompleteTaskOther}));
  // The end of another player's round must not ask to stop a warning.
  EXPECT_TRUE(heard.stopped.empty());

  heard = {};
  Round(kOwn, 2, 30);
  provider.PlayStartChoiceSound();
  provider.PlayEndChoiceSound();
  // Both delays have to be waiting here, the chime for 3.7 s and the warning for 25 s, or the
  // silence after Clear would prove nothing.
  ASSERT_TRUE(provider.isStartChoicePending() && provider.isEndTimerPending());
  provider.Clear();
  Seconds(40);
  EXPECT_TRUE(heard.played.empty());
}

}  // namespace
