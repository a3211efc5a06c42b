#pragma once
// The exit codes of the game, as --help and the README list them. The ones
// above 63 are the conventional BSD ones, so scripts can tell a mistyped
// command from a broken file or a busy folder.
namespace ExitCode {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;           // the run itself failed (a scene did not load, no screenshot)
inline constexpr int kRideNotFinished = 2;  // a headless or driven ride crashed, timed out, or left its recording
inline constexpr int kUsage = 64;           // the command line is wrong: an unknown option, a bad value, a bad mix
inline constexpr int kBadInput = 65;        // an input file is broken (a replay that does not parse or fit)
inline constexpr int kNotSaved = 74;        // the run's progress could not be saved
inline constexpr int kFolderInUse = 75;     // another copy of the game holds the data folder

}  // namespace ExitCode
