#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brawn::app {

// Runs jobs in worker processes, since the game keeps one engine per process: each worker is
// a fork of this process that reads one job line at a time and answers with one result line.
// Idle workers take the next job at once, so long and short jobs mix well. A job that throws
// in a worker ends the whole run with its message.
class WorkerPool {
public:
    // Turns a job line into a result line, in a worker; no line may hold a line break.
    using Work = std::function<std::string(const std::string& job)>;
    // Called in this process as each job finishes: the job's index and its result.
    using Done = std::function<void(std::size_t index, const std::string& result)>;

    // Starts `workers` processes (at least one); nothing else may run a game in this process
    // while they are forked.
    WorkerPool(int workers, Work work);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs every job and returns when all are done; throws std::runtime_error when a worker
    // failed or died.
    void run(const std::vector<std::string>& jobs, const Done& done);

    int size() const { return static_cast<int>(workers_.size()); }

private:
    struct Worker {
        pid_t pid = -1;
        int toWorker = -1;
        int fromWorker = -1;
        std::string received;
        // The job it works on, or none.
        std::ptrdiff_t job = -1;
    };

    static void serve(int in, int out, const Work& work);
    void stop();

    std::vector<Worker> workers_;
};

} // namespace brawn::app
