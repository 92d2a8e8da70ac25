/*
 * Appends text to the end of a memo's document and reads it back block by block; the count decides
 * where a block break goes and how many blocks are returned.
 */
#include "app/info/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void MemoLines::clear()
{
    memo->clear();
    count = 0;
}

void MemoLines::add(const std::string &line)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already holds one block, so the first line fills that one and only later
    // lines open another.
    if (count > 0)
        cursor.insertBlock();
    cursor.insertText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    ++count;
}

QStringList MemoLines::lines() const
{
    QStringList result;
    for (QTextBlock block = memo->document()->begin(); block.isValid() && result.size() < count;
         block = block.next())
        result << block.text();
    return result;
}
