#pragma once
// Runs the fake backend (tests/fake_backend/server.py: REST endpoints with seed data and a real Socket.IO
// server) as a child process on a free loopback port, and drives it through its control endpoints.
//
//   FakeBackend backend;
//   ASSERT_TRUE(backend.start());
//   auto *socket = new SocketIoClient(QUrl(backend.baseUrl() + "/?token=" + backend.issueToken()));
//   backend.emitEvent("newOrder", {{"orderId", "o1"}}, "staff");
//
// Every control call waits at most a few seconds and reports failure instead of hanging.

#include "core/models/json_value.h"

#include <QObject>
#include <QString>
#include <optional>

class QNetworkAccessManager;
class QProcess;

struct FakeBackendOptions {
    bool websocket = true;      // false: websocket connections and upgrades are refused
    double pingInterval = 25.0; // Engine.IO timing, seconds
    double pingTimeout = 20.0;
    quint16 port = 0;   // 0: a free port
    int menuDishes = 0; // above the demo's dishes: generated dishes fill the menu up to this many
};

class FakeBackend : public QObject
{
    Q_OBJECT
public:
    using Options = FakeBackendOptions;

    explicit FakeBackend(Options options = {}, QObject *parent = nullptr);
    ~FakeBackend() override;

    // Starts the server (on the port it had before, else on the option's port); false when it did not come
    // up.
    bool start();
    // Terminates the server.
    void stop();
    // Kills the server without warning and starts it again on the same port.
    bool restart();
    bool isRunning() const;
    // Stops and resumes the server process (SIGSTOP / SIGCONT): connections stay open but nothing answers.
    void freeze();
    void thaw();

    quint16 port() const { return _port; }
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // POST /__control/emit: to `room` ("staff", "guest:<mobile>") or a socket id; everyone when empty.
    bool emitEvent(const QString &event, const Json &data, const QString &room = {});
    // POST /__control/emit_many: the event once for each element of the array `dataList`, as one burst.
    bool emitEvents(const QString &event, const Json &dataList, const QString &room = {});
    // GET /__control/clients: [{sid, query, rooms, transport}].
    Json clients();
    // A fresh valid access token.
    QString issueToken();
    // Server-side disconnect of one socket, or of all.
    bool disconnectClients(const QString &sid = {});

    // The requests the program sent, oldest first ({method, path, query, body}): those of `method` (any when
    // empty) whose path starts with `pathPrefix`.
    Json requests(const QString &method = {}, const QString &pathPrefix = {});

    // Plain requests to any path; nullopt on failure or time-out.
    std::optional<Json> get(const QString &path, const QString &bearer = {});
    std::optional<Json> post(const QString &path, const Json &body, const QString &bearer = {});

private:
    std::optional<Json> request(const QByteArray &method, const QString &path, const Json *body,
                                const QString &bearer);

    Options _options;
    QProcess *_process = nullptr;
    quint16 _port = 0;
    QString _tokenSecret; // kept across restarts, so issued tokens stay valid
    QNetworkAccessManager *_network;
};
