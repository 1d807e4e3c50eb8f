#pragma once
// The main program's help: HTML pages shipped with the suite, opened in the user's browser at their
// contents page. Until the pages exist nothing opens.
#include <QString>
#include <QUrl>
#include <functional>

namespace help
{

// Where the contents page is: the program sets its own source at start; the default looks for
// share/zorvanik/help/index.html beside the program (installed) and help/index.html (build tree).
using PageSource = std::function<QString()>;
void setPageSource(PageSource source);

// The contents page, or empty when there is none.
QString contentsPage();

// Opens the contents page with the desktop (QDesktopServices); false, and nothing opens, when there is
// no page. The opener is replaceable for tests.
bool openContents();
using Opener = std::function<bool(const QUrl&)>;
void setOpener(Opener opener);

} // namespace help
