#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "core/utils/common/SingletonComponent.h"
#include "core/utils/common/TempFolder.h"

namespace Vorl {

// Copies every console message of the engine into the log file in "Logs" (keeping the previous
// run's log), empties "Temp" at start, reports exceptions as error statistics and notices that
// the previous run ended in the foreground. Every line passes the log mask before it reaches the
// file, because support reports zip the folder. Lines may come from any thread.
class LogHandler : public Merovint::Utils::SingletonComponent<LogHandler> {
 public:
  static constexpr const char* LOG_DIRECTORY_NAME = "Logs";
  static constexpr const char* TEMP_DIRECTORY_NAME = Utils::TempFolder::kName;

  LogHandler();
  ~LogHandler() override;

  // File names inside the log folder.
  std::string _logFilePath = "log.txt";
  std::string _lastLogFilePath = "lastLog.txt";
  std::string _startupMarkFilePath = "startup.mark";
  std::string _finishMarkFilePath = "finish.mark";

  static inline bool enableExceptionsTrace = true;

  // The folders, prepared once per process: "Temp" is emptied.
  static void Init();
  static std::string logDirectoryPath();
  // The "Temp" folder of the persistent data folder, made when missing. It is emptied when the
  // log handler starts, so what is written there lasts one run.
  static std::string tempDirectoryPath();

  void StartLogWriting(bool isAppend);
  void CloseWriter();
  bool isWriting() const;
  std::string currentLogFile() const;

  // The text as it may reach the file: tokens, passwords, keys, advertising, user and device ids
  // masked.
  static std::string Mask(const std::string& text);
  // A value that must never reach the file as it stands (the advertising id, the device id); kept
  // by LogSecrets, which the lower layers add to directly.
  static void AddSecretValue(const std::string& value);

  void OnApplicationPause(bool paused);
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  struct Writer;
  void OnMessage(int level, const std::string& text);
  void WriteFinishMark();
  void WriteStartMark();
  void CheckUnexpectedFinish();

  std::unique_ptr<Writer> _writer;
  int _pauseToken = 0;
};

}  // namespace Vorl
