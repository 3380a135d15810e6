#pragma once

namespace ui {

// Qt describes a plain top-level widget as a filler and our label as a frame
// without text, so a screen reader would find neither the window nor the
// sample. From this call on, the window is described as a window named by
// its title and the label as a label whose text is the sample, every "&"
// included. Call once, before the window is created.
void installAccessibleInterfaces();

}  // namespace ui
