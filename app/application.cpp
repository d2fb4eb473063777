#include "app/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <exception>

#include "app/about.h"
#include "app/dialogs.h"
#include "app/identity.h"
#include "app/main_window.h"
#include "app/table_widget.h"

namespace durak {

Application::Application(StartOptions options, Dialogs& dialogs) : options_(std::move(options)), dialogs_(dialogs) {}

Application::~Application() = default;

void Application::Start() {
    const std::uint32_t seed = options_.seed ? *options_.seed : SeedFromClock();
    form_ = std::make_unique<TForm1>(dialogs_, options_.programFolder, seed);

    // An outdated version shows the About box with the link to a fresh one, centred on the screen.
    if (IsVersionOutdated(options_.today)) {
        form_->about().ShowLink();
        form_->about().SetPlacementOwner(nullptr);
        dialogs_.ShowModal(form_->about());
    }
    form_->about().SetPlacementOwner(form_.get());

    paths_ = options_.fallbackDir.empty() ? LocateSettingsFiles(options_.exePath)
                                          : LocateSettingsFiles(options_.exePath, options_.fallbackDir);
    ini_ = std::make_unique<IniFile>(paths_.settingsFile);
    const AppSettings read = ReadAppSettings(*ini_, ReadIdentity());
    TForm1& f = *form_;
    f.cfg = read.cfg;
    f.score = read.score;
    f.state.TransferVariant = read.transferVariant;
    f.GameUser = read.user;
    f.GameCompany = read.company;
    f.GameWinVer = read.winVer;
    f.statistics = read.statistics;
    f.SetHistoryFile(paths_.historyFile);
    // The statistics reach the file at every game's end; a failure shows at the write-back at exit.
    QObject::connect(&f, &TForm1::gameEnded, &f, [this] {
        try {
            SaveStatistics(paths_.settingsFile, form_->statistics);
        } catch (const IniWriteError&) {
        }
    });
    f.SyncVariantChecks();
    f.ApplyCursorTime();

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        f.move(area.center() - QPoint(f.width() / 2, f.height() / 2));
    }
    f.show();
    f.GameNewClick();
}

void Application::Finish() {
    if (!form_ || !ini_) return;
    TForm1& f = *form_;
    AppSettings s;
    s.cfg = f.cfg;
    s.score = f.score;
    s.transferVariant = f.state.TransferVariant;
    s.user = f.GameUser;
    s.company = f.GameCompany;
    s.winVer = f.GameWinVer;
    s.statistics = f.statistics;
    SaveAllSettings(*ini_, s, options_.exePath, paths_.historyFile, f.HistoryText);
}

int RunApplication(const StartOptions& options, Dialogs& dialogs) {
    Application app(options, dialogs);
    try {
        app.Start();
        QApplication::exec();
        app.Finish();
    } catch (const std::exception& e) {
        dialogs.ShowError(nullptr, QString::fromUtf8(e.what()));
    }
    return 0;
}

}  // namespace durak
