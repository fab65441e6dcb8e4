#pragma once
// A journey: the steps a player takes through the running app, one a line, read from a text file.
//
//   tap NAME | tap "TEXT"            press the part of that object name, or the text shown
//   type "TEXT"                      type into the field that has focus
//   enter                            the enter key
//   erase COUNT                      the backspace key that many times, in the field that has focus
//   drag NAME|"TEXT" up|down|left|right UNITS   drag from the part that far (layout units)
//   drag NAME|"TEXT" by DX DY                   drag from the part across DX and up DY (layout units)
//   hold NAME|"TEXT" SECONDS         press the part, keep the finger down that long, let go
//   hold NAME|"TEXT" until gone NAME|"TEXT" pressing SECONDS of every SECONDS
//                                    press the part for the first seconds of every period, let
//                                    go for the rest, until the second part no longer shows
//                                    (a tower turned a little each time a ball hops once a period)
//   back                             the back key (once the newest dialog is not one a whenever
//                                    closes)
//   wait screen NAME                 until that screen shows, with no loading cover (nor its fade)
//   wait dialog NAME                 until a dialog of that type is shown, its show ended
//   wait no dialog                   until no dialog is shown
//   wait text "TEXT" [in PART]       until a shown text contains TEXT (never a field's own text
//                                    as typed, nor a text a newer dialog covers; a number as a
//                                    whole number), inside the part of that object name when one
//                                    is given (covered or not)
//   wait pressable NAME              until the part can be pressed and takes input
//   wait not pressable NAME          until it cannot (gone, covered or disabled)
//   wait gone NAME|"TEXT"            until no such part or text shows
//   wait tap NAME|"TEXT"             until the part can be pressed (without pressing it)
//   wait log "TEXT" [COUNT]          until the app has logged a line holding TEXT that often
//                                    since the step began
//   wait closed NAME [COUNT]         until the whenever rules have closed a dialog of that type
//                                    that often since the app started (an offer that comes at its
//                                    own time is out of the way before a step its show would cover)
//   note countdown NAME              until the part shows a countdown (m:ss, h:mm:ss, "8m. 27s."), and
//                                    keep what it reads and when
//   wait countdown NAME ran on       until the part's countdown reads what the noted one reads
//                                    now, had it run on since (within 2 s): a timer that kept
//                                    its time through what happened meanwhile, never one that
//                                    started again or stood still
//   wait SECONDS                     let the app run
//   pause | resume                   the app goes to the background, or comes back to the front
//   offline | online                 the device loses its network, or has it again (as its system
//                                    reports it to the app)
//   sandbox PATH                     ask the test backend the app plays against for something
//                                    (its control route "sandbox/PATH", e.g. "news/next": the
//                                    next news of the world at once); fails unless it agrees
//   pick "FILE"                      this picture (beside the journey file) lands in the device's
//                                    gallery as its newest: the chooser shows it first, _pickerPhoto0
//   screenshot NAME                  keep a picture of the window as NAME.png
//   whenever tap TARGET... BOUNDS    from now on, press the next of these parts in turn whenever
//                                    it can be pressed (answers that come at unknown times)
//   whenever dialog NAME BOUNDS back from now on, close that dialog with the back key whenever it
//                                    is the newest dialog shown (an offer the server pushes at
//                                    unknown times); under another dialog it waits for that one
//                                    to go, as the back key closes the newest
//   whenever dialog NAME BOUNDS tap NAME|"TEXT"
//                                    the same for a dialog the back key leaves up: press that
//                                    part of it (its own way on) whenever the dialog is the
//                                    newest shown and the part holds still
//                                    BOUNDS: "on SCREEN[,SCREEN...] at most COUNT" (either first):
//                                    a rule acts only while one of those screens shows, and the
//                                    journey fails when it would act more often than COUNT
//                                    (counted across a restart); the log gives each rule's count
//   whenever off                     stop that
//   restart                          quit the app cleanly and start it again on the same device
//                                    and sandbox; the journey goes on after this step (its
//                                    whenever rules still hold)
//
// A wait or a tap gives up after 10 seconds unless it ends with "within SECONDS". Blank lines
// and lines starting with '#' are skipped. Texts are in double quotes (\" and \\ inside).
#include <optional>
#include <string>
#include <vector>

