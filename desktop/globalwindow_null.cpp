#include "globalwindow.h"

WId GlobalWindow::foregroundWindow()
{
    return 0;
}

QRect GlobalWindow::windowRect(WId)
{
    return QRect();
}
