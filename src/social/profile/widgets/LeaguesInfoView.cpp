/*
 * Fills the heading of a league page for the player or for a clan. Each SetData builds its two
 * localized titles and hands them to the shared Fill, which writes the texts, starts the
 * countdown, requests the cup picture and sets the alignment. The countdown belongs to a Timer
 * component on the timer text's object when there is one; otherwise the text is written once per
 * fill.
 */
#include "social/profile/widgets/LeaguesInfoView.h"

#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::SetText;
namespace {
[[maybe_unused]] const bool kLeaguesInfoViewsRegistered = [] {
  engine::ComponentRegistry::Register<LeaguesInfoView>("LeaguesInfoView");
  engine::ComponentRegistry::Register<ClanLeaguesInfoView>("ClanLeaguesInfoView");
  return true;
}();
}  // namespace

void LeagueInfoViewBase::OnCreated() { Bind(); }

// Called from OnCreated and from every setter, so a heading can be filled before OnCreated has
// run. Once a timer is found, later calls return early, which keeps the converter from being added
// again; until then each call looks for it anew.
void LeagueInfoViewBase::Bind() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_timerComponent || !_timerText) return;
  // The countdown runs on the timer text's own object and writes into it.
  _timerComponent = _timerText->sceneObject()->FindComponent<Widgets::Timer>();
  if (!_timerComponent) return;
  _timerComponent->SetTextComponent(_timerText);
  _timerComponent->AddTimeConvert(this, [](Utils::TimeSpan left) { return CountdownText(left); });
}

std::string LeagueInfoViewBase::CountdownText(Utils::TimeSpan left) {
  if (left.ticks <= 0) return "";
  const int64_t days = left.Days();
  std::string text;
  auto part = [&text](int64_t value, const char* key, const char* unit) {
    if (!text.empty()) text += " ";
    text += std::to_string(value) + Loc(key, unit) + ".";
  };
  // A part that is 0 is left out: 1 day and 40 seconds gives "1d." with the fallback units, and 2
  // hours and 5 seconds gives "2h. 5s.".
  if (days >= 1) part(days, "day_short", "d");
  if (left.Hours() > 0) part(left.Hours(), "hour_short", "h");
  if (left.Minutes() > 0) part(left.Minutes(), "min_short", "m");
  if (left.Seconds() >= 1 && days == 0) part(left.Seconds(), "sec_short", "s");
  return text;
}

void LeagueInfoViewBase::Fill(const std::string& title, const std::string& countTitle, Utils::DateTime endTime, uint64_t count,
                              const std::string& cupImageUrl, LeaguesInfoViewStyle style) {
  Bind();
  SetText(_titleText, title);
  SetText(_countTitleText, countTitle);
  if (_timerComponent) _timerComponent->SetEndTime(endTime);
  else SetText(_timerText, CountdownText(endTime - Widgets::TimerBase::Now()));
  SetCount(count);
  // An empty address leaves the picture as it is.
  if (_cupImage && !cupImageUrl.empty()) _cupImage->Load(cupImageUrl, kFadeIn);
  SetStyle(style);
}

void LeagueInfoViewBase::SetCount(uint64_t count) {
  Bind();
  SetText(_countText, std::to_string(count));
}

void LeagueInfoViewBase::SetStyle(LeaguesInfoViewStyle style) {
  Bind();
  engine::TextAlignment alignment;
  switch (style) {
    case LeaguesInfoViewStyle::Multiple: alignment = engine::TextAlignment::Left; break;
    case LeaguesInfoViewStyle::Single: alignment = engine::TextAlignment::Center; break;
    // Any other value leaves both alignments unchanged.
    default: return;
  }
  if (_titleText) _titleText->SetAlignment(alignment);
  if (_timerText) _timerText->SetAlignment(alignment);
}

void LeaguesInfoView::SetData(const LeaguesInfoViewData& data, bool isMe) {
  const std::string title = isMe ? Loc("you_participate_in", "You participate in")
                                 : Loc("player_participate_in", "Player participate in") + " " + data.namePrepositionalCase;
  const std::string countTitle = isMe ? Loc("you_have", "You have") : Loc("player_have", "Player have") + " ";
  Fill(title, countTitle, data.endTime, data.count, data.cupImageUrl, data.style);
}

void ClanLeaguesInfoView::SetData(const ClanLeaguesInfoViewData& data) {
  Fill(Loc("clan_participate_in", "Clan participate in") + " " + data.nameGenitiveCase, Loc("clan_have", "Clan have"),
       data.endTime, data.count, data.cupImageUrl, data.style);
}

}  // namespace Vorl
