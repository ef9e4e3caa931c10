#include "platform/web/ChildTask.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvanel {
namespace {

// How many times its processor time a child may take by the clock, on a busy machine.
constexpr int kPatience = 10;

[[noreturn]] void CannotStart(int error) {
    throw std::system_error(error, std::generic_category());
}

// What RLIMIT_DATA counts, of which a child inherits all.
rlim_t DataInUse() {
    constexpr int kDataColumn = 6;
    std::ifstream statistics("/proc/self/statm");
    rlim_t pages = 0;
    for (int column = 1; column <= kDataColumn; ++column) statistics >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

void Limit(int resource, rlim_t most) {
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = limit.rlim_max = std::min(most, limit.rlim_cur);
    setrlimit(resource, &limit);
}

// Whatever happens to the child from here on concerns nobody else: it runs none of the program's
// crash handlers, prints nothing, leaves no core file and keeps no connection open.
void Isolate(unsigned lifeline) {
    for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    prctl(PR_SET_DUMPABLE, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (lifeline > 0) close_range(0, lifeline - 1, 0);
    close_range(lifeline + 1, ~0U, 0);
}

}  // namespace

// Memory that both processes see. It holds the length of all results, which stays 0 until the last
// is there, and then each of them behind its own length.
class ChildTask::Mailbox {
public:
    explicit Mailbox(std::size_t size)
        : size_(size),
          bytes_(static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                         MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
        if (bytes_ == MAP_FAILED) CannotStart(errno);
    }
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;
    ~Mailbox() { munmap(bytes_, size_); }

    void Fill(const Work& work) {
        std::size_t end = kLengthSize;
        work([&](std::string_view result) {
            if (end + kLengthSize + result.size() > size_) throw std::length_error("No room");
            PutLength(end, result.size());
            end += kLengthSize + result.copy(bytes_ + end + kLengthSize, result.size());
        });
        PutLength(0, end - kLengthSize);
    }

    std::vector<std::string_view> Read() const {
        std::string_view whole(bytes_, size_);
        std::vector<std::string_view> results;
        for (std::string_view rest = Take(whole); rest.size() >= kLengthSize;) {
            results.push_back(Take(rest));
        }
        return results;
    }

private:
    static constexpr std::size_t kLengthSize = sizeof(std::size_t);

    void PutLength(std::size_t offset, std::size_t length) {
        std::memcpy(bytes_ + offset, &length, kLengthSize);
    }

    static std::string_view Take(std::string_view& rest) {
        std::size_t length = 0;
        std::memcpy(&length, rest.data(), kLengthSize);
        const std::string_view taken = rest.substr(kLengthSize, length);
        rest.remove_prefix(kLengthSize + taken.size());
        return taken;
    }

    std::size_t size_;
    char* bytes_;
};

ChildTask::ChildTask(const Budget& budget, const Work& work, std::function<void()> ended)
    : mailbox_(std::make_unique<Mailbox>(budget.results)) {
    QObject::connect(&lifeline_, &QSocketNotifier::activated, [this, ended = std::move(ended)] {
        lifeline_.setEnabled(false);
        ended();
    });
    const rlim_t mostData = DataInUse() + budget.memory;

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) CannotStart(errno);
    const auto [ours, theirs] = ends;
    child_ = fork();
    if (child_ == 0) {
        Isolate(theirs);
        Limit(RLIMIT_DATA, mostData);
        Limit(RLIMIT_CPU, budget.processorTime.count());
        alarm(static_cast<unsigned>(kPatience * budget.processorTime.count()));
        // Neither way out may unwind into the program, or run what it does when it exits.
        try {
            mailbox_->Fill(work);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }

    const int error = errno;
    close(theirs);
    if (child_ < 0) {
        close(ours);
        CannotStart(error);
    }
    lifeline_.setSocket(ours);
    lifeline_.setEnabled(true);
}

ChildTask::~ChildTask() {
    lifeline_.setEnabled(false);
    close(static_cast<int>(lifeline_.socket()));
    // A program that collects all its children may have had this one, and the number is free again.
    if (waitpid(child_, nullptr, WNOHANG) != 0) return;
    kill(child_, SIGKILL);
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) continue;
}

std::vector<std::string_view> ChildTask::Results() const { return mailbox_->Read(); }

}  // namespace torvanel
