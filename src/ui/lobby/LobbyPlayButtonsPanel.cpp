/*
 * Decides which play buttons the lobby shows and what a press on each does. Init reads the module
 * records and first sets up the plain form; if the voice interface is on, it then replaces the
 * actions and captions of the first two buttons according to its type. Actions go through
 * SetAction, which swaps the listener under a stored token, so a repeated Init does not stack
 * listeners.
 */
#include "ui/lobby/LobbyPlayButtonsPanel.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/common/SystemInfoEx.h"
#include "data/config/GameConfig.h"
#include "data/config/MiniGameRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"

namespace Vorl::UI {

using namespace Vorl::Config;

namespace {
std::string Localized(const char* key, const char* fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}
}  // namespace

void LobbyPlayButtonsPanel::OnCreated() { BindParts(); }

// Both OnCreated and Init call this, so the parts are there whichever runs first, and the flag
// keeps the binding to one pass.
void LobbyPlayButtonsPanel::BindParts() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The caption is kept even when the layout has no text for it, so the accessors can still report
// it.
void LobbyPlayButtonsPanel::SetCaption(engine::Text* text, std::string& kept, const std::string& caption) {
  kept = caption;
  if (text) text->SetText(caption);
}

// An empty action just removes the old listener and leaves the token 0. Listeners that others
// added to the same button are not touched.
void LobbyPlayButtonsPanel::SetAction(engine::Button* button, int& token, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveListener(token);
  token = action ? button->onClick.AddListener(std::move(action)) : 0;
}

void LobbyPlayButtonsPanel::Init(GoToRoom goToRoomHandle, std::function<void()> goToSpeakersRoom) {
  BindParts();
  // Voice rooms need all three: a record, an enabled module and a permitted operating system.
  const bool voiceRooms = GameConfig::ModuleConfig<SpeakersRoomConfig>() && GameConfig::ModuleEnabled<SpeakersRoomConfig>() &&
                          Utils::SystemInfoEx::isAllowedOperatingSystem();
  auto voice = GameConfig::ModuleConfig<VoiceCommunicationConfig>();
  auto tod = GameConfig::ModuleConfig<ToDConfig>();
  const bool todOverride = tod && tod->overridePlayButton;
  const bool voiceInterface = voice && voice->isVoiceInterfaceEnable;

  // Truth-or-dare gets its own button only when voice rooms, the override of the main button and
  // the voice interface are all off.
  const bool todVisible = GameConfig::ModuleEnabled<ToDConfig>() && !voiceRooms && !todOverride && !voiceInterface;
  if (_toDButton) _toDButton->sceneObject()->SetActive(todVisible);
  if (_speakersRoomButton) _speakersRoomButton->sceneObject()->SetActive(voiceRooms);

  // Copies the handler into each closure, because the buttons keep the actions after Init has
  // returned.
  auto go = [goToRoomHandle](bool isVoice, RoomPlayTypeEnum type) {
    return [goToRoomHandle, isVoice, type] {
      if (goToRoomHandle) goToRoomHandle(isVoice, type);
    };
  };
  SetAction(_vorlRoomButton, _vorlToken, go(false, todOverride ? RoomPlayTypeEnum::todRoom : RoomPlayTypeEnum::bottleRoom));
  SetAction(_speakersRoomButton, _speakersToken, [goToSpeakersRoom] {
    if (goToSpeakersRoom) goToSpeakersRoom();
  });
  SetAction(_toDButton, _todToken, [goToRoomHandle] {
    Statistic::Send("tod_button_click", "todRoom", "");
    if (goToRoomHandle) goToRoomHandle(false, RoomPlayTypeEnum::todRoom);
  });

  if (_miniGamesButton) {
    auto games = GameConfig::ModuleConfig<MiniGamesConfig>();
    _miniGamesButton->sceneObject()->SetActive(GameConfig::ModuleEnabled<MiniGamesConfig>() && games && !games->miniGames.empty());
    SetAction(_miniGamesButton, _miniGamesToken, [] {
      Statistic::Send("click_button", "miniGamesButton", "LobbyScreen");
      // Looked up at press time; without a manager or a known screen type the press only sends the
      // statistic.
      UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
      if (UiTypePtr type = UiTypes::FindByName("MiniGamesLobbyScreen"); manager && type) manager->ShowScreenWithLoadingScreen(type);
    });
  }
  SetCaption(_vorlRoomButtonText, _vorlRoomCaption, Localized("play", "Play"));
  SetCaption(_speakersRoomButtonText, _speakersRoomCaption, Localized("ostrel_speaker_room_main_title", "Voice rooms"));
  if (_toDButtonText) _toDButtonText->SetText(Localized("ostrel_tod_main_title", "Truth Or Dare"));

  if (!voiceInterface) return;
  // Both actions are cleared before the switch, so None or an unknown type leaves the two buttons
  // without a listener from this panel.
  SetAction(_vorlRoomButton, _vorlToken, nullptr);
  SetAction(_speakersRoomButton, _speakersToken, nullptr);
  switch (voice->voiceInterfaceType) {
    case VoiceCommunicationInterfaceType::Novices:
    case VoiceCommunicationInterfaceType::Improve:
      if (_speakersRoomButton) _speakersRoomButton->sceneObject()->SetActive(false);
      // The truth-or-dare override no longer counts here: with these interface types the main
      // button opens a bottle room.
      SetAction(_vorlRoomButton, _vorlToken, go(true, RoomPlayTypeEnum::bottleRoom));
      SetCaption(_vorlRoomButtonText, _vorlRoomCaption, Localized("play", "Play"));
      break;
    case VoiceCommunicationInterfaceType::Elders:
      if (_speakersRoomButton) _speakersRoomButton->sceneObject()->SetActive(true);
      SetAction(_vorlRoomButton, _vorlToken, go(false, RoomPlayTypeEnum::bottleRoom));
      SetCaption(_vorlRoomButtonText, _vorlRoomCaption, Localized("ostrel_bottle_voice_rooms_with_chat", "Chat rooms"));
      // The second button now goes through goToRoomHandle with voice on, not through
      // goToSpeakersRoom.
      SetAction(_speakersRoomButton, _speakersToken, go(true, RoomPlayTypeEnum::bottleRoom));
      SetCaption(_speakersRoomButtonText, _speakersRoomCaption, Localized("ostrel_bottle_voice_rooms_with_voice", "Voice rooms"));
      break;
    case VoiceCommunicationInterfaceType::None:
      Logg::LogError("isVoiceInterfaceEnable true, but voiceInterfaceType == 0! Impossible case");
      break;
    default:
      break;
  }
}

engine::RectTransform* LobbyGameSelector::GetTutorialButtonTransform() const {
  return _spyButton ? engine::RectTransform::Of(_spyButton) : nullptr;
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kLobbyPlayButtonsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::LobbyPlayButtonsPanel>("LobbyPlayButtonsPanel");
  engine::ComponentRegistry::Register<Vorl::UI::LobbyGameSelector>("LobbyGameSelector");
  return true;
}();
}  // namespace
