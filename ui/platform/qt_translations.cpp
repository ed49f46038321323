#include "ui/platform/qt_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace quillomat {

namespace {

// Where app/CMakeLists.txt puts Qt's translations in the Windows build's resources.
constexpr auto kCarriedTranslations = ":/qt/translations";

QString translationsFolder()
{
    const QString carried = QString::fromLatin1(kCarriedTranslations);
    return QFileInfo(carried).isDir() ? carried : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace

std::unique_ptr<QTranslator> installQtTranslation(const QLocale& locale)
{
    // The interface languages, not the number conventions: LANGUAGE comes first on Linux.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) {
        return nullptr;
    }
    const QLocale::Language first = QLocale(languages.first()).language();
    if (first == QLocale::C || first == QLocale::English) {
        return nullptr;
    }
    // qtbase holds the words of Qt Widgets and Qt Gui; the program uses no other Qt module's.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), translationsFolder())) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace quillomat
