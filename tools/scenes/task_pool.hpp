// Task pool: runs independent pieces of the generator's work on a few threads.
// Depends on the standard library's threads only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace frostlark::scenes {

/// A piece of work: true when done, false with a reason in its argument.
using Task = std::function<bool(std::string& error)>;

/// Runs every task once, on `jobs` threads (at least one, at most one a task), taking them
/// in order; all run even after one fails. False with the first failure's reason in `error`.
bool runTasks(const std::vector<Task>& tasks, unsigned jobs, std::string& error);

}  // namespace frostlark::scenes
