// The window sized around the address rows or a page, and the title header.

#include "app/Reader.h"

#include "platform/WindowFrame.h"

#include <QLabel>

namespace
{

// Font sizes in points as the layout was drawn: at 96 dpi, the screen the
// pixel positions assume (size 15 is the header's 20 pixels).
int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

// Moves a widget sideways only: its y and height stay as they were.
void setLeftWidth(QWidget *widget, int left, int width)
{
    widget->setGeometry(left, widget->y(), width, widget->height());
}

// One pixel past the widget, where its neighbour can start: x 10 and width 30 give 40, while
// QRect::right() would give 39.
int rightEdge(const QWidget *widget) { return widget->x() + widget->width(); }

} // namespace

void TFormMain::SizeWindow(int logoLeft, int pageLeft, int pageWidth, int pageHeight)
{
    GroupBoxMain->resize(GroupBoxMain->width(), pageHeight + 5);

    // The computed size is the smallest the user may shrink the window to.
    // It is the outer size, frame included; Qt sizes the client area.
    setMinimumSize(0, 0);
    const int width = pageLeft + pageWidth + 10 - platform::FrameWidth;
    const int height =
        StatusBar1->height() + pageHeight + GroupBoxButtons->height() + 50 - platform::FrameHeight;
    resize(width, height);
    setMinimumSize(width, height);

    const int loadWidth = ((pageWidth - 40) * 4) / 10 - 15;
    const int infoWidth = ((pageWidth - 40) * 2) / 10;
    setLeftWidth(btn_prev, 10, btn_prev->width());
    setLeftWidth(btn_load, rightEdge(btn_prev), loadWidth);
    setLeftWidth(btn_next, rightEdge(btn_load), btn_next->width());
    setLeftWidth(btn_save, rightEdge(btn_next) + 10, loadWidth);
    setLeftWidth(btn_info, rightEdge(btn_save) + 10, infoWidth);
    setLeftWidth(btn_close, btn_info->x(), infoWidth);
    setLeftWidth(ProgressBar1, btn_load->x(), btn_load->width() + btn_save->width() + 10);

    GroupBoxButtons->setGeometry(pageLeft, pageHeight + 15, rightEdge(btn_info) + 10,
                                 GroupBoxButtons->height());

    GroupBoxImage->setGeometry(logoLeft, pageHeight + 15, pageLeft - logoLeft - 5,
                               GroupBoxButtons->height() - btn_goweb->height() - 5);
    btn_goweb->setGeometry(GroupBoxImage->x(), GroupBoxImage->y() + GroupBoxImage->height() + 4,
                           GroupBoxImage->width(), btn_goweb->height());
    Image2->move(GroupBoxImage->width() / 2 - Image2->width() / 2,
                 GroupBoxImage->height() / 2 - Image2->height() / 2);
}

void TFormMain::ResetLayout()
{
    SizeWindow(5, 410, 300, 500);
    for (QLabel *label : RowLabel) {
        label->setText(QString());
        label->adjustSize();
    }
    ArrangeRows(15, 0);
}

void TFormMain::ShowTitle(const std::string &title)
{
    auto setSize = [this](int points) {
        QFont font = lbl_header->font();
        font.setPixelSize(pointsToPixels(points));
        lbl_header->setFont(font);
        lbl_header->adjustSize();
    };
    lbl_header->setText(QString::fromStdString(title));
    setSize(15);
    // The first size that fits stays, since the later passes then change nothing. A title still
    // too wide at 9 points (12 pixels) keeps that size.
    for (int points : {13, 11, 10, 9})
        if (lbl_header->width() > GroupBoxMain->width())
            setSize(points);
}
