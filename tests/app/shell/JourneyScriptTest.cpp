// The journey scripts as people write them: each line's step, and the line a mistake is on; a
// whenever rule's bounds, the list of error lines that do not fail a journey, and the frame limits.
#include <gtest/gtest.h>

#include "app/shell/JourneyScript.h"

namespace journey_script_test {
namespace {

using Vorl::Journeys::CountdownSeconds;
using Vorl::Journeys::FrameLimits;
using Vorl::Journeys::ParseKnownErrors;
using Vorl::Journeys::ParseScript;
using Vorl::Journeys::RuleTally;
using Vorl::Journeys::StepKind;
using Vorl::Journeys::Target;

// What one script line should parse to. A target's flag is true for a quoted text on the screen
// and false for a part's name. The seconds have no default here, so each row states them: 10 is
// what a line without "within" gets.
struct StepCase {
  const char* line;
  StepKind kind;
  std::vector<Target> targets;
  std::string text;
  float seconds;
  // Up and right count as positive: "up 300" gives dy 300 and "left 120.5" gives dx -120.5. A "by"
  // drag takes its two numbers as written.
  float dx = 0, dy = 0;
  // Keys to erase, log lines to see or closings to wait for, depending on the kind; 1 when the
  // line gives no number.
  int count = 1;
  // How long the press lasts. For "pressing 0.15 of every 1" it is the 0.15; the period is not
  // compared in this table.
  float hold = 0;
};

TEST(JourneyScriptTest, EachLineReadsAsItsStep) {
  // The rows also cover quoting: inside quotes, a backslash before a quote or another backslash
  // gives the bare character. A rule's screens and bound are not compared here; the rule test
  // below does that for one rule.
  const std::vector<StepCase> cases = {
      {"tap _playButton", StepKind::Tap, {{"_playButton", false}}, "", 10},
      {"tap \"Play\" within 30", StepKind::Tap, {{"Play", true}}, "", 30},
      {"  tap \"say \\\"hi\\\" \\\\ there\"", StepKind::Tap, {{"say \"hi\" \\ there", true}}, "", 10},
      {"type \"Hello, 👋 world\"", StepKind::Type, {}, "Hello, 👋 world", 10},
      {"enter", StepKind::Enter, {}, "", 10},
      {"erase 2", StepKind::Erase, {}, "", 10, 0, 0, 2},
      {"back", StepKind::Back, {}, "", 10},
      {"pause", StepKind::AppPause, {}, "", 10},
      {"resume", StepKind::AppResume, {}, "", 10},
      {"offline", StepKind::Offline, {}, "", 10},
      {"online", StepKind::Online, {}, "", 10},
      {"drag _list up 300", StepKind::Drag, {{"_list", false}}, "", 10, 0, 300},
      {"drag \"Day\" left 120.5", StepKind::Drag, {{"Day", true}}, "", 10, -120.5f, 0},
      {"drag _striker by 118 -162", StepKind::Drag, {{"_striker", false}}, "", 10, 118, -162},
      {"hold _micButton 2 within 5", StepKind::Hold, {{"_micButton", false}}, "", 5, 0, 0, 1, 2},
      {"hold _turnLeft until gone \"Leave\" pressing 0.15 of every 1 within 60", StepKind::HoldUntilGone,
       {{"_turnLeft", false}, {"Leave", true}}, "", 60, 0, 0, 1, 0.15f},
      {"wait screen LobbyScreen within 60", StepKind::WaitScreen, {}, "LobbyScreen", 60},
      {"wait dialog TasksDialog", StepKind::WaitDialog, {}, "TasksDialog", 10},
      {"wait no dialog", StepKind::WaitNoDialog, {}, "", 10},
      {"wait text \"Room 101\"", StepKind::WaitText, {}, "Room 101", 10},
      {"wait text \"150\" in _coinsPill within 30", StepKind::WaitText, {{"_coinsPill", false}}, "150", 30},
      {"wait pressable _equipButton", StepKind::WaitPressable, {{"_equipButton", false}}, "", 10},
      {"wait not pressable _equipButton within 5", StepKind::WaitNotPressable, {{"_equipButton", false}}, "", 5},
      {"wait gone _hint", StepKind::WaitGone, {{"_hint", false}}, "", 10},
      {"wait tap \"Send\"", StepKind::WaitTappable, {{"Send", true}}, "", 10},
      {"wait log \"reset round\" 5 within 90", StepKind::WaitLog, {}, "reset round", 90, 0, 0, 5},
      {"wait closed TripleOfferDialog within 20", StepKind::WaitClosedByRule, {}, "TripleOfferDialog", 20},
      {"wait closed ValueOffersDialog 2", StepKind::WaitClosedByRule, {}, "ValueOffersDialog", 10, 0, 0, 2},
      {"note countdown _timer", StepKind::NoteCountdown, {{"_timer", false}}, "", 10},
      {"wait countdown _timer ran on within 5", StepKind::WaitCountdownRanOn, {{"_timer", false}}, "", 5},
      {"wait 2.5", StepKind::Pause, {}, "", 2.5f},
      {"screenshot lobby-first", StepKind::Screenshot, {}, "lobby-first", 10},
      {"sandbox news/next within 5", StepKind::Sandbox, {}, "news/next", 5},
      {"pick \"room-icon.png\"", StepKind::Pick, {}, "room-icon.png", 10},
      {"whenever tap _answerYesButton _answerNoButton on RoomScreen at most 5", StepKind::Whenever,
       {{"_answerYesButton", false}, {"_answerNoButton", false}}, "", 10},
      {"whenever dialog ValueOffersDialog on LobbyScreen at most 1 back", StepKind::Whenever, {}, "ValueOffersDialog", 10},
      {"whenever dialog EventContestStartedDialog at most 2 on LobbyScreen,RoomScreen tap \"To the event\"",
       StepKind::Whenever, {{"To the event", true}}, "EventContestStartedDialog", 10},
      {"whenever dialog LeagueOnboardingDialog on LobbyScreen at most 1 tap _nextButton", StepKind::Whenever,
       {{"_nextButton", false}}, "LeagueOnboardingDialog", 10},
      {"whenever off", StepKind::WheneverOff, {}, "", 10},
      {"restart", StepKind::Restart, {}, "", 10},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.line);
    const auto script = ParseScript(std::string("# a comment\n\n") + c.line + "\r\n");
    // Checked first, so that a line that fails to parse shows its message instead of a bare wrong
    // count.
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 1u);
    const auto& step = script.steps[0];
    EXPECT_EQ(step.line, 3);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.targets, c.targets);
    EXPECT_EQ(step.text, c.text);
    EXPECT_FLOAT_EQ(step.seconds, c.seconds);
    EXPECT_FLOAT_EQ(step.dx, c.dx);
    EXPECT_FLOAT_EQ(step.dy, c.dy);
    EXPECT_EQ(step.count, c.count);
    EXPECT_FLOAT_EQ(step.hold, c.hold);
  }
}

