#pragma once
// The event's reward badge: the one rule that tells whether the running event has something to
// claim now (a point, a finished task, the helix free try, the first box), with its text. The
// event button and the currency panel carry it; the panel shines exactly while it shows.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class EventContestController;

class EventContestCanGetRewardHint : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* GetRewardKey = "ostrel_event_contest_get_prize_hint";
  static constexpr const char* TaskFinishedKey = "task_finished";
  static constexpr const char* HelixTryFreeAvailable = "ostrel_event_contest_helix_daily_try";

  // What the badge says of the event: its text key and whether it shows.
  struct Badge {
    std::string key;
    bool shown = false;
  };
  static Badge Decide(EventContestController* controller);

  // Decides, sets the text, shows or hides the badge; true when it shows.
  bool CheckHint();
  void SetText(const std::string& key);
  void SetActive(bool value);
  const std::string& shownKey() const { return _key; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  std::string _key;
};

}  // namespace Vorl
