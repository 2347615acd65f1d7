#pragma once

#include <QProxyStyle>

// The application's style, with a right-to-left push button's icon and text drawn as a
// left-to-right button's are: one group, centred in the button, the text beside the icon.
class PushButtonStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Becomes the application's style, which owns it, where Qt needs the mending.
    static void install();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // While a right-to-left push button's label is drawn.
    mutable bool rightToLeftLabel = false;
};
