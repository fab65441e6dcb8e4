#pragma once
#include <optional>
#include <string>

namespace platform {

// What a read of the credential store found: the value, nothing under the key, or no answer at
// all (the secret service failed or did not answer in time). "No answer" is never "nothing
// stored": a caller that would make a new credential over a missing one must stop instead.
struct SecretRead {
  enum class Status { Value, Absent, Unavailable };
  Status status = Status::Absent;
  std::string value;

  bool hasValue() const { return status == Status::Value; }
  bool unavailable() const { return status == Status::Unavailable; }
  // The value, or none when there is none or the store gave no answer.
  std::optional<std::string> valueIfAny() const {
    return hasValue() ? std::optional<std::string>(value) : std::nullopt;
  }
};

// Protected storage for credentials (access tokens, the device account's token, the last social
// sign-in). It lives on the desktop's secret service where one answers; elsewhere (containers,
// sessions without a keyring) in a file of the persistent folder that only the user may read,
// written atomically. The choice is made on the first run and kept in the credentials folder, so
// every later run reads the same store: a run that cannot reach the chosen service answers
// "unavailable" instead of falling back to another store and another account.
// Main thread only: the secret service is asked synchronously, with a time-out.
class SecretStore {
 public:
  enum class Backend { SecretService, UserFile };

  // True only when a value is stored and could be read.
  static bool Has(const std::string& key);
  static SecretRead Get(const std::string& key);
  // False when the value could not be stored; the old value, if any, is kept then.
  static bool Set(const std::string& key, const std::string& value);
  static bool Delete(const std::string& key);

  static Backend backend();
  // The fallback file (for tests and support reports, which must leave it out).
  static std::string fallbackFilePath();
  // Where the choice of store is kept across runs.
  static std::string choiceFilePath();

  // Keychain jobs still running, those that timed out included (they finish on their own).
  static int jobsInFlight();

  // Forgets the backend choice and every cached value, as a restart of the app would; `forced`
  // skips the probe and the kept choice. VORL_SECRET_STORE=file|service forces the choice as well.
  static void ResetForTests(std::optional<Backend> forced = std::nullopt);
  // How long a secret-service call may take before it counts as unanswered (3 s unless set).
  static void SetServiceTimeoutForTests(int milliseconds);
};

}  // namespace platform
