#pragma once

#include <QGuiApplication>
#include <QString>

// Names and numbers set in a sentence, so that the sentence reads in the interface's
// direction whatever the name's script, and a number as it is written, its sign first. Each
// is isolated from the text around it (Unicode's isolates, which show nothing), as a text that
// carries them in its own direction would be.

// A name: in its own direction, after a mark of the interface's, which a line the name
// begins then takes rather than the name's.
inline QString isolatedName(const QString &name)
{
    const char16_t mark = QGuiApplication::isRightToLeft() ? u'\u200F' : u'\u200E';
    return QString(QChar(mark)) + u'\u2068' + name + u'\u2069';
}

// A number: left to right in every language, so that "-3" never reads "3-".
inline QString isolatedNumber(qint64 number)
{
    return u'\u2066' + QString::number(number) + u'\u2069';
}
