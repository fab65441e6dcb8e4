/*
 * Builds a table of audio sources from a JSON file and plays, stops and mutes them by sound type.
 * Install reads the table, makes one child object per valid row and hands the rows over through
 * SetSounds; the play and stop calls then look a row up with Find. Start applies the stored sound
 * setting first and then follows the player state's mute changes until OnDestroying unsubscribes.
 * GameAudioSounds translates the features' own sound enum into these types and forwards to the
 * current instance.
 */
#include "app/shell/GameAudio.h"

#include <nlohmann/json.hpp>

#include <array>

#include "core/utils/log/Logg.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Ui.h"

namespace Vorl::Audio {
namespace {

// Indexed by the numeric value of SoundTypes, so the order must match the enum: "todChoose" stands
// at index 14 because its enum value is 14. A new type needs its name at the same position and a
// larger array size. The same strings are the "type" values of the sound table.
constexpr std::array<const char*, 21> kTypeNames = {
    "beat",
    "bottle",
    "deadline",
    "datingSimClick",
    "datingSimGettingPhoto",
    "carromLose",
    "carromVictory",
    "carromChipsCollided",
    "carromChipsBoardCollided",
    "carromChipsReturn",
    "carromChipsPocketed",
    "carromStrikerSliderMove",
    "carromFlyingCoins",
    "stgThemeCommon",
    "todChoose",
    "todDontChoose",
    "todEndTimer",
    "todCompleteTask",
    "todCompleteTaskOther",
    "todIncompleteTask",
    "shakeReceived",
};

constexpr const char* kSoundOffKey = "isSoundOff";
constexpr const char* kTemplatePath = "Settings/GameAudio.json";

}  // namespace

std::string GameAudio::TypeName(SoundTypes type) {
  // A negative value turns into a huge index here, so one bound check covers both ends; a value
  // outside the table, such as 21, comes back as the text "21".
  const auto index = static_cast<size_t>(type);
  return index < kTypeNames.size() ? kTypeNames[index] : std::to_string(static_cast<int>(type));
}

// The match is exact and case-sensitive, and `type` is left untouched when no name fits, so
// callers must check the result before using it.
bool GameAudio::TryParseType(const std::string& name, SoundTypes& type) {
  for (size_t i = 0; i < kTypeNames.size(); ++i) {
    if (name == kTypeNames[i]) {
      type = static_cast<SoundTypes>(i);
      return true;
    }
  }
  return false;
}

GameAudio* GameAudio::Install(engine::SceneObject* parent) {
  auto* root = engine::SceneObject::Create("GameAudio", parent);
  auto* audio = root->MakeComponent<GameAudio>();
  std::vector<Sounds> rows;
  std::string text;
  const std::string path = engine::Ui::assetsRoot() + "/" + kTemplatePath;
  nlohmann::json table;
  // With exceptions switched off, malformed JSON yields a discarded value instead of throwing.
  // That value, like the null left by an unreadable file, is not an object, so both end in the
  // error branch below.
  if (engine::Folders::ReadFile(path, text)) table = nlohmann::json::parse(text, nullptr, false);
  if (!table.is_object() || !table.contains("sounds") || !table["sounds"].is_array()) {
    Logg::LogError("[GameAudio] Sound table " + std::string(kTemplatePath) + " is missing or unreadable: no sounds");
  } else {
    for (const auto& row : table["sounds"]) {
      SoundTypes type;
      // A row that is not an object gets an empty name, which matches no type, so it is logged and
      // skipped while the remaining rows still load.
      const std::string name = row.is_object() ? row.value("type", std::string()) : std::string();
      if (!TryParseType(name, type)) {
        Logg::LogError("[GameAudio] Unknown sound type in the sound table: " + name);
        continue;
      }
      auto* child = engine::SceneObject::Create(name, root);
      auto* source = child->MakeComponent<engine::AudioSource>();
      source->SetClip(row.value("clip", std::string()));
      source->SetVolume(row.value("volume", 1.0f));
      rows.push_back({type, source->weak<engine::AudioSource>()});
    }
  }
  // Made even when the table could not be read. It is kept out of the rows, so muting does not
  // reach it either.
  auto* mic = engine::SceneObject::Create("MicAudioSource", root)->MakeComponent<engine::AudioSource>();
  audio->SetSounds(std::move(rows), mic->weak<engine::AudioSource>());
  return audio;
}

// Replaces all earlier rows at once. No mute state is applied here: new sources keep their own
// until the next MuteAll or UnmuteAll.
void GameAudio::SetSounds(std::vector<Sounds> sounds, engine::Weak<engine::AudioSource> micAudioSource) {
  _gameSounds = std::move(sounds);
  _micAudioSource = std::move(micAudioSource);
}

void GameAudio::OnCreated() { SingletonComponent<GameAudio>::OnCreated(); }

void GameAudio::Start() {
  // Only a stored value of 1 mutes; a missing key or another number unmutes.
  if (engine::Preferences::HasKey(kSoundOffKey) && engine::Preferences::GetInt(kSoundOffKey) == 1)
    MuteAll();
  else
    UnmuteAll();
  // The player state may not be in the scene (service scenes, tests): then only the stored
  // setting applies.
  try {
    _playerStats = PlayerStats::readOnly();
  } catch (const std::exception&) {
    Logg::LogWarning("[GameAudio] No player state: the sound setting is read at start only");
    return;
  }
  // The callback holds a weak handle, so a change that arrives once the component is gone does
  // nothing.
  auto self = weak<GameAudio>();
  _muteSubscription = _playerStats->changedMuteSettings().Add([self](const bool& muted) {
    if (auto* audio = self.get()) audio->MuteByState(muted);
  });
}

void GameAudio::OnDestroying() {
  // Both are unset when Start found no player state or never ran. The shared pointer is released
  // only after the removal, which still needs the object.
  if (_playerStats && _muteSubscription) _playerStats->changedMuteSettings().RemoveRegistration(_muteSubscription);
  _muteSubscription = 0;
  _playerStats.reset();
}

// The first row of a type decides: a duplicate further down is never found here, though StopAll
// and the mute calls still reach it. A row whose source has gone gives null, which callers treat
// like a missing type.
engine::AudioSource* GameAudio::Find(SoundTypes type) const {
  for (const auto& row : _gameSounds)
    if (row.type == type) return row.audioSource.get();
  return nullptr;
}

void GameAudio::PlaySound(SoundTypes type) {
  if (auto* source = Find(type)) source->Play();
  else Logg::LogError("Can't play sound because cant find sound by type = " + TypeName(type));
}

void GameAudio::StopSound(SoundTypes type) {
  if (auto* source = Find(type)) source->Stop();
  else Logg::LogError("Can't stop sound because cant find sound by type = " + TypeName(type));
}

void GameAudio::PlayOneShot(SoundTypes type) {
  if (auto* source = Find(type)) source->PlayOneShot(source->clip());
  else Logg::LogError("Can't PlayOneShot sound because cant find sound by type = " + TypeName(type));
}

void GameAudio::PlayMusic(SoundTypes type) {
  auto* source = Find(type);
  if (!source) {
    Logg::LogError("Can't play music because cant find sound by type = " + TypeName(type));
    return;
  }
  // Returns before the loop flag is touched, so a source already started by PlaySound plays on
  // with the flag it had.
  if (source->isPlaying()) return;
  source->SetLoop(true);
  source->Play();
}

void GameAudio::StopAll() {
  for (const auto& row : _gameSounds) {
    if (auto* source = row.audioSource.get()) {
      // Undoes the loop set by PlayMusic. StopSound leaves that flag as it is.
      source->SetLoop(false);
      source->Stop();
    }
  }
}

void GameAudio::MuteAll() {
  for (const auto& row : _gameSounds)
    if (auto* source = row.audioSource.get()) source->SetMute(true);
}

void GameAudio::UnmuteAll() {
  for (const auto& row : _gameSounds)
    if (auto* source = row.audioSource.get()) source->SetMute(false);
}

void GameAudio::MuteByState(bool isMuted) {
  if (isMuted) MuteAll();
  else UnmuteAll();
}

// Pairs the two enums by name, so their numeric values need not agree. A value without a case
// falls out of the switch and becomes beat.
GameAudio::SoundTypes GameAudioSounds::TypeOf(UI::GameSound sound) {
  switch (sound) {
    case UI::GameSound::carromLose: return GameAudio::SoundTypes::carromLose;
    case UI::GameSound::carromVictory: return GameAudio::SoundTypes::carromVictory;
    case UI::GameSound::carromChipsCollided: return GameAudio::SoundTypes::carromChipsCollided;
    case UI::GameSound::carromChipsBoardCollided: return GameAudio::SoundTypes::carromChipsBoardCollided;
    case UI::GameSound::carromChipsReturn: return GameAudio::SoundTypes::carromChipsReturn;
    case UI::GameSound::carromChipsPocketed: return GameAudio::SoundTypes::carromChipsPocketed;
    case UI::GameSound::carromStrikerSliderMove: return GameAudio::SoundTypes::carromStrikerSliderMove;
    case UI::GameSound::carromFlyingCoins: return GameAudio::SoundTypes::carromFlyingCoins;
    case UI::GameSound::todChoose: return GameAudio::SoundTypes::todChoose;
    case UI::GameSound::todDontChoose: return GameAudio::SoundTypes::todDontChoose;
    case UI::GameSound::todEndTimer: return GameAudio::SoundTypes::todEndTimer;
    case UI::GameSound::todCompleteTask: return GameAudio::SoundTypes::todCompleteTask;
    case UI::GameSound::todCompleteTaskOther: return GameAudio::SoundTypes::todCompleteTaskOther;
    case UI::GameSound::todIncompleteTask: return GameAudio::SoundTypes::todIncompleteTask;
  }
  return GameAudio::SoundTypes::beat;
}

void GameAudioSounds::PlaySound(UI::GameSound sound) {
  // Without an instance the request is dropped silently, whereas a type missing from an existing
  // instance is logged as an error.
  if (GameAudio::hasInstance()) GameAudio::instance()->PlaySound(TypeOf(sound));
}

void GameAudioSounds::StopSound(UI::GameSound sound) {
  if (GameAudio::hasInstance()) GameAudio::instance()->StopSound(TypeOf(sound));
}

void GameAudioSounds::StopAll() {
  if (GameAudio::hasInstance()) GameAudio::instance()->StopAll();
}

}  // namespace Vorl::Audio
