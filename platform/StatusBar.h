#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

namespace platform {

// A status bar of fixed-width text panels; the last panel takes the rest of
// the width. The owner keeps it at the bottom edge of its window.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultHeight = 19;

    explicit StatusBar(QWidget *parent = nullptr);

    void setPanelWidths(const QList<int> &widths);
    int panelCount() const { return static_cast<int>(panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePanels();

    QList<int> widths;
    QList<QLabel *> panels;
};

} // namespace platform
