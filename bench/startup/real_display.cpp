// How soon a person sees the finished window on a real X server, beside an empty window, the text
// floor and two desktop calculators; bench/README.md says how each run is timed.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "bench/startup/harness.h"

namespace {

using namespace quillomat::bench;
using Clock = std::chrono::steady_clock;

// In the normal mode this is the number of timed runs of each program, taken after one untimed
// start of each.
constexpr int kDefaultRuns = 11;
// By the formula in harness.h, 31 pairs put the ends of the interval about 5.5 places either side
// of the middle of the sorted values (0.98 x sqrt(31) is 5.46). More pairs narrow it only with the
// square root of their number.
constexpr int kDefaultPairs = 31;
// How long a picture must stay the same to count as finished. Each run lasts at least this much
// longer than the time it reports, and a program that pauses longer than this while drawing is
// taken as finished at the pause.
constexpr auto kStillFor = std::chrono::milliseconds(300);
constexpr auto kPollEvery = std::chrono::milliseconds(1);
// The message that runOnce throws spells this limit out as "20 s", so change both together.
constexpr auto kGiveUpAfter = std::chrono::seconds(20);
// The size of both the server's screen and the shared image. WindowPicture cuts each read to it,
// so the two must stay equal for a read to fit in the image.
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;
// The targets only choose the verdict text in the printed report: a missed one leaves the exit
// status at 0.
constexpr double kPeerTarget = 0.65;
constexpr double kEmptyTarget = 1.2;

// Whether a program of this name is found on PATH, as posix_spawnp looks for it.
bool onPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (true) {
        // Without a further colon, find gives npos and substr takes the whole rest, so the last
        // folder is tried before the loop ends. An empty entry gives an empty folder, and the
        // joined path is then the bare name, looked up in the current directory.
        const std::size_t colon = rest.find(':');
        const std::filesystem::path folder(rest.substr(0, colon));
        if (access((folder / name).c_str(), X_OK) == 0) {
            return true;
        }
        if (colon == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(colon + 1);
    }
}

// Windows vanish between being listed and being read; such errors only mean "not now".
int ignoreXError(Display* /*display*/, XErrorEvent* /*event*/)
{
    // Xlib's default handler ends the process on a protocol error. With this one the failed call
    // returns its failure value, which windowOf and WindowPicture::read test.
    return 0;
}

// One program under test. The first word of command is what spawn looks up and the rest are its
// arguments; milliseconds gains one entry per timed run in the normal mode, while comparePaired
// keeps its results apart and leaves it empty.
struct Program {
    const char* name;
    std::vector<std::string> command;
    bool isPeer = false;
    std::vector<double> milliseconds;
};

// A child process ended with SIGTERM, and SIGKILL if it lingers, then reaped; its peak resident
// memory over its whole life, in MiB.
double endChild(pid_t child)
{
    // The child gets 200 polls of 5 ms, about one second, to leave by itself. Either way it has
    // been reaped on return, so its pid must not be used again.
    kill(child, SIGTERM);
    rusage usage{};
    for (int waited = 0; waited < 200; ++waited) {
        int status = 0;
        // With WNOHANG, wait4 returns 0 while the child still runs and fills usage only once it
        // reaps it, so the peak is read only on a match. For example, 51200 KiB gives 50 MiB.
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    wait4(child, nullptr, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Starts command with exactly the given environment, and with standard output and error both going
// to output. The caller keeps ownership of output and may close it once this returns, since the
// child has its own copies.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) {
        // The pointers lead into the caller's strings, which must live until posix_spawnp returns.
        // The cast is needed because its interface takes char*; the null entry added after the
        // loop marks the end of the list.
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string& variable : environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns its error number instead of setting errno, so that value goes into the
    // message. A name without a slash is searched for on PATH; one with a slash is used as it is.
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(errorText(argv[0], error));
    }
    return child;
}

// Our own X server, on the first free display number it finds (-displayfd).
class XServer {
public:
    // Starts Xvfb and waits on a pipe for the display number it chose, then connects to it.
    // Reading the number also serves as the wait for readiness, so no delay or retry is needed
    // before XOpenDisplay.
    XServer()
    {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            throw std::runtime_error(errorText("pipe", errno));
        }
        const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            environment.emplace_back(*variable);
        }
        const int quiet = open("/dev/null", O_WRONLY);
        // The child inherits the pipe's write end under the same descriptor number, because pipe
        // sets no close-on-exec flag. That is why the number can simply be passed as text.
        m_pid = spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten",
                          "tcp", "-noreset"},
            environment, quiet);
        close(quiet);
        // Our copy of the write end must go before the read loop. While it stayed open, a server
        // that died without writing would never bring the end of file, and read would block for
        // ever.
        close(ends[1]);
        std::string number;
        std::array<char, 32> buffer{};
        for (ssize_t count; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) {
            number.append(buffer.data(), static_cast<std::size_t>(count));
            // The number may arrive in pieces, so reading goes on until its newline; text such as
            // "99" and a newline then becomes the name ":99".
            if (number.find('\n') != std::string::npos) {
                break;
            }
        }
        close(ends[0]);
        if (number.empty()) {
            endChild(m_pid);
            throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        }
        number.erase(number.find('\n'));
        m_name = ":";
        m_name += number;
        m_display = XOpenDisplay(m_name.c_str());
        if (m_display == nullptr || XShmQueryExtension(m_display) == False) {
            endChild(m_pid);
            throw std::runtime_error("cannot use the X server " + m_name + " with MIT-SHM");
        }
        // The handler is set for the whole process, not for this connection alone.
        XSetErrorHandler(ignoreXError);
    }

    // The object owns the server process and the connection, so a copy would end both twice.
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    ~XServer()
    {
        // The connection is closed while the server still runs. In the other order Xlib would meet
        // a broken connection, and its I/O error handling ends the process.
        XCloseDisplay(m_display);
        endChild(m_pid);
    }

    [[nodiscard]] Display* display() const { return m_display; }
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    pid_t m_pid = 0;
    std::string m_name;
    Display* m_display = nullptr;
};

