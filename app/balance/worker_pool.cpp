/*
 * Spreads jobs over forked processes, each tied to the parent by one pipe for job lines and one
 * for result lines. The parent gives each worker one job, waits for answers with poll, and sends a
 * worker its next job only after its answer, so a worker holds at most one at a time. A job that
 * throws a standard exception comes back as a marked line, which the parent turns into an
 * exception of its own. Closing the job pipes ends the workers.
 */
#include "app/balance/worker_pool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace brawn::app {

namespace {
// A result line starting with this carries the message of a job that failed.
constexpr char failure = '!';

// A pipe may take only part of the text, so the loop goes on after the bytes written and repeats a
// call that a signal broke off. It relies on main ignoring SIGPIPE: otherwise writing to a dead
// worker would kill the process instead of returning false.
bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Appends what `fd` holds now; false at its end or on an error.
bool readSome(int fd, std::string& into) {
    // One read may bring part of a line or several lines, so callers append to a buffer and cut
    // lines out with takeLine.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
}

// Takes the first whole line out of `text`.
bool takeLine(std::string& text, std::string& line) {
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) {
        return false;
    }
    line = text.substr(0, end);
    text.erase(0, end + 1);
    return true;
}
} // namespace

WorkerPool::WorkerPool(int workers, Work work) {
    for (int i = 0; i < std::max(1, workers); ++i) {
        int jobs[2];
        int results[2];
        if (::pipe(jobs) != 0 || ::pipe(results) != 0) {
            stop();
            throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
        }
        // What is buffered would be written twice, by the parent and by the child.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) {
            stop();
            throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
        }
        if (pid == 0) {
            ::close(jobs[1]);
            ::close(results[0]);
            // The child inherits the parent's ends of the pipes of earlier workers. Left open
            // here, they would keep those job pipes from closing, and stop would wait for workers
            // that never see the end of their input.
            for (const Worker& w : workers_) {
                ::close(w.toWorker);
                ::close(w.fromWorker);
            }
            // Returns once the job pipe ends or the results pipe fails; _exit then skips the exit
            // handlers and stream buffers inherited from the parent.
            serve(jobs[0], results[1], work);
            ::_exit(0);
        }
        ::close(jobs[0]);
        ::close(results[1]);
        Worker w;
        w.pid = pid;
        w.toWorker = jobs[1];
        w.fromWorker = results[0];
        workers_.push_back(std::move(w));
    }
}

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::stop() {
    for (Worker& w : workers_) {
        if (w.toWorker >= 0) {
            // A worker ends when its job pipe closes.
            ::close(w.toWorker);
        }
    }
    // The job pipes are all closed by now, so the workers wind down side by side. Closing the
    // results pipe before waiting keeps a worker from blocking on an answer nobody reads. A worker
    // in the middle of a job is still waited for until that job ends.
    for (Worker& w : workers_) {
        if (w.fromWorker >= 0) {
            ::close(w.fromWorker);
        }
        if (w.pid > 0) {
            int status = 0;
            while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    workers_.clear();
}

void WorkerPool::serve(int in, int out, const Work& work) {
    std::string pending;
    std::string job;
    for (;;) {
        while (!takeLine(pending, job)) {
            if (!readSome(in, pending)) {
                return;
            }
        }
        std::string result;
        try {
            result = work(job);
        } catch (const std::exception& e) {
            // The job line goes into the message, so the error names the fight or campaign that
            // failed.
            result = failure + job + ": " + e.what();
        }
        if (!writeAll(out, result + '\n')) {
            return;
        }
    }
}

void WorkerPool::run(const std::vector<std::string>& jobs, const Done& done) {
    std::size_t next = 0;
    std::size_t finished = 0;
    // Hands out jobs in index order; once none are left the worker stays idle.
    auto give = [&](Worker& w) {
        if (next >= jobs.size()) {
            return;
        }
        w.job = static_cast<std::ptrdiff_t>(next);
        if (!writeAll(w.toWorker, jobs[next++] + '\n')) {
            throw std::runtime_error("a worker went away");
        }
    };
    for (Worker& w : workers_) {
        give(w);
    }
    std::vector<pollfd> fds(workers_.size());
    while (finished < jobs.size()) {
        for (std::size_t i = 0; i < workers_.size(); ++i) {
            fds[i] = {workers_[i].fromWorker, POLLIN, 0};
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("waiting for workers: ") + std::strerror(errno));
        }
        for (std::size_t i = 0; i < workers_.size(); ++i) {
            Worker& w = workers_[i];
            // Any event counts, not just POLLIN: a dead worker shows as a hang-up, and readSome
            // then finds the end of its pipe.
            if (fds[i].revents == 0) {
                continue;
            }
            if (!readSome(w.fromWorker, w.received)) {
                throw std::runtime_error(
                    "a worker died" +
                    (w.job >= 0 ? " on: " + jobs[static_cast<std::size_t>(w.job)] : std::string()));
            }
            std::string line;
            while (takeLine(w.received, line)) {
                if (!line.empty() && line[0] == failure) {
                    throw std::runtime_error(line.substr(1));
                }
                // The index is taken and the slot cleared before give, which stores the next job
                // there.
                const auto index = static_cast<std::size_t>(w.job);
                w.job = -1;
                ++finished;
                done(index, line);
                give(w);
            }
        }
    }
}

} // namespace brawn::app
