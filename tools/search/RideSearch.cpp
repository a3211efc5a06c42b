/*
 * Improves a ride of one level by riding many variants headless and keeping the best one. Run
 * first calls Load, and picks tempers through ChooseTempers unless seeds came back with the kept
 * ride. It then walks the segments, and each variant goes through Try, which rides it, and
 * Consider, which compares it with best_ and saves an improvement. best_, rolloutSeeds_ and at_
 * carry the progress, and Save writes them out so that Load can pick them up in a later process.
 */
#include "tools/search/RideSearch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Game/Replay/HeadlessRide.h"
#include "tools/search/PrefixDriver.h"

namespace Search {

namespace {

// Frames of five physics steps each: the ride is the same at any pace, and fewer frames ride faster.
constexpr float kFrame = 0.1f;
// The presses tried through a segment: none forced (the temper rides it too), the throttle, the
// throttle with a lean back or forward, coasting, braking.
constexpr int kFreeRide = -1;
constexpr int kPresses[] = {kFreeRide, 0x1, 0x5, 0x9, 0x0, 0x2};
// Half a hundredth on either side: 41.503 s and 41.500 s count as equal, and the ride with fewer
// steps wins.
constexpr float kSame = 0.005f;  // scored times are kept to the hundredth

// A full tie is not faster, so the ride found first stays. An unfinished ride never wins, and a
// finished one beats it whatever its time.
bool Faster(const Game::RideResult& a, const Game::RideResult& b) {
  if (a.outcome != Game::RideOutcome::Finish) return false;
  if (b.outcome != Game::RideOutcome::Finish) return true;
  if (a.time < b.time - kSame) return true;
  return a.time <= b.time + kSame && a.steps < b.steps;
}

// Gives fewer than `steps` entries when the replay ends sooner.
std::vector<uint8_t> Presses(const Game::Replay& replay, uint64_t steps) {
  std::vector<uint8_t> bits;
  bits.reserve(steps);
  for (uint64_t s = 0; s < steps && s < replay.StepCount(); ++s) bits.push_back(replay.At(s).Bits());
  return bits;
}

std::string Describe(const Game::RideResult& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f s, %d flip%s, %llu steps", static_cast<double>(r.time), r.flips,
                r.flips == 1 ? "" : "s", static_cast<unsigned long long>(r.steps));
  return text;
}

// Appends to the file name itself: Level01 becomes Level01.replay beside the state file, and a dot
// already in the name is left alone.
std::filesystem::path BestPath(const std::filesystem::path& state) {
  std::filesystem::path p = state;
  p += ".replay";
  return p;
}

}  // namespace

RideSearch::RideSearch(SearchOptions options, Log log) : options_(std::move(options)), log_(std::move(log)) {
  options_.setup.checkpoint = 0;
  if (options_.segments.empty()) throw std::invalid_argument("the search needs at least one segment length");
  // A zero length would leave the walk in Run on the same step for good, and a negative one would
  // turn huge when cast to unsigned.
  for (int s : options_.segments)
    if (s <= 0) throw std::invalid_argument("a segment is at least one step long");
}

// Counts ridden time, not scored time, because flips lower the score without shortening the ride.
// At 0.02 s a step, a best of 2000 steps gives 40 s, plus 1.5 s of slack: room for three more
// flips at half a second each.
float RideSearch::LimitFor() const {
  if (!best_) return Game::RideSession::kDefaultTimeLimit;
  return static_cast<float>(best_->result.steps) * Engine::Time::fixedDeltaTime() + options_.slack;
}

std::optional<Ride> RideSearch::Try(const std::vector<uint8_t>& prefix, uint64_t seed, float timeLimit) const {
  Game::RideRequest request;
  request.setup = options_.setup;
  request.assets = options_.assets;
  request.timeLimit = timeLimit;
  request.frameDeltas = {kFrame};
  request.record = true;
  // The prefix is captured by reference, which holds because the ride is over before this function
  // returns.
  request.makeDriver = [&prefix, seed] { return std::make_unique<PrefixDriver>(prefix, seed); };
  Game::RideRun run = Game::RideHeadless(request);
  // Stopped (a signal): the ride was cut short, so the segment was not really tried.
  if (Engine::Application::quitRequested()) throw std::runtime_error("stopped; the search resumes from its last segment");
  if (run.result.outcome != Game::RideOutcome::Finish) return std::nullopt;
  return Ride{run.result, std::move(run.recording)};
}

// An empty ride, one that did not finish, is dropped here, so callers can pass on what Try returns
// unchecked.
void RideSearch::Consider(std::optional<Ride> ride, const char* how) {
  if (!ride || (best_ && !Faster(ride->result, best_->result))) return;
  best_ = std::move(ride);
  char where[64];
  std::snprintf(where, sizeof where, "pass %zu, step %llu", at_.pass + 1, static_cast<unsigned long long>(at_.step));
  log_(std::string(where) + ": " + Describe(best_->result) + " (" + how + ")");
  // Saves the start of the current segment, not its end: a search stopped midway tries the whole
  // segment again, now against the better ride. While tempers are still being chosen the seed list
  // is empty, which makes a rerun choose them again.
  Save(at_);
}

