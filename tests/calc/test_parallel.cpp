// Many design cases on several threads: every index runs once, values are handed on in index order, a
// failure surfaces as in a run on one thread.

#include "KioParallel.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TSpread {
    const char* name;
    std::size_t count;
    unsigned threads;
};
// Test names and messages show the case by its name, not by its bytes.
void PrintTo(const TSpread& c, std::ostream* os) { *os << c.name; }

class Parallel : public ::testing::TestWithParam<TSpread> {};

TEST_P(Parallel, ForRunsEveryIndexOnce) {
    const TSpread& c = GetParam();
    std::vector<std::atomic<int>> runs(c.count);
    kio::ParallelFor(c.count, c.threads, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < c.count; ++i)
        EXPECT_EQ(runs[i].load(), 1) << i;
}

TEST_P(Parallel, InOrderHandsOnEveryValueInIndexOrder) {
    const TSpread& c = GetParam();
    std::atomic<std::size_t> computing{0}, mostAhead{0}, consumed{0};
    std::vector<std::size_t> order;
    kio::ParallelInOrder<std::string>(
        c.count, c.threads,
        [&](std::size_t i) {
            // How far the workers run ahead of the value consumed: memory of a long list stays bounded.
            const std::size_t ahead = i - consumed.load();
            std::size_t seen = mostAhead.load();
            while (ahead > seen && !mostAhead.compare_exchange_weak(seen, ahead)) {
            }
            ++computing;
            return "member " + std::to_string(i);
        },
        [&](std::size_t i, std::string& value) {
            EXPECT_EQ(value, "member " + std::to_string(i));
            order.push_back(i);
            consumed = i + 1;
        });
    ASSERT_EQ(order.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(computing.load(), c.count);
    EXPECT_LE(mostAhead.load(), 2 * std::max(c.threads, 1u));
}

INSTANTIATE_TEST_SUITE_P(Spreads, Parallel,
                         ::testing::Values(TSpread{"Nothing", 0, 4}, TSpread{"OneValue", 1, 4},
                                           TSpread{"OneThread", 50, 1}, TSpread{"TwoThreads", 200, 2},
                                           TSpread{"MoreThreadsThanValues", 3, 8},
                                           TSpread{"ManyThreads", 500, 7}),
                         [](const ::testing::TestParamInfo<TSpread>& info) {
                             return std::string(info.param.name);
                         });

struct TFailure {
    const char* name;
    unsigned threads;
};
void PrintTo(const TFailure& c, std::ostream* os) { *os << c.name; }

class ParallelFailure : public ::testing::TestWithParam<TFailure> {};

// The exception of the lowest failing index, as a run on one thread would end.
TEST_P(ParallelFailure, ForRethrowsTheFirstFailure) {
    try {
        kio::ParallelFor(100, GetParam().threads, [](std::size_t i) {
            if (i == 30 || i == 60)
                throw std::runtime_error("case " + std::to_string(i));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "case 30");
    }
}

// A failed value surfaces at its turn: every value before it has been consumed, none after it.
TEST_P(ParallelFailure, InOrderRethrowsAtTheTurnOfTheFailedValue) {
    std::vector<std::size_t> consumed;
    try {
        kio::ParallelInOrder<int>(
            100, GetParam().threads,
            [](std::size_t i) {
                if (i == 30 || i == 60)
                    throw std::runtime_error("case " + std::to_string(i));
                return static_cast<int>(i);
            },
            [&](std::size_t i, int&) { consumed.push_back(i); });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "case 30");
    }
    ASSERT_EQ(consumed.size(), 30u);
    EXPECT_EQ(consumed.back(), 29u);
}

// A failure of the consumer (the output) stops the workers and surfaces at once.
TEST_P(ParallelFailure, InOrderStopsWhenTheConsumerFails) {
    std::atomic<std::size_t> computed{0};
    EXPECT_THROW(kio::ParallelInOrder<int>(
                     1000, GetParam().threads,
                     [&](std::size_t i) {
                         ++computed;
                         return static_cast<int>(i);
                     },
                     [](std::size_t i, int&) {
                         if (i == 5)
                             throw std::runtime_error("output closed");
                     }),
                 std::runtime_error);
    // Values 0 to 5, those the workers had claimed within their lead, and one each at most when stopped.
    EXPECT_LE(computed.load(), 6 + 3 * GetParam().threads);
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelFailure,
                         ::testing::Values(TFailure{"OneThread", 1}, TFailure{"TwoThreads", 2},
                                           TFailure{"FiveThreads", 5}),
                         [](const ::testing::TestParamInfo<TFailure>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
