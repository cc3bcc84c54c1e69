#pragma once
// The one way a picked image becomes a multipart file part (category image, menu item images, restaurant
// logo): the file's bytes, the content type of what the bytes are (PNG, JPEG, GIF or WebP by their
// signature; "image/jpeg" for anything else), and a file name that is the base name only, without any
// folder, query, quotes, CR/LF or backslashes, so the user's folders never reach the backend.
//
//   const UploadFile part = imageUpload(picked);   // throws when the file cannot be read

#include "platform/picked_image.h"
#include "services/network/http_request.h"

#include <QByteArray>
#include <QString>

// The name sent for `name` (a path or a file name): "a/b/c.png?x=1" → "c.png"; "image" when nothing is left.
QString uploadFileName(const QString &name);

// "image/png", "image/jpeg", "image/gif" or "image/webp" by the bytes' signature; "image/jpeg" otherwise.
QByteArray imageContentType(const QByteArray &bytes);

// A part from bytes already held.
UploadFile imageUpload(QByteArray bytes, const QString &name);

// A part read from the file at `path`, named after `name` (the file's own name when empty). Throws
// std::runtime_error when the file cannot be read.
UploadFile imageUploadFromFile(const QString &path, const QString &name = {});

// A part for a picked image: the bytes it holds or, when it holds none, the file at its path; named after
// the picked name (the path's file name when empty). Throws std::runtime_error when the file cannot be read.
UploadFile imageUpload(const PickedImage &picked);
