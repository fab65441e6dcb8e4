#pragma once
// Engine-internal: the threads of the software path's own rasterisers. The shared pool's jobs
// (file reads, decodes) could hold a frame back, so these have threads of their own.
#include <functional>

namespace engine::ui {

class RasterPool {
 public:
  static RasterPool& Get();
  int threads() const { return _threads; }
  void Post(std::function<void()> job);

 private:
  RasterPool();
  struct Queue;
  Queue* _queue;
  int _threads = 1;
};

// Runs `draw(firstRow, endRow)` over bands of rows [0, rows) at once, the calling thread taking
// one band itself, and returns when all are drawn. Bands are at least `minRows` tall.
void DrawInBands(int rows, int minRows, const std::function<void(int, int)>& draw);

}  // namespace engine::ui
