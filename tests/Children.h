#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

// Short ways to reach the named objects of a form, and to read their texts.

inline QString label(const QWidget &owner, const char *name)
{
    return owner.findChild<QLabel *>(name)->text();
}

template <typename T = QPushButton> T *child(const QWidget &owner, const char *name)
{
    return owner.findChild<T *>(name);
}

// A text as a person reads it, or a screen reader speaks it: without the marks that set the
// direction of a name or number within it, which show nothing.
inline QString visible(QString text)
{
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    return text.remove(marks);
}
