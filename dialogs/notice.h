#pragma once

#include <QMessageBox>

// A message box that is shown and left to the user: it does not block the caller in a nested
// event loop, so network replies and hot keys keep flowing while it is open, and it frees
// itself when closed.
class Notice
{
public:
    // With a parent the box is modal to that window only; without one it blocks nothing.
    static QMessageBox* show(QMessageBox::Icon icon, const QString& title, const QString& text,
                             QWidget* parent = nullptr);
};