void RideSearch::ChooseTempers() {
  if (options_.start) {
    Game::RideRequest request;
    request.replay = &*options_.start;
    request.assets = options_.assets;
    request.record = true;
    Game::RideRun run = Game::RideHeadless(request);
    // Its presses may still finish after the game changed, in other steps and
    // another state: what is kept is the ride as it goes now.
    if (run.result.outcome == Game::RideOutcome::Finish)
      Consider(Ride{run.result, std::move(run.recording)}, "the ride given");
    else log_("the ride given no longer finishes");
  }
  std::vector<std::pair<Game::RideResult, uint64_t>> finished;
  for (int seed = 1; seed <= options_.tempers; ++seed) {
    std::optional<Ride> ride = Try({}, static_cast<uint64_t>(seed), Game::RideSession::kDefaultTimeLimit);
    if (!ride) continue;
    // The result is copied before the ride is moved into Consider.
    finished.emplace_back(ride->result, static_cast<uint64_t>(seed));
    Consider(std::move(ride), ("temper " + std::to_string(seed)).c_str());
  }
  if (!best_) throw std::runtime_error("no temper of the autopilot finishes the level, and no ride given does");
  std::sort(finished.begin(), finished.end(),
            [](const auto& a, const auto& b) { return Faster(a.first, b.first); });
  for (size_t i = 0; i < finished.size() && rolloutSeeds_.size() < static_cast<size_t>(options_.rollouts); ++i)
    rolloutSeeds_.push_back(finished[i].second);
  // Reached when just the given ride finishes, or when no rollouts are asked for. The list must
  // not stay empty: Run would try nothing, and a rerun would take the tempers as not yet chosen.
  if (rolloutSeeds_.empty()) rolloutSeeds_.push_back(1);
  Save(at_);
}

Ride RideSearch::Run() {
  Load();
  if (rolloutSeeds_.empty()) ChooseTempers();
  for (; at_.pass < options_.segments.size(); ++at_.pass, at_.step = 0) {
    const uint64_t length = static_cast<uint64_t>(options_.segments[at_.pass]);
    // The bound is read afresh each time, since best_ may have become shorter or longer in the
    // last segment.
    for (; at_.step < best_->result.steps; at_.step += length) {
      if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline) {
        log_("out of time at pass " + std::to_string(at_.pass + 1) + ", step " + std::to_string(at_.step));
        return *best_;
      }
      // Every ride kept from here on shares these presses: it was found after them.
      const std::vector<uint8_t> kept = Presses(best_->replay, at_.step);
      // `kept` was taken before this loop, so each press starts from the same presses even if
      // best_ changes in between.
      for (int press : kPresses) {
        std::vector<uint8_t> prefix = kept;
        if (press != kFreeRide) prefix.insert(prefix.end(), length, static_cast<uint8_t>(press));
        for (uint64_t seed : rolloutSeeds_) Consider(Try(prefix, seed, LimitFor()), "a press tried");
      }
      // at_ has not moved yet, so the next position is passed in: after step 500 with length 500,
      // a rerun begins at 1000.
      Save({at_.pass, at_.step + length});
    }
  }
  // The pass now equals the number of segment lengths, so a rerun with the same options skips the
  // walk and returns the kept ride.
  Save(at_);
  return *best_;
}

// Reads into locals and sets the members once the kept ride has proved itself, so each early
// return leaves a fresh search.
void RideSearch::Load() {
  if (options_.state.empty() || !std::filesystem::exists(options_.state)) return;
  const std::filesystem::path bestPath = BestPath(options_.state);
  if (!std::filesystem::exists(bestPath)) return;
  std::ifstream in(options_.state);
  std::string key;
  Position at;
  std::vector<uint64_t> seeds;
  while (in >> key) {
    if (key == "pass") in >> at.pass;
    else if (key == "step") in >> at.step;
    else if (key == "tempers") {
      std::string line;
      std::getline(in, line);
      std::istringstream list(line);
      for (uint64_t s; list >> s;) seeds.push_back(s);
    }
  }
  Ride ride{{}, Game::Replay::Load(bestPath)};
  Game::RideRequest request;
  request.replay = &ride.replay;
  request.assets = options_.assets;
  ride.result = Game::RideHeadless(request).result;
  // A kept ride that no longer rides the same (the game changed) starts the search again.
  if (ride.result.outcome != Game::RideOutcome::Finish || ride.result.hash != ride.replay.hash) {
    log_("the kept ride no longer finishes the same: starting again");
    return;
  }
  best_ = std::move(ride);
  rolloutSeeds_ = std::move(seeds);
  at_ = at;
  log_("resumed at pass " + std::to_string(at_.pass + 1) + ", step " + std::to_string(at_.step) + ": " +
       Describe(best_->result));
}

// The ride is written before the position. Stopped between the two, a rerun finds a newer ride
// with an older position and merely repeats some tries.
void RideSearch::Save(const Position& at) const {
  if (options_.state.empty() || !best_) return;
  best_->replay.Save(BestPath(options_.state));
  const std::filesystem::path temp = options_.state.string() + ".tmp";
  {
    // The inner scope closes the file before it is renamed over the old state.
    std::ofstream out(temp);
    out << "pass " << at.pass << "\nstep " << at.step << "\ntempers";
    for (uint64_t s : rolloutSeeds_) out << ' ' << s;
    out << '\n';
    if (!out) throw std::runtime_error("cannot write the search state " + temp.string());
  }
  std::filesystem::rename(temp, options_.state);
}

}  // namespace Search
