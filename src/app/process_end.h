#pragma once

// The process's status once the window is gone and all it kept is written.
// On Wayland the process ends here, without QApplication's destructor: Qt
// 6.4's can wait forever for its frame-queue thread when the window closes
// as events arrive (its main-queue thread leaves with a read prepared for
// it, and the other thread's read waits on that one), which a loaded
// machine makes likely. Nothing of the program's is left to it by then.
int endOfProcess(int status);
