/*
 * Renders a looping piece of music from a short description of chords, patterns and instruments.
 * Check must pass first, as Render relies on a known scale, at least one chord and steps above 0.
 * Render works out timing and pitch through Song, then draws drums, bass, pad, arpeggio and lead
 * in turn into one mono bus, folding each into the stereo mix and the echo and room sends. The
 * effects run over the sends, and the part that rings past the end is added back onto the start
 * before the level is set.
 */
#include "Engine/Audio/Synth/SongRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>

#include "Engine/Audio/Synth/Dsp.h"

namespace Engine::Synth {

// One set of names serves bass, pad, arp and lead alike, though each part reads just some of them:
// pattern drives the bass and the arpeggio, notes the lead.
void SongInstrument::Fields(FieldVisitor& v) {
  v("wave", wave);
  v("octave", octave);
  v("gain", gain);
  v("attack", attack);
  v("decay", decay);
  v("sustain", sustain);
  v("release", release);
  v("cutoff", cutoff);
  v("envCutoff", envCutoff);
  v("q", q);
  v("detune", detune);
  v("width", width);
  v("pan", pan);
  v("echo", echo);
  v("reverb", reverb);
  v("step", step);
  v("pattern", pattern);
  v("notes", notes);
}

void SongRecipe::Fields(FieldVisitor& v) {
  v("bpm", bpm);
  v("root", root);
  v("scale", scale);
  v("bars", bars);
  v("swing", swing);
  v("chords", chords);
  v("peak", peak);
  v("seed", seed);
  v("echo", echo);
  v("room", room);
  v("bass", bass);
  v("pad", pad);
  v("arp", arp);
  v("lead", lead);
  v("kick", kick);
  v("snare", snare);
  v("hat", hat);
  v("drums", drums);
}

namespace {
using Scale = std::array<int, 7>;

// Copies the scale's seven semitone offsets above the root into out, which is left untouched when
// the name is unknown. Midi divides by 7, so a scale of another size would not fit.
bool FindScale(const std::string& name, Scale& out) {
  static const std::pair<const char*, Scale> scales[] = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},
      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
  };
  for (const auto& [n, s] : scales)
    if (name == n) {
      out = s;
      return true;
    }
  return false;
}

// One token of a lead or arpeggio: a degree, a hold or a rest.
struct Token {
  // The degree has a meaning only for Note; the other kinds leave it at 0.
  enum Kind { Note, Hold, Rest } kind = Rest;
  int degree = 0;
};

// Splits on white space and skips bar lines, which are there for the reader only. "0 2 - | ."
// gives the notes 0 and 2, a hold and a rest.
std::vector<Token> Tokens(const std::string& text, const char* what) {
  std::vector<Token> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word == "|") continue;
    if (word == "-") {
      out.push_back({Token::Hold, 0});
    } else if (word == ".") {
      out.push_back({Token::Rest, 0});
    } else {
      // Counts the characters stoi used, so a word like "3x", read as 3 with one character used,
      // is refused. A failed parse sets it to 0, which no word's length equals. "-2" is a degree;
      // only a lone "-" is a hold.
      size_t used = 0;
      int d = 0;
      try {
        d = std::stoi(word, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != word.size()) throw LoadError(std::string(what) + ": '" + word + "' is not a degree, '-' or '.'");
      out.push_back({Token::Note, d});
    }
  }
  return out;
}

// Every character counts as a step here, so spaces and bar lines are refused, unlike in Tokens.
void CheckPattern(const std::string& p, const char* what, const char* allowed) {
  for (char c : p)
    if (!std::strchr(allowed, c)) throw LoadError(std::string(what) + ": '" + c + "' is not one of \"" + allowed + "\"");
}

struct Song {
  // Held by reference, so a Song must not outlive its recipe.
  const SongRecipe& r;
  Scale scale{};
  float sr;
  double framesPerBeat;
  size_t frames;
  size_t total;