// Colon forms are added up from the right: 9:52 is 9 * 60 + 52 = 592, 1:05:00 is 3900, and minutes
// may pass 59, as 167:59 is 10079. The parts after a colon need exactly two digits, so 9:5 and
// 12:345 are no countdown. Letter forms count only when they go down to seconds: 1h. 59m. 30s. is
// 3600 + 3540 + 30 = 7170, while 10m has no value.
TEST(JourneyScriptTest, ACountdownReadsAsItsSecondsWhereverItStands) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"9:52", 592},       {"0:05", 5},     {"1:05:00", 3900},     {"167:59", 10079},  {"Free in 10:00 min", 600},
      {"1600", std::nullopt}, {"9:5", std::nullopt}, {"x 12:345", std::nullopt}, {"", std::nullopt}, {"2 of 3 at 4:07", 247},
      {"1h. 59m. 30s.", 7170}, {"8m. 27s.", 507}, {"Free in 5s.", 5}, {"2d. 3h.", std::nullopt}, {"10m", std::nullopt},
  };
  for (const auto& [text, seconds] : cases) {
    SCOPED_TRACE(text);
    // Compares optionals, so a text without a countdown is kept apart from one that stands at
    // zero.
    EXPECT_EQ(CountdownSeconds(text), seconds);
  }
}

// Shared by the four rows below that lack the screens, the count or both; one message covers them
// because both bounds are required.
constexpr const char* kUnbounded = "line 2: a whenever rule says where it may act and how often (on SCREEN at most COUNT)";

