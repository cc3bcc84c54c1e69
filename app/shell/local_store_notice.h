#pragma once
// Tells the user what the local database lost, once the first page stands:
// - it could not be read at start: it was kept aside under a dated name, a fresh one took its place, and the
//   writes not yet sent that could still be read from it were carried over; the notice says how many were
//   saved and how many could not be read;
// - it holds fewer counter bills than were numbered on this computer (its log deleted after a kill): the
//   notice says that the last bills may not have been saved.
// Each notice is shown again at every start until its OK is pressed.

void watchLocalStoreRecovery();
