// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QWidget>

class KPlainTextEdit;

// A yellow text note on the canvas. It moves itself when dragged, resizes itself when dragged
// by its bottom-right corner, and has a close button sticking out over its top-right corner.
class KerboTextBox : public QWidget
{
    Q_OBJECT
public:
    explicit KerboTextBox(QWidget* parent);
    ~KerboTextBox() override;

    // Shows the close button with the note, hidden with it, centred on its top-right corner.
    void updateCloseButton();
    // Where the close button of a note at `note` (canvas coordinates) sits.
    static QRect closeButtonGeometry(const QRect& note);
    // Ends a move or resize in progress as the release of the button would.
    void finishDrag();
    // Draws the note as it goes into the final picture, without the resize grip.
    void renderForPicture(QPaintDevice* target, const QPoint& offset);
    KPlainTextEdit* edit() const { return m_edit; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The 11 by 11 corner at the note's bottom right, and as far again outside it.
    static bool isOnGrip(const QSize& size, const QPoint& point);
    static constexpr int MinimumSize = 15;

signals:
    void s_created(KerboTextBox* tb);
    void s_deleted(KerboTextBox* tb);
    void s_moved(KerboTextBox* tb, QPoint oldPos, QPoint newPos);
    void s_resized(KerboTextBox* tb, QSize oldSize, QSize newSize);
    // The keyboard went from the note to another place in the editor.
    void s_left();

public slots:
    void sl_m_closeButton_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Mode { None = 0, Moving = 1, Resizing = 2 };

    void placeCloseButton();
    // Makes the note tall enough for its text, down to the canvas's bottom edge at most, until
    // the user sizes it.
    void fitToText();

    QPoint m_pressPos;
    QPoint m_startPos;
    QSize m_startSize{-1, -1};
    KPlainTextEdit* m_edit;
    // A child of the canvas, not of the note, so that it can stick out over the note's corner.
    QPointer<QPushButton> m_closeButton;
    int m_mode = None;
    bool m_dragging = false;
    bool m_sizedByUser = false;
};
