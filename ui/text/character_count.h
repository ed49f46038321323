// How many characters a text holds, as a person counts them: a grapheme cluster is one, so a flag
// emoji (two regional indicators), an emoji beyond UTF-16's first plane, and a letter with its
// combining marks each count once, not as the UTF-16 units QString holds them in.
#pragma once

#include <QString>
#include <QTextBoundaryFinder>

namespace quillomat {

[[nodiscard]] inline qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (boundaries.toNextBoundary() >= 0) {
        ++count;
    }
    return count;
}

} // namespace quillomat
