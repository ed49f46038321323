#include "ui/widgets/earlier_result.h"

#include <algorithm>
#include <cmath>

#include "ui/text/drawn_characters.h"
#include "ui/text/visible_text.h"

namespace quillomat {

namespace {

// 4.5:1 is the least for text this size; the spare keeps it through rounding to whole channels.
constexpr double kLeastContrast = 4.6;
constexpr int kMixSteps = 256;

// As typed where it reads plainly ("250", "abc"); in quotes, as a message quotes it, where it holds
// blanks, quotes or characters that must be spelled out, or is cut ("\"1 2\"", "\"12<CR><LF>\"").
QString quoted(const QString& text)
{
    QString shown = quotedForMessage(text, {}, windowFontsDraw);
    const bool plain = shown.size() == text.size() + 2 && shown.sliced(1, text.size()) == text
        && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == u'"'; });
    return plain ? text : shown;
}

double channelLuminance(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green())
        + 0.0722 * channelLuminance(rgb.blue());
}

QColor mix(const QColor& from, const QColor& to, int step)
{
    const auto channel = [step](int a, int b) { return a + ((b - a) * step + kMixSteps / 2) / kMixSteps; };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

} // namespace

QString earlierResultNote(const QString& readText, const QString& inputUnit, const QString& inputNow)
{
    if (inputNow.isEmpty()) {
        return QStringLiteral("From %1 %2. The input is now empty.").arg(quoted(readText), inputUnit);
    }
    return QStringLiteral("From %1 %2. The input now reads %3: click Convert to update.")
        .arg(quoted(readText), inputUnit, quoted(inputNow));
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor earlierResultColor(const QColor& text, const QColor& background)
{
    // The contrast falls as the mix nears the background.
    int step = 0;
    while (step < kMixSteps && contrastRatio(mix(text, background, step + 1), background) >= kLeastContrast) {
        ++step;
    }
    return mix(text, background, step);
}

} // namespace quillomat
