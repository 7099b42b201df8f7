/*
 * Spreads numbered items of work over forked child processes and gathers their string results.
 * Each child writes its share to a temporary file opened for it before the fork and reports
 * success through its exit status. The parent waits for the children first, then reads the files
 * back in the same stride, so both sides must walk the items alike.
 */
#include "tools/mkcourse/workers.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace mkcourse {

namespace {

    using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

    // One result as "<length>:<bytes>", so that any bytes come back as they went.
    bool PutResult(std::FILE* file, const std::string& result)
    {
        return std::fprintf(file, "%zu:", result.size()) > 0
            && std::fwrite(result.data(), 1, result.size(), file) == result.size();
    }

    // Reads back what PutResult wrote: "3:a:b" gives "a:b", since the length and not the content
    // says where a result ends.
    std::optional<std::string> TakeResult(std::FILE* file)
    {
        std::size_t size = 0;
        if (std::fscanf(file, "%zu:", &size) != 1)
            return std::nullopt;
        std::string result(size, '\0');
        if (std::fread(result.data(), 1, size, file) != size)
            return std::nullopt;
        return result;
    }

    // The child's whole life: its share of the items, their results to file, then atEnd; never returns.
    // _exit, so that the parent's buffered output and exit handlers are not run twice.
    [[noreturn]] void RunWorker(std::size_t first, std::size_t count, std::size_t step, std::FILE* file,
        const std::function<std::string(std::size_t)>& work, const std::function<void()>& atEnd)
    {
        bool handedBack = true;
        for (std::size_t item = first; item < count && handedBack; item += step)
            handedBack = PutResult(file, work(item));
        // _exit does not flush stdio, so results still buffered must go out here; a failed flush
        // makes the exit status 1.
        handedBack = handedBack && std::fflush(file) == 0;
        if (atEnd)
            atEnd();
        _exit(handedBack ? 0 : 1);
    }

} // namespace

std::size_t UsableProcessors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}

std::optional<std::vector<std::string>> InWorkers(std::size_t count, std::size_t workers,
    const std::function<std::string(std::size_t)>& work, const std::function<void()>& atWorkerEnd)
{
    // No child is started without an item; a count of 0 gives 0 workers and returns an empty list
    // below.
    workers = std::min(workers, count);
    std::vector<std::string> results(count);
    if (workers <= 1) {
        for (std::size_t item = 0; item < count; ++item)
            results[item] = work(item);
        return results;
    }
    // Whatever is buffered goes out once, before the children inherit the buffers.
    std::fflush(nullptr);
    std::vector<File> files;
    std::vector<pid_t> children;
    bool started = true;
    // With 7 items and 3 workers, worker 0 takes items 0, 3 and 6, worker 1 takes 1 and 4, and
    // worker 2 takes 2 and 5.
    for (std::size_t worker = 0; worker < workers && started; ++worker) {
        File file(std::tmpfile(), &std::fclose);
        const pid_t child = file ? fork() : -1;
        if (child == 0)
            RunWorker(worker, count, workers, file.get(), work, atWorkerEnd);
        started = child > 0;
        if (started) {
            files.push_back(std::move(file));
            children.push_back(child);
        }
    }
    bool finished = started;
    for (pid_t child : children) {
        int status = 0;
        // waitpid stands first in the condition, so that each started child is collected even
        // after another has failed.
        finished = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && finished;
    }
    if (!finished)
        return std::nullopt;
    for (std::size_t worker = 0; worker < workers; ++worker) {
        // The child wrote through the same open file, which leaves the shared position at the end
        // of its results.
        std::rewind(files[worker].get());
        for (std::size_t item = worker; item < count; item += workers) {
            std::optional<std::string> result = TakeResult(files[worker].get());
            if (!result)
                return std::nullopt;
            results[item] = std::move(*result);
        }
    }
    return results;
}

} // namespace mkcourse
