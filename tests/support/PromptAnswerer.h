#ifndef PROMPTANSWERER_H
#define PROMPTANSWERER_H

#include "PromptLayer.h"

#include <QList>
#include <QVariant>

#include <functional>

// While one is installed, every prompt is recorded and answered from its
// queue instead of being shown. Install one per test function; one made while
// another is alive answers until it goes, and then the newest one still alive
// answers again (see DoubleStack). A request without a queued answer fails
// the running test and gets the cancelling answer.
class PromptAnswerer
{
public:
    PromptAnswerer();
    ~PromptAnswerer();
    PromptAnswerer(const PromptAnswerer &) = delete;
    PromptAnswerer &operator=(const PromptAnswerer &) = delete;

    // Answers in order. Box answers: bool (Ok); input box: QString, or an
    // invalid QVariant for Cancel; question boxes: 0, 1 or 2; file dialogs:
    // QString (empty: cancelled) or QStringList; Color: QColor; Font: QFont;
    // Calendar: QDateTime, or the int result of the calendar the answer drove;
    // Dialog: the int that execDialog returns.
    void enqueue(const QVariant &answer);
    // An answer computed from the request; it may drive request.dialog.
    void enqueue(std::function<QVariant(const PromptRequest &)> answer);
    QList<PromptRequest> requests() const;
    int pendingAnswers() const;

    // Used by the prompt layer.
    QVariant take(const PromptRequest &request);

private:
    QList<std::function<QVariant(const PromptRequest &)>> m_answers;
    QList<PromptRequest> m_requests;
};

#endif // PROMPTANSWERER_H
