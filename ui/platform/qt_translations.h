// Qt's own words (a field's context menu, a message box's buttons) in the desktop's language, as
// every native program there shows them. Our own texts are not translated.
#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace quillomat {

// Loads and installs Qt's translation for the first of locale's interface languages and returns
// it: it stays installed while the pointer lives. From the program's resources where it carries
// them (the Windows build), else from Qt's translations folder (Debian's qt6-translations-l10n).
// Null, and nothing read, where that language is English or C, whose words Qt has already, and
// where Qt has no translation for it.
std::unique_ptr<QTranslator> installQtTranslation(const QLocale& locale);

} // namespace quillomat
