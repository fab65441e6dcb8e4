#pragma once
// Plays a journey (JourneyScript.h) through the running app as a player would: taps, typing, drags
// and the back key go to the window, and waits watch what the window shows. Developer and test
// builds only: a release build has neither this class nor the option that starts it.
//
// The journey fails, with the step and a picture of the window ("failed.png" in its folder), when
// a step finds nothing to press, a wait runs out, a whenever rule would act past its bound, a QML
// warning is reported, the app logs an error line that the journeys' list of known ones
// (tests/journeys/known-errors.txt) does not hold, start-up keeps the main thread busy past its
// limit, or, from the first screen on, a frame keeps it busy for longer than the frame limit (250
// ms of the main thread's own processor time unless VORL_JOURNEY_FRAME_LIMIT_MS says otherwise,
// twice that for the one frame after a screen or dialog appeared: time taken by other processes
// on a busy machine does not count; FrameLimits in JourneyScript.h). The frames in which the
// journey itself takes a picture are not counted. Before each
// step that acts, the window's picture is kept as "last-step.png", so a crash leaves the screen it
// happened on. The app then exits: 0 when every step passed, 1 when one failed, 2 when the script
// could not be read.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/JourneyScript.h"
#include "engine/loop/Scene.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Geometry.h"

namespace Vorl::UI {
class UIManager;
}

namespace Vorl::Journeys {

class JourneyPlayer : public engine::Component {
 public:
  // Reads the script and plays it from the next frame on; pictures go to `outputFolder`.
  static JourneyPlayer* Start(const std::string& scriptPath, const std::string& outputFolder);

  // The step being played (index into the script), for tests of the player itself.
  size_t currentStep() const { return _next; }
  // A restart step ends the app with this code after writing the note (in the pictures' folder)
  // of the step to go on at; the launcher starts the app again while it ends so.
  static constexpr int kRestartExitCode = 75;
  static constexpr const char* kRestartNote = "restart-at";

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  struct Whenever {
    std::vector<Target> targets;
    std::string dialog;  // a dialog to close: with the back key, or by pressing its one target
    size_t next = 0;
    float quietUntil = 0;
    // A dialog's part is pressed once it holds still (the dialog pops in around it).
    bool seenTarget = false;
    engine::Vector2 seenAt;
    // Where it may act and how often; how often it acted, and on which screens.
    RuleTally tally;
    int line = 0;
  };

  void Load(const std::string& scriptPath, const std::string& outputFolder);
  void CheckFrameTime();
  void NoteWhatShows();
  void RunWhenever();
  // Whether the rule may act on the screen shown now; counts the time it acts, and fails the
  // journey (false) when that would be once more than its bound.
  bool MayFire(Whenever& rule);
  // How often each rule acted, for the run's log.
  void ReportRules() const;
  // The error lines logged so far that no entry of the known ones allows; fails the journey.
  bool FailOnErrorLines();
  // True when the current step is done.
  bool Play(const Step& step);
  bool DialogInTheWay() const;
  // The newest dialog shown is one a whenever rule closes (the back key would go to it).
  bool NewestIsClosedByRule() const;
  void BeginStep(const Step& step);
  void Fail(const std::string& why);
  void Finish(int code);
  void Restart();
  // Picks the journey up where a restart step left it, when its note is there.
  void ResumeAfterRestart();
  std::string RestartNotePath() const;
  std::string PicturePath(const std::string& name) const;
  void AddToGallery(const std::string& file);
  bool TakePicture(const std::string& name);
  int LoggedSinceStep(const std::string& fragment);
  // The countdown the part of that name shows now, in seconds; none while it shows none.
  static std::optional<int> CountdownIn(const std::string& part);
  // A sandbox step: true once the test backend agreed; fails the journey when it refuses.
  bool AskSandbox(const std::string& path);
  // The back key, pressed by a back step; where it went is watched (WatchBackPress).
  void PressBack();
  void WatchBackPress();
  // A back key press that a dialog appearing at that moment took leaves the screen it was meant
  // to leave: pressed again once that dialog has gone, so the wait for the next screen holds.
  void PressBackAgainIfTaken();

  Script _script;
  std::string _folder;
  // The journey file's folder: a pick's pictures lie beside it.
  std::string _scriptFolder;
  size_t _next = 0;
  bool _stepBegun = false;
  bool _finished = false;
  bool _unreadable = false;
  int _galleryAdds = 0;
  float _stepStarted = 0;
  // A tap waits for its target to stay in one place for two frames (nothing mid-animation).
  bool _seenTarget = false;
  engine::Vector2 _seenAt;
  // A drag or hold in progress: frames played so far (the finger is down from frame 0 on).
  int _dragFrame = -1;
  engine::Vector2 _dragFrom;
  float _holdUntil = 0;
  PulsingFinger _finger;  // a hold until gone
  bool _fingerDown = false;
  // The countdown a note step read, and when: a later wait compares the part's reading with it.
  std::optional<int> _notedCountdown;
  float _notedAt = 0;
  // A countdown wait's last reading, for its failure.
  std::optional<int> _lastCountdown;
  // A sandbox step's request to the test backend, while it runs.
  std::unique_ptr<engine::WebRequest> _sandboxRequest;
  std::vector<Whenever> _whenever;
  // How often the rules closed each type of dialog since the app started, whichever rule it was.
  std::map<std::string, int> _closedByRules;
  // The journey's last back key press: the screen it was pressed on (empty once it is known to
  // have gone where it was meant), the dialogs shown then, and whether a dialog that was not
  // among them showed before the press was taken.
  std::string _backScreen;
  std::vector<const void*> _backDialogs;
  bool _backTaken = false;
  bool _backMetNewDialog = false;
  float _backPressedAt = 0;
  uint64_t _backScreenRequests = 0;
  // Screens asked for so far (a back key that reached the screen asks for the previous one).
  UI::UIManager* _watchedManager = nullptr;
  uint64_t _screenWatch = 0;
  std::shared_ptr<uint64_t> _screenRequests = std::make_shared<uint64_t>(0);
  std::string _shows;

  // Frame times: counted from the first screen on.
  bool _countingFrames = false;
  bool _skipFrame = false;
  double _lastCpu = 0;
  FrameLimits _limits = FrameLimits::ForFrame(0.25);
  double _waitScale = 1;
  double _longestFrame = 0;
  int _transitionFrames = 0;

  // Log lines since the current step began (the log is written from any thread).
  int _logListener = 0;
  std::shared_ptr<std::mutex> _logMutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> _logLines = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> _qmlWarnings = std::make_shared<std::vector<std::string>>();
  // The app's error lines that the journeys' list of known ones does not hold.
  std::shared_ptr<KnownErrors> _knownErrors = std::make_shared<KnownErrors>();
  std::shared_ptr<std::vector<std::string>> _errorLines = std::make_shared<std::vector<std::string>>();
};

}  // namespace Vorl::Journeys
