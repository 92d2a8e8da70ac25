// The tab order of the window: the address rows, the button box, the pages,
// the web button.

#include "app/Reader.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace
{

// A control Tab stops at. A part of a compound control (the edit of an
// editable combo) follows its control and is not placed on its own.
bool tabStop(const QWidget *widget) { return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy(); }

// The tab stops inside a container, in the order its own form gave them.
std::vector<QWidget *> tabStopsIn(QWidget *container)
{
    std::vector<QWidget *> stops;
    for (QWidget *w = container->nextInFocusChain(); w != container; w = w->nextInFocusChain())
        if (container->isAncestorOf(w) && tabStop(w))
            stops.push_back(w);
    return stops;
}

} // namespace

void TFormMain::chainFocus()
{
    // The rows row by row, each as address edit, function edit, R/G button.
    std::vector<QWidget *> chain;
    for (int i = 0; i < RowCount; ++i)
        chain.insert(chain.end(), {RowAddressEdit[i], RowFunctionEdit[i], RowRgButton[i]});
    // The progress bar between "Ende" and "HEX Info" takes no focus.
    chain.insert(chain.end(), {btn_load, btn_save, btn_close, btn_info, btn_next, btn_prev});
    // The logo box holds no control; the pages follow in their fixed order.
    for (QWidget *frame : std::initializer_list<QWidget *>{FrameMorvAdr1, FrameRegister1, FrameBlinkmuster1,
                                                          FrameBlinkmuster_led1, FrameZusatz1, FrameMorv1}) {
        const std::vector<QWidget *> stops = tabStopsIn(frame);
        chain.insert(chain.end(), stops.begin(), stops.end());
    }
    chain.push_back(btn_goweb);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
