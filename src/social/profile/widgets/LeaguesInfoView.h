#pragma once
// The league pages' heading views: where the player, or the player's clan, takes part now, the
// time left there, the points and the league's cup.

#include <cstdint>
#include <string>

#include "core/utils/text/DateTime.h"
#include "core/utils/text/TimeSpan.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Text;
}  // namespace engine

namespace Vorl {
namespace Widgets {
class Timer;
}  // namespace Widgets

enum class LeaguesInfoViewStyle { Single = 0, Multiple = 1 };

struct LeaguesInfoViewData {
  // The league's name; not shown.
  std::string title;
  std::string namePrepositionalCase;
  Utils::DateTime endTime;
  uint64_t count = 0;
  std::string cupImageUrl;
  LeaguesInfoViewStyle style = LeaguesInfoViewStyle::Single;
};

struct ClanLeaguesInfoViewData {
  std::string nameGenitiveCase;
  Utils::DateTime endTime;
  uint64_t count = 0;
  std::string cupImageUrl;
  LeaguesInfoViewStyle style = LeaguesInfoViewStyle::Single;
};

// What the two heading views share: the parts, the countdown, the points and the style.
class LeagueInfoViewBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kFadeIn = 0.3f;
  void SetCount(uint64_t count);
  void SetStyle(LeaguesInfoViewStyle style);
  // "1d. 2h. 5m.", "3m. 20s.": whole days, hours and minutes that are not 0, and seconds only
  // under a day; nothing for a span that is over.
  static std::string CountdownText(Utils::TimeSpan left);
  static std::string CountdownText(int64_t secondsLeft) { return CountdownText(Utils::TimeSpan::FromSeconds(secondsLeft)); }

 protected:
  void OnCreated() override;
  void Fill(const std::string& title, const std::string& countTitle, Utils::DateTime endTime, uint64_t count,
            const std::string& cupImageUrl, LeaguesInfoViewStyle style);

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timerText);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _cupImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countTitleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  Widgets::Timer* _timerComponent = nullptr;
};

class LeaguesInfoView : public LeagueInfoViewBase {
 public:
  void SetData(const LeaguesInfoViewData& data, bool isMe);
};

class ClanLeaguesInfoView : public LeagueInfoViewBase {
 public:
  void SetData(const ClanLeaguesInfoViewData& data);
};

}  // namespace Vorl
