// pickerctl-gallery: shows every PickerCtl control on a real catalogue, one page per control family.
#include "gallerypages.h"
#include "gallerysession.h"
#include "gallerywindow.h"
#include "samplecatalog.h"

#include <PickerCtl/CatalogError.h>
#include <PickerCtl/SqlCatalog.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {

const auto AppName = QStringLiteral("pickerctl-gallery");
const auto ErrorTitle = QStringLiteral("PickerCtl Gallery");
const auto NoSample = QStringLiteral("The built-in sample catalogue could not be copied to \"%1\".");
const auto NoApplications = QStringLiteral("The catalogue \"%1\" has no applications.");
const auto UnknownApplication = QStringLiteral("The catalogue has no application named \"%1\".");
const auto UnknownPage = QStringLiteral("There is no page \"%1\"; the pages are: %2.");
const auto BadSize = QStringLiteral("\"%1\" is not a window size; write it as WIDTHxHEIGHT, e.g. 1200x800.");
const auto SizeTooSmall = QStringLiteral(
    "The window cannot be %1x%2: with this font the gallery needs at least %3x%4.");
const auto ScreenshotFailed = QStringLiteral("The screenshot could not be saved to \"%1\".");
const QSize DefaultSize(1200, 800);
// Long enough for the pages' first layouts and deferred fills to finish before the grab.
constexpr int ScreenshotDelayMs = 400;

struct Options
{
    QString catalog;
    QString page;
    QString screenshot;
    QString user;
    QString app;
    QSize size = DefaultSize;
    bool freshSample = false;
};

bool parseSize(const QString &text, QSize &size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})[xX](\\d{2,5})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return true;
}

Options parseOptions(const QApplication &app, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the PickerCtl controls on a field catalogue."));
    parser.addHelpOption();
    const QCommandLineOption catalog(QStringLiteral("catalog"),
        QStringLiteral("Catalogue to open: an SQLite file, sqlite:///path or postgresql://user:pass@host:port/db "
                       "(default: the built-in sample)."), QStringLiteral("path-or-url"));
    const QCommandLineOption page(QStringLiteral("page"),
        QStringLiteral("Page to show first: %1.").arg(GalleryWindow::pageNames().join(QStringLiteral(", "))),
        QStringLiteral("name"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a PNG of the window to the file and exit."), QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, e.g. 1200x800."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption user(QStringLiteral("user"),
        QStringLiteral("Catalogue user to work as (default: the administrator)."), QStringLiteral("name"));
    const QCommandLineOption application(QStringLiteral("app"),
        QStringLiteral("Application of the catalogue to show (default: the first)."), QStringLiteral("name"));
    const QCommandLineOption freshSample(QStringLiteral("fresh-sample"),
        QStringLiteral("Start again from the built-in sample catalogue, dropping the changes made to it."));
    parser.addOptions({catalog, page, screenshot, size, user, application, freshSample});
    parser.process(app);

    Options options;
    options.catalog = parser.value(catalog);
    options.page = parser.value(page);
    options.screenshot = parser.value(screenshot);
    options.user = parser.value(user);
    options.app = parser.value(application);
    options.freshSample = parser.isSet(freshSample);
    if (parser.isSet(size) && !parseSize(parser.value(size), options.size))
        error = BadSize.arg(parser.value(size));
    return options;
}

int fail(const QString &message, bool interactive)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(AppName), qPrintable(message));
    if (interactive)
        QMessageBox::critical(nullptr, ErrorTitle, message);
    return 1;
}

// A screenshot needs no display: unless a platform was chosen, render offscreen.
void chooseScreenshotPlatform(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--screenshot", 12) == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    chooseScreenshotPlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PickerCtl"));
    QApplication::setApplicationName(AppName);

    QString error;
    const Options options = parseOptions(app, error);
    const bool interactive = options.screenshot.isEmpty();
    if (!error.isEmpty())
        return fail(error, interactive);

    GalleryContext context;
    context.sourcePath = options.catalog;
    if (context.sourcePath.isEmpty()) {
        context.sourcePath = extractSampleCatalog(options.freshSample);
        if (context.sourcePath.isEmpty())
            return fail(NoSample.arg(sampleCatalogPath()), interactive);
    }

    std::unique_ptr<GalleryWindow> window;
    try {
        context.catalog = PickerCtl::SqlCatalog::open(context.sourcePath);
        const QStringList apps = context.catalog->Applications();
        if (apps.isEmpty())
            return fail(NoApplications.arg(PickerCtl::maskedLocation(context.sourcePath)), interactive);
        context.appName = options.app.isEmpty() ? apps.first() : options.app;
        if (!apps.contains(context.appName))
            return fail(UnknownApplication.arg(context.appName), interactive);

        // The controls reach the catalogue and the user through the thread's services.
        PickerCtl::FieldCatalog::setInstance(context.catalog);
        PickerCtl::UserContext::setInstance(galleryUserContext(*context.catalog, options.user));

        window = std::make_unique<GalleryWindow>(context);
    } catch (const PickerCtl::CatalogError &e) {
        return fail(e.message(), interactive);
    }

    if (!options.page.isEmpty() && !window->selectPage(options.page)) {
        return fail(UnknownPage.arg(options.page, GalleryWindow::pageNames().join(QStringLiteral(", "))),
                    interactive);
    }
    // A window smaller than its pages allow would be enlarged by the window system; say so instead
    // of handing back a screenshot of another size than the one asked for.
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (options.size.width() < smallest.width() || options.size.height() < smallest.height()) {
        return fail(SizeTooSmall.arg(options.size.width()).arg(options.size.height())
                        .arg(smallest.width()).arg(smallest.height()),
                    interactive);
    }
    window->resize(options.size);
    window->show();

    if (!interactive) {
        QTimer::singleShot(ScreenshotDelayMs, window.get(), [&] {
            const QPixmap shot = window->grab();
            if (shot.isNull() || !shot.save(options.screenshot, "PNG")) {
                QApplication::exit(fail(ScreenshotFailed.arg(options.screenshot), false));
                return;
            }
            QApplication::exit(0);
        });
    }
    return app.exec();
}
