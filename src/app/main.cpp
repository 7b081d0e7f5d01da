// The desktop program: the translation service in German, the windows in their fixed order, then the
// event loop until the main window closes.
//   kio [--no-splash] [FILE.kio]
// --no-splash shows the main window at once (automation); a project file opens once the window is up
// (a double click on a project in the file manager).
#include "Main.h"
#include "ClassLanguage.h"
#include "ClassStandardFnc.h"
#include "KioPrintJobs.h"
#include "KioStyle.h"
#include "KioWindows.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kio::print::KeepCNumericLocale();
    QApplication::setApplicationName(QStringLiteral("KIO"));
    QApplication::setApplicationVersion(QString::fromLatin1(kio::Version));
    kio::Language();
    kio::ui::ApplyKioStyle(app);
    kio::ui::ApplyToolkitTranslation(false); // every start is German

    bool withSplash = true;
    QString projectFile;
    for (const QString& arg : QApplication::arguments().mid(1)) {
        if (arg == QLatin1String("--no-splash"))
            withSplash = false;
        else if (!arg.startsWith(QLatin1String("--")) && projectFile.isEmpty())
            projectFile = arg;
    }

    TKioWindows windows(withSplash);
    windows.MainForm()->Presenter().SetRecentFilesStore(kio::ui::TMainPresenter::DefaultRecentFilesStore());
    windows.MainForm()->SetStartupProjectFile(projectFile);
    windows.MainForm()->show();
    return QApplication::exec();
}
