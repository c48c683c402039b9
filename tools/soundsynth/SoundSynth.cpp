// The game's six sounds, synthesised from code so that they can be tuned and rebuilt:
//   plenora-soundsynth assets/sounds
// Everything is deterministic: the same build writes the same bytes.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Equal temperament counted from note 69 at 440 Hz: twelve steps up double the pitch, so 81 gives
// 880 Hz and 57 gives 220 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A soft bell: a few inharmonic partials with their own decay.
void AddBell(Buffer& out, double start, double hz, double length, double gain, bool wrap = false) {
  const struct { double ratio, amp, decay; } partials[] = {{1.0, 1.0, 3.0}, {2.0, 0.35, 5.0}, {3.01, 0.15, 8.0}, {4.2, 0.06, 12.0}};
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>(length * kRate);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The 4 ms ramp, about 88 samples, lets the bell start from zero without a click.
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    // Decay is relative to the length, so the lowest partial is down to exp(-3), about 0.05, when
    // the bell is cut off, however long it is. Higher partials die sooner, which mellows the tail.
    for (const auto& p : partials) v += p.amp * std::exp(-p.decay * t / length) * std::sin(2 * kPi * hz * p.ratio * t);
    size_t at = static_cast<size_t>(first + i);
    if (wrap) at %= out.size();
    // Adding rather than storing lets notes overlap in one buffer. Without wrap, whatever falls
    // past the end is dropped.
    if (at < out.size()) out[at] += gain * attack * v;
  }
}

// A warm pad: detuned sines with a slow swell, wrapped around the end for a seamless loop.
void AddPad(Buffer& out, double start, double length, const std::vector<int>& notes, double gain) {
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>(length * kRate);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Squared below, this is zero at both ends and one in the middle, so a chord fades in and out.
    const double swell = std::sin(kPi * t / length);
    double v = 0;
    for (int n : notes) {
      const double hz = NoteHz(n);
      // The 1.003 detuning makes a slow beat: 440 Hz against 441.32 Hz swells about 1.3 times a
      // second.
      v += std::sin(2 * kPi * hz * t) + 0.5 * std::sin(2 * kPi * hz * 1.003 * t) + 0.2 * std::sin(2 * kPi * hz * 2.0 * t);
    }
    // Dividing by the note count keeps big chords from growing louder; the list must not be empty.
    out[static_cast<size_t>(first + i) % out.size()] += gain * swell * swell * v / static_cast<double>(notes.size());
  }
}

// A gliding tone whose squareness blends a plain sine (0) into a flattened, buzzier wave (1).
void AddTone(Buffer& out, double start, double hz0, double hz1, double length, double gain, double squareness) {
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>(length * kRate);
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = hz0 + (hz1 - hz0) * (t / length);
    // Phase is summed sample by sample because the pitch moves. Using sin(2 * kPi * hz * t)
    // instead would make a 220 to 180 Hz glide end near 140 Hz.
    phase += 2 * kPi * hz / kRate;
    const double s = std::sin(phase);
    const double shaped = (1 - squareness) * s + squareness * std::tanh(4 * s);
    const double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / length);
    const size_t at = static_cast<size_t>(first + i);
    if (at < out.size()) out[at] += gain * env * shaped;
  }
}

Buffer Click() {
  Buffer b(static_cast<size_t>(0.05 * kRate));
  // The fixed seed and the wrapping unsigned arithmetic repeat the same noise on every run.
  unsigned noise = 1234567;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1103515245u + 12345u;
    // Fifteen bits, 0 to 32767, map to -1 up to just under 1.
    const double n = ((noise >> 16) & 0x7fff) / 16384.0 - 1.0;
    b[i] = std::exp(-t / 0.006) * (0.6 * std::sin(2 * kPi * 1900 * t) + 0.25 * n);
  }
  return b;
}

Buffer Correct() {
  Buffer b(static_cast<size_t>(0.45 * kRate));
  AddBell(b, 0.0, NoteHz(88), 0.35, 0.5);
  // Ends at 0.07 + 0.38 = 0.45 s, exactly the buffer's length; a longer bell would be cut.
  AddBell(b, 0.07, NoteHz(95), 0.38, 0.45);
  return b;
}

