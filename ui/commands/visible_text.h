// User text quoted in a message, with its invisible characters made visible: a pasted "12\r\n"
// shows as "12␍␊", never as a raw line break in the middle of the message.
#pragma once

#include <QString>

namespace quillomat {

// C0 controls become their Control Pictures ("\r" ␍, "\n" ␊, "\t" ␉, U+0007 ␇), DEL becomes ␡.
// C1 controls, the line and paragraph separators and the bidirectional embeddings, overrides and
// isolates, which could break or reorder the message around them, become "<U+2028>".
QString withVisibleControls(const QString& text);

} // namespace quillomat
