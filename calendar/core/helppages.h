#pragma once
// The program's help, a page in each interface language, written into a folder as HTML so that the
// user's browser can show it.
#include "calendarkinds.h"

#include <QString>

namespace helppages
{

// The page's HTML (UTF-8).
QByteArray page(Language language);

// Writes the page of the language into the folder (made when missing) and returns its path. Throws
// IoError when it cannot be written.
QString writeHelp(const QString& folder, Language language);

} // namespace helppages
