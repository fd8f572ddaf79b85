#pragma once

#include "layer.h"

#include <QPoint>
#include <QSize>

class KerboTextBox;

// Yellow text notes. While the picture is edited the notes are live widgets on the canvas and
// this layer's picture stays empty; the notes are drawn into it only for the final picture.
class TextLayer : public Layer
{
    Q_OBJECT
    Q_PROPERTY(QList<QWidget*>* controls READ controls)
public:
    explicit TextLayer(QWidget* canvas);
    ~TextLayer() override;

    QString layerName() const override;
    // The notes present on the picture, in creation order.
    QList<QWidget*>* controls() const { return m_controls; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // For the final picture the notes are rendered straight into it.
    void paint(QPixmap* target, QRect rect) override;

    // Put a note on the picture or take it off, for the text commands.
    void showNote(KerboTextBox* note);
    void hideNote(KerboTextBox* note);
    // Ends a note's move or resize that is still in progress, as its release would.
    void finishNoteDrags();

    static constexpr int MinimumNoteSize = 100;

public slots:
    void sl_moved(KerboTextBox* tb, QPoint oldPos, QPoint newPos);
    void sl_resized(KerboTextBox* tb, QSize oldSize, QSize newSize);
    void sl_deleted(KerboTextBox* tb);

private:
    // Where a new note at `note` goes so that all of it lies on the canvas.
    QPoint placedOnCanvas(const QRect& note) const;

    QPoint m_startPos;
    QList<QWidget*>* m_controls;
    // The note being dragged open.
    KerboTextBox* m_newNote = nullptr;
    // Every note this layer made, shown or not: a deleted or undone note can come back through
    // the history, and the layer frees them all with itself.
    QList<KerboTextBox*> m_notes;
};
