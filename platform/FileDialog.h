#pragma once

#include <QString>

namespace platform {

// A file dialog as the program keeps it: a filter, a preset name, a default
// extension and, for saving, the overwrite question. The settings stay
// between runs of the dialog, so each user sets its own filter before use.
class FileDialog {
public:
    enum class Kind { Open, Save };

    explicit FileDialog(Kind kind) : kind(kind) {}

    QString filter;
    QString fileName;
    QString defaultExt;
    bool overwritePrompt = false;

    // Runs the dialog; true when confirmed, fileName then holds the choice.
    // A chosen name without extension gets defaultExt; with overwritePrompt
    // an existing file is asked about, and No returns to the dialog.
    bool execute();

private:
    Kind kind;
};

// The overwrite question of the save dialog, "%s" the file's name.
QString overwriteQuestion(const QString &fileName);

} // namespace platform
