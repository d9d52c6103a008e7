#include "platform/services/FileWriter.h"

#include <algorithm>

#include "platform/services/Files.h"

namespace yunjie {
namespace {

bool covers(const FileWriter::Contents& newer, const FileWriter::Contents& older) {
    return std::ranges::all_of(older, [&](const auto& file) { return newer.contains(file.first); });
}

}  // namespace

FileWriter::FileWriter(Files& folder) : files(folder), thread([this] { work(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock locked(lock);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void FileWriter::replace(Contents contents, Done done) {
    waiting.emplace_back(++lastNumber, std::move(done));
    {
        const std::scoped_lock locked(lock);
        // Only from the end, so that every job that stays is done before the new one, which answers for these.
        while (!queued.empty() && covers(contents, queued.back().contents)) queued.pop_back();
        queued.push_back({lastNumber, std::move(contents)});
    }
    changed.notify_all();
}

void FileWriter::tell() {
    // One at a time, and an outcome stays first until all who wait for it have heard, so that one who waits for the
    // writer while being told, and so is told of more in between, changes neither the order nor who hears what.
    while (true) {
        Outcome outcome;
        {
            const std::scoped_lock locked(lock);
            if (ended.empty()) return;
            outcome = ended.front();
        }
        if (waiting.empty() || waiting.front().first > outcome.number) {
            const std::scoped_lock locked(lock);
            ended.pop_front();
            continue;
        }
        const Done done = std::move(waiting.front().second);
        waiting.pop_front();
        if (done) done(outcome.error);
    }
}

void FileWriter::finish() {
    {
        std::unique_lock locked(lock);
        changed.wait(locked, [this] { return queued.empty() && !writing; });
    }
    tell();
}

std::size_t FileWriter::waitingJobs() const {
    const std::scoped_lock locked(lock);
    return queued.size();
}

bool FileWriter::idle() const {
    const std::scoped_lock locked(lock);
    return queued.empty() && !writing && ended.empty() && waiting.empty();
}

void FileWriter::work() {
    std::unique_lock locked(lock);
    while (true) {
        changed.wait(locked, [this] { return !queued.empty() || stopping; });
        if (queued.empty()) return;
        Job job = std::move(queued.front());
        queued.pop_front();
        while (!queued.empty() && covers(queued.front().contents, job.contents)) {
            job = std::move(queued.front());
            queued.pop_front();
        }
        writing = true;
        locked.unlock();

        std::exception_ptr error;
        try {
            if (job.contents.size() == 1) {
                files.replace(job.contents.begin()->first, job.contents.begin()->second);
            } else {
                files.replaceTogether({job.contents.begin(), job.contents.end()});
            }
        } catch (...) {
            error = std::current_exception();
        }

        locked.lock();
        ended.push_back({job.number, error});
        writing = false;
        changed.notify_all();
    }
}

}  // namespace yunjie
