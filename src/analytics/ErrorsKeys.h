#pragma once

namespace Vorl {

// Keys of the error statistics the backend client sends.
struct ErrorsKeys {
  static constexpr const char* failedServerRequest = "failed_server_request";
  static constexpr const char* cantConnectSockets = "can_not_connect_sockets";
  static constexpr const char* cantStartSession = "can_not_start_session";
  static constexpr const char* cantStartSocketSession = "can_not_start_socket_session";
  static constexpr const char* cantProcessSocket = "can_not_process_socket";
  static constexpr const char* failedReadSmartTagsCache = "failed_read_smarttag_cache";
  static constexpr const char* failedReadSmartTagsCacheFile = "failed_read_smarttag_cache_file";
  static constexpr const char* failedWriteSmartTagsCache = "failed_write_smarttag_cache";
  static constexpr const char* failedCheckSmartTagsCache = "failed_check_smarttag_cache";
};

}  // namespace Vorl
