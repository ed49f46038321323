// What both start-up harnesses share: the command line, medians, where the probes are, verdicts.
#pragma once

#include <string>
#include <vector>

namespace quillomat::bench {

// "[--runs N]": N from 1 to 1000, else a usage note and status 2.
int parseRuns(int argc, char* argv[], int defaultRuns);

[[nodiscard]] double median(std::vector<double> values);

// A program built in the harness's own directory.
[[nodiscard]] std::string besideThisProgram(const char* name);

[[nodiscard]] const char* verdict(double ratio, double target);

[[nodiscard]] std::string errorText(const char* what, int error);

} // namespace quillomat::bench
