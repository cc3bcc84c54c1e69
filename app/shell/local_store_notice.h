#pragma once
// Tells the user when the local database could not be read at start: it was kept aside under a dated name
// (unsent bills in it are not lost) and a fresh one took its place.

void watchLocalStoreRecovery();
