#include "ui/widgets/line_fit.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>

#include "ui/text/wording.h"

namespace quillomat {

namespace {

// A longer text runs past the line unmeasured, so that a field of 100,000 characters is never
// measured whole on a paint.
qsizetype mostThatCouldFit(int width)
{
    return kMostCharactersPerPixel * std::max(width, 1);
}

} // namespace

// Qt offers no call for it, so it is read off QLineEdit's own drawing once: a selected text
// without a frame, whose highlight starts where the line does.
int lineIndent()
{
    static const int indent = [] {
        QLineEdit probe(QStringLiteral("00"));
        probe.setFrame(false);
        probe.resize(100, 40);
        QPalette palette = probe.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Highlight, Qt::red);
        palette.setColor(QPalette::HighlightedText, Qt::red);
        probe.setPalette(palette);
        probe.selectAll();
        QImage image(probe.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        probe.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const int middle = image.height() / 2;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, middle) == Qt::red) {
                return x;
            }
        }
        return 0;
    }();
    return indent;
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
