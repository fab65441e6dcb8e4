#pragma once

class QQmlEngine;

namespace engine {

// The picture of an emoji icon (Common/EmojiIcon), drawn once a text and size and shared by every
// icon that shows it. The colour emoji font's glyphs are compressed pictures, and the text layout
// reads a glyph's picture again for its width each time a text with it is laid out (its metrics are
// never taken from the glyph cache): about 0.1 ms an emoji a layout, most of the first frame of a
// dialog of cards that each show a few.
class EmojiPicture {
 public:
  // The provider's name in "image://<name>/...".
  static constexpr const char* kProviderId = "vorlemoji";
  // "image://vorlemoji/<pixel size>/<text>": the text (an emoji or a few, percent-encoded) drawn in
  // the application's font at that pixel size (1 to 256), the picture as large as the text's line
  // (its natural width and its line's height, in layout units, at the screen's pixel ratio). A
  // text longer than 16 characters, or a malformed name, is one transparent pixel.
  static constexpr int kMaxPixelSize = 256;
  static constexpr int kMaxTextLength = 16;

  // Adds the provider to a QML engine (which then owns it); safe to call once per engine.
  static void InstallInto(QQmlEngine* qmlEngine);
};

}  // namespace engine
