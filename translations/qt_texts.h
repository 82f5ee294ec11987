#pragma once

class QCoreApplication;

namespace volterna {

// From now on Qt's own texts appear in Albanian: the file and print
// dialogs, the standard buttons of message boxes, the menus of text fields
// and the command line parser's errors and help headings. The dialogs are
// Qt's own, never a desktop's native ones, whose texts would follow the
// desktop's language. Call it right after the application object is made,
// before any of those texts is made. False when the translation could not
// be loaded (Qt's English texts remain).
bool ShowQtTextsInAlbanian(QCoreApplication& application);

}  // namespace volterna
