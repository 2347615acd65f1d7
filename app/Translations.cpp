#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Every text of Qt's that the program's windows show, which our catalogues translate too, so
// that the windows are whole in the language without Qt's own catalogue: Debian keeps that
// in a package of its own, and the Windows downloads do not carry it. Ours comes first, so
// that every platform reads alike, and no menu mixes two translators' words. It also keeps
// an access key ("&") off letters that join their neighbours, as Arabic's do: Qt draws the
// underlined letter apart from them.
[[maybe_unused]] const char *const qtTexts[] = {
    // Arabic and Hebrew are written right to left; Qt takes the direction from this text.
    //: Translate as "RTL" for a language written right to left, "LTR" otherwise.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
    // The dialogs' and message boxes' buttons, and as the GNOME and GTK themes name them.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    // A text field's context menu.
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    // The player list's scroll bar's context menu; the list scrolls only up and down.
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll here"),
    QT_TRANSLATE_NOOP("QScrollBar", "Top"),
    QT_TRANSLATE_NOOP("QScrollBar", "Bottom"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page up"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page down"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll up"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll down"),
};

} // namespace

QString Translations::directory()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(program.filePath(QStringLiteral(VORRINTAL_INSTALLED_TRANSLATIONS)));
}

Translations::Translations(const QLocale &locale, const QString &directory)
{
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        if (own.load(language, QStringLiteral("vorrintal"), QStringLiteral("_"), directory))
            break;
    }
    if (own.isEmpty())
        return;
    // Qt's catalogue in the same language, for any text of Qt's that ours lacks; the last
    // installed is asked first.
    if (qt.load(QStringLiteral("qtbase_") + own.language(),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&own);
    // Takes the direction from the catalogues now, before the first window is made.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
}

QString Translations::language() const
{
    return own.language();
}
