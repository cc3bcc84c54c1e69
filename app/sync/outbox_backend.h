#pragma once
// The backend as an outbox handler reaches it while it sends one record: the shared REST client, handed out
// only while the session that the drain checked the record's owner against is still the signed-in one. A
// sign-out or another account's sign-in after that check ends the drain's pass instead of sending the record
// with a token that is not its owner's.
//
//   HttpClient &client = backend.client(); // throws OutboxSessionEnded once the token has changed
//   const HttpResponse answer = co_await client.send("POST", path, body);

#include <QString>
#include <stdexcept>

class HttpClient;

// The signed-in session changed between the owner check and the send: the record is left as it is.
class OutboxSessionEnded : public std::runtime_error
{
public:
    OutboxSessionEnded() : std::runtime_error("the signed-in session changed") {}
};

class OutboxBackend
{
public:
    // `token` is the client's token at the moment the record's owner was checked.
    OutboxBackend(HttpClient &client, QString token) : _client(client), _token(std::move(token)) {}

    // Call it at the moment of sending, after any other wait of the handler.
    HttpClient &client() const;

private:
    HttpClient &_client;
    QString _token;
};
