#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <deque>
#include <exception>
#include <vector>

// One request the program made of the platform: a box, a file dialog, a URL
// to open or the exception box.
struct DialogRequest {
    enum class Kind { Message, Open, Save, Url, Exception };
    Kind kind = Kind::Message;
    platform::MsgIcon icon = platform::MsgIcon::None;
    QString text; // message, URL or exception text
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
    QString filter;
    QString fileName;
    QString defaultExt;
};

// Stands in for the user at every modal box and dialog. It installs itself
// for its lifetime, records every request and answers from a queue the test
// fills beforehand. A request with no matching answer queued fails the test
// (and is answered as if the box were closed / the dialog cancelled);
// answers left unused at the end fail it too. URL openings need no answer.
class ScriptedDialogs : public platform::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Queue answers, in the order the program will ask.
    ScriptedDialogs &answerMessage(platform::MsgButton answer);
    ScriptedDialogs &answerOpen(const QString &fileName);
    ScriptedDialogs &cancelOpen();
    ScriptedDialogs &answerSave(const QString &fileName);
    ScriptedDialogs &cancelSave();
    ScriptedDialogs &expectException();
    // The next box or dialog of that kind throws the exception instead of
    // answering, as an error raised inside the handler that asked would.
    ScriptedDialogs &throwAt(DialogRequest::Kind kind, std::exception_ptr error);

    const std::vector<DialogRequest> &requests() const { return recorded; }
    // The texts of the boxes shown (messages only), in order.
    std::vector<QString> messages() const;
    std::vector<QString> urls() const;
    std::vector<QString> exceptions() const;
    int pendingAnswers() const { return static_cast<int>(queue.size()); }
    // Forgets what was recorded (the queue stays).
    void clearRecorded() { recorded.clear(); }

    platform::MsgButton message(platform::MsgIcon icon, const QString &text,
                                platform::MsgButtons buttons) override;
    std::optional<QString> openFileName(const platform::FileRequest &request) override;
    std::optional<QString> saveFileName(const platform::FileRequest &request) override;
    void openUrl(const QString &url) override;
    void showException(const QString &message) override;

private:
    struct Answer {
        DialogRequest::Kind kind;
        platform::MsgButton button = platform::MsgButton::None;
        bool hasFile = false; // false: the dialog is cancelled
        QString fileName;
        std::exception_ptr error; // thrown instead of answering
    };
    std::optional<Answer> take(DialogRequest::Kind kind, const DialogRequest &request);
    std::optional<QString> fileAnswer(DialogRequest::Kind kind, const platform::FileRequest &request);

    std::deque<Answer> queue;
    std::vector<DialogRequest> recorded;
};
