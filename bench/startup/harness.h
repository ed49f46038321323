// What both start-up harnesses share: the command line, medians, where the probes are, verdicts.
#pragma once

#include <string>
#include <vector>

namespace quillomat::bench {

// "[--runs N]": N from 1 to 1000, else a usage note and status 2.
int parseRuns(int argc, char* argv[], int defaultRuns);

[[nodiscard]] double median(std::vector<double> values);

// The median with a distribution-free 95 % interval around it: the order statistics at
// n/2 -+ 0.98 sqrt(n), the normal approximation of the binomial count of values below the median.
struct Interval {
    double median = 0;
    double low = 0;
    double high = 0;
};
[[nodiscard]] Interval medianInterval(std::vector<double> values);

// A program built in the harness's own directory.
[[nodiscard]] std::string besideThisProgram(const char* name);

[[nodiscard]] const char* verdict(double ratio, double target);

[[nodiscard]] std::string errorText(const char* what, int error);

} // namespace quillomat::bench
