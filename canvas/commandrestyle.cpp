// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandrestyle.h"

#include "annotationlist.h"

CommandRestyle::CommandRestyle(AnnotationList* list, Annotation* annotation, const Style& before,
                               const Style& after)
    : m_list(list)
    , m_annotation(annotation)
    , m_before(before)
    , m_after(after)
{}

// Holds the two styles by value and frees nothing else.
CommandRestyle::~CommandRestyle() = default;

void CommandRestyle::redo()
{
    m_list->restyle(m_annotation, m_after.colour, m_after.width);
}

void CommandRestyle::undo()
{
    m_list->restyle(m_annotation, m_before.colour, m_before.width);
}
