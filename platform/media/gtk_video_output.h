#pragma once
// The desktop's video output: pictures drawn by a GTK sink, whose widget the GTK host places over the
// owner window's client area; sound to the desktop's audio device, or nowhere when it has none.

// Makes every new media graph play through a GTK output.
void UseGtkVideoOutput();
