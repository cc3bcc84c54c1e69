#pragma once
// Customer mode, decided once at start-up before the first page: a start-up address that carries a `data`
// query parameter (even an empty or refused one) starts the guest's side of the program. The session state
// holds the outcome for the run; the admin home and the sign-in controller read it there.
//
//   StartupAddress::setFromArguments(arguments);
//   StartupMode::decide();

namespace StartupMode
{

// Writes customer mode and the table payload of the kept start-up address to the session state.
void decide();

} // namespace StartupMode
