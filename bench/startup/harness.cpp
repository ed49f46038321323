/*
 * Turns a harness's command line into a run count, builds paths to programs near the running
 * binary, and reduces samples to medians and verdicts. The functions share no state; the
 * statistics sort their own copies.
 */
#include "bench/startup/harness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace quillomat::bench {

int parseRuns(int argc, char* argv[], int defaultRuns)
{
    if (argc == 1) {
        return defaultRuns;
    }
    char* end = nullptr;
    // end stays null unless the arguments are exactly --runs and one word, so the test below
    // catches a wrong form as well as a bad number.
    const long runs = argc == 3 && std::strcmp(argv[1], "--runs") == 0 ? std::strtol(argv[2], &end, 10) : 0;
    if (end == nullptr || *end != '\0' || runs < 1 || runs > 1000) {
        std::fprintf(stderr, "usage: %s [--runs N]   (N from 1 to 1000, default %d)\n", argv[0], defaultRuns);
        std::exit(2);
    }
    return static_cast<int>(runs);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Interval medianInterval(std::vector<double> values)
{
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const auto count = static_cast<double>(values.size());
    // With 15 values, 7.5 - 3.80 floors to 3, so the interval runs from values[3] to values[11];
    // below four values the clamp to 0 gives the whole range.
    const auto below
        = static_cast<std::size_t>(std::max(0.0, std::floor(count / 2 - 0.98 * std::sqrt(count))));
    return {median(values), values[below], values[values.size() - 1 - below]};
}

std::string besideThisProgram(const char* name)
{
    std::array<char, 4096> self{};
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    std::string directory = length > 0 ? std::string(self.data(), static_cast<std::size_t>(length)) : "./";
    // Keeps the last slash, so name can follow it directly; the fallback "./" passes through
    // unchanged.
    directory.erase(directory.find_last_of('/') + 1);
    return directory + name;
}

const char* verdict(double ratio, double target)
{
    return ratio <= target ? "met" : "MISSED";
}

std::string errorText(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

} // namespace quillomat::bench