  // Turns a scale degree of any size or sign into a MIDI note. In major with root 60, degree 9 is
  // octave 1, index 2, so 76. Integer division rounds towards zero, so negative degrees take their
  // own branch: -1 becomes octave -1, index 6, which is 59.
  float Midi(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int index = degree - octave * 7;
    return static_cast<float>(r.root + 12 * octave + scale[static_cast<size_t>(index)]);
  }
  // The chords repeat when there are fewer than bars.
  int ChordDegree(size_t bar) const { return r.chords[bar % r.chords.size()]; }
  // Frame of a sixteenth step, with swing on the off-beats.
  size_t StepFrame(size_t step) const {
    // Step 5 with a swing of 0.2 falls on 1.25 + 0.05 = 1.3 beats. Bars begin on even steps, so
    // swing never moves a bar line.
    double beats = static_cast<double>(step) * 0.25;
    if (step % 2 == 1) beats += 0.25 * r.swing;
    return static_cast<size_t>(beats * framesPerBeat);
  }
};

// Renders one note into `out` (mono), `frames` long before its release.
void Note(const SongInstrument& in, float hz, size_t at, size_t frames, float velocity, float sr, std::vector<float>& out) {
  const Wave wave = ParseWave(in.wave);
  Filter filter;
  filter.kind = Filter::Kind::Lowpass;
  const size_t release = static_cast<size_t>(in.release * sr);
  // The release comes on top of the note's length; whatever would run past the buffer is cut.
  const size_t end = std::min(out.size(), at + frames + release);
  const float dt = hz / sr;
  const float dt2 = dt * Semitones(in.detune / 100.0f);
  // A per-frame factor, so that decay is down to 0.37 after in.decay seconds. With no decay time
  // it is 1 and the level stays at full, whatever the sustain.
  const float fall = in.decay > 0.0f ? std::exp(-1.0f / (in.decay * sr)) : 1.0f;
  // At least one frame, as it is a divisor below.
  const float attackFrames = std::max(in.attack * sr, 1.0f);
  float phase = 0.0f;
  float phase2 = 0.5f;
  float decay = 1.0f;  // falls from 1 after the attack
  float held = 0.0f;   // the level when the release began
  for (size_t i = at; i < end; ++i) {
    const size_t n = i - at;
    float level;
    if (n < static_cast<size_t>(attackFrames)) {
      level = static_cast<float>(n) / attackFrames;
    } else {
      // Decay stands at 1 through the attack, so the filter, which follows it too, is at its most
      // open until the attack ends.
      decay *= fall;
      level = in.sustain + (1.0f - in.sustain) * decay;
    }
    if (n < frames) {
      // Kept up to date until the release starts, so a note let go during its attack or decay
      // fades from the level it had reached, without a jump.
      held = level;
    } else {
      // A straight line down to 0: with a release of 100 frames, 25 frames in leaves 0.75 of held.
      level = held * (1.0f - static_cast<float>(n - frames) / static_cast<float>(std::max<size_t>(release, 1)));
    }
    float s = Oscillate(wave, phase, dt, in.width);
    if (in.detune > 0.0f) {
      s = 0.5f * (s + Oscillate(wave, phase2, dt2, in.width));
      phase2 += dt2;
      phase2 -= std::floor(phase2);
    }
    phase += dt;
    phase -= std::floor(phase);
    s = filter.Process(s, in.cutoff + in.envCutoff * decay, in.q, sr);
    out[i] += s * level * velocity * in.gain;
  }
}

// A sine falling from 158 Hz towards 48 Hz, pushed through tanh for weight, plus a short click. It
// draws no noise, so kicks leave the snare and hat noise as it was.
void Kick(size_t at, float v, float sr, std::vector<float>& out) {
  const size_t end = std::min(out.size(), at + static_cast<size_t>(0.35f * sr));
  float phase = 0.0f;
  for (size_t i = at; i < end; ++i) {
    const float t = static_cast<float>(i - at) / sr;
    const float hz = 48.0f + 110.0f * std::exp(-t * 28.0f);
    // Summed frame by frame because the pitch keeps moving; multiplying hz by t would give the
    // wrong pitch during the fall.
    phase += hz / sr;
    const float body = std::sin(kTau * phase) * std::exp(-t * 9.0f);
    // The beater's tap: up in half a millisecond, gone in four.
    const float click = t < 0.0005f ? t / 0.0005f * 0.5f : t < 0.004f ? (1.0f - t / 0.004f) * 0.5f : 0.0f;
    out[i] += (std::tanh(body * 1.6f) + click) * v;
  }
}