// Two kinds of message are expected. A line that fits no known form is repeated after "not a
// step", while a line whose form is recognised but whose value is wrong gets a message on what
// that value should be.
TEST(JourneyScriptTest, AMistakeNamesItsLineAndPlaysNothing) {
  // Several rows guard limits that a plain conversion would let through: nan is refused as a
  // distance, 0 and 1.5 as a count, and file names or sandbox paths with "..", a leading slash or
  // a query are refused before they are used.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"tap", "line 2: not a step: tap"},
      {"tap \"Play", "line 2: a text is not closed with \""},
      {"tap \"\"", "line 2: a part needs a name or a text"},
      {"type Hello", "line 2: not a step: type Hello"},
      {"drag _list sideways 3", "line 2: a drag goes up, down, left or right"},
      {"drag _list up far", "line 2: a drag goes a number of layout units"},
      {"drag _list by 3 nan", "line 2: a drag by goes two numbers of layout units, across and up"},
      {"hold _micButton 0", "line 2: a hold lasts a number of seconds"},
      {"hold _a until gone _b pressing 2 of every 1", "line 2: a hold until gone presses a number of seconds of every so many"},
      {"wait screen LobbyScreen within soon", "line 2: \"within\" takes a number of seconds"},
      {"erase 1.5", "line 2: erase takes a whole number of keys"},
      {"erase 0", "line 2: erase takes a whole number of keys"},
      {"wait log \"x\" 2.5", "line 2: a log wait counts whole lines"},
      {"screenshot ../elsewhere", "line 2: a screenshot's name is a plain file name"},
      {"pick \"../secret.png\"", "line 2: a pick names a picture file beside the journey"},
      {"sandbox ../api/me/get", "line 2: a sandbox step names a path of its control route, such as news/next"},
      {"sandbox news/next?x=1", "line 2: a sandbox step names a path of its control route, such as news/next"},
      {"sandbox /news", "line 2: a sandbox step names a path of its control route, such as news/next"},
      {"sandbox \"news/next\"", "line 2: not a step: sandbox \"news/next\""},
      {"wait -3", "line 2: not a step: wait -3"},
      {"jump _playButton", "line 2: not a step: jump _playButton"},
      {"pause 3", "line 2: not a step: pause 3"},
      {"whenever dialog SaleDialog on LobbyScreen at most 1 tap",
       "line 2: not a step: whenever dialog SaleDialog on LobbyScreen at most 1 tap"},
      {"whenever dialog SaleDialog on LobbyScreen at most 1 tap _a _b",
       "line 2: not a step: whenever dialog SaleDialog on LobbyScreen at most 1 tap _a _b"},
      {"whenever dialog \"SaleDialog\" on LobbyScreen at most 1 tap _a",
       "line 2: not a step: whenever dialog \"SaleDialog\" on LobbyScreen at most 1 tap _a"},
      {"whenever dialog SaleDialog on LobbyScreen at most 1 tap \"\"", "line 2: a part needs a name or a text"},
      // A rule without bounds would answer anything, anywhere, any number of times.
      {"whenever dialog SaleDialog back", kUnbounded},
      {"whenever dialog SaleDialog on LobbyScreen back", kUnbounded},
      {"whenever dialog SaleDialog at most 2 back", kUnbounded},
      {"whenever tap _answerYesButton", kUnbounded},
      {"whenever dialog SaleDialog on LobbyScreen at most 0 back", "line 2: \"at most\" takes a whole number of times"},
      {"whenever dialog SaleDialog on LobbyScreen at most 1.5 back", "line 2: \"at most\" takes a whole number of times"},
      {"whenever dialog SaleDialog on LobbyScreen,,RoomScreen at most 1 back",
       "line 2: a rule's screens are names with commas between"},
  };
  for (const auto& [line, error] : cases) {
    SCOPED_TRACE(line);
    // The mistake sits between two correct lines, so the number 2 shows that lines are counted
    // from one.
    const auto script = ParseScript(std::string("back\n") + line + "\nback\n");
    EXPECT_EQ(script.error, error);
    // Even the correct first line is dropped, so a script with a mistake cannot be played halfway.
    EXPECT_TRUE(script.steps.empty());
  }
}

// Follows one rule from its text to its tally: the parsed screens and bound are handed to the
// tally, which then counts the acts.
TEST(JourneyScriptTest, ARuleActsOnlyOnItsScreensAndFailsPastItsBound) {
  const auto script = ParseScript("whenever dialog SaleDialog on LobbyScreen,RoomScreen at most 2 back\n");
  ASSERT_EQ(script.error, "");
  const auto& step = script.steps.at(0);
  EXPECT_EQ(step.screens, (std::vector<std::string>{"LobbyScreen", "RoomScreen"}));
  EXPECT_EQ(step.atMost, 2);
  // Keeps its counts from row to row, so the order of the acts below is part of the test.
  RuleTally tally{step.screens, step.atMost};
  struct Act {
    const char* screen;
    bool actsOn;
    bool fails;
  };
  const Act acts[] = {
      {"ProfileScreen", false, false},  // not a screen of the rule: the dialog is the journey's to meet
      {"LobbyScreen", true, false},
      {"RoomScreen", true, false},
      {"LobbyScreen", true, true},  // a third time: past its bound
  };
  for (const Act& act : acts) {
    SCOPED_TRACE(act.screen);
    EXPECT_EQ(tally.ActsOn(act.screen), act.actsOn);
    // An act is recorded only where the rule applies, so the ProfileScreen row uses up none of the
    // bound.
    if (!act.actsOn) continue;
    // Empty while the act stays within the bound; otherwise the message of the failure.
    const auto failure = tally.Act(act.screen);
    EXPECT_EQ(failure.has_value(), act.fails);
    if (failure) {
      EXPECT_EQ(*failure, "acting again, on LobbyScreen, would make 3 times, past its bound of 2");
    }
  }
  // The refused third act is not counted: the report stays at 1 and 1, although the failure spoke
  // of the 3 it would have made.
  EXPECT_EQ(tally.Report(), "acted 2 of at most 2 times (LobbyScreen 1, RoomScreen 1)");
}

