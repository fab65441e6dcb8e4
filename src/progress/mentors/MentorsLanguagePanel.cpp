/*
 * Builds the language choice and the welcome invitation shown before mentoring. The language panel
 * matches the codes in the free mentors config with its flags, makes one row per match and enables
 * accept while at least one row is checked. Both panels attach button listeners that look up the
 * stored callbacks at press time, so a later initialization can replace the callbacks without
 * attaching new listeners.
 */
#include "progress/mentors/MentorsLanguagePanel.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ExperimentRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

// Both mentors' screens declare the two panels.
VORL_PART_BINDING(MentorsLanguagePanel);
VORL_PART_BINDING(MentorsWelcomePanel);

const char* LangMentorName(LangMentor lang) {
  // Indexed by the enum's value, so the order must follow LangMentor: pl is 4 and gives "pl". A
  // value past the end gives an empty string.
  static const char* const kNames[] = {"en", "tr", "ru", "es", "pl", "de", "fr", "pt", "it", "ar", "id"};
  const auto index = static_cast<size_t>(lang);
  return index < std::size(kNames) ? kNames[index] : "";
}

std::vector<FlagMentor> MentorsLanguagePanel::DefaultFlags() {
  return {{LangMentor::en, "emoji:🇬🇧", "English"},   {LangMentor::tr, "emoji:🇹🇷", "Türkçe"},
          {LangMentor::ru, "emoji:🇷🇺", "Русский"},   {LangMentor::es, "emoji:🇪🇸", "Español"},
          {LangMentor::pl, "emoji:🇵🇱", "Polski"},    {LangMentor::de, "emoji:🇩🇪", "Deutsch"},
          {LangMentor::fr, "emoji:🇫🇷", "Français"},  {LangMentor::pt, "emoji:🇵🇹", "Português"},
          {LangMentor::it, "emoji:🇮🇹", "Italiano"},  {LangMentor::ar, "emoji:🇸🇦", "العربية"},
          {LangMentor::id, "emoji:🇮🇩", "Indonesia"}};
}

// ---- A language's row

void MentorLangItem::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void MentorLangItem::Init(const FlagMentor& flag) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _flagData = flag;
  if (_flagImage) _flagImage->SetSprite(flag.icon);
  if (_caption) _caption->SetText(flag.caption);
}

// A row without a checkbox counts as unchecked.
bool MentorLangItem::isChecked() const { return _checkbox && _checkbox->isOn(); }

// ---- The languages

void MentorsLanguagePanel::OnCreated() { Bind(); }

void MentorsLanguagePanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Resolved once: the template laid out in the panel wins over the named one. It is hidden
  // because it serves only as the source of the rows.
  if (!_langItemTemplate) {
    _langItemTemplate = _laidOutLangItemTemplate;
    if (!_langItemTemplate) _langItemTemplate = parts.GetTemplate("_langItemTemplate");
    if (_langItemTemplate) _langItemTemplate->SetActive(false);
  }
  if (_buttonsBound) return;
  auto self = weak<MentorsLanguagePanel>();
  if (_acceptButton) {
    // Bind runs again on every Initialize; this flag keeps a second listener off the accept
    // button, which would report one press twice.
    _buttonsBound = true;
    _acceptButton->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnAcceptPressed();
    });
  }
  if (_langBackButton)
    _langBackButton->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnBackPressed();
    });
}

