#include "app/info/MemoLines.h"

#include "platform/Guard.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimerEvent>

MemoLines::MemoLines(QPlainTextEdit *memo) : QObject(memo), memo(memo) {}

void MemoLines::clear()
{
    memo->clear();
    count = 0;
    pending.clear();
    taken = 0;
    filling.stop();
}

void MemoLines::add(const std::string &line)
{
    if (count > 0)
        pending += QLatin1Char('\n');
    pending += QLatin1StringView(line.data(), static_cast<qsizetype>(line.size()));
    ++count;
    // A box shown before the handler ends runs the event loop, which then
    // shows what was listed before it. A memo not shown takes its lines when
    // it shows: the dialog made at start would otherwise fill in the first
    // pass of the event loop, before the main window reaches the screen.
    if (!filling.isActive() && memo->isVisible())
        filling.start(0, this);
}

void MemoLines::publish()
{
    if (taken < pending.size())
        putBlock();
    fillOn();
}

void MemoLines::fillOn()
{
    if (taken == pending.size())
        filling.stop();
    else if (!filling.isActive())
        filling.start(0, this);
}

void MemoLines::putBlock()
{
    // A block that fails ends the filling: its box runs the event loop,
    // whose next tick would fail again and open a box inside the last one's
    // loop. Whoever puts a block in resumes the filling once it went in.
    filling.stop();
    // The block ends at a line break, before the line after its last.
    qsizetype end = taken;
    for (int line = 0; line < BlockLines && end >= 0; ++line)
        end = pending.indexOf(QLatin1Char('\n'), end + 1);
    if (end < 0)
        end = pending.size();
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(pending).sliced(taken, end - taken).toString());
    taken = end;
    if (taken == pending.size()) {
        pending.clear();
        taken = 0;
    }
}

void MemoLines::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != filling.timerId())
        return QObject::timerEvent(event);
    platform::runGuarded([this] {
        if (taken < pending.size())
            putBlock();
        fillOn();
    });
}

QStringList MemoLines::lines()
{
    while (taken < pending.size())
        putBlock();
    QStringList result;
    for (QTextBlock block = memo->document()->begin(); block.isValid() && result.size() < count;
         block = block.next())
        result << block.text();
    return result;
}
