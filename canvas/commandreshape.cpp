// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandreshape.h"

#include "annotationlist.h"

CommandReshape::CommandReshape(AnnotationList* list, Annotation* annotation, const QPolygon& before,
                               const QPolygon& after)
    : m_list(list)
    , m_annotation(annotation)
    , m_before(before)
    , m_after(after)
{}

// Holds the two geometries by value and frees nothing else.
CommandReshape::~CommandReshape() = default;

void CommandReshape::redo()
{
    m_list->setPoints(m_annotation, m_after);
}

void CommandReshape::undo()
{
    m_list->setPoints(m_annotation, m_before);
}
