#pragma once

#include <QWidget>
#include <QWindow>

// A dialog made without a parent widget belongs to the owner's window all the same, as the
// window system sees it: its window is transient for the owner's. Window managers, Wayland
// compositors and Windows then open it over that window and keep it above it, as its dialog.
inline void makeTransientFor(QWidget &dialog, const QWidget &owner)
{
    QWindow *window = owner.window()->windowHandle();
    if (!window)
        return;
    dialog.winId(); // its window, made now rather than as it is shown
    dialog.windowHandle()->setTransientParent(window);
}
