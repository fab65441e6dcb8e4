// The shared records of controllers that some gallery samples are shown with: a picture that
// depends on a feature's controllers (the lobby's mentor hint) names the record it is built from,
// and the gallery hands it to the screen manager as start-up hands the app's own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorl {
class Game;
}

namespace vorlgallery {

struct SampleRecord {
  std::string type;
  std::string caseName;
  std::function<std::shared_ptr<Vorl::Game>()> make;
};

inline std::vector<SampleRecord>& SampleRecords() {
  static std::vector<SampleRecord> records;
  return records;
}

inline const SampleRecord* FindSampleRecord(const std::string& type, const std::string& caseName) {
  for (const SampleRecord& r : SampleRecords())
    if (r.type == type && r.caseName == caseName) return &r;
  return nullptr;
}

// What a sample does once its show ended, before the picture settles: the press a player would
// make to reach the state pictured (a second tab, a help panel).
struct SampleStep {
  std::string type;
  std::string caseName;
  std::function<void()> then;
};

inline std::vector<SampleStep>& SampleSteps() {
  static std::vector<SampleStep> steps;
  return steps;
}

inline const SampleStep* FindSampleStep(const std::string& type, const std::string& caseName) {
  for (const SampleStep& s : SampleSteps())
    if (s.type == type && s.caseName == caseName) return &s;
  return nullptr;
}

}  // namespace vorlgallery

// Beside the sample: VORL_GALLERY_RECORD(LobbyScreen, "mentor_hint", MentorRecord)
#define VORL_GALLERY_RECORD(Class, caseName, factory)                                                   \
  namespace {                                                                                           \
  [[maybe_unused]] const bool VORL_UI_UNIQUE_NAME(vorlGalleryRecord_) =                            \
      (::vorlgallery::SampleRecords().push_back({Class::StaticUiType().name(), caseName, factory}), true); \
  }

// Beside the sample: VORL_GALLERY_THEN(EventContestHelixDialog, "help", [] { ... })
#define VORL_GALLERY_THEN(Class, caseName, then)                                                        \
  namespace {                                                                                           \
  [[maybe_unused]] const bool VORL_UI_UNIQUE_NAME(vorlGalleryThen_) =                              \
      (::vorlgallery::SampleSteps().push_back({Class::StaticUiType().name(), caseName, then}), true);  \
  }
