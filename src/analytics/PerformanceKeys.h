#pragma once

namespace Vorl {

// Measurement ids of the performance statistics.
struct PerformanceKeys {
  static constexpr const char* gameLoadingTime = "game_loading_time";
  // Prefix of screen load intervals: "_" plus the screen type.
  static constexpr const char* screenLoadingTime = "screen_loading_time";
  // Prefix of dialog show intervals: "_" plus the dialog type (and "_first").
  static constexpr const char* dialogLoadingTime = "dialog_loading_time";
  static constexpr const char* averageFPS = "avg_fps";
  // Prefix of per-screen frame-rate counters: "_" plus the screen type.
  static constexpr const char* screenAverageFPS = "screen_avg_fps";
  static constexpr const char* downloadResources = "download_resources";
  static constexpr const char* loadBundle = "load_bundle";
  static constexpr const char* optionLoadingTime = "options_loading_time";
};

}  // namespace Vorl