// One shared-memory image the size of the screen, into which a window's picture is read.
class WindowPicture {
public:
    // The display must outlive this object, because the destructor still sends a request on it.
    // Callers declare the XServer first, so it is destroyed last.
    explicit WindowPicture(Display* display)
        : m_display(display)
    {
        const int screen = DefaultScreen(display);
        // This only describes the image and works out bytes_per_line; it allocates no pixels. The
        // segment's size can therefore be computed only afterwards: at 32 bits per pixel, 1600 x 4
        // x 1200 is 7,680,000 bytes.
        m_image = XShmCreateImage(display, DefaultVisual(display, screen),
            static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr, &m_segment, kScreenWidth,
            kScreenHeight);
        m_segment.shmid = shmget(
            IPC_PRIVATE, static_cast<std::size_t>(m_image->bytes_per_line) * kScreenHeight, IPC_CREAT | 0600);
        m_segment.shmaddr = m_image->data = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
        m_segment.readOnly = False;
        XShmAttach(display, &m_segment);
        // Waits until the server has handled the attach request, so that it holds the segment
        // before the next line marks it for removal. Marked this early, the segment does not
        // outlast the processes even if the harness is killed.
        XSync(display, False);
        shmctl(m_segment.shmid, IPC_RMID, nullptr); // freed once both sides detach
    }

    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    ~WindowPicture()
    {
        XShmDetach(m_display, &m_segment);
        // For a shared-memory image this frees the description and not the pixels; shmdt then lets
        // go of those.
        XDestroyImage(m_image);
        shmdt(m_segment.shmaddr);
    }

    // The window's picture as bytes, its size first; nothing when the window cannot be read now.
    std::optional<std::vector<char>> read(Window window)
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
            return std::nullopt;
        }
        // The server refuses to read a part of a window that lies beyond the screen's edge, so the
        // size is cut to what is left of it. A window 500 wide at x = 1200 gives min(500, 1600 -
        // 1200) = 400.
        const int width = std::min(attributes.width, kScreenWidth - std::max(attributes.x, 0));
        const int height = std::min(attributes.height, kScreenHeight - std::max(attributes.y, 0));
        if (width <= 0 || height <= 0) {
            return std::nullopt;
        }
        // The read goes into the top-left part of the image, rows bytes_per_line apart.
        m_image->width = width;
        m_image->height = height;
        const bool read = XShmGetImage(m_display, window, m_image, 0, 0, AllPlanes) != 0;
        m_image->width = kScreenWidth;
        m_image->height = kScreenHeight;
        if (!read) {
            return std::nullopt;
        }
        // The size takes the first two ints, so a resize counts as a change even if the pixel
        // bytes happen to agree. runOnce later reads the window's size back from this same place.
        std::vector<char> bytes(sizeof(int) * 2);
        std::memcpy(bytes.data(), &width, sizeof width);
        std::memcpy(bytes.data() + sizeof width, &height, sizeof height);
        const auto rowBytes
            = static_cast<std::size_t>(width) * static_cast<std::size_t>(m_image->bits_per_pixel / 8);
        for (int y = 0; y < height; ++y) {
            const char* row = m_image->data + static_cast<std::ptrdiff_t>(y) * m_image->bytes_per_line;
            bytes.insert(bytes.end(), row, row + rowBytes);
        }
        return bytes;
    }

