#pragma once

// Many design cases on all cores. A case is calculated on one thread from start to end, so its numbers
// are those of a calculation on one thread; only the order in which cases finish varies, and the
// helpers below hand the values on in index order where the order shows.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kio {

// Threads for calculating many cases: the processor's hardware threads, or KIO_THREADS (1 to 256)
// when the environment sets it.
unsigned CalculationThreads();

// Runs task(i) for every i in [0, count) on at most `threads` threads (0: CalculationThreads()), the
// calling thread among them. Once a task has thrown, the tasks after it not yet started are skipped; after
// all threads have ended, the exception of the lowest index is rethrown. With one thread, or one task, the
// tasks run on the calling thread in index order.
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task);

// compute(i) on `threads` threads (0: CalculationThreads()), the calling thread among them, and
// consume(i, value) on the calling thread in index order. The calling thread hands on every value that is
// ready before it computes the next one, and waits only when it can do neither, so no thread stands idle
// beside the computing ones (on a machine with as many cores as threads, a thread that only hands on would
// take a core from a computing one at every value). Values run at most 2 x `threads` ahead of the one
// consumed, so a long list keeps only a few values at a time. An exception of compute(i) is rethrown at
// the turn of i (after all values before it were consumed), one of consume at once; the other threads stop
// in both cases. With one thread, or one value, everything runs on the calling thread in index order.
template <typename T>
void ParallelInOrder(std::size_t count, unsigned threads, const std::function<T(std::size_t)>& compute,
                     const std::function<void(std::size_t, T&)>& consume) {
    if (threads == 0)
        threads = CalculationThreads();
    if (threads <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            T value = compute(i);
            consume(i, value);
        }
        return;
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    const std::size_t window = 2 * static_cast<std::size_t>(threads);
    struct TSlot {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<TSlot> ring(window);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;     // first index not yet claimed
    std::size_t consumed = 0; // indices below it have been consumed
    bool stop = false;

    // compute(i) into its slot; called without the lock.
    auto run = [&](std::size_t i) {
        TSlot slot;
        try {
            slot.value.emplace(compute(i));
        } catch (...) {
            slot.error = std::current_exception();
        }
        slot.done = true;
        const std::lock_guard lock(mutex);
        ring[i % window] = std::move(slot);
    };
    auto work = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || next >= count || next < consumed + window; });
                if (stop || next >= count)
                    return;
                i = next++;
            }
            run(i);
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    // Stops and joins the helpers on every way out, also when starting one fails.
    struct TJoin {
        std::vector<std::thread>& helpers;
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        ~TJoin() {
            {
                const std::lock_guard lock(mutex);
                stop = true;
            }
            changed.notify_all();
            for (std::thread& t : helpers)
                t.join();
        }
    } join{helpers, mutex, changed, stop};
    for (unsigned n = 1; n < threads; ++n)
        helpers.emplace_back(work);

    while (consumed < count) {
        TSlot slot;
        std::size_t claimed = count; // an index the calling thread computes next, if any
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                return ring[consumed % window].done || (next < count && next < consumed + window);
            });
            if (ring[consumed % window].done) {
                slot = std::move(ring[consumed % window]);
                ring[consumed % window] = TSlot{};
                ++consumed;
            } else {
                claimed = next++;
            }
        }
        if (claimed < count) {
            run(claimed);
            continue;
        }
        // A helper waiting for the window to move may go on.
        changed.notify_all();
        if (slot.error)
            std::rethrow_exception(slot.error);
        consume(consumed - 1, *slot.value);
    }
}

} // namespace kio
