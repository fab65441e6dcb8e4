/*
 * Checks typed names and ages, drives the two input forms by those checks and sends the values to
 * the server. An edit event runs the text through a check function; the form keeps the result and
 * sets its save button by it. The name form keeps the last accepted text, while the age form
 * overwrites its values on each read, valid or not. Bind comes before the other form calls, since
 * unset widgets are skipped silently. The two sends are coroutines that report through an object
 * shared with the caller.
 */
#include "dialogs/social/ProfileChangeForms.h"

#include <limits>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendResponseErrors.h"
#include "net/backend/ServerTime.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/Profile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/lists/ValidateInfoPanel.h"

namespace Vorl::FeatureDialogs {

namespace {

// Replaces the first occurrence only. A text without the key comes back unchanged, so a
// translation that lacks the placeholder still shows.
std::string ProfileChangeReplaced(std::string text, const std::string& key, const std::string& value) {
  if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

// Code points of one UTF-8 text, with the byte range each takes.
struct ProfileChangeCodePoint {
  uint32_t value = 0;
  size_t length = 1;
};

// Decodes the code point that starts at `at`, which must lie inside the text. A malformed or
// cut-off sequence gives its lead byte with length 1, so the callers' loops still move forward and
// lose no byte. For the bytes D9 A3 the lead gives length 2 and the bits 0x19; shifted by six and
// joined with 0x23 they make 0x0663.
ProfileChangeCodePoint ProfileChangeDecode(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // This has to come before the loop below, which reads the following bytes without a bounds check
  // of its own.
  if (at + length > text.size()) return {lead, 1};
  uint32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
    value = (value << 6) | (byte(at + i) & 0x3Fu);
  }
  return {value, length};
}

// The zeros of the decimal digit blocks of the scripts a player may type in.
constexpr uint32_t kProfileChangeDigitZeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
                                                 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810,
                                                 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0,
                                                 0xA900, 0xA9D0, 0xAA50, 0xABF0, 0xFF10};

size_t ProfileChangeUtf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const ProfileChangeCodePoint point = ProfileChangeDecode(text, at);
    // A code point above 0xFFFF takes a surrogate pair in UTF-16, so U+1F600 counts as 2 and ten
    // of them fill a limit of 20.
    units += point.value > 0xFFFF ? 2 : 1;
    at += point.length;
  }
  return units;
}

Network::BackendConnection* ProfileChangeBackend() { return UI::Dialogs::Backend(); }

}  // namespace

// ---- The checks

int32_t NameLimitInForce() {
  // A configured limit of zero or less counts as none, so the result is always positive.
  const int32_t configured = GameConfig::hasInstance() ? GameConfig::instance()->maxNameLength : 0;
  return configured > 0 ? configured : NameChangeForm::kFieldLimit;
}

std::string NameTooLongText(int32_t limit) {
  return ProfileChangeReplaced(
      LocalizationData::instance().GetString("ostrel_settings_incorrect_name_length", "The name can not be longer than {value} characters"),
      "{value}", std::to_string(limit));
}

NameEntryCheck CheckNameEntry(const std::string& text, int32_t limit) {
  // A blank text is neither accepted nor too long, so the form puts the old name back without a
  // message.
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return {};
  // The cast would turn a negative limit into a huge one; NameLimitInForce never returns a
  // negative.
  if (ProfileChangeUtf16Length(text) <= static_cast<size_t>(limit)) return {true, false};
  return {false, true};
}

std::string ToLatinDigits(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const ProfileChangeCodePoint point = ProfileChangeDecode(text, at);
    char digit = 0;
    // Each block holds its ten digits in a row, so the distance from its zero is the digit: 0x0663
    // - 0x0660 gives 3. Latin digits are in none of the blocks and are copied below as they are.
    for (uint32_t zero : kProfileChangeDigitZeros)
      if (point.value >= zero && point.value < zero + 10) digit = static_cast<char>('0' + (point.value - zero));
    // Zero here means that no block matched. A typed zero digit is the character '0', which is not
    // zero, so it is still written.
    if (digit) out.push_back(digit);
    else out.append(text, at, point.length);
    at += point.length;
  }
  return out;
}

