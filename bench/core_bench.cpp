// Reading, writing and converting numbers, each beside the naive C library way of doing the same
// (strtod and snprintf "%.15G", which follow LC_NUMERIC and so would be wrong inside the window).
// After the usual table it prints, for every pair, the time of ours divided by the baseline's.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversions.h"

namespace {

using namespace quillomat;

// Inputs as a user types them, in the "C" conventions so that strtod reads them too.
const std::array<std::string, 8> kInputs
    = {"1234.5", "0.75", "250", "98765.4321", "3.2E-3", "-17.25", "1E6", "42"};

const NumberConventions kConventions{".", ""};

// The display form by hand, the naive way: a sign blank, then "%.15G" of the magnitude.
std::string printfDisplay(double value)
{
    char text[32];
    text[0] = value < 0 ? '-' : ' ';
    std::snprintf(text + 1, sizeof text - 1, "%.15G", std::fabs(value));
    return text;
}

double strtodWhole(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') {
        throw std::invalid_argument("not a number: " + text);
    }
    return value;
}

// runConversion with strtod and snprintf in place of our reading and writing: the same reads,
// checks and writes, so that only the number routines differ.
void baselineConversion(const ConversionRow& row, FieldStore& fields)
{
    std::array<std::string, ConversionRow::kMaxOutputs> texts;
    const auto outputs = row.outputs();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const ConversionOutput& output = outputs[i];
        const double input = strtodWhole(fields.read(row.input)) - output.inputOffset;
        const double scaled
            = output.operation == Operation::Multiply ? input * output.factor : input / output.factor;
        const double result = scaled + output.outputOffset;
        if (!std::isfinite(result)) {
            throw std::overflow_error("overflow");
        }
        texts.at(i) = printfDisplay(result);
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        fields.write(outputs[i].field, texts.at(i));
    }
}

template <typename Convert> void runRow(benchmark::State& state, Convert convert)
{
    const ConversionRow& row = rowForCommand("CmdSQKM");
    MemoryFieldStore fields;
    std::size_t next = 0;
    for (auto _ : state) {
        fields.write(row.input, kInputs[next]);
        next = (next + 1) % kInputs.size();
        convert(row, fields);
        benchmark::ClobberMemory();
    }
}

void conversionOurs(benchmark::State& state)
{
    runRow(state,
        [](const ConversionRow& row, FieldStore& fields) { runConversion(row, fields, kConventions); });
}

void conversionBaseline(benchmark::State& state)
{
    runRow(state, baselineConversion);
}

// Calls function on each value in turn, round and round, so that no single value is learnt.
template <typename Value, std::size_t Count, typename Function>
void cycleThrough(benchmark::State& state, const std::array<Value, Count>& values, Function function)
{
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(values[next]));
        next = (next + 1) % Count;
    }
}

void readOurs(benchmark::State& state)
{
    cycleThrough(state, kInputs, [](const std::string& text) { return readInputNumber(text, kConventions); });
}

void readBaseline(benchmark::State& state)
{
    cycleThrough(state, kInputs, strtodWhole);
}

// What the rows compute: short results, long ones with 15 digits, and exponent forms.
const std::array<double, 8> kResults
    = {3.86, 123450.0, 0.0289500000000001, 30504.495, 9.8E-05, -42.0 * 0.159, 1E15 / 3.0, 8.3454342129421};

void formatOurs(benchmark::State& state)
{
    cycleThrough(state, kResults, formatDisplayNumber);
}

void formatBaseline(benchmark::State& state)
{
    cycleThrough(state, kResults, printfDisplay);
}

struct Pair {
    const char* name;
    void (*ours)(benchmark::State&);
    void (*baseline)(benchmark::State&);
};

constexpr std::array<Pair, 3> kPairs = {{
    {"runConversion(CmdSQKM)", conversionOurs, conversionBaseline},
    {"readInputNumber", readOurs, readBaseline},
    {"formatDisplayNumber", formatOurs, formatBaseline},
}};

std::string oursName(const Pair& pair)
{
    return std::string(pair.name) + "/ours";
}

std::string baselineName(const Pair& pair)
{
    return std::string(pair.name) + "/baseline";
}

// Whether a run was stopped (an error or a skip) and so has no time: Google Benchmark 1.8 replaced
// Run::error_occurred with Run::skipped.
template <typename BenchmarkRun> bool stoppedEarly(const BenchmarkRun& run)
{
    if constexpr (requires { run.skipped; }) {
        return static_cast<bool>(run.skipped);
    } else {
        return run.error_occurred;
    }
}

// The console table as usual, keeping the mean time per iteration of every benchmark.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    RecordingReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !stoppedEarly(run)) {
                Mean& mean = m_means[run.benchmark_name()];
                mean.sum += run.GetAdjustedCPUTime();
                ++mean.count;
            }
        }
    }

    // Mean CPU time per iteration, or a negative value when the benchmark did not run.
    [[nodiscard]] double meanTime(const std::string& name) const
    {
        const auto found = m_means.find(name);
        return found == m_means.end() ? -1.0 : found->second.sum / found->second.count;
    }

private:
    struct Mean {
        double sum = 0.0;
        int count = 0;
    };
    std::map<std::string, Mean> m_means;
};

// Both sides of the conversion pair must write the same texts, or the comparison means nothing.
bool baselineMatches()
{
    const ConversionRow& row = rowForCommand("CmdSQKM");
    for (const std::string& input : kInputs) {
        MemoryFieldStore ours;
        MemoryFieldStore baseline;
        ours.write(row.input, input);
        baseline.write(row.input, input);
        runConversion(row, ours, kConventions);
        baselineConversion(row, baseline);
        for (const ConversionOutput& output : row.outputs()) {
            if (ours.read(output.field) != baseline.read(output.field)) {
                std::fprintf(stderr, "baseline differs for %s: \"%s\" against \"%s\"\n", input.c_str(),
                    ours.read(output.field).c_str(), baseline.read(output.field).c_str());
                return false;
            }
        }
    }
    return true;
}

int runBenchmarks(int argc, char** argv)
{
    if (!baselineMatches()) {
        return 1;
    }
    // Google Benchmark 1.7 takes the name as a const char*, 1.8 and later as a std::string.
    // NOLINTBEGIN(readability-redundant-string-cstr)
    for (const Pair& pair : kPairs) {
        benchmark::RegisterBenchmark(oursName(pair).c_str(), pair.ours);
        benchmark::RegisterBenchmark(baselineName(pair).c_str(), pair.baseline);
    }
    // NOLINTEND(readability-redundant-string-cstr)
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    for (const Pair& pair : kPairs) {
        const double ours = reporter.meanTime(oursName(pair));
        const double baseline = reporter.meanTime(baselineName(pair));
        if (ours > 0 && baseline > 0) {
            std::printf("ratio %s ours/baseline: %.2f\n", pair.name, ours / baseline);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return runBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "core_bench: %s\n", error.what());
        return 1;
    }
}
