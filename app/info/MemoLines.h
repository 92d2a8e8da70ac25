#pragma once

#include <QStringList>

#include <string>

class QPlainTextEdit;

// Adds whole lines to a read-only memo and tells its lines back. It counts
// the lines itself, so a memo holding one empty line differs from an empty
// memo.
class MemoLines {
public:
    explicit MemoLines(QPlainTextEdit *memo) : memo(memo) {}

    void clear();
    // An 8-bit line, shown byte for byte.
    void add(const std::string &line);
    QStringList lines() const;

private:
    QPlainTextEdit *memo;
    int count = 0;
};
