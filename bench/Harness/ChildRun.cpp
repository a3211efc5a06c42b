/*
 * Launches the game headless, waits for it to end, and turns its exit status and the kernel's
 * usage record into a ChildResult. Failures come back as text in the error field, with ok left
 * false. The folder made for a run is removed whether or not the game could be started.
 */
#include "bench/Harness/ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

extern char** environ;

namespace bench {

std::filesystem::path GameExecutable() {
  // A set path is returned unchecked, so a wrong one shows up only when RunGame tries to spawn it.
  if (const char* env = std::getenv("FLIPRIDE"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // From build/bench/runner, two parents up is build, which gives build/flipride.
  std::filesystem::path game = self.parent_path().parent_path() / "flipride";
  return std::filesystem::exists(game, ec) ? game : std::filesystem::path{};
}

ChildResult RunGame(const std::vector<std::string>& args) {
  ChildResult result;
  const std::filesystem::path game = GameExecutable();
  if (game.empty()) {
    result.error = "no game executable (build the flipride target, or set FLIPRIDE)";
    return result;
  }
  // Each run starts as a first launch: no saves, no preferences.
  std::string dataTemplate = (std::filesystem::temp_directory_path() / "flipride-bench-XXXXXX").string();
  // mkdtemp fills in the X's in place, so dataTemplate names the real folder from here on.
  if (!mkdtemp(dataTemplate.data())) {
    result.error = "cannot make a data folder";
    return result;
  }
  std::vector<std::string> all = {game.string(), "--headless", "--data-dir", dataTemplate};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of all, which must stay unchanged until the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself instead of setting errno.
  if (spawned != 0) {
    result.error = "cannot start " + game.string() + ": " + std::generic_category().message(spawned);
  } else {
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, so it is retried; wait4 also reports this one child's
    // usage, not a total over earlier runs.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.maxRssKilobytes = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.ok)
      result.error = WIFSIGNALED(status) ? "the game died of signal " + std::to_string(WTERMSIG(status))
                                         : "the game exited with status " + std::to_string(WEXITSTATUS(status));
  }
  std::error_code ec;
  std::filesystem::remove_all(dataTemplate, ec);
  return result;
}

}  // namespace bench
