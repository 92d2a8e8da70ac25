#include "platform/Canvas.h"

#include "platform/Guard.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    picture = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    picture.fill(Qt::white);
}

void Canvas::lineTo(int x, int y)
{
    fitPicture();
    const QPoint end(x, y);
    if (end != penPosition) {
        // The end point belongs to the next line, not to this one.
        const bool keepEnd = pen.width() <= 1 && picture.rect().contains(end);
        // QPainter colours the end point too, so its old pixel is saved and put back: a line from
        // (0, 0) to (5, 0) changes x = 0 to 4. A wider pen covers more than one pixel there and is
        // left as drawn. The bounds check is needed because pixel() must stay inside the image.
        const QRgb endPixel = keepEnd ? picture.pixel(end) : 0;
        QPainter painter(&picture);
        painter.setPen(pen);
        painter.drawLine(penPosition, end);
        painter.end();
        if (keepEnd)
            picture.setPixel(end, endPixel);
    }
    penPosition = end;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    fitPicture();
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&picture);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush);
    if (pen.style() != Qt::NoPen) {
        // The outline inside the rectangle, its last row and column at y2-1
        // and x2-1, as four one-pixel bars: Qt's own outline leaves a corner
        // out when the picture's edge cuts the rectangle.
        const QBrush outline = pen.brush();
        painter.fillRect(QRect(x1, y1, x2 - x1, 1), outline);
        painter.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), outline);
        painter.fillRect(QRect(x1, y1, 1, y2 - y1), outline);
        painter.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), outline);
    }
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    fitPicture();
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&picture);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush);
}

void Canvas::clear()
{
    fitPicture();
    // Only the brush's colour counts here, while fillRect() also paints its pattern.
    picture.fill(brush.color());
}

void Canvas::paintEvent(QPaintEvent *)
{
    runGuarded([this] {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
    });
}

void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runGuarded([this] { fitPicture(); });
}

// The old picture keeps its place at the top left. Growing adds white; shrinking cuts pixels off
// for good. The minimum of 1 avoids a null image, which cannot be painted on.
void Canvas::fitPicture()
{
    const QSize wanted(qMax(1, width()), qMax(1, height()));
    if (picture.size() == wanted)
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter painter(&grown);
    painter.drawImage(0, 0, picture);
    painter.end();
    picture = grown;
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    runGuarded([&] { emit mousePressed(event->button(), at.x(), at.y()); });
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    runGuarded([&] { emit mouseMoved(event->buttons(), at.x(), at.y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    runGuarded([&] { emit mouseReleased(event->button(), at.x(), at.y()); });
}

} // namespace platform
