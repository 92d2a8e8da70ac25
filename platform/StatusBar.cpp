/*
 * Lays out a row of sunken labels from left to right, each as high as the bar. Setting the widths
 * rebuilds the labels, and placePanels positions them then and at each resize; it relies on widths
 * and panels having the same length.
 */
#include "platform/StatusBar.h"

#include "platform/Guard.h"

namespace platform {

StatusBar::StatusBar(QWidget *parent) : QWidget(parent)
{
    resize(width(), DefaultHeight);
}

void StatusBar::setPanelWidths(const QList<int> &newWidths)
{
    qDeleteAll(panels);
    panels.clear();
    widths = newWidths;
    for (int i = 0; i < widths.size(); ++i) {
        auto *panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setObjectName(QString("panel%1").arg(i));
        panels.append(panel);
    }
    placePanels();
}

QString StatusBar::panelText(int index) const
{
    // An index out of range reads as an empty text.
    return index >= 0 && index < panels.size() ? panels[index]->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (index >= 0 && index < panels.size())
        panels[index]->setText(text);
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    runGuarded([this] { placePanels(); });
}

void StatusBar::placePanels()
{
    int left = 0;
    for (int i = 0; i < panels.size(); ++i) {
        const bool last = i == panels.size() - 1;
        // With widths 100, 50, 20 in a bar of 300, the last panel starts at 150 and gets 150; in a
        // bar of 160 it keeps its 20.
        const int w = last ? qMax(widths[i], width() - left) : widths[i];
        panels[i]->setGeometry(left, 0, w, height());
        left += w;
    }
}

} // namespace platform
