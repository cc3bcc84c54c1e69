#pragma once
// Tells the user when the local database could not be read at start: it was kept aside under a dated name,
// a fresh one took its place, and the writes not yet sent that could still be read from it were carried
// over. A dialog says how many were saved and how many could not be read, and stays until it is closed.

void watchLocalStoreRecovery();
