#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QWidget>

namespace platform {

// A picture used as a drawing canvas: it owns an image of its own size, the
// page draws into it with a pen and a brush, and the widget shows it. Mouse
// presses, moves and releases are passed on with the pixel position.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    QImage &image()
    {
        fitPicture();
        return picture;
    }
    const QImage &image() const { return picture; }

    QPen pen{Qt::black};
    QBrush brush{Qt::white};

    // Moves the pen without drawing.
    void moveTo(int x, int y) { penPosition = QPoint(x, y); }
    // A line from the pen position to (x, y), the end point not drawn (like
    // a Windows LineTo, so lines joined end to end set each pixel once); the
    // pen then stands at (x, y).
    void lineTo(int x, int y);
    // A rectangle covering x1..x2-1 and y1..y2-1: filled with the brush and
    // outlined inside with a one-pixel line of the pen's colour. Nothing
    // when empty.
    void rectangle(int x1, int y1, int x2, int y2);
    // Fills x1..x2-1 and y1..y2-1 with the brush, no outline.
    void fillRect(int x1, int y1, int x2, int y2);
    // Clears the whole picture with the brush.
    void clear();
    QColor pixel(int x, int y) const { return picture.pixelColor(x, y); }

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Qt holds resize events back for hidden widgets, so a page filled
    // before the window shows would draw into a picture of the old size:
    // every drawing first matches the picture to the widget.
    void fitPicture();

    QImage picture;
    QPoint penPosition;
};

} // namespace platform
