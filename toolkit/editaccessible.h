#pragma once

// Screen readers and switch-access tools meet a TEdit through this interface: Qt's own for a
// line edit, which is private to Qt, rebuilt on the public API with one addition, the action
// "Press", which does what a click does. It is the box's default action, so a screen reader's
// "click" command and a switch press reach it.
void InstallEditAccessibleFactory();