// An entry is a piece of an error line, then " -- ", then the reason. The reason is compulsory, so
// that no error is let through without an explanation.
TEST(JourneyScriptTest, OnlyAKnownErrorLineWithItsReasonLetsAJourneyPass) {
  const auto known = ParseKnownErrors(
      "# the known ones\n\n"
      "Magic boxes was not initialized -- the world sells no magic boxes\r\n"
      "Addressable not loaded: wedding_ring_ -- the rings' pictures come with a download the sandbox lacks\n");
  ASSERT_EQ(known.error, "");
  ASSERT_EQ(known.entries.size(), 2u);
  // This entry ends with a carriage return in the text above, which must not become part of the
  // reason.
  EXPECT_EQ(known.entries[0].reason, "the world sells no magic boxes");
  // The entry has to be contained in the line, not the line in the entry. Text around it is
  // allowed, so "wedding_ring_" also covers "wedding_ring_3", while the shorter line "Magic boxes"
  // does not match the longer entry.
  const std::pair<const char*, bool> lines[] = {
      {"[error] Magic boxes was not initialized", true},
      {"[error] Addressable not loaded: wedding_ring_3", true},
      {"[error] can't find invetory item with id:hat_offer_1", false},
      {"[error] Magic boxes", false},  // only part of an entry
  };
  for (const auto& [line, allowed] : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(known.Allows(line), allowed);
  }
  // In turn: no separator, no reason and no piece. An empty piece would be contained in any line
  // and so would allow every error.
  for (const char* mistake : {"Magic boxes was not initialized\n", "Magic boxes -- \n", " -- why\n"}) {
    SCOPED_TRACE(mistake);
    const auto wrong = ParseKnownErrors(std::string("# a comment\n") + mistake);
    EXPECT_EQ(wrong.error, "line 2: an entry is a piece of the line, \" -- \" and its reason");
    // As with the scripts, one mistake leaves no entries at all.
    EXPECT_TRUE(wrong.entries.empty());
  }
}

TEST(JourneyScriptTest, AFrameGetsTwiceTheLimitOnlyAfterAChangeAndStartUpALimitOfItsOwn) {
  // A limit of 0.25 gives 250 ms for an ordinary frame, 500 ms for one after a change and 2000 ms
  // for start-up.
  const auto limits = FrameLimits::ForFrame(0.25);
  struct Frame {
    double seconds;
    bool afterChange;
    bool fails;
  };
  // The same 0.3 seconds appears with and without a change, so only the flag can make the
  // difference: it is over 0.25 but under 0.5.
  const Frame frames[] = {
      {0.2, false, false}, {0.3, false, true},  // held to the limit
      {0.3, true, false},  {0.49, true, false},
      {0.6, true, true},  // past twice the limit, even as a dialog appears
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(std::to_string(f.seconds) + (f.afterChange ? " after a change" : ""));
    // No value means that the frame is within its limit; a value is the message to report.
    EXPECT_EQ(limits.CheckFrame(f.seconds, f.afterChange).has_value(), f.fails);
  }
  EXPECT_EQ(*limits.CheckFrame(0.6, true), "a frame kept the main thread busy for 600 ms (limit 500 ms, as a screen or dialog appeared)");
  // 1.5 seconds is far past the limit for any single frame, yet it passes because start-up is
  // measured against its own 2 seconds.
  EXPECT_FALSE(limits.CheckStartUp(1.5).has_value());
  EXPECT_EQ(*limits.CheckStartUp(2.5), "start-up kept the main thread busy for 2500 ms up to the first screen (limit 2000 ms)");
  // The same 2.5 seconds failed under the limit of 0.25, so the start-up limit grows with the
  // frame limit and is not a fixed 2 seconds.
  EXPECT_FALSE(FrameLimits::ForFrame(1.0).CheckStartUp(2.5).has_value()) << "a sanitizer build's start-up runs longer alike";
}

}  // namespace
}  // namespace journey_script_test