AgeEntryCheck CheckAgeEntry(const std::string& text, int64_t now, int32_t minAge) {
  AgeEntryCheck check;
  const std::string latin = ToLatinDigits(text);
  // Only spaces are trimmed, and only at the ends: " 25 " becomes "25", while "2 5" keeps its
  // space and fails to parse.
  const size_t first = latin.find_first_not_of(' ');
  const size_t last = latin.find_last_not_of(' ');
  const std::string digits = first == std::string::npos ? std::string() : latin.substr(first, last - first + 1);
  // Digits only, and few enough that the number cannot pass 32 bits.
  check.parsed = !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
  if (check.parsed) check.age = static_cast<int32_t>(std::stol(digits));
  // An entry that did not parse has age 0, so its birthday is `now`; it means nothing unless
  // `valid` is set. An age of 20 gives `now` - 631138520.
  check.birthday = now - static_cast<int64_t>(check.age) * kSecondsPerMeanYear;
  check.valid = check.parsed && check.age >= minAge && check.age <= kOldestAge;
  const LocalizationData& texts = LocalizationData::instance();
  // Only a parsed number above the oldest age gets the upper-limit message. Every other refusal,
  // such as "abc" or an empty entry, gets the minimum-age one.
  if (!check.valid && check.parsed && check.age > kOldestAge)
    check.error = ProfileChangeReplaced(texts.GetString("ostrel_settings_incorrect_age_max", "You can not set an age more than {value} years"),
                                        "{value}", std::to_string(kOldestAge));
  else if (!check.valid)
    check.error = ProfileChangeReplaced(texts.GetString("ostrel_settings_incorrect_age", "You can not set an age less than {value} years"),
                                        "{value}", std::to_string(minAge));
  return check;
}

// ---- The forms

void NameChangeForm::Bind(engine::InputField* input, engine::Button* save, Widgets::ValidateInfoPanel* validate) {
  _input = input;
  _save = save;
  _validate = validate;
}

void NameChangeForm::Initialize(const std::string& ownName) {
  if (_input) _input->SetCharacterLimit(kFieldLimit);
  // Save starts off even when there is an own name; an accepted edit turns it on.
  if (_save) _save->SetInteractable(false);
  _name = ownName;
}

void NameChangeForm::OnValueChanged(const std::string& text) {
  const NameEntryCheck check = CheckNameEntry(text, NameLimitInForce());
  // A refused text leaves the kept name alone, as OnEndEditing restores it. Deleting "Mia" letter
  // by letter keeps "M", the last text that was not blank.
  if (check.accepted) _name = text;
  if (_save) _save->SetInteractable(check.accepted);
}

void NameChangeForm::OnEndEditing(const std::string& text) {
  const int32_t limit = NameLimitInForce();
  const NameEntryCheck check = CheckNameEntry(text, limit);
  if (check.accepted) {
    _name = text;
    if (_save) _save->SetInteractable(true);
    return;
  }
  if (check.tooLong) ShowError(NameTooLongText(limit));
  // The field is set without a notification, so the save button has to be updated by hand
  // afterwards.
  if (_input) _input->SetTextWithoutNotify(_name);
  // The name put back is what a save sends.
  if (_save) _save->SetInteractable(CheckNameEntry(_name, limit).accepted);
}

void NameChangeForm::FillAndFocus() {
  if (!_input) return;
  _input->SetTextWithoutNotify(_name);
  _input->ActivateInputField();
}

void NameChangeForm::ShowError(const std::string& text) {
  if (_validate) _validate->ShowTextError(text, nullptr);
}

void AgeChangeForm::Bind(engine::InputField* input, engine::Button* save, Widgets::ValidateInfoPanel* validate, engine::Toggle* hideAge) {
  _input = input;
  _save = save;
  _validate = validate;
  _hideAge = hideAge;
}

