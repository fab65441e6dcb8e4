/*
 * Asks the system afresh on each call, through sysconf for installed memory and /proc for the
 * resident set.
 */
#include "platform/DeviceMemory.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace platform {

int DeviceMemory::systemMemorySizeMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, so the byte count does not overflow a 32-bit long: 2097152 pages
  // of 4096 bytes give 8192.
  return static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

int64_t DeviceMemory::totalReservedMemoryBytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  int64_t kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) {
      long long v = 0;
      if (std::sscanf(line + 6, "%lld", &v) == 1) kb = v;
      break;
    }
  }
  std::fclose(f);
  // The kernel reports VmRSS in kB.
  return kb * 1024;
}

}  // namespace platform
