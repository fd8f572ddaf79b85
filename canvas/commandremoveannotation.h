// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

class Annotation;
class AnnotationList;

// An annotation deleted: taken off the list, and put back at its place in the drawing order.
class CommandRemoveAnnotation : public Command
{
public:
    // Takes the annotation off the list.
    CommandRemoveAnnotation(AnnotationList* list, Annotation* annotation);
    ~CommandRemoveAnnotation() override;

    void redo() override;
    void undo() override;

private:
    AnnotationList* m_list;
    Annotation* m_annotation;
    int m_index;
};
