#include "KioParallel.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace kio {

namespace {

constexpr unsigned MaxThreads = 256;

} // namespace

unsigned CalculationThreads() {
    static const unsigned threads = [] {
        if (const char* text = std::getenv("KIO_THREADS")) {
            unsigned n = 0;
            const char* end = text + std::strlen(text);
            const auto [at, error] = std::from_chars(text, end, n);
            if (error == std::errc() && at == end && n >= 1 && n <= MaxThreads)
                return n;
        }
        const unsigned hardware = std::thread::hardware_concurrency();
        return hardware == 0 ? 1u : std::min(hardware, MaxThreads);
    }();
    return threads;
}

void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task) {
    if (threads == 0)
        threads = CalculationThreads();
    if (threads <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            task(i);
        return;
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    std::atomic<std::size_t> next{0};
    // Lowest index that has failed (count: none). A task below it still runs, so the exception rethrown
    // is the one a run on one thread would end with, whichever thread failed first.
    std::atomic<std::size_t> failedIndex{count};
    std::mutex mutex;
    std::exception_ptr error;

    auto work = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            // Indices are claimed in rising order: once one lies beyond a failure, all later ones do.
            if (i >= count || i > failedIndex.load())
                return;
            try {
                task(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (i < failedIndex.load()) {
                    failedIndex.store(i);
                    error = std::current_exception();
                }
            }
        }
    };
    {
        std::vector<std::thread> helpers;
        // Joins the helpers on every way out, also when starting one fails.
        struct TJoin {
            std::vector<std::thread>& helpers;
            ~TJoin() {
                for (std::thread& t : helpers)
                    t.join();
            }
        } join{helpers};
        for (unsigned n = 1; n < threads; ++n)
            helpers.emplace_back(work);
        work();
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace kio
