// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's four card sounds (filtered noise under envelopes) as 16-bit mono PCM WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Fixed-seed generator so that every run writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Band-pass biquad whose centre can move from sample to sample (the "swish" of a sweep).
class BandPass {
 public:
  double Run(double x, double centre, double q) {
    double w = 2 * kPi * centre / kRate;
    double alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    double b0 = alpha / a0, b2 = -alpha / a0;
    double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
 public:
  double Run(double x, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// Raised-cosine ramps at both ends so that no sound starts or stops with a click.
void Fade(std::vector<double>& s, double inSeconds, double outSeconds) {
  int in = std::max(1, int(inSeconds * kRate)), out = std::max(1, int(outSeconds * kRate));
  int n = int(s.size());
  for (int i = 0; i < std::min(in, n); ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / in);
  for (int i = 0; i < std::min(out, n); ++i) s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / out);
}

void Normalise(std::vector<double>& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::abs(v));
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

// Envelope of a swish: rises over `rise` of the length and falls away smoothly.
double SwishEnvelope(double t, double rise) {
  if (t < rise) return std::sin(0.5 * kPi * t / rise);
  double u = (t - rise) / (1 - rise);
  return std::pow(1 - u, 1.6);
}

std::vector<double> Sweep(double seconds, double fromHz, double peakHz, double toHz, double rise, uint32_t seed) {
  int n = int(seconds * kRate);
  std::vector<double> s(n);
  Noise noise(seed);
  BandPass bp;
  LowPass lp;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / n;
    double centre = t < rise ? fromHz + (peakHz - fromHz) * t / rise
                             : peakHz + (toHz - peakHz) * (t - rise) / (1 - rise);
    double v = bp.Run(noise.Next(), centre, 1.2);
    s[i] = lp.Run(v, 6000) * SwishEnvelope(t, rise);
  }
  return s;
}

// The table is swept off: a longer, airy swish.
std::vector<double> Bito() {
  std::vector<double> s = Sweep(0.30, 700, 2600, 900, 0.35, 0x5eed0001u);
  Fade(s, 0.01, 0.03);
  Normalise(s, 0.28);
  return s;
}

// A card slides out of a hand.
std::vector<double> Take() {
  std::vector<double> s = Sweep(0.15, 1400, 3800, 1800, 0.3, 0x5eed0002u);
  Fade(s, 0.006, 0.02);
  Normalise(s, 0.25);
  return s;
}

// A card flicked off the stock: a short bright burst with a quick decay.
std::vector<double> FromStock() {
  int n = int(0.12 * kRate);
  std::vector<double> s(n);
  Noise noise(0x5eed0003u);
  BandPass bp;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double env = std::exp(-t / 0.022) + 0.35 * std::exp(-std::pow((t - 0.035) / 0.012, 2));
    s[i] = bp.Run(noise.Next(), 4200 - 12000 * t, 1.6) * env;
  }
  Fade(s, 0.003, 0.03);
  Normalise(s, 0.22);
  return s;
}

// A card lands: a soft, low tap, over in a few hundredths of a second.
std::vector<double> FallDown() {
  int n = int(0.06 * kRate);
  std::vector<double> s(n);
  Noise noise(0x5eed0004u);
  LowPass lp1, lp2;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double env = std::exp(-t / 0.010);
    double thump = std::sin(2 * kPi * 170 * t) * std::exp(-t / 0.014);
    double paper = lp2.Run(lp1.Run(noise.Next(), 1800), 1800) * env * 3.0;
    s[i] = 0.6 * thump + paper;
  }
  Fade(s, 0.002, 0.015);
  Normalise(s, 0.30);
  return s;
}

void Put16(std::FILE* f, uint16_t v) { std::fputc(v & 0xff, f), std::fputc(v >> 8, f); }
void Put32(std::FILE* f, uint32_t v) { Put16(f, v & 0xffff), Put16(f, v >> 16); }

bool WriteWave(const std::string& path, const std::vector<double>& s) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  uint32_t bytes = uint32_t(s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  Put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  std::fwrite("data", 1, 4, f);
  Put32(f, bytes);
  for (double v : s) Put16(f, uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
  bool ok = std::fclose(f) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    return 2;
  }
  std::string dir = argv[1];
  bool ok = true;
  ok &= WriteWave(dir + "/bito.wav", Bito());
  ok &= WriteWave(dir + "/take.wav", Take());
  ok &= WriteWave(dir + "/fromkol.wav", FromStock());
  ok &= WriteWave(dir + "/falldown.wav", FallDown());
  return ok ? 0 : 1;
}
