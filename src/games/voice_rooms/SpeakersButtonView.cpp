/*
 * Builds one menu button out of a template row and the state of the slot it acts on. ReadTable
 * turns the template's text into rows, finding each kind through the name table. Setup then takes
 * one row, binds the parts on first use, rewires the click and fills caption, picture, countdown
 * and remote picture. A button can be set up again for another player or slot, so Setup also hides
 * whatever the new showing lacks. The component registers itself by name during static
 * initialization.
 */
#include "games/voice_rooms/SpeakersButtonView.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"



VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::Timer);

namespace Vorl {

namespace {
// Serves both lookups, from kind to name and back. A kind left out here reads as "Unknown", and
// ReadTable drops its entries.
constexpr std::pair<SpeakersButtonType, const char*> kSpeakersButtonNames[] = {
    {SpeakersButtonType::Profile, "Profile"},
    {SpeakersButtonType::Message, "Message"},
    {SpeakersButtonType::RoomKick, "RoomKick"},
    {SpeakersButtonType::SlotFree, "SlotFree"},
    {SpeakersButtonType::SlotLock, "SlotLock"},
    {SpeakersButtonType::SlotMute, "SlotMute"},
    {SpeakersButtonType::SlotInvite, "SlotInvite"},
    {SpeakersButtonType::SlotInviteFromPlayerList, "SlotInviteFromPlayerList"},
    {SpeakersButtonType::Mention, "Mention"},
    {SpeakersButtonType::ProfileFromPlayerList, "ProfileFromPlayerList"},
    {SpeakersButtonType::RoomKickFromPlayerList, "RoomKickFromPlayerList"},
    {SpeakersButtonType::MessageFromPlayerList, "MessageFromPlayerList"},
    {SpeakersButtonType::OffersBlock, "OffersBlock"},
    {SpeakersButtonType::Albums, "Albums"},
    {SpeakersButtonType::ClanSearch, "ClanSearch"},
    {SpeakersButtonType::Clans, "Clans"},
};

// Keeps empty fields, because ReadTable goes by position: "a||b" gives "a", "", "b". An empty
// entry still gives one empty field.
std::vector<std::string> SplitFields(const std::string& entry, char separator) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (true) {
    const size_t end = entry.find(separator, at);
    fields.push_back(entry.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return fields;
}
}  // namespace

const char* SpeakersButtonTypeName(SpeakersButtonType type) {
  for (const auto& [t, name] : kSpeakersButtonNames)
    if (t == type) return name;
  return "Unknown";
}

// The match is exact, so a different case or a stray space around the name finds nothing.
std::optional<SpeakersButtonType> SpeakersButtonTypeByName(std::string_view name) {
  for (const auto& [t, n] : kSpeakersButtonNames)
    if (name == n) return t;
  return std::nullopt;
}

std::vector<SpeakersButtonViewData> SpeakersButtonViewData::ReadTable(const std::string& table) {
  std::vector<SpeakersButtonViewData> rows;
  for (const std::string& entry : SplitFields(table, ';')) {
    const size_t eq = entry.find('=');
    // An entry without "=" is passed over with no log line, which covers the empty entry after a
    // closing ";".
    if (eq == std::string::npos) continue;
    const std::string kind = entry.substr(0, eq);
    const auto type = SpeakersButtonTypeByName(kind);
    if (!type) {
      Logg::LogWarning("[SpeakersButtonViewData] Unknown button kind \"" + kind + "\" skipped");
      continue;
    }
    std::vector<std::string> f = SplitFields(entry.substr(eq + 1), '|');
    // Brings each row to eight fields, so the indexing below stays in range. "Mention=at|key" has
    // two fields and gains six empty ones; a ninth field would be cut off.
    f.resize(8);
    SpeakersButtonViewData row;
    row.type = *type;
    row.sprite = f[0];
    row.localeKey = f[1];
    row.localeTextDefault = f[2];
    row.spriteOff = f[3];
    row.localeKeyOff = f[4];
    row.localeTextDefaultOff = f[5];
    if (auto colour = engine::Color::ParseHtml(f[6])) row.textColor = *colour;
    row.timerSprite = f[7];
    rows.push_back(std::move(row));
  }
  return rows;
}

// The flag is set before the lookup, so the parts are searched for once, even if some are absent.
void SpeakersButtonView::Bind() {
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  _button = root->FindComponent<engine::Button>();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SpeakersButtonView::Setup(const SpeakersButtonViewData& data, std::shared_ptr<Config::SpeakerPlayer> player,
                               std::optional<Config::VoiceSlot> slot, OnClick onClick, const SpeakersButtonParams* parameters) {
  // Must come first: until the parts are bound, the checks below would find them null and skip
  // them.
  Bind();
  _type = data.type;
  if (_button) {
    // Without this, a button set up twice would answer one press for both its old and its new
    // player.
    _button->onClick.RemoveAllListeners();
    // The listener holds its own copies of the kind, player and slot, so a press reports what this
    // Setup was given.
    _button->onClick.AddListener([type = data.type, onClick = std::move(onClick), player, slot] {
      if (onClick) onClick(type, player, slot);
    });
  }
  // A muted slot's mute and a blocked slot's lock offer the way back.
  _isOff = slot && ((data.type == SpeakersButtonType::SlotMute && slot->isMuted) || (data.type == SpeakersButtonType::SlotLock && slot->isBlocked));
  // An off look without a sprite does not fall back to the normal one; the picture is hidden
  // below.
  const std::string& sprite = _isOff ? data.spriteOff : data.sprite;
  auto& texts = LocalizationData::instance();
  const std::string text = _isOff ? texts.GetString(data.localeKeyOff, data.localeTextDefaultOff) : texts.GetString(data.localeKey, data.localeTextDefault);

  // A countdown needs both an end time from this showing and a timer picture from the template.
  const bool timed = parameters && parameters->endTime && !data.timerSprite.empty();
  if (_timer) {
    if (timed) {
      if (_timerIcon) _timerIcon->SetSprite(data.timerSprite);
      _timer->SetEndTime(*parameters->endTime);
    } else {
      _timer->Show(false);
    }
  }
  // The remote picture has to pass the picture check as well as have an address; otherwise its
  // part is switched off.
  const bool remote = parameters && !parameters->iconUrl.empty() && VoiceRoomsPictureAllowed("SpeakersButtonView", parameters->iconUrl);
  if (_remoteIcon) {
    _remoteIcon->sceneObject()->SetActive(remote);
    if (remote) _remoteIcon->Load(parameters->iconUrl, 0.3f);
  }
  if (_icon) {
    _icon->sceneObject()->SetActive(!sprite.empty());
    _icon->SetSprite(sprite);
  }
  if (_title) {
    _title->SetText(text);
    _title->SetColor(data.textColor);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSpeakersButtonViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersButtonView>("SpeakersButtonView");
  return true;
}();
}  // namespace
