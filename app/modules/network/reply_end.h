#pragma once
// Waits for a network reply to end: its `finished` signal, or its destruction, which is how a reply ends
// when its manager (or the client owning the manager) is deleted first; such a reply never finishes. After a
// destruction the waiting coroutine resumes from the event loop, once the manager is wholly gone, and finds
// its QPointer to the reply empty.
//
//   QPointer<QNetworkReply> reply = manager->get(request);
//   co_await ReplyEnd(reply);
//   if (!reply)
//       throw …; // went away with its manager

#include <QNetworkReply>
#include <QPointer>
#include <coroutine>

class ReplyEnd
{
public:
    explicit ReplyEnd(QNetworkReply *reply) : _reply(reply) {}

    bool await_ready() const noexcept { return !_reply || _reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

private:
    QPointer<QNetworkReply> _reply;
};
