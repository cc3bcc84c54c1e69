#pragma once
// Bounds the body a network reply may bring: once the announced length (Content-Length) or the bytes
// received pass the cap, the reply is aborted and `tooLarge` tells so. The reply's read buffer is bounded
// too, so memory stays bounded whatever the server sends, with or without a length.
//
//   capReplySize(reply, 16 * 1024 * 1024);
//   ... finished: if (replyTooLarge(reply)) → refuse the answer

#include <QtGlobal>

class QNetworkReply;

// A cap of zero or less means none.
void capReplySize(QNetworkReply *reply, qint64 maxBytes);
bool replyTooLarge(const QNetworkReply *reply);
