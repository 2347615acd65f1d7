#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <source_location>

// Short ways to reach the named objects of a form, and to read their texts.

// The object of that class and name (any name where none is given) among the owner's
// descendants. Where there is none, the case fails there, naming it, and goes on with a
// stand-in that nothing else knows, so that one renamed object fails the cases that use it
// rather than crashing the suite.
template <typename T = QPushButton>
T *child(const QWidget &owner, const char *name = nullptr,
         std::source_location where = std::source_location::current())
{
    if (T *found = name ? owner.findChild<T *>(name) : owner.findChild<T *>())
        return found;
    const QString missing = QString("no %1 named \"%2\" in %3 \"%4\"")
                                .arg(T::staticMetaObject.className(), name ? name : "(any)",
                                     owner.metaObject()->className(), owner.objectName());
    QTest::qFail(qPrintable(missing), where.file_name(), int(where.line()));
    auto *standIn = new T;
    standIn->setParent(const_cast<QWidget *>(&owner));
    return standIn;
}

inline QString label(const QWidget &owner, const char *name,
                     std::source_location where = std::source_location::current())
{
    return child<QLabel>(owner, name, where)->text();
}

// A text as a person reads it, or a screen reader speaks it: without the marks that set the
// direction of a name or number within it, which show nothing.
inline QString visible(QString text)
{
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    return text.remove(marks);
}
