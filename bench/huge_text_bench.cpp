// How the window answers with a text at the fields' length limit in the km2 input: the paste, focus
// changes in and out of the field, select all, window resizes and Convert, each timed until the
// window has handled it and painted again, on Qt's offscreen platform; and the resident memory
// before the paste, with the text, once Reset has emptied the field, and after a second round. Each
// time is the slowest of its repeats; the target is 0.1 s.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/form1.h"
#include "ui/layout/window_fonts.h"
#include "ui/widgets/text_field.h"

using namespace quillomat;

namespace {

constexpr double kTargetSeconds = 0.1;
constexpr int kRepeats = 5;

double residentMebibytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs action, lets the window handle what it posted and paints the whole window at once.
double secondsFor(QWidget& window, const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    QCoreApplication::processEvents();
    window.repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double slowestOf(QWidget& window, const std::function<void()>& action)
{
    double slowest = 0;
    for (int run = 0; run < kRepeats; ++run) {
        slowest = std::max(slowest, secondsFor(window, action));
    }
    return slowest;
}

// Leading zeros, then 12: a number that reads, so that Convert writes every result.
QString limitLongNumber()
{
    QString digits(TextField::kMaxTextLength, QLatin1Char('0'));
    digits[digits.size() - 2] = QLatin1Char('1');
    digits[digits.size() - 1] = QLatin1Char('2');
    return digits;
}

int failures = 0;

void report(const char* what, double seconds)
{
    const bool met = seconds <= kTargetSeconds;
    failures += met ? 0 : 1;
    std::printf("%-44s %8.3f s   %s\n", what, seconds, met ? "within 0.1 s" : "SLOWER than 0.1 s");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A screen that holds the window at its sizes below, as a desktop's does.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLOMAT_BENCH_SCREEN);
    }
    QApplication app(argc, argv);
    registerFontSubstitutes();

    FormServices services;
    services.openUrl = [](const QUrl&) { return true; };
    services.showMessage = [](QWidget*, const QString&, const QString& text) {
        std::printf("message: %s\n", qPrintable(text));
    };
    Form1 window(services);
    window.resize(1280, 760);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "huge_text_bench: the window never showed\n");
        return 1;
    }
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("CmdRESET"));
    auto* convert = window.findChild<QPushButton*>(QStringLiteral("CmdSQKM"));
    QCoreApplication::processEvents();
    window.repaint();

    const double before = residentMebibytes();
    QApplication::clipboard()->setText(limitLongNumber());
    std::printf("%lld characters in the km2 input, offscreen, slowest of %d\n",
        static_cast<long long>(TextField::kMaxTextLength), kRepeats);

    input->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    report("paste", secondsFor(window, [&] { QTest::keySequence(input, QKeySequence::Paste); }));
    if (input->text().size() != TextField::kMaxTextLength) {
        std::fprintf(stderr, "huge_text_bench: the paste was not taken\n");
        return 1;
    }
    QApplication::clipboard()->clear();
    double focusOut = 0;
    double focusIn = 0;
    for (int run = 0; run < kRepeats; ++run) {
        focusIn = std::max(focusIn, secondsFor(window, [&] { input->setFocus(Qt::TabFocusReason); }));
        focusOut = std::max(focusOut, secondsFor(window, [&] { convert->setFocus(Qt::BacktabFocusReason); }));
    }
    report("focus into the field", focusIn);
    report("focus out of the field", focusOut);
    input->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    report("select all", slowestOf(window, [&] {
        input->deselect();
        QTest::keySequence(input, QKeySequence::SelectAll);
    }));
    convert->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();

    int step = 0;
    report("window resize", slowestOf(window, [&] {
        window.resize(step % 2 == 0 ? QSize(900, 600) : QSize(1280, 760));
        ++step;
    }));
    input->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    report("resize with the focus in the field", slowestOf(window, [&] {
        window.resize(step % 2 == 0 ? QSize(900, 600) : QSize(1280, 760));
        ++step;
    }));
    double convertTime = 0;
    for (int run = 0; run < kRepeats; ++run) {
        input->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        window.repaint();
        convertTime = std::max(convertTime, secondsFor(window, [&] {
            QTest::mouseClick(convert, Qt::LeftButton, {}, convert->rect().center());
        }));
    }
    report("Convert clicked, the focus in the field", convertTime);

    const double with = residentMebibytes();
    QTest::mouseClick(reset, Qt::LeftButton, {}, reset->rect().center());
    QCoreApplication::processEvents();
    window.repaint();
    const double after = residentMebibytes();
    std::printf(
        "resident memory: %.1f MiB before, %.1f MiB with the text, %.1f MiB after Reset (%+.1f MiB)\n",
        before, with, after, after - before);
    // The same text pasted again and deleted by hand.
    QApplication::clipboard()->setText(limitLongNumber());
    input->setFocus(Qt::TabFocusReason);
    QTest::keySequence(input, QKeySequence::Paste);
    QApplication::clipboard()->clear();
    QTest::keySequence(input, QKeySequence::SelectAll);
    QTest::keyClick(input, Qt::Key_Delete);
    QCoreApplication::processEvents();
    window.repaint();
    const double deleted = residentMebibytes();
    std::printf("resident memory: %.1f MiB once the text is selected and deleted (%+.1f MiB)\n", deleted,
        deleted - before);
    // The allocator keeps the freed pages of the text for the process, which a second text of
    // the same length reuses: the memory must not grow from one round to the next.
    const bool noGrowth = deleted - after <= 5;
    std::printf("no growth beyond 5 MiB from the first round to the second: %s\n", noGrowth ? "yes" : "NO");
    return failures == 0 && noGrowth ? 0 : 1;
}