void AgeChangeForm::Initialize() {
  // A form shown again starts from an empty entry.
  _age = 0;
  _birthdayTimestamp = 0;
  _valid = false;
  if (_input) _input->SetContentType(engine::InputContentType::IntegerNumber);
  if (_save) _save->SetInteractable(_valid);
}

AgeEntryCheck AgeChangeForm::Read(const std::string& text) {
  // The old message goes at each read, so it disappears as soon as the player types on; only
  // OnEndEditing puts up a new one.
  if (_validate) _validate->Hide();
  const AgeEntryCheck check = CheckAgeEntry(text, static_cast<int64_t>(Network::ServerTime::time()), GameConfig::minAge);
  // Stored even when the check fails, so age() and birthday() are to be used only while valid() is
  // true.
  _age = check.age;
  _birthdayTimestamp = check.birthday;
  _valid = check.valid;
  if (_save) _save->SetInteractable(_valid);
  return check;
}

void AgeChangeForm::OnValueChanged(const std::string& text) { Read(text); }

void AgeChangeForm::OnEndEditing(const std::string& text) {
  const AgeEntryCheck check = Read(text);
  const bool blank = text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
  if (!_valid && !blank) ShowError(check.error);
}

void AgeChangeForm::Focus() {
  if (_input) _input->ActivateInputField();
}

void AgeChangeForm::ShowError(const std::string& text) {
  if (_validate) _validate->ShowTextError(text, nullptr);
}

bool AgeChangeForm::hidden() const { return _hideAge && _hideAge->isOn(); }

// ---- The saves

engine::Routine SendNameChange(std::string name, std::shared_ptr<NameSaveOutcome> outcome) {
  *outcome = NameSaveOutcome::failed;
  auto answer = std::make_shared<Network::ResponseState<Network::NameUpdateResponse>>();
  Network::NameUpdateRequest request;
  request.name = std::move(name);
  if (auto* backend = ProfileChangeBackend())
    co_await backend->SendServerRequestAsync<Network::NameUpdateRequest, Network::NameUpdateResponse>(answer, std::move(request));
  else answer->OnFailed("no backend connection");
  // Covers a missing connection, a failed request and an answer without a result. All of them
  // leave the outcome at the `failed` set on entry.
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("Send Name error!");
    co_return;
  }
  // A delivered answer can still be a refusal: a non-empty error decides it, and the moderation
  // error gets its own outcome so that the caller can tell it apart.
  const std::string& error = answer->result()->error;
  if (error.empty()) {
    *outcome = NameSaveOutcome::accepted;
    co_return;
  }
  Logg::LogError("Send Name error: " + error);
  *outcome = error == Network::BackendResponseErrors::moderationNameError ? NameSaveOutcome::moderation : NameSaveOutcome::refused;
}

// The parameters are taken by value because the coroutine outlives the call: `state` must still be
// held after the wait.
engine::Routine SendAgeChange(Merovint::Utils::ProgressStatePtr state, int64_t birthday, bool isHidden, int32_t age) {
  auto answer = std::make_shared<Network::ResponseState<Network::AgeUpdateResponse>>();
  Network::AgeUpdateRequest request;
  request.birthday = birthday;
  request.age = age;
  request.isAgeHidden = isHidden;
  if (auto* backend = ProfileChangeBackend())
    co_await backend->SendServerRequestAsync<Network::AgeUpdateRequest, Network::AgeUpdateResponse>(answer, std::move(request));
  else answer->OnFailed("no backend connection");
  // Each path ends `state` once, either here or by Complete below; without that a waiting caller
  // would never see an ending.
  if (answer->isFailed() || !answer->result()) {
    state->OnFailed(answer->isFailed() ? answer->error() : std::string("no answer"));
    co_return;
  }
  state->Complete();
}

std::string OwnFirstName() {
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && stats->sharedProfile() ? stats->profile().firstName : std::string();
}

// Without a loaded profile this is false for any name, even an empty one, although OwnFirstName
// returns an empty text then.
bool IsOwnFirstName(const std::string& name) {
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return stats && stats->sharedProfile() && stats->profile().firstName == name;
}

}  // namespace Vorl::FeatureDialogs
