#pragma once
// Work spread over processes: each item's work done in a child process of its own share, its result handed
// back as bytes, in the items' order. Processes rather than threads: the work (a question drawn on a headless
// screen) keeps its state in globals of the window system and the generator; a forked child has its own.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

// The processors this process may run on (its affinity), at least 1.
std::size_t UsableProcessors();

// work(0) ... work(count - 1), spread over at most `workers` child processes (item i in worker i % workers);
// their results in the items' order. nullopt when a worker did not finish (it crashed, or its results could
// not be handed back). With one worker or one item, the work runs in this process. A child ends without the
// exit handlers it inherited: atWorkerEnd, when given, runs in each child once its share is done, to put
// away what its work made that the process's end would otherwise have put away.
std::optional<std::vector<std::string>> InWorkers(std::size_t count, std::size_t workers,
    const std::function<std::string(std::size_t)>& work, const std::function<void()>& atWorkerEnd = {});

} // namespace mkcourse
