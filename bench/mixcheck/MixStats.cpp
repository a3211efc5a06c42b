/*
 * Walks an interleaved left/right buffer once, gathering sums, peak and jumps, then turns the sums
 * into DC and RMS; the verdict and the printed line both read those stored figures.
 */
#include "MixStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Zero has no logarithm, so silence prints as -999; 0.5 gives about -6.0.
double Dbfs(double x) { return x > 0.0 ? 20.0 * std::log10(x) : -999.0; }
}  // namespace

MixStats MixStats::Of(const std::vector<float>& stereo, int sampleRate) {
  MixStats s;
  const size_t frames = stereo.size() / 2;
  s.seconds = static_cast<double>(frames) / sampleRate;
  // Returning here keeps the averages below from dividing by zero.
  if (frames == 0) return s;
  double sumL = 0.0, sumR = 0.0, squares = 0.0;
  for (size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < 2; ++c) {
      const float x = stereo[2 * f + static_cast<size_t>(c)];
      (c == 0 ? sumL : sumR) += x;
      squares += static_cast<double>(x) * x;
      s.peak = std::max(s.peak, std::fabs(x));
      if (std::fabs(x) >= kClipLevel) ++s.clipped;
      if (f == 0) continue;
      // Two elements back is the same channel's previous sample, so left-right differences never
      // count as clicks.
      const float step = std::fabs(x - stereo[2 * (f - 1) + static_cast<size_t>(c)]);
      s.largestStep = std::max(s.largestStep, step);
      if (step > kClickJump) ++s.clicks;
    }
  }
  s.dcLeft = sumL / static_cast<double>(frames);
  s.dcRight = sumR / static_cast<double>(frames);
  // Both channels share one sum of squares, hence twice the frames.
  s.rms = std::sqrt(squares / static_cast<double>(2 * frames));
  return s;
}

bool MixStats::Clean() const {
  return std::fabs(dcLeft) <= kMaxDc && std::fabs(dcRight) <= kMaxDc && clicks == 0 && clipped == 0;
}

std::string MixStats::Describe() const {
  char line[256];
  std::snprintf(line, sizeof line, "%.1f s, DC %+.4f / %+.4f, peak %.2f dBFS, RMS %.1f dBFS, largest step %.3f, %zu clicks, %zu clipped",
                seconds, dcLeft, dcRight, Dbfs(peak), Dbfs(rms), static_cast<double>(largestStep), clicks, clipped);
  return line;
}
