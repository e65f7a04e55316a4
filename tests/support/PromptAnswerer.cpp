/*
 * Routes the prompt layer to the newest live answerer through DoubleStack. Each request is
 * recorded and answered from a first-in, first-out queue. Plain values are wrapped in functions,
 * so both enqueue forms share that one queue.
 */
#include "PromptAnswerer.h"

#include "DoubleStack.h"

#include <QtTest/qtestcase.h>

namespace {
// Gives the prompt layer to the answerer; none shows the real dialogs again.
void install(PromptAnswerer *answerer)
{
    PromptLayer::Answerer answer;
    if (answerer)
        answer = [answerer](const PromptRequest &request) { return answerer->take(request); };
    PromptLayer::setAnswerer(answer);
}

const char *kindName(PromptRequest::Kind kind)
{
    // Indexed directly by the kind's value, so this list must keep the order of
    // PromptRequest::Kind.
    static const char *const names[] = {
        "MessageBox",   "OkBox",         "InputBox",     "SaveModification",  "RecordAction",
        "OpenFileName", "OpenFileNames", "SaveFileName", "ExistingDirectory", "Color",
        "Font",         "Calendar",      "Dialog"};
    return names[kind];
}
} // namespace

PromptAnswerer::PromptAnswerer()
{
    DoubleStack<PromptAnswerer>::push(this);
    install(this);
}

PromptAnswerer::~PromptAnswerer()
{
    install(DoubleStack<PromptAnswerer>::remove(this));
}

void PromptAnswerer::enqueue(const QVariant &answer)
{
    // The value is captured by copy and returned whatever the request is.
    m_answers.append([answer](const PromptRequest &) { return answer; });
}

void PromptAnswerer::enqueue(std::function<QVariant(const PromptRequest &)> answer)
{
    m_answers.append(std::move(answer));
}

QList<PromptRequest> PromptAnswerer::requests() const
{
    return m_requests;
}

int PromptAnswerer::pendingAnswers() const
{
    return m_answers.size();
}

QVariant PromptAnswerer::take(const PromptRequest &request)
{
    // Recorded before the queue is checked, so requests() also lists prompts that got no queued
    // answer.
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        const QByteArray message = QByteArray("Unanswered prompt: ") + kindName(request.kind) +
                                   " \"" + request.headline.toUtf8() + "\" \"" +
                                   request.detail.toUtf8() + '"';
        // A failed verification rather than a plain failure, so that a test
        // may expect it.
        QTest::qVerify(false, "prompt answered", message.constData(), __FILE__, __LINE__);
        // The test is marked failed but the prompt still returns, with the cancelling answer for
        // its kind.
        return PromptLayer::cancellingAnswer(request.kind);
    }
    // A function answer is called with the request only when its turn in the queue comes.
    return m_answers.takeFirst()(request);
}
