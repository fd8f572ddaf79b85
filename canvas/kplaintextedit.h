// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The text area of a note. It takes the keyboard only: every mouse press, move and release is
// left to the note around it, which moves or resizes itself.
class KPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit KPlainTextEdit(QWidget* parent);
    ~KPlainTextEdit() override;

    // The height that shows all of the text at the current width, frame included.
    int textHeight() const;
    void setGripShown(bool shown);

    static constexpr QRgb BorderColour = 0xffffc400;

signals:
    // The keyboard went elsewhere within the window (not: the window lost the focus).
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Draws the resize grip over the bottom-right corner.
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_gripShown = true;
};
