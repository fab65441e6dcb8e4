/*
 * Records one capture at a time into a clip whose length is fixed at Start. A frame hook runs
 * TakeIn, which reads the waiting bytes of a QAudioSource or computes the sine due by the engine's
 * clock, and hands mono samples to Write. Write fills the clip, then wraps round or ends the
 * recording. The state sits in one shared static, so the device names given to End, IsRecording
 * and GetPosition make no difference.
 */
#include "engine/media/Microphone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {

struct Capture {
  std::shared_ptr<AudioClip> clip;
  std::string device;
  bool loop = false;
  bool recording = false;
  // Where the next sample goes. It can equal the clip's size, as Write wraps only when a further
  // sample arrives.
  int64_t position = 0;
  int hook = -1;
  // Test signal: the clock's reading at the start and the frames written since.
  bool testSignal = false;
  double startedAt = 0;
  int64_t generated = 0;
  // A capture device.
  std::unique_ptr<QAudioSource> source;
  // Belongs to source and is of no use once that is gone, so Stop clears both.
  QIODevice* io = nullptr;
  QAudioFormat format;
};

struct MicrophoneSettings {
  float hz = 440.0f;
  float amplitude = 0.5f;
  bool forceTestSignal = false;
  Capture capture;
};

MicrophoneSettings& Mic() {
  static MicrophoneSettings settings;
  return settings;
}

bool UsesTestSignal(const std::string& device) {
  return Mic().forceTestSignal || device == Microphone::kTestSignalDevice || QMediaDevices::audioInputs().isEmpty();
}

void Write(Capture& c, float value) {
  if (!c.recording) return;
  auto& samples = c.clip->samples;
  if (c.position >= static_cast<int64_t>(samples.size())) {
    // A 1 s clip at 44100 takes samples 0 to 44099; the next one ends the recording and leaves
    // position at 44100.
    if (!c.loop) {
      c.recording = false;
      return;
    }
    c.position = 0;
  }
  samples[static_cast<size_t>(c.position++)] = value;
}

// Scales to the range -1 to 1. UInt8 rests at 128, so 192 gives 0.5, as 16384 does for Int16; a
// format not listed gives silence.
float SampleOf(const char* data, QAudioFormat::SampleFormat format) {
  switch (format) {
    case QAudioFormat::UInt8: return (static_cast<float>(*reinterpret_cast<const uint8_t*>(data)) - 128.0f) / 128.0f;
    case QAudioFormat::Int16: return static_cast<float>(*reinterpret_cast<const int16_t*>(data)) / 32768.0f;
    case QAudioFormat::Int32: return static_cast<float>(*reinterpret_cast<const int32_t*>(data)) / 2147483648.0f;
    case QAudioFormat::Float: return *reinterpret_cast<const float*>(data);
    default: return 0.0f;
  }
}

void TakeIn(Capture& c) {
  if (!c.recording) return;
  if (c.testSignal) {
    const auto& s = Mic();
    // Counted from the start and not per frame, so rounding does not add up. After 0.5 s at 44100,
    // 22050 samples are due; with 14700 generated, 7350 follow. The count runs on when position
    // wraps, which keeps the sine unbroken.
    const int64_t due = static_cast<int64_t>((Time::realtimeSinceStartup() - c.startedAt) * c.clip->frequency);
    const double step = 2.0 * std::numbers::pi * s.hz / c.clip->frequency;
    for (; c.generated < due && c.recording; ++c.generated)
      Write(c, s.amplitude * static_cast<float>(std::sin(step * static_cast<double>(c.generated))));
    return;
  }
  if (!c.io) return;
  const QByteArray bytes = c.io->readAll();
  const int bytesPerSample = c.format.bytesPerSample();
  const int channels = std::max(1, c.format.channelCount());
  if (bytesPerSample <= 0) return;
  const int frameBytes = bytesPerSample * channels;
  // A frame holds one sample per channel, averaged to mono: Int16 stereo takes 4 bytes, and 0.5
  // with -0.1 gives 0.2.
  for (qsizetype at = 0; at + frameBytes <= bytes.size() && c.recording; at += frameBytes) {
    float sum = 0;
    for (int ch = 0; ch < channels; ++ch) sum += SampleOf(bytes.constData() + at + ch * bytesPerSample, c.format.sampleFormat());
    Write(c, sum / static_cast<float>(channels));
  }
}

// Leaves clip and position alone, so GetPosition still answers after End.
void Stop(Capture& c) {
  if (c.hook >= 0) Engine::RemoveFrameHook(c.hook);
  c.hook = -1;
  if (c.source) c.source->stop();
  c.io = nullptr;
  c.source.reset();
  c.recording = false;
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  if (UsesTestSignal({})) return {kTestSignalDevice};
  std::vector<std::string> names;
  const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
  // The default input comes first and is then skipped by id, so it is not listed twice.
  if (!preferred.isNull()) names.push_back(preferred.description().toStdString());
  for (const QAudioDevice& d : QMediaDevices::audioInputs())
    if (d.id() != preferred.id()) names.push_back(d.description().toStdString());
  return names;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
  Capture& c = Mic().capture;
  if (c.recording || lengthSec <= 0 || frequency <= 0) return nullptr;
  // A clip that filled up is no longer recording but still holds its hook and source. They must go
  // before the reset below forgets the hook's number.
  Stop(c);
  c = Capture{};
  c.device = device;
  c.loop = loop;
  c.testSignal = UsesTestSignal(device);
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Microphone";
  clip->channels = 1;
  clip->frequency = frequency;
  if (!c.testSignal) {
    // Stays the choice when no input bears the given name.
    QAudioDevice chosen = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
      if (d.description().toStdString() == device) chosen = d;
    QAudioFormat format;
    format.setSampleRate(frequency);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A device that cannot give the asked rate records at its own; the clip says which.
    if (!chosen.isFormatSupported(format)) format = chosen.preferredFormat();
    // Has to be settled before the samples are sized: 10 s takes 480000 at 48000 but 441000 at
    // 44100.
    clip->frequency = format.sampleRate();
    c.format = format;
    c.source = std::make_unique<QAudioSource>(chosen, format);
    c.io = c.source->start();
    if (!c.io) {
      c.source.reset();
      return nullptr;
    }
  }
  // Lays out the full length as silence. Write only overwrites, so whatever is not reached stays
  // 0.
  clip->samples.assign(static_cast<size_t>(lengthSec) * static_cast<size_t>(clip->frequency), 0.0f);
  c.clip = clip;
  c.recording = true;
  c.startedAt = Time::realtimeSinceStartup();
  c.hook = Engine::AddFrameHook(FramePhase::EarlyUpdate, [] { TakeIn(Mic().capture); });
  return clip;
}

void Microphone::End(const std::string& device) {
  (void)device;
  Capture& c = Mic().capture;
  // Collects what came in since the last frame. After Stop it would do nothing, as recording is
  // off and the device gone.
  TakeIn(c);
  Stop(c);
}

bool Microphone::IsRecording(const std::string& device) {
  (void)device;
  return Mic().capture.recording;
}

int64_t Microphone::GetPosition(const std::string& device) {
  (void)device;
  return Mic().capture.position;
}

bool Microphone::HasUserAuthorization() { return true; }

void Microphone::SetTestSignal(float hz, float amplitude) {
  // Read at each TakeIn, so a running test signal follows the change.
  Mic().hz = hz;
  Mic().amplitude = amplitude;
}

// Looked at when Start picks the input; a running capture keeps the one it began with.
void Microphone::ForceTestSignal(bool force) { Mic().forceTestSignal = force; }

}  // namespace engine
