// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// One finished edit on the canvas. The layer has already carried it out when the command is
// recorded, so the history only ever calls undo() and then redo() again.
class Command : public QObject
{
    Q_OBJECT
public:
    Command();
    ~Command() override;

    virtual void redo() = 0;
    virtual void undo() = 0;
};
