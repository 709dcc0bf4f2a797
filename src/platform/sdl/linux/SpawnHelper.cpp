/*
 * Starts a helper through posix_spawn with one kept descriptor moved to number kHelperEnd, no
 * signals blocked and a process group of its own, releasing the spawn attributes and actions
 * whether or not it starts.
 */
#include "platform/sdl/linux/SpawnHelper.h"

#include <spawn.h>

#include <csignal>

extern char** environ;

namespace zav {

pid_t spawnHelper(const std::string& program, std::vector<std::string> arguments, int keptEnd, int& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, keptEnd, kHelperEnd);
    // The child closes every descriptor above kHelperEnd, keeping the standard streams and the
    // kept end.
    posix_spawn_file_actions_addclosefrom_np(&actions, kHelperEnd + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Group 0 makes the child lead a new group named by its own pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    // argv points into the by-value copy of arguments, which outlives the spawn call.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

}  // namespace zav