Buffer Incorrect() {
  Buffer b(static_cast<size_t>(0.35 * kRate));
  AddTone(b, 0.0, 220, 180, 0.16, 0.45, 0.6);
  // Starts 10 ms before the first tone ends, so the two overlap during this one's attack.
  AddTone(b, 0.15, 185, 150, 0.2, 0.45, 0.6);
  return b;
}

Buffer HintUsed() {
  Buffer b(static_cast<size_t>(0.8 * kRate));
  const int notes[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) AddBell(b, 0.06 * i, NoteHz(notes[i]), 0.45, 0.3);
  return b;
}

Buffer LevelComplete() {
  Buffer b(static_cast<size_t>(2.2 * kRate));
  const int arpeggio[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddBell(b, 0.11 * i, NoteHz(arpeggio[i]), 0.6, 0.35);
  for (int n : {72, 76, 79, 84, 88}) AddBell(b, 0.5, NoteHz(n), 1.6, 0.2);
  return b;
}

// Four bars of a calm progression; every tail wraps into the start, so the loop has no seam.
Buffer BackgroundMusic() {
  const double beat = 60.0 / 84.0;
  const double bar = 4 * beat;
  // At 84 beats a minute a beat is 15750 samples and the loop 252000. Rounding keeps a product a
  // hair below that from losing a sample.
  Buffer b(static_cast<size_t>(std::lround(4 * bar * kRate)));
  const std::vector<std::vector<int>> chords = {{48, 55, 64, 71}, {45, 52, 60, 67}, {41, 48, 57, 64}, {43, 50, 59, 64}};
  const int arp[4][4] = {{72, 76, 79, 83}, {69, 72, 76, 79}, {65, 69, 72, 76}, {67, 71, 74, 76}};
  for (int c = 0; c < 4; ++c) {
    const double at = c * bar;
    AddPad(b, at - 0.25 * beat, bar + 0.5 * beat, chords[static_cast<size_t>(c)], 0.16);
    AddBell(b, at, NoteHz(chords[static_cast<size_t>(c)][0]), 2.0 * beat, 0.18, true);  // bass
    for (int step = 0; step < 8; ++step) {
      // Eighth notes, louder on the beat. Stepping by three walks the row as 0, 3, 2, 1, so the
      // first bar plays 72, 83, 79, 76, twice. The last bell rings 0.9 beat into the loop's start.
      AddBell(b, at + step * beat * 0.5, NoteHz(arp[c][(step * 3) % 4]), 1.4 * beat, step % 2 == 0 ? 0.12 : 0.08, true);
    }
  }
  return b;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& samples) {
  // The tiny floor avoids dividing by zero for silence.
  double peak = 1e-9;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  // Every sound is scaled to the same peak, so the gains above only set the balance within one
  // sound, not its loudness in the file.
  const double scale = 0.85 / peak;
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes of the 44-byte header, hence 36.
  out.write("RIFF", 4); u32(36 + dataBytes); out.write("WAVE", 4);
  out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
  out.write("data", 4); u32(dataBytes);
  // The peak of 0.85 becomes 27852, so rounding stays within 16 bits.
  for (double s : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * scale * 32767))));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the game's sounds (WAV, 22050 Hz mono) into a folder."};
  std::string folder;
  app.add_option("folder", folder, "output folder, normally assets/sounds")->required();
  CLI11_PARSE(app, argc, argv);

  // Must come before the writing, since opening a file does not create its folder.
  std::filesystem::create_directories(folder);
  const struct { const char* name; Buffer (*make)(); } sounds[] = {
      {"background_music", BackgroundMusic}, {"click", Click}, {"correct", Correct},
      {"incorrect", Incorrect}, {"hint_used", HintUsed}, {"level_complete", LevelComplete}};
  for (const auto& s : sounds) {
    const auto path = std::filesystem::path(folder) / (std::string(s.name) + ".wav");
    if (!WriteWav(path, s.make())) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      // Stops at the first failure; sounds already written stay in the folder.
      return 1;
    }
    std::printf("wrote %s\n", path.string().c_str());
  }
  return 0;
}
