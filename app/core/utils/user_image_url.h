#pragma once
// A stored image path or address made absolute under the configured API base address.

#include <QString>

// Empty for a blank input. Quotes are dropped; a path under "uploads/payment-settings/" is re-rooted on the
// API base; a doubled scheme keeps its last "http(s)://"; absolute addresses stay; "/…" and "uploads/…" go
// under the API base; anything else is returned as it is.
QString formatUserImageUrl(const QString &stored);
