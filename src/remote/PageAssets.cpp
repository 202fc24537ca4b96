// The page's fixed routes.
#include "remote/PageAssets.h"

#include "remote/RemoteServer.h"

#include <QFile>

namespace {

// One row of the route table: the request path, the compiled-in resource behind it, the content
// type sent and who may fetch it.
struct Asset {
    const char* path;
    const char* resource;
    const char* type;
    Access access;
};

// Whatever the login page loads must be Public, or a browser without a session could not show it.
constexpr Asset kAssets[] = {
    {"/", ":/remote/page/index.html", "text/html; charset=utf-8", Access::LoggedIn},
    {"/page.js", ":/remote/page/page.js", "text/javascript; charset=utf-8", Access::LoggedIn},
    {"/login", ":/remote/page/login.html", "text/html; charset=utf-8", Access::Public},
    {"/login.js", ":/remote/page/login.js", "text/javascript; charset=utf-8", Access::Public},
    {"/texts.js", ":/remote/page/texts.js", "text/javascript; charset=utf-8", Access::Public},
    {"/page.css", ":/remote/page/page.css", "text/css; charset=utf-8", Access::Public},
    {"/favicon.svg", ":/remote/page/favicon.svg", "image/svg+xml", Access::Public},
};

} // namespace

void addPageAssets(RemoteServer& server) {
    for (const Asset& asset : kAssets) {
        // Each file is read once, when the routes are added; the handler keeps the bytes and
        // answers later requests from memory.
        QFile file(QString::fromLatin1(asset.resource));
        const QByteArray body = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // In debug builds this stops on a resource that is missing from the program or empty.
        Q_ASSERT(!body.isEmpty());
        const QByteArray type(asset.type);
        server.addRoute(RemoteServer::Method::Get, QString::fromLatin1(asset.path), asset.access,
                        [body, type](const QHttpServerRequest&) { return QHttpServerResponse(type, body); });
    }
}
