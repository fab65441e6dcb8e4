/*
 * Turns journey text into steps and the list of known errors into entries, and does the counting
 * and arithmetic a running journey is judged by. ParseScript goes line by line: Tokenize splits a
 * line into words, then ReadStep matches the words against the step forms, with ReadRuleBounds
 * first taking the bounds out of a whenever rule. A helper that refuses a line leaves its reason
 * in `why`, and ParseScript puts the line number in front. The checks further down return nothing
 * when all is well and the failure text otherwise; of them only RuleTally::Act changes state.
 */
#include "app/shell/JourneyScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Vorl::Journeys {
namespace {

// The quoted flag outlives the quotes because keywords and numbers count only when unquoted, so a
// text such as "off" or "5" stays a text.
struct Token {
  std::string text;
  bool quoted = false;
};

// Words split at blanks; a double-quoted text is one token with its escapes undone.
std::optional<std::vector<Token>> Tokenize(const std::string& line, std::string& why) {
  // A closing quote ends its token even with no blank after it, and a quote inside an unquoted
  // word is an ordinary character of that word.
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token.text += line[i++];
          continue;
        }
        token.text += c;
      }
      if (!closed) {
        why = "a text is not closed with \"";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Reads a number of zero or more. The whole word has to be used up, so "3" is a number and "3s" is
// none; callers that need more than zero or a whole number check that themselves.
std::optional<float> Number(const Token& token) {
  if (token.quoted) return std::nullopt;
  float value = 0;
  const char* end = token.text.data() + token.text.size();
  auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

// A number that may be below zero: an offset.
std::optional<float> SignedNumber(const Token& token) {
  if (token.quoted) return std::nullopt;
  float value = 0;
  const char* end = token.text.data() + token.text.size();
  auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

Target TargetOf(const Token& token) { return Target{token.text, token.quoted}; }

// Takes a whenever rule's "on SCREEN[,SCREEN...]" and "at most COUNT" out of its words.
bool ReadRuleBounds(std::vector<Token>& t, Step& step, std::string& why) {
  // For `whenever tap ok on Home,Shop at most 3` this leaves `whenever tap ok`, with two screens
  // and the count 3 in the step. The bounds may come in either order. An unquoted `on` followed by
  // an unquoted word is read as a bound, even where a part's name was meant.
  auto word = [&](size_t i, const char* w) { return i < t.size() && !t[i].quoted && t[i].text == w; };
  for (size_t i = 1; i < t.size();) {
    if (word(i, "on") && i + 1 < t.size() && !t[i + 1].quoted) {
      std::stringstream list(t[i + 1].text);
      for (std::string screen; std::getline(list, screen, ',');) {
        // Two commas in a row, or one at the start, give an empty name and refuse the rule.
        if (screen.empty()) {
          why = "a rule's screens are names with commas between";
          return false;
        }
        step.screens.push_back(screen);
      }
      // The index stays where it is after an erase, because the words behind the bound have moved
      // down to it; stepping on would skip one.
      t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(i + 2));
    } else if (word(i, "at") && word(i + 1, "most") && i + 2 < t.size()) {
      const auto most = Number(t[i + 2]);
      // The round trip through int drops a fraction, so 2.5 becomes 2, differs from what was read
      // and is refused.
      if (!most || *most < 1 || *most != static_cast<float>(static_cast<int>(*most))) {
        why = "\"at most\" takes a whole number of times";
        return false;
      }
      step.atMost = static_cast<int>(*most);
      t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(i + 3));
    } else {
      ++i;
    }
  }
  const bool off = t.size() == 2 && word(1, "off");
  // A count read above is at least 1, so 0 means the rule gave none. Only `whenever off` goes
  // without bounds, since it starts no rule.
  if (!off && (step.screens.empty() || step.atMost == 0)) {
    why = "a whenever rule says where it may act and how often (on SCREEN at most COUNT)";
    return false;
  }
  return true;
}

// Reads one line's step; false with `why` when the line is not a step.
bool ReadStep(std::vector<Token> t, Step& step, std::string& why) {
  // Set before anything else, so that a step without its own limit has one; "within" replaces it
  // below.
  step.seconds = kDefaultTimeout;
  // "within SECONDS" closes any step that waits.
  if (t.size() >= 2 && !t[t.size() - 2].quoted && t[t.size() - 2].text == "within") {
    const auto limit = Number(t.back());
    if (!limit || *limit <= 0) {
      why = "\"within\" takes a number of seconds";
      return false;
    }
    step.seconds = *limit;
    // Taken off before the forms are matched, because these are told apart by their number of
    // words: `tap ok within 5` has to arrive as the two words of a plain tap.
    t.resize(t.size() - 2);
  }
  // A quoted first word gives an empty verb, which fits no form and ends in "not a step".
  const std::string verb = t[0].quoted ? std::string() : t[0].text;
  if (verb == "whenever" && !ReadRuleBounds(t, step, why)) return false;
  // Counted only now, after "within" and a rule's bounds are gone. The checks on `n` in each form
  // are also what keeps the `t[i]` reads inside the list.
  const size_t n = t.size();
  auto word = [&](size_t i, const char* w) { return i < n && !t[i].quoted && t[i].text == w; };
  if (verb == "tap" && n == 2) {
    step.kind = StepKind::Tap;
    step.targets = {TargetOf(t[1])};
  } else if (verb == "type" && n == 2 && t[1].quoted) {
    step.kind = StepKind::Type;
    step.text = t[1].text;
  } else if (verb == "enter" && n == 1) {
    step.kind = StepKind::Enter;
  } else if (verb == "erase" && n == 2) {
    const auto keys = Number(t[1]);
    if (!keys || *keys < 1 || *keys != static_cast<float>(static_cast<int>(*keys))) {
      why = "erase takes a whole number of keys";
      return false;
    }
    step.kind = StepKind::Erase;
    step.count = static_cast<int>(*keys);
  } else if (verb == "back" && n == 1) {
    step.kind = StepKind::Back;
  } else if (verb == "pause" && n == 1) {
    step.kind = StepKind::AppPause;
  } else if (verb == "resume" && n == 1) {
    step.kind = StepKind::AppResume;
  } else if (verb == "offline" && n == 1) {
    step.kind = StepKind::Offline;
  } else if (verb == "online" && n == 1) {
    step.kind = StepKind::Online;
  } else if (verb == "drag" && n == 5 && word(2, "by")) {
    // Offsets may be negative here, unlike in the form with a direction word, where the word gives
    // the sign.
    const auto dx = SignedNumber(t[3]), dy = SignedNumber(t[4]);
    if (!dx || !dy) {
      why = "a drag by goes two numbers of layout units, across and up";
      return false;
    }
    step.kind = StepKind::Drag;
    step.targets = {TargetOf(t[1])};
    step.dx = *dx;
    step.dy = *dy;
  } else if (verb == "drag" && n == 4) {
    const auto units = Number(t[3]);
    if (!units) {
      why = "a drag goes a number of layout units";
      return false;
    }
    step.kind = StepKind::Drag;
    step.targets = {TargetOf(t[1])};
    // Up and right are positive: `drag list down 120` sets dy to -120, and `drag list left 40`
    // sets dx to -40.
    if (word(2, "up")) step.dy = *units;
    else if (word(2, "down")) step.dy = -*units;
    else if (word(2, "left")) step.dx = -*units;
    else if (word(2, "right")) step.dx = *units;
    else {
      why = "a drag goes up, down, left or right";
      return false;
    }
  } else if (verb == "hold" && n == 10 && word(2, "until") && word(3, "gone") && word(5, "pressing") && word(7, "of") &&
             word(8, "every")) {
    const auto press = Number(t[6]), every = Number(t[9]);
    // A press as long as its cycle is allowed and means the finger stays down throughout
    // (PulsingFinger::Down); a longer one is refused.
    if (!press || !every || *press <= 0 || *every < *press) {
      why = "a hold until gone presses a number of seconds of every so many";
      return false;
    }
    step.kind = StepKind::HoldUntilGone;
    // The order matters: first the part to hold, then the part whose going ends the hold.
    step.targets = {TargetOf(t[1]), TargetOf(t[4])};
    step.hold = *press;
    step.every = *every;
  } else if (verb == "hold" && n == 3) {
    const auto seconds = Number(t[2]);
    if (!seconds || *seconds <= 0) {
      why = "a hold lasts a number of seconds";
      return false;
    }
    step.kind = StepKind::Hold;
    step.targets = {TargetOf(t[1])};
    step.hold = *seconds;
  } else if (verb == "sandbox" && n == 2 && !t[1].quoted) {
    step.kind = StepKind::Sandbox;
    step.text = t[1].text;
    // A path below the control route, nothing else on the server.
    const bool plain = step.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_/") == std::string::npos;
    // An unquoted word has at least one character, so front and back have something to read.
    // `news/next` passes; `/news`, `news/` and `news//next` do not, nor does a path with a dot,
    // which is not among the allowed characters.
    if (!plain || step.text.front() == '/' || step.text.back() == '/' || step.text.find("//") != std::string::npos) {
      why = "a sandbox step names a path of its control route, such as news/next";
      return false;
    }
  } else if (verb == "pick" && n == 2 && t[1].quoted) {
    step.kind = StepKind::Pick;
    step.text = t[1].text;
    // The empty check has to come first, as the last one reads the first character. `photo.png`
    // passes; a name with a slash or a leading dot does not.
    if (step.text.empty() || step.text.find_first_of("/\\") != std::string::npos || step.text[0] == '.') {
      why = "a pick names a picture file beside the journey";
      return false;
    }
  } else if (verb == "screenshot" && n == 2) {
    step.kind = StepKind::Screenshot;
    step.text = t[1].text;
    if (step.text.empty() || step.text.find_first_of("/\\") != std::string::npos || step.text[0] == '.') {
      why = "a screenshot's name is a plain file name";
      return false;
    }
  } else if (verb == "restart" && n == 1) {
    step.kind = StepKind::Restart;
  } else if (verb == "whenever" && n == 2 && word(1, "off")) {
    step.kind = StepKind::WheneverOff;
  } else if (verb == "whenever" && n == 4 && word(1, "dialog") && !t[2].quoted && word(3, "back")) {
    step.kind = StepKind::Whenever;
    // No target is set here: a dialog rule without one closes its dialog with the back key, while
    // the form below names the part to press.
    step.text = t[2].text;
  } else if (verb == "whenever" && n == 5 && word(1, "dialog") && !t[2].quoted && word(3, "tap")) {
    step.kind = StepKind::Whenever;
    step.text = t[2].text;
    step.targets = {TargetOf(t[4])};
  } else if (verb == "whenever" && n >= 3 && word(1, "tap")) {
    step.kind = StepKind::Whenever;
    // One rule may name several parts, and all words left after the bounds were taken out count as
    // parts.
    for (size_t i = 2; i < n; ++i) step.targets.push_back(TargetOf(t[i]));
  } else if (verb == "wait" && n == 2 && Number(t[1])) {
    step.kind = StepKind::Pause;
    // Here the seconds are the length of the wait itself, so they replace the default and also a
    // "within" on the same line.
    step.seconds = *Number(t[1]);
  } else if (verb == "wait" && n == 3 && word(1, "screen") && !t[2].quoted) {
    step.kind = StepKind::WaitScreen;
    step.text = t[2].text;
  } else if (verb == "wait" && n == 3 && word(1, "dialog") && !t[2].quoted) {
    step.kind = StepKind::WaitDialog;
    step.text = t[2].text;
  } else if (verb == "wait" && n == 3 && word(1, "no") && word(2, "dialog")) {
    step.kind = StepKind::WaitNoDialog;
  } else if (verb == "wait" && (n == 3 || (n == 5 && word(3, "in") && !t[4].quoted)) && word(1, "text") && t[2].quoted) {
    step.kind = StepKind::WaitText;
    step.text = t[2].text;
    // Without this part the step carries no target and the text is not tied to one.
    if (n == 5) step.targets = {TargetOf(t[4])};
  } else if (verb == "wait" && n == 3 && word(1, "pressable") && !t[2].quoted) {
    step.kind = StepKind::WaitPressable;
    step.targets = {TargetOf(t[2])};
  } else if (verb == "wait" && n == 4 && word(1, "not") && word(2, "pressable") && !t[3].quoted) {
    step.kind = StepKind::WaitNotPressable;
    step.targets = {TargetOf(t[3])};
  } else if (verb == "wait" && n == 3 && word(1, "gone")) {
    step.kind = StepKind::WaitGone;
    step.targets = {TargetOf(t[2])};
  } else if (verb == "wait" && n == 3 && word(1, "tap")) {
    step.kind = StepKind::WaitTappable;
    step.targets = {TargetOf(t[2])};
  } else if (verb == "note" && n == 3 && word(1, "countdown") && !t[2].quoted) {
    step.kind = StepKind::NoteCountdown;
    step.targets = {TargetOf(t[2])};
  } else if (verb == "wait" && n == 5 && word(1, "countdown") && !t[2].quoted && word(3, "ran") && word(4, "on")) {
    step.kind = StepKind::WaitCountdownRanOn;
    step.targets = {TargetOf(t[2])};
  } else if (verb == "wait" && (n == 3 || n == 4) && ((word(1, "log") && t[2].quoted) || (word(1, "closed") && !t[2].quoted))) {
    // A log line seen or a dialog closed by the rules, that often (once unless a whole count follows).
    const bool log = word(1, "log");
    step.kind = log ? StepKind::WaitLog : StepKind::WaitClosedByRule;
    step.text = t[2].text;
    if (n == 4) {
      const auto count = Number(t[3]);
      if (!count || *count < 1 || *count != static_cast<float>(static_cast<int>(*count))) {
        why = log ? "a log wait counts whole lines" : "a closed wait counts whole closings";
        return false;
      }
      step.count = static_cast<int>(*count);
    }
  } else {
    why = "not a step: " + step.source;
    return false;
  }
  // Runs after all the forms so that each one that names parts is covered. Only a quoted "" can be
  // empty here.
  for (const Target& target : step.targets)
    if (target.value.empty()) {
      why = "a part needs a name or a text";
      return false;
    }
  return true;
}

}  // namespace

