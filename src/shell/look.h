// The picture's look (View > Look): Classic or Smooth, and the smooth look's colours, kept in
// the player's preferences.
#pragma once

// Gives the main window the look and colours the preferences keep (Smooth, following the
// desktop, until the player chooses) and ticks their menu items.
void StartLook();
// One of the five Look commands: the choice takes effect at once and is kept.
int ChooseLook(int command);