private:
    Display* m_display;
    XShmSegmentInfo m_segment{};
    XImage* m_image = nullptr;
};

// The largest viewable top-level window that says it belongs to pid, or None. With no window
// manager, top-level windows are the root's children.
Window windowOf(Display* display, pid_t pid)
{
    // The atom is interned on the first call and kept, which holds because the process opens one X
    // server in its life. An atom from one server means nothing to another.
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return None;
    }
    Window found = None;
    long largest = 0;
    for (unsigned index = 0; index < count; ++index) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        // Asks for a single 32-bit unit, as the property holds one process number. A window
        // without the property leaves value null and is passed over.
        if (XGetWindowProperty(display, children[index], netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                &items, &after, &value)
                == Success
            && value != nullptr) {
            // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so
            // the value must be read as a long. It has to be the spawned process itself: a wrapper
            // that starts another process to open the window would not match.
            const bool ours
                = items == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<long*>(value)) == pid;
            XFree(value);
            XWindowAttributes attributes{};
            if (ours && XGetWindowAttributes(display, children[index], &attributes) != 0
                && attributes.map_state == IsViewable) {
                const long area = static_cast<long>(attributes.width) * attributes.height;
                // The comparison is strict, so of two windows with equal area the first one listed
                // stays. A 400 x 300 main window (120000) wins over a 300 x 200 splash (60000)
                // whichever comes first.
                if (area > largest) {
                    largest = area;
                    found = children[index];
                }
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// A fresh HOME for one run, with the XDG directories inside it, removed afterwards.
class FreshHome {
public:
    FreshHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillomat-startup-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the string's
        // own buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error(errorText("mkdtemp", errno));
        }
        m_path = pattern;
    }

    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    ~FreshHome()
    {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do: a leftover folder does not spoil the run.
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The harness's own environment, but for the display, the home and where programs keep their files.
std::vector<std::string> childEnvironment(const std::string& display, const std::string& home)
{
    // Each name ends in "=", so only that exact variable matches: "HOME=" drops HOME but keeps
    // HOMEPAGE. The old entries must go before new ones are added, since a list with two of the
    // same name usually yields the first. Without the platform and Wayland variables, a Qt program
    // is not steered away from our X server.
    const std::array dropped{"DISPLAY=", "HOME=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=",
        "XDG_CACHE_HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME=", "XDG_RUNTIME_DIR=", "QT_SCALE_FACTOR="};
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text(*variable);
        if (std::none_of(
                dropped.begin(), dropped.end(), [&](const char* name) { return text.starts_with(name); })) {
            environment.push_back(text);
        }
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("HOME=" + home);
    environment.push_back("XDG_RUNTIME_DIR=" + home);
    return environment;
}

// What one run yields. The size is that of the last picture, thus already cut to the screen.
struct Run {
    double milliseconds = 0;
    double peakMebibytes = 0;
    int width = 0;
    int height = 0;
};

// Starts the program in a fresh home and polls its window until the picture has stayed the same
// for kStillFor, then ends it. The result is the time of the last change, not of the decision: a
// last change at 180 ms is confirmed at about 480 ms and reported as 180.
Run runOnce(const XServer& server, WindowPicture& picture, const Program& program)
{
    const FreshHome home;
    const int quiet = open("/dev/null", O_WRONLY);
    const auto started = Clock::now();
    const pid_t child = spawn(program.command, childEnvironment(server.name(), home.path()), quiet);
    close(quiet);

    Window window = None;
    std::vector<char> last;
    Clock::time_point lastChange{};
    auto tick = started;
    while (true) {
        // The ticks are absolute, so the time a poll takes does not add to the interval. After a
        // slow read the past ticks return at once until the loop has caught up.
        tick += kPollEvery;
        std::this_thread::sleep_until(tick);
        const auto now = Clock::now();
        // The limit is tested before the steps that can continue the loop, so a program that shows
        // no window, or never holds still, also ends here.
        if (now - started > kGiveUpAfter) {
            endChild(child);
            throw std::runtime_error(std::string(program.name) + " showed no still window within 20 s");
        }
        if (window == None) {
            window = windowOf(server.display(), child);
            if (window == None) {
                continue;
            }
        }
        std::optional<std::vector<char>> bytes = picture.read(window);
        if (!bytes) {
            window = None; // unmapped or gone: look again
            continue;
        }
        // The first picture always differs, because last is empty and a picture holds at least its
        // size. So lastChange is set before the stillness test can use it.
        if (*bytes != last) {
            last = std::move(*bytes);
            lastChange = now;
        } else if (now - lastChange >= kStillFor) {
            break;
        }
    }
    Run run;
    // The peak is known only once the child has been reaped, so the program is ended before its
    // result is complete.
    run.peakMebibytes = endChild(child);
    run.milliseconds = std::chrono::duration<double, std::milli>(lastChange - started).count();
    // The loop ends only when a picture equals last, so last holds at least the two ints copied
    // here.
    std::memcpy(&run.width, last.data(), sizeof run.width);
    std::memcpy(&run.height, last.data() + sizeof run.width, sizeof run.height);
    return run;
}

// Two builds of the program in pairs, to tell what one change does: each pair runs both, the
// order turning every pair, so that a busy moment of the machine falls on both alike. Per pair the
// ratio after/before of the time and the difference of the peak memory; their medians with a 95 %
// interval (the pairs' order statistics around the median), which is the run-to-run spread that a
// difference must clear.
int comparePaired(const std::string& before, const std::string& after, int pairs)
{
    const XServer server;
    WindowPicture picture(server.display());
    const std::array<Program, 2> programs{
        Program{"before", {before}, false, {}}, Program{"after", {after}, false, {}}};
    // A first start of each fills the disk and font caches.
    for (const Program& program : programs) {
        // The results of these starts are dropped.
        runOnce(server, picture, program);
    }
    std::array<std::vector<Run>, 2> runs;
    for (int pair = 0; pair < pairs; ++pair) {
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            // Pair 0 gives (0 + 0) % 2 = 0 and then 1, so before runs first; pair 1 gives (0 + 1)
            // % 2 = 1 and then 0, so after does.
            const std::size_t which = (turn + static_cast<std::size_t>(pair)) % programs.size();
            runs[which].push_back(runOnce(server, picture, programs[which]));
        }
    }

    std::vector<double> timeRatios;
    std::vector<double> memoryDifferences;
    std::array<std::vector<double>, 2> times;
    std::array<std::vector<double>, 2> memories;
    for (std::size_t pair = 0; pair < runs[0].size(); ++pair) {
        // Both lists gain one run per pair, so the same index means the same pair. A ratio below 1
        // means the second build is faster: 190 ms after 200 ms gives 0.95.
        timeRatios.push_back(runs[1][pair].milliseconds / runs[0][pair].milliseconds);
        memoryDifferences.push_back(runs[1][pair].peakMebibytes - runs[0][pair].peakMebibytes);
        for (std::size_t which = 0; which < runs.size(); ++which) {
            times[which].push_back(runs[which][pair].milliseconds);
            memories[which].push_back(runs[which][pair].peakMebibytes);
        }
    }
    std::printf("Two builds in pairs on a real X server (Xvfb %s), %d pairs, medians\n",
        server.name().c_str(), pairs);
    std::printf("(from exec to the last change of the window's picture before it stays still for %lld ms;"
                " peak resident memory over the run)\n\n",
        static_cast<long long>(kStillFor.count()));
    std::printf("%-8s %10s %18s  %s\n", "", "time (ms)", "peak memory (MiB)", "program");
    for (std::size_t which = 0; which < programs.size(); ++which) {
        std::printf("%-8s %10.1f %18.2f  %s\n", programs[which].name, median(times[which]),
            median(memories[which]), programs[which].command.front().c_str());
    }
    // This is the median of the pairs' ratios, which can differ from the ratio of the two medians
    // in the table above it.
    const Interval time = medianInterval(timeRatios);
    const Interval memory = medianInterval(memoryDifferences);
    std::printf(
        "\nafter/before, time: %.3f (95 %% interval %.3f to %.3f)\n", time.median, time.low, time.high);
    std::printf("after - before, peak memory: %+.2f MiB (95 %% interval %+.2f to %+.2f)\n", memory.median,
        memory.low, memory.high);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The paired comparison is a mode of its own: it returns from inside this block, and neither
    // the peers nor the targets play a part in it.
    if (argc >= 2 && std::strcmp(argv[1], "--compare") == 0) {
        // --compare BEFORE AFTER [--runs N]
        if (argc != 4 && (argc != 6 || std::strcmp(argv[4], "--runs") != 0)) {
            std::fprintf(stderr, "usage: %s --compare BEFORE AFTER [--runs N]\n", argv[0]);
            return 2;
        }
        // Rebuilds the argument list as parseRuns expects it, with the program's name followed by
        // an optional --runs N. Without the option the count passed is 1, which leaves the null
        // entries outside the list.
        std::array<char*, 3> runsArguments{
            argv[0], argc == 6 ? argv[4] : nullptr, argc == 6 ? argv[5] : nullptr};
        const int pairs = parseRuns(argc == 6 ? 3 : 1, runsArguments.data(), kDefaultPairs);
        try {
            return comparePaired(argv[2], argv[3], pairs);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "startup_real_display: %s\n", error.what());
            return 1;
        }
    }
    const int runs = parseRuns(argc, argv, kDefaultRuns);
    // Catching here, and not letting an error leave main, makes sure the stack is unwound, so the
    // X server is stopped and its connection closed after a failed run too.
    try {
        const XServer server;
        WindowPicture picture(server.display());

        Program ours{"Quillomat", {besideThisProgram("../../app/quillomat")}, false, {}};
        // A first start of each fills the disk and font caches; ours also tells the window's size.
        const Run first = runOnce(server, picture, ours);
        // Written as the probes take it, for example "640x480", so the windows compared cover the
        // same area as ours.
        const std::string size = std::to_string(first.width) + "x" + std::to_string(first.height);
        // The toolkit's floor for a window like ours: empty but for a menu bar with one item.
        Program empty{
            "empty window", {besideThisProgram("startup_menu_bar_probe"), size, "--stay-open"}, false, {}};
        // Without --stay-open such a probe exits after its first frame, and runOnce would lose the
        // window before it had been still long enough.
        Program textFloor{
            "text floor", {besideThisProgram("startup_text_floor_probe"), size, "--stay-open"}, false, {}};
        Program speedcrunch{"SpeedCrunch", {"speedcrunch"}, true, {}};
        Program galculator{"galculator", {"galculator"}, true, {}};
        // A peer that is not installed is left out (Debian 13 has no SpeedCrunch).
        std::vector<Program*> programs{&ours, &empty, &textFloor};
        for (Program* peer : {&speedcrunch, &galculator}) {
            if (onPath(peer->command.front())) {
                programs.push_back(peer);
            } else {
                std::printf("%s is not installed: left out\n", peer->name);
            }
        }
        // Ours is left out because the run that gave its size was already its first start.
        for (Program* program : programs) {
            if (program != &ours) {
                runOnce(server, picture, *program);
            }
        }
        for (int run = 0; run < runs; ++run) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                // Each round starts one place further on: with five programs, round 1 runs 1, 2,
                // 3, 4, 0. The list holds pointers, so the times land in ours, empty and textFloor
                // themselves, where the ratios below read them.
                Program& program = *programs[(turn + static_cast<std::size_t>(run)) % programs.size()];
                program.milliseconds.push_back(runOnce(server, picture, program).milliseconds);
            }
        }

        std::printf("Start-up to the finished window on a real X server (Xvfb %s), %d runs each, medians\n",
            server.name().c_str(), runs);
        std::printf("(from exec to the last change of the window's picture before it stays still for %lld ms;"
                    " ours %d x %d)\n\n",
            static_cast<long long>(kStillFor.count()), first.width, first.height);
        std::printf("%-20s %12s\n", "", "time (ms)");
        // Zero stands for "no peer yet" and is tested again after the loop.
        double fastestPeer = 0;
        const char* fastestPeerName = "";
        for (const Program* program : programs) {
            const double time = median(program->milliseconds);
            std::printf("%-20s %12.1f\n", program->name, time);
            if (program->isPeer && (fastestPeer == 0 || time < fastestPeer)) {
                fastestPeer = time;
                fastestPeerName = program->name;
            }
        }
        // The table has been printed by now, so its times are still shown when the lack of a peer
        // turns the exit status into 1.
        if (fastestPeer == 0) {
            throw std::runtime_error("no peer calculator is installed (scripts/install-deps --bench)");
        }
        const double oursTime = median(ours.milliseconds);
        // Below 1 means ours is faster: 130 ms against a peer's 200 ms gives 0.65.
        const double peerRatio = oursTime / fastestPeer;
        const double emptyRatio = oursTime / median(empty.milliseconds);
        std::printf(
            "\nfor information, ours/text floor: time %.3f\n", oursTime / median(textFloor.milliseconds));
        std::printf("ratio ours/fastest peer (%s): time %.3f (target <= %.2f, %s)\n", fastestPeerName,
            peerRatio, kPeerTarget, verdict(peerRatio, kPeerTarget));
        std::printf("ratio ours/empty window: time %.3f (target <= %.2f, %s)\n", emptyRatio, kEmptyTarget,
            verdict(emptyRatio, kEmptyTarget));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_real_display: %s\n", error.what());
        return 1;
    }
    return 0;
}