namespace Vorl::Journeys {

enum class StepKind {
  Tap,
  Type,
  Enter,
  Erase,
  Drag,
  Hold,
  HoldUntilGone,
  Back,
  WaitScreen,
  WaitDialog,
  WaitNoDialog,
  WaitText,
  WaitGone,
  WaitTappable,
  WaitPressable,
  WaitNotPressable,
  WaitLog,
  WaitClosedByRule,
  NoteCountdown,
  WaitCountdownRanOn,
  Pause,
  AppPause,
  AppResume,
  Offline,
  Online,
  Sandbox,
  Pick,
  Screenshot,
  Whenever,
  WheneverOff,
  Restart,
};

// A part is named by its object name, or by the text it shows.
struct Target {
  std::string value;
  bool isText = false;
  bool operator==(const Target&) const = default;
};

struct Step {
  int line = 0;
  std::string source;
  StepKind kind = StepKind::Pause;
  std::vector<Target> targets;  // tap, drag, hold, wait gone, wait tap, wait pressable, the
                                // countdown steps, whenever:
                                // one or more; wait text: none, or the part it looks in; a
                                // hold until gone: the part held, then the part that goes; a
                                // whenever of a dialog: none (back) or the one part it presses
  std::string text;             // type, wait text, wait log; screen and dialog names; screenshot name
                                // (a whenever's dialog); the sandbox's control path; the
                                // picture put in the gallery (pick), beside the journey
  int count = 1;                // wait log; erase: the keys pressed
  float dx = 0, dy = 0;         // drag, layout units with y up
  float hold = 0;               // hold: seconds the finger stays down; a hold until gone: of each
  float every = 0;              // period of this many seconds
  float seconds = 0;            // wait SECONDS; else the time-out
  // A whenever rule: the screens it may act on, and how many times at most.
  std::vector<std::string> screens;
  int atMost = 0;
};

struct Script {
  std::vector<Step> steps;
  // The first line that could not be read, as "line N: why"; empty when all could.
  std::string error;
};

constexpr float kDefaultTimeout = 10.0f;

Script ParseScript(const std::string& text);

// The seconds a countdown text reads ("9:52", "1:05:00", "8m. 27s.", within other words); none when it holds
// no such countdown.
std::optional<int> CountdownSeconds(const std::string& text);

// How often a whenever rule acted, and where: it acts only on its screens, and acting once more
// than its bound fails the journey.
struct RuleTally {
  std::vector<std::string> screens;
  int atMost = 0;
  int fired = 0;
  std::vector<std::pair<std::string, int>> firedOn;

  bool ActsOn(const std::string& screen) const;
  // Counts one action on `screen`; the failure, and nothing counted, when it would pass the bound.
  std::optional<std::string> Act(const std::string& screen);
  // "acted 3 of at most 4 times (LobbyScreen 2, TableScreen 1)".
  std::string Report() const;
};

// What a journey holds the app's main thread to, in seconds of its own processor time: every
// frame to `frame`, the one frame after the window's screen, dialogs or loading cover changed to
// twice that (a screen or dialog is made as it first shows), and start-up, up to the first frame
// of the first screen, to `startUp`.
struct FrameLimits {
  double frame = 0.25;
  double startUp = 2.0;
  // Start-up may take this many frame limits: a sanitizer build's longer frames lengthen it alike.
  static constexpr double kStartUpFrames = 8;
  static FrameLimits ForFrame(double frame) { return FrameLimits{frame, frame * kStartUpFrames}; }
  // The failure of a frame that took `seconds`; `afterChange` for the first after a change.
  std::optional<std::string> CheckFrame(double seconds, bool afterChange) const;
  std::optional<std::string> CheckStartUp(double seconds) const;
};

// The lines of the app's log at the error level that do not fail a journey: one entry a line,
// a piece of the line as it is logged, " -- ", and why logging it is right.
struct KnownError {
  std::string pattern;
  std::string reason;
};
struct KnownErrors {
  std::vector<KnownError> entries;
  // The first line that could not be read, as "line N: why"; empty when all could.
  std::string error;
  bool Allows(const std::string& line) const;
};
KnownErrors ParseKnownErrors(const std::string& text);

// The finger of a hold until gone: down for `press` seconds of every `every`, from the start.
struct PulsingFinger {
  float start = 0;
  float press = 1;
  float every = 1;
  bool Down(float now) const;
};


}  // namespace Vorl::Journeys
