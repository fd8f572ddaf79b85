// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandremoveannotation.h"

#include "annotationlist.h"

// Taking the annotation off happens here; if it were already off, m_index would be -1 and undo()
// would put it on top.
CommandRemoveAnnotation::CommandRemoveAnnotation(AnnotationList* list, Annotation* annotation)
    : m_list(list)
    , m_annotation(annotation)
    , m_index(list->take(annotation))
{}

// Frees nothing: the annotation belongs to the list.
CommandRemoveAnnotation::~CommandRemoveAnnotation() = default;

void CommandRemoveAnnotation::redo()
{
    m_list->take(m_annotation);
}

void CommandRemoveAnnotation::undo()
{
    m_list->insert(m_annotation, m_index);
}
