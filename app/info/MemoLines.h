#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QPlainTextEdit;

// Adds whole lines to a read-only memo and tells its lines back. It counts
// the lines itself, so a memo holding one empty line differs from an empty
// memo.
//
// The lines are collected and put into the memo in large blocks: one text
// insert of thousands of lines costs little more than one of a single line.
// A block is at most BlockLines lines; what is more goes in block by block
// from the event loop, so a comparison that lists hundreds of thousands of
// lines leaves its dialog answering the user while the memo fills.
class MemoLines : public QObject {
public:
    static constexpr int BlockLines = 4096;

    // Belongs to the memo.
    explicit MemoLines(QPlainTextEdit *memo);

    void clear();
    // An 8-bit line, shown byte for byte, once the memo takes it.
    void add(const std::string &line);
    // Puts the first block of the lines added so far into the memo now.
    void publish();
    // Every line added, as the memo shows it; fills the memo to its end first.
    QStringList lines();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void putBlock();
    // The filling ticks while lines wait, and only then.
    void fillOn();

    QPlainTextEdit *memo;
    int count = 0;
    // The lines not yet in the memo, from position taken on; every line but
    // the memo's first starts with its line break.
    QString pending;
    qsizetype taken = 0;
    QBasicTimer filling;
};