// A 185 Hz body under a band of noise around 3500 Hz. The body fades faster, at 30 against 18, so
// the noise is what rings on.
void Snare(size_t at, float v, float sr, Rng& rng, std::vector<float>& out) {
  const size_t end = std::min(out.size(), at + static_cast<size_t>(0.25f * sr));
  Filter tone;
  tone.kind = Filter::Kind::Bandpass;
  Soften soften;
  float phase = 0.0f;
  for (size_t i = at; i < end; ++i) {
    const float t = static_cast<float>(i - at) / sr;
    phase += 185.0f / sr;
    const float body = std::sin(kTau * phase) * std::exp(-t * 30.0f) * 0.5f;
    const float noise = tone.Process(soften.Process(rng.Next()), 3500.0f, 0.9f, sr) * std::exp(-t * 18.0f) * 1.4f;
    out[i] += (body + noise) * v;
  }
}

void Hat(size_t at, float v, bool open, float sr, Rng& rng, std::vector<float>& out) {
  // Length and fade rate go together: 0.3 s at 12 and 0.06 s at 60 both end at about 0.03 of the
  // start, low enough to stop there.
  const size_t end = std::min(out.size(), at + static_cast<size_t>((open ? 0.3f : 0.06f) * sr));
  Filter air;
  air.kind = Filter::Kind::Highpass;
  Soften soften;
  const float rate = open ? 12.0f : 60.0f;
  for (size_t i = at; i < end; ++i) {
    const float t = static_cast<float>(i - at) / sr;
    out[i] += air.Process(soften.Process(rng.Next()), 7500.0f, 0.8f, sr) * std::exp(-t * rate) * 0.35f * v;
  }
}

// Anything but 'X' and 'o' plays at the normal 0.8; the callers have sorted out rests before.
float Velocity(char c) { return c == 'X' ? 1.0f : c == 'o' ? 0.45f : 0.8f; }
}  // namespace

void SongRecipe::Check() const {
  Scale s{};
  if (!FindScale(scale, s)) throw LoadError("unknown scale '" + scale + "' (major, minor, dorian, mixolydian)");
  if (!(bpm >= 40.0f && bpm <= 240.0f)) throw LoadError("'bpm' must be between 40 and 240");
  if (bars < 1 || bars > 64) throw LoadError("'bars' must be between 1 and 64");
  if (chords.empty()) throw LoadError("'chords' is empty");
  if (swing < 0.0f || swing > 0.5f) throw LoadError("'swing' must be between 0 and 0.5");
  // The size test comes first, so the two indexes after it are valid.
  if (echo.size() != 2 || echo[0] <= 0.0f || echo[1] < 0.0f || echo[1] >= 1.0f)
    throw LoadError("'echo' is [beats above 0, feedback below 1]");
  CheckPattern(bass.pattern, "bass pattern", "xo5-.");
  CheckPattern(kick, "kick", "xXo.");
  CheckPattern(snare, "snare", "xXo.");
  CheckPattern(hat, "hat", "xXoO.");
  for (const SongInstrument* in : {&bass, &pad, &arp, &lead}) {
    ParseWave(in->wave);
    // Render divides the loop length by the step of arp and lead; bass and pad must meet the same
    // rule though their steps are not used.
    if (in->step <= 0.0f) throw LoadError("an instrument's 'step' must be above 0");
  }
  // The result is dropped: parsing here makes a bad word fail in Check rather than in the middle
  // of Render.
  Tokens(lead.notes, "lead");
  for (const Token& t : Tokens(arp.pattern, "arp"))
    if (t.kind == Token::Note && (t.degree < 0 || t.degree > 3)) throw LoadError("arp: chord tones are 0 to 3");
}

// Four beats to the bar: 8 bars at 120 bpm are 16 s, or 705600 frames at 44100 Hz.
size_t SongRecipe::Frames(int sampleRate) const {
  return static_cast<size_t>(std::llround(static_cast<double>(bars) * 4.0 * 60.0 / bpm * sampleRate));
}

