#pragma once
// Tells the user, once the first page stands, that the settings could not be read at a start (the file and
// its last good copy damaged) and began afresh: what was reset, the new device code, and where the damaged
// file was kept. Shown again at every start until its OK is pressed.

void tellSettingsReset();
