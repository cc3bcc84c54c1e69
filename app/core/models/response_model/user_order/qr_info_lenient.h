#pragma once
// The table answer as the guest's program takes it from the backend: a part of the wrong kind is left out and
// the rest kept, so one bad charge costs that charge and a payment-settings list or an availability given as
// text reads as none. What the guest cannot order without (the table, its `_id`, its restaurant and the
// restaurant's `_id`) still fails the reading with the JsonReadError that names it.
//
//   const QrInfoResponse info = readQrInfoLeniently(answer.root());

#include "core/models/json_value.h"
#include "core/models/response_model/user_order/qr_info_response.h"

#include <QStringList>

struct LenientQrInfo {
    QrInfoResponse info;
    QStringList dropped; // why parts were left out ("paymentSettings.charges[1].value: expected …")
};

LenientQrInfo readQrInfoLeniently(JsonView root);
