#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace yunjie {

class Files;

/// Replaces files of the data folder on a thread of its own, so that a slow disk holds up no frame. The jobs are
/// done one after another in the order given. One that has not begun when the next covers all of its files is
/// dropped as the next one comes, so that a disk that hangs costs no memory: the next one writes what it would have,
/// and answers for it.
class FileWriter {
public:
    /// File names and their new bytes, replaced as one step.
    using Contents = std::map<std::string, std::string>;

    /// Hears of the end of a job: nothing, or why it failed.
    using Done = std::function<void(std::exception_ptr)>;

    explicit FileWriter(Files& folder);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Does what is queued, and tells nobody.
    ~FileWriter();

    void replace(Contents contents, Done done);

    /// Tells those whose jobs have ended, in the order of the jobs. Never waits.
    void tell();

    /// Waits until every job has ended, and tells.
    void finish();

    /// Whether every job has ended and been told of.
    bool idle() const;

    /// The jobs that wait to be begun.
    std::size_t waitingJobs() const;

private:
    struct Job {
        std::uint64_t number;
        Contents contents;
    };
    struct Outcome {
        /// The job that was done, which answers for those before it.
        std::uint64_t number;
        std::exception_ptr error;
    };

    void work();

    Files& files;

    // The thread's, under the lock.
    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> queued;
    std::deque<Outcome> ended;
    bool writing = false;
    bool stopping = false;

    // The caller's alone.
    std::deque<std::pair<std::uint64_t, Done>> waiting;
    std::uint64_t lastNumber = 0;

    std::thread thread;
};

}  // namespace yunjie
