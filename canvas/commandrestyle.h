// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

#include <QColor>

class Annotation;
class AnnotationList;

// An annotation given another colour or width: both before and after.
class CommandRestyle : public Command
{
public:
    struct Style
    {
        QColor colour;
        qreal width;
    };

    // The annotation already has the new style.
    CommandRestyle(AnnotationList* list, Annotation* annotation, const Style& before,
                   const Style& after);
    ~CommandRestyle() override;

    void redo() override;
    void undo() override;

private:
    AnnotationList* m_list;
    Annotation* m_annotation;
    Style m_before;
    Style m_after;
};
