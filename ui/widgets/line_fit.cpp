#include "ui/widgets/line_fit.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/text/wording.h"

namespace quillomat {

namespace {

// A longer text runs past the line unmeasured, so that a field of 100,000 characters is never
// measured whole on a paint.
qsizetype mostThatCouldFit(int width)
{
    return kMostCharactersPerPixel * std::max(width, 1);
}

// A line edit whose style option and cursor rectangle can be read.
class ProbeLine final : public QLineEdit {
public:
    using QLineEdit::cursorRect;
    using QLineEdit::initStyleOption;
    using QLineEdit::QLineEdit;
};

} // namespace

// QLineEdit keeps its text margin private (Qt offers no call for it), so it is read off QLineEdit's
// own drawing once: a selected text without a frame, whose highlight starts where the line does.
// The same probe tells how far before the text's start QLineEdit places its cursor rectangle.
const LineProbe& lineProbe()
{
    static const LineProbe probed = [] {
        ProbeLine probe(QStringLiteral("00"));
        probe.setFrame(false);
        probe.resize(100, 40);
        QPalette palette = probe.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::HighlightedText, Qt::red);
        probe.setPalette(palette);
        probe.setSelection(2, -2);
        QImage image(probe.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        probe.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        LineProbe found;
        const int middle = image.height() / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, middle) == Qt::red) {
                found.indent = x;
                break;
            }
        }
        // The cursor stands at the text's start, and the drawing has set the scroll it reports with.
        QStyleOptionFrame panel;
        probe.initStyleOption(&panel);
        const QRect contents = probe.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &probe);
        found.cursorOffset = probe.cursorRect().x() - (contents.x() + found.indent);
        return found;
    }();
    return probed;
}

int lineIndent()
{
    return lineProbe().indent;
}

bool fitsLine(const QString& text, const QFontMetricsF& metrics, int width)
{
    if (text.size() > mostThatCouldFit(width)) {
        return false;
    }
    const qreal advance = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
    return qRound(advance) + 1 <= width;
}

QString startThatFits(const QString& text, const QFontMetricsF& metrics, int width)
{
    if (fitsLine(text, metrics, width)) {
        return text;
    }
    // Of a long text only as much as could fill the line is elided, never the whole of it; the
    // ellipsis stays one pixel clear of the line's end, as a text that fits does.
    QString start = text.left(mostThatCouldFit(width));
    if (start.size() < text.size() && start.back().isHighSurrogate()) {
        start.chop(1);
    }
    return metrics.elidedText(start + kEllipsis, Qt::ElideRight, width - 1);
}

} // namespace quillomat
