// Work that may crash, swell or never end, done in a short-lived copy of this process.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include <QSocketNotifier>

namespace torvanel {

class ChildTask {
public:
    struct Budget {
        // In bytes: what the work may allocate, and what it may hand back.
        std::size_t memory, results;
        std::chrono::seconds processorTime;
    };

    // The copy has no thread but the calling one and no open file. So the work must keep to
    // computing: no windows, no files, and nothing that takes a lock.
    using Yield = std::function<void(std::string_view result)>;
    using Work = std::function<void(const Yield& yield)>;

    // Calls `ended` once, from the message loop. Raises std::system_error when it cannot start.
    ChildTask(const Budget& budget, const Work& work, std::function<void()> ended);
    ChildTask(const ChildTask&) = delete;
    ChildTask& operator=(const ChildTask&) = delete;
    // Ends the child, if it is still at work.
    ~ChildTask();

    // What the work yielded, in order. Empty unless it came to its end within the budget.
    std::vector<std::string_view> Results() const;

private:
    class Mailbox;

    std::unique_ptr<Mailbox> mailbox_;
    // Watches a pipe that only the child holds open, and that closes however it ends.
    QSocketNotifier lifeline_{QSocketNotifier::Read};
    pid_t child_ = -1;
};

}  // namespace torvanel
