// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandaddannotation.h"

#include "annotationlist.h"

CommandAddAnnotation::CommandAddAnnotation(AnnotationList* list, Annotation* annotation)
    : m_list(list)
    , m_annotation(annotation)
    , m_index(list->items().indexOf(annotation))
{}

// Frees nothing: the annotation belongs to the list, which keeps it while any step may want it.
CommandAddAnnotation::~CommandAddAnnotation() = default;

void CommandAddAnnotation::redo()
{
    m_list->insert(m_annotation, m_index);
}

void CommandAddAnnotation::undo()
{
    m_list->take(m_annotation);
}