// Gives either all the steps or an error and no steps: the first bad line ends the reading. A text
// of only blank lines and remarks gives neither steps nor an error.
Script ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and remarks are skipped, so the number matches the one an editor
    // shows.
    ++number;
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Step step;
    step.line = number;
    // Kept before the line is read because ReadStep quotes it when no form fits.
    step.source = line.substr(first);
    while (!step.source.empty() && (step.source.back() == '\r' || step.source.back() == ' ')) step.source.pop_back();
    std::string why;
    auto tokens = Tokenize(line, why);
    if (!tokens || !ReadStep(std::move(*tokens), step, why)) {
      script.error = "line " + std::to_string(number) + ": " + why;
      script.steps.clear();
      return script;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

bool RuleTally::ActsOn(const std::string& screen) const {
  return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

// At the bound this returns the failure text and leaves the tally as it was. With a bound of 2 and
// two acts done, the text speaks of 3 times, past its bound of 2.
std::optional<std::string> RuleTally::Act(const std::string& screen) {
  if (fired >= atMost)
    return "acting again, on " + screen + ", would make " + std::to_string(fired + 1) + " times, past its bound of " +
           std::to_string(atMost);
  ++fired;
  // A plain list keeps the screens in the order the rule first acted on them, which is the order
  // Report prints.
  auto on = std::find_if(firedOn.begin(), firedOn.end(), [&](const auto& seen) { return seen.first == screen; });
  if (on == firedOn.end()) firedOn.emplace_back(screen, 1);
  else ++on->second;
  return std::nullopt;
}

// Gives, for example, "acted 3 of at most 5 times (Home 2, Shop 1)"; a rule that did not act has
// no brackets.
std::string RuleTally::Report() const {
  std::string where;
  for (const auto& [screen, times] : firedOn) where += (where.empty() ? " (" : ", ") + screen + " " + std::to_string(times);
  if (!where.empty()) where += ")";
  return "acted " + std::to_string(fired) + " of at most " + std::to_string(atMost) + " times" + where;
}

namespace {
// Cuts off the fraction, so a frame just past its limit, 0.2505 s against 0.25 s, is reported as
// 250 ms with a limit of 250 ms.
std::string Milliseconds(double seconds) { return std::to_string(static_cast<int>(seconds * 1000)) + " ms"; }
}  // namespace

// A frame exactly at its limit passes. With a limit of 0.25 s, a frame of 0.3 s fails on its own
// but passes after a change, where 0.5 s is allowed.
std::optional<std::string> FrameLimits::CheckFrame(double seconds, bool afterChange) const {
  const double limit = afterChange ? frame * 2 : frame;
  if (seconds <= limit) return std::nullopt;
  return "a frame kept the main thread busy for " + Milliseconds(seconds) + " (limit " + Milliseconds(limit) +
         (afterChange ? ", as a screen or dialog appeared)" : ")");
}

std::optional<std::string> FrameLimits::CheckStartUp(double seconds) const {
  if (seconds <= startUp) return std::nullopt;
  return "start-up kept the main thread busy for " + Milliseconds(seconds) + " up to the first screen (limit " +
         Milliseconds(startUp) + ")";
}

// A pattern matches anywhere in the line, with case counting. An empty pattern would allow every
// line, which is why ParseKnownErrors refuses one.
bool KnownErrors::Allows(const std::string& line) const {
  return std::any_of(entries.begin(), entries.end(), [&](const KnownError& known) { return line.find(known.pattern) != std::string::npos; });
}

KnownErrors ParseKnownErrors(const std::string& text) {
  KnownErrors known;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const size_t at = line.find(" -- ");
    // The first " -- " divides the entry, so a reason may contain another but a pattern may not.
    // `timeout -- slow test server` gives the pattern `timeout`. A line that begins with the
    // separator has no pattern and is refused.
    const bool split = at != std::string::npos && at > first;
    const std::string pattern = split ? line.substr(first, at - first) : std::string();
    const std::string reason = split ? line.substr(at + 4) : std::string();
    if (pattern.empty() || reason.find_first_not_of(' ') == std::string::npos) {
      // One bad entry empties the whole list, so a caller gets either a complete list or an error.
      known.entries.clear();
      known.error = "line " + std::to_string(number) + ": an entry is a piece of the line, \" -- \" and its reason";
      return known;
    }
    known.entries.push_back(KnownError{pattern, reason});
  }
  return known;
}

bool PulsingFinger::Down(float now) const {
  // Also keeps fmod from a cycle of zero length.
  if (every <= 0 || press >= every) return true;
  // With a press of 2 s in every 5 s, started at 10, the finger is down at 11, up at 13 and down
  // again at 15. A time before the start counts as the start.
  return std::fmod(std::max(0.0f, now - start), every) < press;
}

// Returns the first countdown found in the text. In "Level 3 1:20" the 3 has neither a colon nor a
// unit after it, so the search goes on and gives 80.
std::optional<int> CountdownSeconds(const std::string& text) {
  // False past the end of the text, so the loops over digits stop there without a check of their
  // own.
  auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  for (size_t at = 0; at < text.size(); ++at) {
    // Starts only at the first digit of a number, so that 125 is not tried again as 25.
    if (!digit(at) || (at > 0 && digit(at - 1))) continue;
    // The leading field, then one or two fields of two digits after a colon.
    size_t i = at;
    int value = 0;
    while (digit(i)) value = value * 10 + (text[i++] - '0');
    int fields = 0;
    // Each field shifts the value up by 60: "1:59:30" goes 1, 119, 7170. A third digit after the
    // colon, as in "1:234", means it is no such field.
    while (fields < 2 && i + 2 < text.size() && text[i] == ':' && digit(i + 1) && digit(i + 2) && !digit(i + 3)) {
      value = value * 60 + (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
      i += 3;
      ++fields;
    }
    if (fields > 0) return value;
    // Or fields with their units, down to the seconds: "1h. 59m. 30s.", "8m. 27s.".
    i = at;
    int64_t total = 0;
    bool seconds = false;
    while (digit(i) && !seconds) {
      int64_t number = 0;
      while (digit(i)) number = number * 10 + (text[i++] - '0');
      const char unit = i < text.size() ? text[i] : '\0';
      const int64_t scale = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : unit == 's' ? 1 : 0;
      // A unit counts only with its dot, and an unknown one ends the attempt.
      if (scale == 0 || i + 1 >= text.size() || text[i + 1] != '.') break;
      total += number * scale;
      seconds = unit == 's';
      i += 2;
      while (i < text.size() && text[i] == ' ') ++i;
    }
    // Fields that do not reach down to the seconds, such as "1h. 59m.", give no reading; "8m.
    // 27s." gives 480 + 27 = 507.
    if (seconds) return static_cast<int>(total);
  }
  return std::nullopt;
}

}  // namespace Vorl::Journeys
