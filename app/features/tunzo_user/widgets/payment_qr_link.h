#pragma once
// Opens the restaurant's payment QR dialog from the customer app bar, drawer and assistance dialog. The
// dialog is built apart; the composition root installs its opener, and until then the link opens nothing.

#include <functional>

namespace PaymentQrLink
{

void install(std::function<void()> open);
bool isInstalled();
void open();

} // namespace PaymentQrLink
