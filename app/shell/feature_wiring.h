#pragma once
// The features' answers to what the levels below them announce, connected by the composition root so that
// no shared widget names a feature: a section chosen in the staff navigation lets its feature start afresh
// (POS empties the counter bill, Orders clears the board's filters, also when the section is already shown),
// and the guest pages' frame gets the guest feature's header.

class QObject;

// Connects for as long as `context` lives.
void wireFeatures(QObject *context);
