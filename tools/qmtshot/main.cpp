// qmtshot: renders every dialog template of every language library in a folder, through the dialog
// framework, to OUT/<prefix>/<template>.png, a message box of each language over its main menu to
// OUT/<prefix>/messagebox.png, the screenshot notices over the main menu to
// OUT/<prefix>/notice-<outcome>.png, and the printer link's standing notices at the right of a screen's title
// to OUT/<prefix>/link-<state>.png.
#include "platform/core/Library.h"
#include "platform/core/ResourceSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notice.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StandingNotice.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

const QString kBaseName = QStringLiteral("QMTDiagnostic.dll");
// The message box is shown over the main menu, with the text of the wrong-passcode message.
constexpr unsigned kMenuTemplate = 139;
constexpr unsigned kMessageText = 1102;

// A screen with no behaviour of its own: the template as the library defines it.
class TemplateView final : public platform::ui::Dialog {
public:
    explicit TemplateView(unsigned id) : Dialog(id, s_class) {}

private:
    static inline const platform::ui::DialogClass s_class = {"TemplateView", {}};
};

// Renders a message box over template `templateId` to `file`; false when it could not be written.
bool renderMessageBox(unsigned templateId, const QString& file) {
    bool ok = false;
    TemplateView view(templateId);
    platform::ui::setScreenOpenedHook([&](platform::ui::Dialog& d) {
        // The box runs modally; it is taken once it is shown, then answered.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ok = box->grab().save(file);
                box->accept();
            }
        });
        const QString text = platform::stringResource(kMessageText, "Message");
        platform::ui::messageBox(text, platform::ui::MessageIcon::Stop);
        d.endDialog(platform::ui::kIdCancel);
    });
    view.runModal();
    platform::ui::setScreenOpenedHook({});
    return ok;
}

// Renders the screenshot notice of `result` over template `templateId` to `file`, as the display shows
// the two windows; false when it could not be written.
bool renderNotice(unsigned templateId, const platform::NewFile& result, const QString& file) {
    bool ok = false;
    TemplateView view(templateId);
    platform::ui::setScreenOpenedHook([&](platform::ui::Dialog& d) {
        platform::ui::showNotice(platform::ui::screenshotNotice(result));
        if (QWidget* notice = platform::ui::shownNotice()) {
            QPixmap shot = d.window()->grab();
            QPainter painter(&shot);
            painter.drawPixmap(d.window()->mapFromGlobal(notice->pos()), notice->grab());
            painter.end();
            ok = shot.save(file);
        }
        d.endDialog(platform::ui::kIdCancel);
    });
    view.runModal();
    platform::ui::setScreenOpenedHook({});
    return ok;
}

// Renders template `templateId` with string `standingId` as the standing notice, or string `waitId` as the
// notice of a wait, to `file`; false when it could not be written.
bool renderStandingNotice(unsigned templateId, unsigned standingId, unsigned waitId, const QString& file) {
    bool ok = false;
    TemplateView view(templateId);
    platform::ui::setStandingNotice(standingId);
    QCoreApplication::processEvents(); // the notice is carried out on this thread
    platform::ui::setScreenOpenedHook([&](platform::ui::Dialog& d) {
        if (waitId)
            platform::ui::showWaitNotice(d, waitId);
        ok = d.window()->grab().save(file);
        d.endDialog(platform::ui::kIdCancel);
    });
    view.runModal();
    platform::ui::setScreenOpenedHook({});
    platform::ui::setStandingNotice(0);
    QCoreApplication::processEvents();
    return ok;
}

// Renders the templates of one library; false when something could not be written.
bool renderLibrary(const QString& fileName, const QString& outDir) {
    platform::LibraryHandle library = platform::loadLibrary(fileName);
    if (!library) {
        std::fprintf(stderr, "qmtshot: %s does not load\n", qPrintable(fileName));
        return false;
    }
    const QString prefix = fileName.chopped(kBaseName.size());
    const QString dir = outDir + u'/' + prefix;
    bool ok = QDir().mkpath(dir);
    platform::setResourceSource(library);
    for (unsigned id : platform::resourceTemplateIds()) {
        TemplateView view(id);
        const QString file = dir + QStringLiteral("/%1.png").arg(id);
        platform::ui::setScreenOpenedHook([&](platform::ui::Dialog& d) {
            ok = d.window()->grab().save(file) && ok;
            d.endDialog(platform::ui::kIdCancel);
        });
        if (view.runModal() == -1) {
            std::fprintf(stderr, "qmtshot: template %u of %s does not load\n", id, qPrintable(fileName));
            ok = false;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    platform::ui::setScreenOpenedHook({});
    const QList<unsigned> ids = platform::resourceTemplateIds();
    const unsigned backdrop = ids.contains(kMenuTemplate) ? kMenuTemplate : ids.value(0);
    using platform::NewFile;
    const NewFile saved{NewFile::Outcome::Written, QStringLiteral("Screen 2026-12-21 14-03-22.png")};
    // What is shown over the main menu: the file's name and how to render it.
    const std::pair<const char*, std::function<bool(const QString&)>> overlays[] = {
        {"messagebox", [&](const QString& file) { return renderMessageBox(backdrop, file); }},
        {"notice-saved", [&](const QString& file) { return renderNotice(backdrop, saved, file); }},
        {"notice-nodrive",
         [&](const QString& file) {
             return renderNotice(backdrop, {NewFile::Outcome::NoDrive, {}}, file);
         }},
        {"notice-failed",
         [&](const QString& file) {
             return renderNotice(backdrop, {NewFile::Outcome::Failed, {}}, file);
         }},
        // The printer link's notices over screens with long titles: no printer, not answering, a wait.
        {"link-emulated", [&](const QString& file) { return renderStandingNotice(backdrop, 1600, 0, file); }},
        {"link-notanswering", [&](const QString& file) { return renderStandingNotice(133, 1601, 0, file); }},
        {"link-reading", [&](const QString& file) { return renderStandingNotice(132, 1601, 1602, file); }},
    };
    for (const auto& [name, render] : overlays) {
        if (ids.isEmpty())
            break;
        const QString file = dir + u'/' + QLatin1StringView(name) + QStringLiteral(".png");
        if (render(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "qmtshot: %s of %s could not be rendered\n", name, qPrintable(fileName));
            ok = false;
        }
    }
    platform::setResourceSource(nullptr);
    platform::releaseLibrary(library);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || args[1] == QStringLiteral("--help")) {
        std::fputs("usage: qmtshot LIBRARY_DIR OUT   render every template, a message box and the screenshot "
                   "notices of every language library\n",
                   args.size() == 2 ? stdout : stderr);
        return args.size() == 2 ? 0 : 2;
    }
    QApplication::setApplicationName(QStringLiteral("QMTDiagnostic"));
    platform::ui::applyTouchStyle();
    const QString libraryDir = QDir(args[1]).absolutePath();
    platform::setLibraryFolder(libraryDir);
    const QStringList libraries =
        QDir(libraryDir).entryList({QStringLiteral("*") + kBaseName}, QDir::Files, QDir::Name);
    if (libraries.isEmpty()) {
        std::fprintf(stderr, "qmtshot: no language library in %s\n", qPrintable(libraryDir));
        return 1;
    }
    bool ok = true;
    for (const QString& library : libraries)
        ok = renderLibrary(library, args[2]) && ok;
    return ok ? 0 : 1;
}
