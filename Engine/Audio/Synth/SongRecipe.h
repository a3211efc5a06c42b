#pragma once
// A music loop described as data: tempo, key and a chord per bar, then parts
// that follow the chords (bass, pad, arpeggio), a lead written in scale
// degrees, and drum patterns. Read from "song" sound files.
//
// Patterns have one character per sixteenth note and repeat per bar:
//   bass  x root, o octave up, 5 fifth, - hold the last note, . rest
//   drums x hit, X accent, o ghost, . rest ("O" on the hat: open)
// A lead is space-separated scale degrees (0 the key's root, 7 an octave up,
// negative below), "-" holds, "." rests, "|" marks bars for the reader.
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"

namespace Engine::Synth {

struct SongInstrument {
  std::string wave = "saw";
  float octave = 0.0f;   // relative to the key's root
  float gain = 0.3f;
  float attack = 0.01f;
  float decay = 0.3f;    // exponential time constant of the level
  float sustain = 0.0f;  // level kept under the decay
  float release = 0.08f;
  float cutoff = 2000.0f;
  float envCutoff = 0.0f;  // Hz added at the note's start and decaying with it ("pluck")
  float q = 0.8f;
  float detune = 0.0f;   // cents of the second voice
  float width = 0.5f;
  float pan = 0.0f;
  float echo = 0.0f;     // send to the song's echo
  float reverb = 0.2f;   // send to the room
  float step = 0.25f;    // beats per lead or arpeggio token
  std::string pattern;   // bass rhythm, or arpeggio chord tones ("0 1 2 1")
  std::string notes;     // lead melody

  void Fields(FieldVisitor& v);
};

struct SongRecipe {
  float bpm = 110.0f;
  int root = 57;  // MIDI note of the key (57 = A3)
  std::string scale = "minor";
  int bars = 8;
  float swing = 0.0f;  // 0..0.5 of a sixteenth that off-beat sixteenths are pushed
  std::vector<int> chords{0, 5, 2, 6};  // scale degree of each bar's chord, repeating
  float peak = 0.7f;
  unsigned seed = 7;
  std::vector<float> echo{0.375f, 0.35f};  // [beats, feedback]
  float room = 0.6f;
  SongInstrument bass;
  SongInstrument pad;
  SongInstrument arp;
  SongInstrument lead;
  std::string kick;
  std::string snare;
  std::string hat;
  float drums = 0.6f;

  void Fields(FieldVisitor& v);
  void Check() const;
  float Seconds() const { return static_cast<float>(bars) * 4.0f * 60.0f / bpm; }
  size_t Frames(int sampleRate) const;
  void Render(std::vector<float>& out, int sampleRate) const;
};

}  // namespace Engine::Synth