void MentorsLanguagePanel::Initialize(std::function<void(const std::vector<std::string>&)> acceptPressed,
                                      std::function<void()> onBackPressed) {
  Bind();
  _acceptPressed = std::move(acceptPressed);
  _onBackPressed = std::move(onBackPressed);
  auto config = FreeMentorsController::config();
  // Without a config no rows are made, and since _flagsForShow stays empty a later call tries
  // again. Once it is filled, the rows are kept.
  if (!config || !_flagsForShow.empty()) return;
  // Row order is the config's, not that of flags, and codes without a flag are skipped: "ru",
  // "xx", "en" gives a Russian row, then an English one.
  for (const std::string& code : config->languageList) {
    auto flag = std::find_if(flags.begin(), flags.end(), [&](const FlagMentor& f) { return code == LangMentorName(f.lang); });
    if (flag != flags.end()) _flagsForShow.push_back(*flag);
  }
  if (_flagsForShow.empty()) return;
  // Nothing is checked yet, so accept starts disabled.
  if (_acceptButton) _acceptButton->SetInteractable(false);
  // Without a dedicated parent the rows go under the panel itself.
  engine::SceneObject* parent = _langItemsParent ? _langItemsParent.get() : sceneObject();
  auto self = weak<MentorsLanguagePanel>();
  for (const FlagMentor& flag : _flagsForShow) {
    engine::SceneObject* made = _langItemTemplate ? engine::Instantiate(_langItemTemplate, parent) : nullptr;
    auto* row = made ? made->FindComponent<MentorLangItem>() : nullptr;
    if (!row) continue;
    // The copy comes from a template that Bind switched off, so it is switched on explicitly.
    made->SetActive(true);
    row->Init(flag);
    // Held weakly: the readers of this list skip rows that no longer exist.
    _currentLangs.push_back(row->weak<MentorLangItem>());
    if (row->checkbox())
      row->checkbox()->onValueChanged.AddListener([self](bool) {
        if (auto* p = self.get()) p->CheckAcceptButton();
      });
  }
  // A separate pass once every row has its listener, so a change raised by SetIsOn reaches
  // CheckAcceptButton.
  for (auto& row : _currentLangs) {
    MentorLangItem* item = row.get();
    if (!item || !item->checkbox()) continue;
    const std::string code = LangMentorName(item->flagData().lang);
    const auto& active = config->activeLanguageList;
    if (std::find(active.begin(), active.end(), code) != active.end()) item->checkbox()->SetIsOn(true);
  }
}

std::vector<std::string> MentorsLanguagePanel::GetSelectedLangs() const {
  std::vector<std::string> selected;
  // With rows ru, en, de and the last two checked, the result is "en", "de".
  for (const auto& row : _currentLangs)
    if (const MentorLangItem* item = row.get(); item && item->isChecked()) selected.push_back(LangMentorName(item->flagData().lang));
  return selected;
}

void MentorsLanguagePanel::CheckAcceptButton() {
  if (_acceptButton) _acceptButton->SetInteractable(!GetSelectedLangs().empty());
}

void MentorsLanguagePanel::OnAcceptPressed() {
  // The selection is read at the moment of the press, not when the callback was set.
  if (_acceptPressed) _acceptPressed(GetSelectedLangs());
}

void MentorsLanguagePanel::OnBackPressed() {
  if (_onBackPressed) _onBackPressed();
}

// ---- The welcome

void MentorsWelcomePanel::OnCreated() { Bind(); }

void MentorsWelcomePanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Until the accept button is found the flag stays clear, so a later Bind can still attach both
  // listeners.
  if (_buttonsBound || !_welcomeAcceptButton) return;
  _buttonsBound = true;
  auto self = weak<MentorsWelcomePanel>();
  _welcomeAcceptButton->onClick.AddListener([self] {
    if (auto* p = self.get()) p->OnAccept();
  });
  if (_welcomeRefuseButton)
    _welcomeRefuseButton->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnRefuse();
    });
}

void MentorsWelcomePanel::Init(std::function<void()> accept, std::function<void()> refuse) {
  Bind();
  onAcceptPressed = std::move(accept);
  onRefusePressed = std::move(refuse);
}

void MentorsWelcomePanel::OnAccept() {
  if (onAcceptPressed) onAcceptPressed();
}

void MentorsWelcomePanel::OnRefuse() {
  if (onRefusePressed) onRefusePressed();
}

}  // namespace Vorl

namespace {
// Registers the row and both panels by name during static initialization.
[[maybe_unused]] const bool kMentorsLanguagePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MentorLangItem>("MentorLangItem");
  engine::ComponentRegistry::Register<Vorl::MentorsLanguagePanel>("MentorsLanguagePanel");
  engine::ComponentRegistry::Register<Vorl::MentorsWelcomePanel>("MentorsWelcomePanel");
  return true;
}();
}  // namespace
