// The desktop program: the translation service in German, the windows in their fixed order, then the
// event loop until the main window closes.
//   kio [--no-splash] [FILE.kio]
// --no-splash shows the main window at once (automation); opening a project file given on the command
// line is not supported yet, the argument is accepted and ignored.
#include "Main.h"
#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "KioStyle.h"
#include "KioWindows.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIO"));
    QApplication::setApplicationVersion(QString::fromLatin1(kio::Version));
    kio::Language();
    kio::ui::ApplyKioStyle(app);

    const QStringList args = QApplication::arguments().mid(1);
    const bool withSplash = !args.contains(QStringLiteral("--no-splash"));

    TKioWindows windows(withSplash);
    windows.MainForm()->show();
    return QApplication::exec();
}
