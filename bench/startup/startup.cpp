// How fast the window starts and how much memory it holds by then, beside an empty window and the
// text floor, as whole processes; bench/README.md says how each run is timed.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/startup/harness.h"

namespace {

using namespace quillomat::bench;

constexpr int kDefaultRuns = 15;
// Against the text floor: the least a window that shows text costs.
constexpr double kTimeTarget = 1.4;
constexpr double kMemoryTarget = 1.1;

struct Sample {
    double milliseconds = 0;
    double peakMebibytes = 0;
    int width = 0;
    int height = 0;
};

struct Probe {
    const char* name;
    std::string path;
    std::vector<std::string> arguments;
    std::vector<Sample> samples;
};

// The probes' diagnostics (Qt's notes about the offscreen platform), shown only when one fails.
int diagnosticsFile()
{
    static std::FILE* const file = std::tmpfile();
    if (file == nullptr) {
        throw std::runtime_error(errorText("tmpfile", errno));
    }
    return fileno(file);
}

std::string diagnostics()
{
    std::string text;
    std::array<char, 4096> buffer{};
    lseek(diagnosticsFile(), 0, SEEK_SET);
    for (ssize_t count; (count = read(diagnosticsFile(), buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

// Starts the probe, reads its report of the first frame, and reaps it.
Sample runOnce(const Probe& probe)
{
    // The child writes where the shared offset points: the start of an emptied file.
    if (ftruncate(diagnosticsFile(), 0) != 0 || lseek(diagnosticsFile(), 0, SEEK_SET) != 0) {
        throw std::runtime_error(errorText("emptying the diagnostics file", errno));
    }
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error(errorText("pipe", errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_adddup2(&actions, diagnosticsFile(), STDERR_FILENO);

    std::vector<char*> argv{const_cast<char*>(probe.path.c_str())};
    for (const std::string& argument : probe.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, probe.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(errorText(probe.path.c_str(), spawnError));
    }

    std::string report;
    std::array<char, 256> buffer{};
    for (ssize_t count; (count = read(pipeEnds[0], buffer.data(), buffer.size())) != 0;) {
        if (count < 0 && errno != EINTR) {
            break;
        }
        if (count > 0) {
            report.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error(errorText("wait4", errno));
        }
    }
    long long paintedAt = 0;
    Sample sample;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(report.c_str(), "%lld %d %d", &paintedAt, &sample.width, &sample.height) != 3) {
        throw std::runtime_error(
            std::string(probe.name) + " did not report a painted frame:\n" + diagnostics());
    }
    const auto elapsed = std::chrono::nanoseconds(paintedAt) - started.time_since_epoch();
    sample.milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    sample.peakMebibytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return sample;
}

template <typename Field> double medianOf(const Probe& probe, Field field)
{
    std::vector<double> values;
    values.reserve(probe.samples.size());
    for (const Sample& sample : probe.samples) {
        values.push_back(sample.*field);
    }
    return median(values);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = parseRuns(argc, argv, kDefaultRuns);
    // The probes draw into memory: no display is needed and none is touched. All of them on a screen
    // that holds the window, as a desktop's does, so that ours opens without scroll bars.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLOMAT_BENCH_SCREEN, 1);

    try {
        Probe ours{"Form1", besideThisProgram("startup_form1_probe"), {}, {}};
        // A first start of each fills the disk and font caches; it also tells the window's size.
        const Sample first = runOnce(ours);
        const std::string size = std::to_string(first.width) + "x" + std::to_string(first.height);
        Probe empty{"empty QMainWindow", besideThisProgram("startup_empty_probe"), {size}, {}};
        Probe textFloor{"text floor", besideThisProgram("startup_text_floor_probe"), {size}, {}};
        runOnce(empty);
        runOnce(textFloor);

        const std::array<Probe*, 3> probes{&ours, &empty, &textFloor};
        for (int run = 0; run < runs; ++run) {
            // Rotate which goes first, so that none always follows the same one's exit.
            for (std::size_t turn = 0; turn < probes.size(); ++turn) {
                Probe& probe = *probes[(turn + static_cast<std::size_t>(run)) % probes.size()];
                probe.samples.push_back(runOnce(probe));
            }
        }

        std::printf("Start-up to the first painted frame, offscreen platform, %d runs each, medians\n", runs);
        std::printf(
            "(window %d x %d logical pixels, on a 1920 x 1200 screen)\n\n", first.width, first.height);
        std::printf("%-20s %12s %18s\n", "", "time (ms)", "peak memory (MiB)");
        for (const Probe* probe : probes) {
            std::printf("%-20s %12.1f %18.1f\n", probe->name, medianOf(*probe, &Sample::milliseconds),
                medianOf(*probe, &Sample::peakMebibytes));
        }
        const auto ratio = [](const Probe& a, const Probe& b, double Sample::*field) {
            return medianOf(a, field) / medianOf(b, field);
        };
        std::printf("(text floor: the empty window with one label and a menu bar item)\n\n");
        std::printf("for information, text floor/empty: time %.3f, peak memory %.3f\n",
            ratio(textFloor, empty, &Sample::milliseconds), ratio(textFloor, empty, &Sample::peakMebibytes));
        std::printf("ratio ours/empty: time %.3f, peak memory %.3f\n",
            ratio(ours, empty, &Sample::milliseconds), ratio(ours, empty, &Sample::peakMebibytes));
        const double timeRatio = ratio(ours, textFloor, &Sample::milliseconds);
        const double memoryRatio = ratio(ours, textFloor, &Sample::peakMebibytes);
        std::printf("ratio ours/text floor: time %.3f (target <= %.2f, %s), "
                    "peak memory %.3f (target <= %.2f, %s)\n",
            timeRatio, kTimeTarget, verdict(timeRatio, kTimeTarget), memoryRatio, kMemoryTarget,
            verdict(memoryRatio, kMemoryTarget));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
