// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

#include <QPolygon>

class Annotation;
class AnnotationList;

// An annotation moved or resized: its points before and after.
class CommandReshape : public Command
{
public:
    // The annotation already has the new points.
    CommandReshape(AnnotationList* list, Annotation* annotation, const QPolygon& before,
                   const QPolygon& after);
    ~CommandReshape() override;

    void redo() override;
    void undo() override;

private:
    AnnotationList* m_list;
    Annotation* m_annotation;
    QPolygon m_before;
    QPolygon m_after;
};
