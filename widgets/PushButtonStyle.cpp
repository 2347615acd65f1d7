#include "widgets/PushButtonStyle.h"

#include <QApplication>
#include <QStyleOption>

#include <utility>

// Qt 6.8 draws such a button as it should; there the application keeps its own style.
void PushButtonStyle::install()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!qobject_cast<PushButtonStyle *>(QApplication::style()))
        QApplication::setStyle(new PushButtonStyle);
#endif
}

void PushButtonStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const bool label = element == CE_PushButtonLabel && option->direction == Qt::RightToLeft;
    const bool drawing = std::exchange(rightToLeftLabel, label);
    QProxyStyle::drawControl(element, option, painter, widget);
    rightToLeftLabel = drawing;
}

// Beside an icon, Qt 6.4 aligns a right-to-left button's text to the right, where the icon is,
// but without Qt::AlignAbsolute: the painter, right to left too, turns that to the left, and the
// text lands against the button's left edge, away from the icon.
void PushButtonStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                   const QPalette &palette, bool enabled, const QString &text,
                                   QPalette::ColorRole textRole) const
{
    if (rightToLeftLabel && (flags & Qt::AlignRight))
        flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}
