#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A pair of small arrow buttons coupled to an edit, like a Windows up-down
// control: a click reads the edit's number (keeping the last position when
// the text is no number), steps it by one within min..max and writes the
// new position into the edit, which runs the edit's change handler. The
// edit itself may hold any text, so the page can answer a wrong entry with
// its own warning.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setAssociate(QLineEdit *edit);
    QLineEdit *associate() const { return edit; }
    void setRange(int minimum, int maximum);
    int minimum() const { return min; }
    int maximum() const { return max; }
    // Sets the position (clamped) and, with an associate, its text.
    void setPosition(int position);
    int position() const { return pos; }

    // The clicks of the two arrows, for code and tests.
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    void changed(int position);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);

    QLineEdit *edit = nullptr;
    QToolButton *up;
    QToolButton *down;
    int min = 0;
    int max = 100;
    int pos = 0;
};

} // namespace platform
