#pragma once

namespace startup {

// What the program sets up once QApplication exists and before its window
// is made: the accessible interfaces of its widgets and one helper thread
// for Qt's pool.
void prepareApplication();

}  // namespace startup
