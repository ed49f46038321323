// UTF-8 text from the tables, the core and the fields, as Qt text: the one conversion. A leading
// U+FEFF is a character of the text, kept (QString::fromUtf8 would drop it as a byte order mark),
// so that a field's text reads the same in a message box, a note and an announcement.
#pragma once

#include <string_view>

#include <QString>
#include <QStringDecoder>

namespace quillomat {

inline QString toQString(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace quillomat