void SongRecipe::Render(std::vector<float>& out, int sampleRate) const {
  Song song{*this, {}, static_cast<float>(sampleRate), 60.0 / bpm * sampleRate, Frames(sampleRate), 0};
  // The answer is not looked at; with an unknown name the scale would stay all zeros and each
  // degree would land on a root.
  FindScale(scale, song.scale);
  // Notes and echoes that ring over the end come round to the start.
  song.total = song.frames + static_cast<size_t>(3.0f * song.sr);
  const float sr = song.sr;
  const size_t steps = static_cast<size_t>(bars) * 16;
  // Only snare and hat draw from it, the snare first within a step, so a changed hit changes the
  // noise of the hits after it.
  Rng rng(seed);

  // The parts are rendered one at a time into one bus and folded into the mix
  // and the effect sends as each is done, in the order a per-frame sum would
  // take them, so a song costs five tracks of scratch instead of seven.
  std::vector<float> bus(song.total, 0.0f);
  std::vector<float> mix(song.total * 2, 0.0f), echoSend(song.total, 0.0f), roomSend(song.total, 0.0f);

  // Drums first: they start each frame's sums.
  for (size_t s = 0; s < steps; ++s) {
    const size_t at = song.StepFrame(s);
    // Patterns repeat at their own length: one of 16 steps fits the bar, one of 12 comes round
    // every three beats and drifts against it.
    if (!kick.empty() && kick[s % kick.size()] != '.') Kick(at, Velocity(kick[s % kick.size()]) * drums, sr, bus);
    if (!snare.empty() && snare[s % snare.size()] != '.') Snare(at, Velocity(snare[s % snare.size()]) * drums, sr, rng, bus);
    if (!hat.empty() && hat[s % hat.size()] != '.') {
      const char c = hat[s % hat.size()];
      // A capital O is an open hat at normal level, while a small o is a quiet closed one.
      Hat(at, Velocity(c == 'O' ? 'x' : c) * drums, c == 'O', sr, rng, bus);
    }
  }
  const float drumReverb = 0.12f;
  for (size_t i = 0; i < song.total; ++i) {
    // Plain assignment, since nothing else is in the mix yet; the parts after this must add.
    mix[2 * i] = bus[i];
    mix[2 * i + 1] = bus[i];
    roomSend[i] = bus[i] * drumReverb;
  }
  // The bus has to be empty before the next part, or the drums would be folded in again with the
  // bass.
  std::fill(bus.begin(), bus.end(), 0.0f);
  // Each part panned, with its sends to a tape echo and the room.
  const auto fold = [&](const SongInstrument& in) {
    for (size_t i = 0; i < song.total; ++i) {
      const float x = bus[i];
      if (x == 0.0f) continue;
      // A balance control, not the equal-power pan of the effects: at 0.5 the left drops to half
      // and the right stays at 1. The sends below are taken before it, so pan does not change
      // them.
      mix[2 * i] += x * (1.0f - std::max(in.pan, 0.0f));
      mix[2 * i + 1] += x * (1.0f + std::min(in.pan, 0.0f));
      echoSend[i] += x * in.echo;
      roomSend[i] += x * in.reverb;
    }
    std::fill(bus.begin(), bus.end(), 0.0f);
  };

  // Bass: the bar's chord root in the pattern's rhythm.
  if (!bass.pattern.empty())
    for (size_t s = 0; s < steps; ++s) {
      const char c = bass.pattern[s % bass.pattern.size()];
      // A '-' has no sound of its own; it is counted into the note before it, and after a rest it
      // stays silent.
      if (c != 'x' && c != 'o' && c != '5') continue;
      // With "x--5" the x lasts three steps. The count stops at the loop's last step, so a hold
      // does not run into the next round.
      size_t len = 1;
      while (s + len < steps && bass.pattern[(s + len) % bass.pattern.size()] == '-') ++len;
      const int degree = song.ChordDegree(s / 16);
      float midi = song.Midi(degree) + 12.0f * bass.octave;
      if (c == 'o') midi += 12.0f;
      // Four degrees up the scale instead of a fixed seven semitones, so the note stays in key on
      // any chord.
      if (c == '5') midi = song.Midi(degree + 4) + 12.0f * bass.octave;
      const size_t at = song.StepFrame(s);
      // Ends 10 ms early to part repeated notes. The shortest step Check allows, an off-beat at
      // 240 bpm with swing 0.5, lasts 31 ms, so the length cannot wrap below 0.
      Note(bass, NoteHz(midi), at, song.StepFrame(s + len) - at - static_cast<size_t>(0.01f * sr), 1.0f, sr, bus);
    }
  fold(bass);
  // Pad: the bar's triad held for the bar, with the root doubled an octave down.
  if (pad.gain > 0.0f && pad.wave.size())
    for (size_t bar = 0; bar < static_cast<size_t>(bars); ++bar) {
      const int degree = song.ChordDegree(bar);
      const size_t at = song.StepFrame(bar * 16);
      const size_t len = song.StepFrame((bar + 1) * 16) - at;
      // Every second scale degree makes the triad: in major, degree 0 gives 0, 4 and 7 semitones
      // and degree 1 gives 2, 5 and 9. The release runs on into the next bar's chord.
      for (int tone : {0, 2, 4}) Note(pad, NoteHz(song.Midi(degree + tone) + 12.0f * pad.octave), at, len, 0.6f, sr, bus);
    }
  fold(pad);
  // Arpeggio: chord tones in the pattern's order, one per step.
  const std::vector<Token> arpTokens = Tokens(arp.pattern, "arp");
  if (!arpTokens.empty()) {
    const double stepFrames = arp.step * song.framesPerBeat;
    // Rounded down, so a step that would begin only partly inside the loop is left out. A step of
    // 0.5 beats over 8 bars gives 64.
    const size_t count = static_cast<size_t>(static_cast<double>(song.frames) / stepFrames);
    for (size_t k = 0; k < count; ++k) {
      const Token& t = arpTokens[k % arpTokens.size()];
      if (t.kind != Token::Note) continue;
      // Multiplied out from the start each time, so rounding does not add up over a long song.
      // Swing is not applied to the arpeggio or the lead.
      const size_t at = static_cast<size_t>(static_cast<double>(k) * stepFrames);
      const int degree = song.ChordDegree(at / static_cast<size_t>(4.0 * song.framesPerBeat));
      // Tones 0, 1 and 2 are the triad's degrees 0, 2 and 4; tone 3 is the root an octave up.
      const int tone = t.degree == 3 ? 7 : t.degree * 2;
      // Each note sounds for 0.8 of its step, with every fourth step accented.
      Note(arp, NoteHz(song.Midi(degree + tone) + 12.0f * arp.octave), at, static_cast<size_t>(stepFrames * 0.8), k % 4 == 0 ? 1.0f : 0.7f, sr,
           bus);
    }
  }
  fold(arp);
  // Lead: the melody in scale degrees, repeating when shorter than the loop.
  const std::vector<Token> melody = Tokens(lead.notes, "lead");
  if (!melody.empty()) {
    const double stepFrames = lead.step * song.framesPerBeat;
    const size_t count = static_cast<size_t>(static_cast<double>(song.frames) / stepFrames);
    for (size_t k = 0; k < count; ++k) {
      const Token& t = melody[k % melody.size()];
      if (t.kind != Token::Note) continue;
      // Holds are looked up with the repeat, so one at the melody's start lengthens a note at its
      // end when it comes round again.
      size_t len = 1;
      while (k + len < count && melody[(k + len) % melody.size()].kind == Token::Hold) ++len;
      const size_t at = static_cast<size_t>(static_cast<double>(k) * stepFrames);
      // Stops 0.15 of a step early: a note with two holds lasts 2.85 steps.
      Note(lead, NoteHz(song.Midi(t.degree) + 12.0f * lead.octave), at, static_cast<size_t>((static_cast<double>(len) - 0.15) * stepFrames),
           0.9f, sr, bus);
    }
  }
  fold(lead);

  // The delay is given in beats: 0.5 at 120 bpm is 0.25 s on the left and, half as long again,
  // 0.375 s on the right.
  Echo echoL(echo[0] * static_cast<float>(60.0 / bpm), echo[1], 1.0f, sr);
  Echo echoR(echo[0] * static_cast<float>(60.0 / bpm) * 1.5f, echo[1], 1.0f, sr);
  Reverb hall(room, 0.45f, sr);
  // Runs over the extra three seconds as well, so that repeats and room have space to ring before
  // they are wrapped.
  for (size_t i = 0; i < song.total; ++i) {
    float l = mix[2 * i];
    float r = mix[2 * i + 1];
    // Echo wet only: the dry signal is already in the mix.
    l += echoL.Process(echoSend[i]) - echoSend[i];
    r += echoR.Process(echoSend[i]) - echoSend[i];
    // Only the room send goes in, so the echo's repeats get no reverb.
    hall.Process(roomSend[i], l, r, 1.0f);
    mix[2 * i] = l;
    mix[2 * i + 1] = r;
  }
  // Wrapping comes first: adding the tail onto the start can raise both the mean and the peak,
  // which the next two calls then settle.
  WrapLoop(mix, 2, song.frames);
  RemoveMean(mix, 2);
  Normalize(mix, peak);
  out = std::move(mix);
}

}  // namespace Engine::Synth
