/*
 * Plays the user from a queue of prepared answers. Message boxes, file dialogs and the exception
 * box all pass through take, which records the request, checks it against the front of the queue
 * and hands out or throws the answer; openUrl only records. The queue is strictly ordered across
 * kinds, so a test must queue its answers in the order the program asks. Mistakes are reported as
 * non-fatal test failures, and the program under test goes on with a neutral answer.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

const char *kindName(DialogRequest::Kind kind)
{
    switch (kind) {
    case DialogRequest::Kind::Message:
        return "message box";
    case DialogRequest::Kind::Open:
        return "open dialog";
    case DialogRequest::Kind::Save:
        return "save dialog";
    case DialogRequest::Kind::Url:
        return "URL";
    case DialogRequest::Kind::Exception:
        return "exception box";
    }
    return "?";
}

} // namespace

ScriptedDialogs::ScriptedDialogs() { platform::installDialogs(this); }

// Uninstalls itself first, so the platform no longer holds a pointer to an object being destroyed.
// ADD_FAILURE neither returns nor throws by default, which suits a destructor.
ScriptedDialogs::~ScriptedDialogs()
{
    platform::installDialogs(nullptr);
    if (!queue.empty())
        ADD_FAILURE() << queue.size() << " scripted answer(s) left unused, the first for a "
                      << kindName(queue.front().kind);
}

ScriptedDialogs &ScriptedDialogs::answerMessage(platform::MsgButton answer)
{
    queue.push_back({DialogRequest::Kind::Message, answer, false, QString(), nullptr});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerOpen(const QString &fileName)
{
    queue.push_back({DialogRequest::Kind::Open, platform::MsgButton::None, true, fileName, nullptr});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::cancelOpen()
{
    // The false is what cancels: fileAnswer looks at hasFile and not at the name, so an empty name
    // given to answerOpen still counts as a chosen file.
    queue.push_back({DialogRequest::Kind::Open, platform::MsgButton::None, false, QString(), nullptr});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerSave(const QString &fileName)
{
    queue.push_back({DialogRequest::Kind::Save, platform::MsgButton::None, true, fileName, nullptr});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::cancelSave()
{
    queue.push_back({DialogRequest::Kind::Save, platform::MsgButton::None, false, QString(), nullptr});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectException()
{
    // Only the kind matters here, since showException has no result to give back.
    queue.push_back({DialogRequest::Kind::Exception, platform::MsgButton::None, false, QString(), nullptr});
    return *this;
}

// The error waits in the queue like an answer and needs its place in the order. Url is no use as
// the kind: openUrl takes nothing from the queue, so the entry would block those behind it and be
// reported as unused.
ScriptedDialogs &ScriptedDialogs::throwAt(DialogRequest::Kind kind, std::exception_ptr error)
{
    queue.push_back({kind, platform::MsgButton::None, false, QString(), std::move(error)});
    return *this;
}

std::vector<QString> ScriptedDialogs::messages() const
{
    std::vector<QString> texts;
    for (const DialogRequest &request : recorded)
        if (request.kind == DialogRequest::Kind::Message)
            texts.push_back(request.text);
    return texts;
}

std::vector<QString> ScriptedDialogs::urls() const
{
    std::vector<QString> texts;
    for (const DialogRequest &request : recorded)
        if (request.kind == DialogRequest::Kind::Url)
            texts.push_back(request.text);
    return texts;
}

std::vector<QString> ScriptedDialogs::exceptions() const
{
    std::vector<QString> texts;
    for (const DialogRequest &request : recorded)
        if (request.kind == DialogRequest::Kind::Exception)
            texts.push_back(request.text);
    return texts;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(DialogRequest::Kind kind,
                                                             const DialogRequest &request)
{
    // Recorded before the check, so a request that fails the test or is answered by an exception
    // still appears in requests() and the text lists.
    recorded.push_back(request);
    // A mismatch leaves the queue as it is. With Open then Message queued, an early message box
    // fails the test and gets no answer, yet the next open dialog still receives its file; the
    // Message entry is then left for the following box or the destructor's report.
    if (queue.empty() || queue.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << request.text.toStdString()
                      << request.fileName.toStdString()
                      << (queue.empty() ? std::string(" (no answer queued)")
                                        : std::string(" (next answer is for a ") + kindName(queue.front().kind) + ")");
        return std::nullopt;
    }
    // Copied, since pop_front destroys the element that front() refers to.
    Answer answer = queue.front();
    queue.pop_front();
    // Thrown after the pop, so the entry is used up and the next request meets the next answer.
    if (answer.error)
        std::rethrow_exception(answer.error);
    return answer;
}

platform::MsgButton ScriptedDialogs::message(platform::MsgIcon icon, const QString &text,
                                             platform::MsgButtons buttons)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Message;
    request.icon = icon;
    request.text = text;
    request.buttons = buttons;
    const auto answer = take(DialogRequest::Kind::Message, request);
    // None stands for a box closed without a button, the outcome when take found no matching
    // answer.
    return answer ? answer->button : platform::MsgButton::None;
}

std::optional<QString> ScriptedDialogs::fileAnswer(DialogRequest::Kind kind,
                                                   const platform::FileRequest &fileRequest)
{
    DialogRequest request;
    request.kind = kind;
    request.filter = fileRequest.filter;
    request.fileName = fileRequest.fileName;
    request.defaultExt = fileRequest.defaultExt;
    const auto answer = take(kind, request);
    // Both an unexpected dialog and a scripted cancel end as no file name; only the first has
    // failed the test, inside take.
    if (!answer || !answer->hasFile)
        return std::nullopt;
    return answer->fileName;
}

std::optional<QString> ScriptedDialogs::openFileName(const platform::FileRequest &request)
{
    return fileAnswer(DialogRequest::Kind::Open, request);
}

std::optional<QString> ScriptedDialogs::saveFileName(const platform::FileRequest &request)
{
    return fileAnswer(DialogRequest::Kind::Save, request);
}

void ScriptedDialogs::openUrl(const QString &url)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Url;
    request.text = url;
    // Goes round take, so opening a URL needs no queued answer and leaves the queue's order
    // undisturbed.
    recorded.push_back(request);
}

void ScriptedDialogs::showException(const QString &message)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Exception;
    request.text = message;
    // The result is dropped because take has done the work: it fails the test unless
    // expectException was queued for this point, or throws if throwAt was.
    take(DialogRequest::Kind::Exception, request);
}
