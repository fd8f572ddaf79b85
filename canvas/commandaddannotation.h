// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command.h"

class Annotation;
class AnnotationList;

// An annotation drawn: put on the list at the place it was drawn at, or taken off again.
class CommandAddAnnotation : public Command
{
public:
    // The annotation is already on the list.
    CommandAddAnnotation(AnnotationList* list, Annotation* annotation);
    ~CommandAddAnnotation() override;

    void redo() override;
    void undo() override;

private:
    AnnotationList* m_list;
    Annotation* m_annotation;
    int m_index;
};
